#pragma once
// "HTML - oficiální identifikace": one of four document-type lines in front of the whole
// text; nothing checks for a line that is already there.
#include "HtmlDialog.h"

class HtmlID : public HtmlDialog {
    Q_OBJECT
public:
    HtmlID();

    Label* Label1;
    ComboBox* Combo1;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void Form_Load() override;
    void writeBack() override;
};
