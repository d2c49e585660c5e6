#pragma once
// The numbered and the bulleted list windows: rows collected in a list box, an optional TYPE
// from option buttons, an optional title and the compact flag, inserted as a whole list in
// front of the selection. The rows stay for the next OK.
#include "HtmlDialog.h"
#include <QGroupBox>
#include <vector>

class ListDialog : public HtmlDialog {
    Q_OBJECT
public:
    // An option button's caption and the TYPE value it stands for.
    struct Style {
        const char* caption;
        const char* value;
    };

    TextBox* Text1;
    Label* Label1;
    ListBox* List1;
    CommandButton* Command1;
    CommandButton* Command2;
    CheckBox* Check2;
    std::vector<OptionButton*> Options;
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
               const std::vector<Style>& styles);
    void writeBack() override;

private:
    void buildRows();
    void buildStyles(const QString& caption, const std::vector<Style>& styles);
    void buildTitle();
    QString openingTag() const;

    QString tag_;
    std::vector<Style> styles_;
};
