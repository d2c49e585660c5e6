#pragma once
// "Html horizontální čára": one HR tag in front of the selection, aligned, as wide as chosen
// in percent or pixels, with or without shade.
#include "HtmlControls.h"
#include "HtmlDialog.h"

class Hr : public HtmlDialog {
    Q_OBJECT
public:
    Hr();

    Label* Label2;
    QList<OptionButton*> Options; // Option1, Option2, Option3 and Option6, which writes no ALIGN
    CheckBox* Check1;
    ScrollBar* VScroll1;
    PercentLabel* Label1;
    CheckBox* Check2;
    CheckBox* Shader;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
