#pragma once
// "Formátování": the selected lines edited as columns. A text goes in at the same column of
// every line, the character at that column goes out of every line, or all lines are padded to
// the longest one there; the column counts from the start or from the end of each line. OK
// writes the lines back over the selection.
#include "editor/core/DocumentDialog.h"
#include <functional>

class Formatuj : public DocumentDialog {
    Q_OBJECT
public:
    Formatuj();

    ListBox* List1;
    TextBox* Text3;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label9;
    Label* Label7;
    ScrollBar* Hz;
    Label* Label12;
    CheckBox* ChkStart;
    CheckBox* ChkEnd;
    Label* Label10;
    TextBox* Text1;
    CommandButton* CmndAdd;
    CommandButton* CmndDelete;
    CommandButton* CmndFill;
    CommandButton* CmndOK;
    CommandButton* CmndStorno;

    // The lines of the selection into the list, their count and shortest length; with no
    // selection there is nothing to write back or to choose a column in.
    void fill(const QString& selection);
    // The lines joined by CR LF, as OK writes them.
    QString joinedLines() const;

    void UpdateMinLength();
    void CmndAdd_Click();
    void CmndDelete_Click();
    void CmndFill_Click();
    void Hz_Change();
    void ChkStart_Click();
    void ChkEnd_Click();
    void List1_Click();
    void Text3_Change();

protected:
    void writeBack() override;

private:
    void buildList();
    void buildColumnControls();
    void buildButtons();
    QStringList lines() const;
    // Where the column lies in a line: after p characters, or before the last p.
    qsizetype column(const QString& line) const;
    void rewriteLines(const std::function<QString(const QString&)>& rewrite);
};

// Fills the window from the selection, then shows it beside the main window.
void ShowFormatujFor(const QString& selection);
