#pragma once
// "RND Šifra": a text of capitals, blanks and line ends enciphered with a random table of
// binary codes and two letter sets, deciphered with the same table; tables are made at
// random, saved to and loaded from ".qst" files with a note.
#include "CipherTable.h"
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"
#include <QGroupBox>
#include <functional>

class RND_Sifra : public ToolWindow {
    Q_OBJECT
public:
    RND_Sifra();

    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command8;
    CommandButton* Command9;
    CommandButton* Command3;
    CommandButton* Command4;
    CommandButton* Command5;
    CommandButton* Command6;
    CommandButton* Command7;
    Label* Label1;
    TextBox* Text1;
    Label* Label2;
    Label* Label3;
    ListBox* List1;
    Label* Label4;
    ListBox* List2;
    Label* Label5;
    TextBox* Text2;
    Label* Label7;
    Label* Label6;
    QGroupBox* Frame1;
    ScrollBar* HScroll1;
    Label* Label9;

    CipherTableRecord CipherTable;

    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void Command9_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void HScroll1_Change();
    void Text2_Change();

private:
    void buildTableControls();
    void buildSetup();
    void connectControls();
    void showCodes();
    void showLetterSets();
    void showTable();
    void enableTableButtons(bool enabled);
    // The prepared text as it was made: the box's own lines would lose lone CRs and LFs.
    void writeDocument(const std::function<QString(const QString&)>& transform);
    QString prepared_;
};
