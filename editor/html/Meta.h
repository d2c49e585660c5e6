#pragma once
// "HTML - meta tag": a ready META line, or one the user typed, in front of the selection.
#include "HtmlDialog.h"

class Meta : public HtmlDialog {
    Q_OBJECT
public:
    Meta();

    ComboBox* Combo1;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    // The lines made from the user's name and e-mail address and the version, as they are now.
    void Form_Load() override;
    void writeBack() override;
};
