#pragma once
// "Html číslovaný seznam": a numbered list (OL), numbered in one of five ways.
#include "ListDialog.h"

class CisSeznam : public ListDialog {
    Q_OBJECT
public:
    CisSeznam();

    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    OptionButton* Option4;
    OptionButton* Option5;
};
