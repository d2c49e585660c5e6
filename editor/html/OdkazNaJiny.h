#pragma once
// "HTML Odkaz": the selection becomes a link to a chosen file or a typed address, with an
// optional anchor, target frame and title. OK waits for a file or an address.
#include "HtmlControls.h"
#include "HtmlDialog.h"

class OdkazNaJiny : public HtmlDialog {
    Q_OBJECT
public:
    OdkazNaJiny();

    OptionButton* Option1;
    FileChoice* Files; // FileChoose, PathText, RelativePathChk, Glimvan
    OptionButton* Option2;
    TextBox* Text1;
    CheckBox* Check1;
    TextBox* Text2;
    CheckBox* Check3;
    ComboBox* Combo2;
    CheckBox* Check2;
    TextBox* Text3;
    CommandButton* Command1;
    CommandButton* Command2;

    void Option1_Click();
    void Option2_Click();
    void Text1_Change();

protected:
    void writeBack() override;

private:
    void buildTarget();
    void useFile(bool file);
};
