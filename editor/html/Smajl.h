#pragma once
// A text smiley in front of the selection, typed or built from five lists of characters.
#include "HtmlDialog.h"
#include <array>

class Smajl : public HtmlDialog {
    Q_OBJECT
public:
    Smajl();

    std::array<ComboBox*, 5> Combos; // Combo1 to Combo5
    TextBox* Text1;
    CommandButton* Command3;
    CommandButton* Command1;
    CommandButton* Command2;

    void Command3_Click();

protected:
    void writeBack() override;
};
