#pragma once
// "HTML odkaz na kotvu": the selection becomes a link to a named anchor. The combo box's list
// holds the anchors named so far, duplicates included, as long as the dialog exists.
#include "HtmlDialog.h"

class Odkaz : public HtmlDialog {
    Q_OBJECT
public:
    Odkaz();

    Label* Label1;
    ComboBox* Combo1;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
