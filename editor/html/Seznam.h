#pragma once
// "Html seznam": a bulleted list (UL) with one of three bullets.
#include "ListDialog.h"

class Seznam : public ListDialog {
    Q_OBJECT
public:
    Seznam();

    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
};
