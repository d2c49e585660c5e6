#pragma once
// "Html Nadpis": the selection wrapped in a heading of level 1 to 6, aligned, with or without
// line wrapping.
#include "HtmlControls.h"
#include "HtmlDialog.h"

class Nadpis : public HtmlDialog {
    Q_OBJECT
public:
    Nadpis();

    Label* Label2;
    ScrollBar* VScroll1;
    Label* Label1;
    Label* Label3;
    QList<OptionButton*> Options; // Option1 to Option4; Option4 writes no ALIGN
    CheckBox* Check1;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
