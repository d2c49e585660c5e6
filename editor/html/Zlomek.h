#pragma once
// "HTML Zlomek": a fraction of a raised numerator and a lowered denominator in front of the
// selection.
#include "HtmlDialog.h"

class Zlomek : public HtmlDialog {
    Q_OBJECT
public:
    Zlomek();

    Label* Label1;
    TextBox* Text1;
    Label* Label2;
    TextBox* Text2;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
