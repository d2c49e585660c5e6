#pragma once
// "HTML Mailto": the selection becomes a mail link; with nothing selected the address is
// also the link's text. The address starts as the user's own, from the settings.
#include "HtmlDialog.h"

class MailTo : public HtmlDialog {
    Q_OBJECT
public:
    MailTo();

    Label* Label1;
    TextBox* Text1;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void Form_Load() override;
    void writeBack() override;
};
