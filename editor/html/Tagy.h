#pragma once
// "HTML - Vlastní tag": a tag of any name with a list of attributes, or the attributes alone.
// The main window sets the mode before showing it (caption, and TagText and Check1 enabled
// for a whole tag, disabled for attributes only).
#include "AttributeDialog.h"

class Tagy : public AttributeDialog {
    Q_OBJECT
public:
    Tagy();

    Label* Label3;
    TextBox* TagText;
    CheckBox* Check1;
    CommandButton* Command3;
    CommandButton* Command4;

    // " NAME=" and the quoted value for every row of the lists; "" when they are empty.
    QString AttributeText() const;

protected:
    void writeBack() override;
};

// Writes the tag composed in Tagy (created with its designed contents if needed, not shown):
// a closed tag around the selection, or a single tag in front of it.
void InsertCustomTag();
