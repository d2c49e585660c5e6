#pragma once
// "HTML Frameset": the current text becomes the no-frames part of a frameset document built
// on the standard head; the frameset's rows and columns are optional.
#include "HtmlDialog.h"

class Frames : public HtmlDialog {
    Q_OBJECT
public:
    Frames();

    CheckBox* Check1;
    TextBox* Text1;
    CheckBox* Check2;
    TextBox* Text2;
    Label* Label1;
    TextBox* Text3;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;

private:
    QString front() const;
};
