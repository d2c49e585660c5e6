#include "Tagy.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Windows.h"

Tagy::Tagy()
    : AttributeDialog("HTML - Vlastní tag", 5400, 3960) {
    Label3 = addControl<Label>(this, "Tag :", {120, 150, 1700, 285});
    TagText = addTextBox(this, "TAG", {1860, 120, 1740, 315}, "Název tagu");
    Check1 = addControl<CheckBox>(this, "&Uzavřený tag", {3720, 135, 1620, 285},
                                  "Ohraničený, nebo single");
    Check1->setValue(1);
    buildAttributeRows();
    Command3 = addControl<CommandButton>(this, "&Ok", {2700, 3420, 1215, 375}, "OK");
    Command4 = addControl<CommandButton>(this, "&Storno", {3960, 3420, 1215, 375}, "Storno");
    connectButtons(Command3, Command4);
}

QString Tagy::AttributeText() const {
    QString text;
    for (int row = 0; row < Atributs->ListCount(); ++row)
        text += attribute(Atributs->List(row), Values->List(row));
    return text;
}

// The mode is the name box's enabled state alone.
void Tagy::writeBack() {
    if (TagText->isEnabled())
        InsertCustomTag();
    else
        InsertAtSelectionStart(AttributeText());
}

// Reads the window whatever its mode: the name and the closed-tag box count even disabled.
void InsertCustomTag() {
    const Tagy& tags = windows::get<Tagy>();
    const QString name = tags.TagText->Text();
    const QString open = "<" + name + tags.AttributeText() + ">";
    if (tags.Check1->Value() == 1)
        ReplaceSelection(open + SelectedText() + "</" + name + ">");
    else
        InsertAtSelectionStart(open);
}
