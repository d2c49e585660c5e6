#pragma once
// The numbered and the bulleted list windows: rows collected in a list box, an optional TYPE
// from option buttons, an optional title and the compact flag, inserted as a whole list in
// front of the selection. The rows stay for the next OK.
#include "HtmlControls.h"
#include "HtmlDialog.h"
#include <QGroupBox>

class ListDialog : public HtmlDialog {
    Q_OBJECT
public:
    TextBox* Text1;
    Label* Label1;
    ListBox* List1;
    CommandButton* Command1;
    CommandButton* Command2;
    CheckBox* Check2;
    QList<OptionButton*> Options; // each keeps the TYPE value it stands for in its Tag
    QGroupBox* Frame1;
    CheckBox* Check1;
    TextBox* Text2;
    CheckBox* Check3;
    CommandButton* Command3;
    CommandButton* Command4;

    void Command1_Click();
    void Command2_Click();

protected:
    // The tag is "OL" or "UL"; the first style is the one selected at the start.
    ListDialog(const QString& caption, const QString& tag, const QString& styleCaption,
               const QList<OptionChoice>& styles);
    void writeBack() override;

private:
    void buildRows();
    void buildStyles(const QString& caption, const QList<OptionChoice>& styles);
    void buildTitle();
    QString openingTag() const;

    QString tag_;
};
