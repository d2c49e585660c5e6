#pragma once
// "HTML - přidat atribut": edits the HTML tag around the edit box's caret. Opening finds the
// tag, selects it and splits it into its name and attribute rows; OK writes the tag rebuilt
// from them in its place. The window is modal and unloads when it closes, so every opening
// starts afresh.
#include "AttributeDialog.h"
#include "TagText.h"

class EdiTag : public AttributeDialog {
    Q_OBJECT
public:
    EdiTag();

    Label* Label8;
    TextBox* Text1;
    Label* Label4;
    ScrollBar* HScroll1;
    CommandButton* Command5;
    CommandButton* Command6;
    CheckBox* Check1;
    CommandButton* Command3;
    CommandButton* Command4;

    // The tag as the window now holds it.
    ParsedTag EditedTag() const;

    // With a row selected, the combo boxes edit it in place; a click on a row copies it into them.
    void Atribut_Change() override;
    void Hodnota_Change() override;
    void HScroll1_Change();
    void Command5_Click();
    void Command6_Click();

protected:
    void Form_Load() override;
    void writeBack() override;
    void dismiss() override { Unload(); }

private:
    void buildValueHelpers();
    void copyRowIntoInputs();
    std::optional<QString> found_; // the tag selected at opening, exactly as it stood
    ParsedTag opened_;             // and as it was read
};
