#pragma once
// "HTML Kotva": a named anchor in front of the selection; its name is offered again by the
// link-to-anchor dialog.
#include "HtmlDialog.h"

class Kotva : public HtmlDialog {
    Q_OBJECT
public:
    Kotva();

    Label* Label1;
    TextBox* Text1;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
