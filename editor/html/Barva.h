#pragma once
// "HTML font (barva)": the selection wrapped in a FONT element with the size, face and colour
// whose boxes are ticked.
#include "HtmlControls.h"
#include "HtmlDialog.h"

class Barva : public HtmlDialog {
    Q_OBJECT
public:
    Barva();

    CheckBox* Check3;
    ColorSwatch* Label1;
    Label* Label2;
    CommandButton* Command3;
    CheckBox* Check1;
    ScrollBar* VScroll4;
    Label* Label4;
    CheckBox* Check2;
    ComboBox* Combo1;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
