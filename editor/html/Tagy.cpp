#include "Tagy.h"
#include "HtmlControls.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Windows.h"

Tagy::Tagy()
    : HtmlDialog("HTML - Vlastní tag", 5400, 3960) {
    buildInputs();
    buildLists();
}

void Tagy::buildInputs() {
    Label3 = addControl<Label>(this, "Tag :", {120, 150, 1700, 285});
    TagText = addTextBox(this, "TAG", {1860, 120, 1740, 315}, "Název tagu");
    Check1 = addControl<CheckBox>(this, "&Uzavřený tag", {3720, 135, 1620, 285},
                                  "Ohraničený, nebo single");
    Check1->setValue(1);
    Label1 = addControl<Label>(this, "Atribut tagu :", {120, 570, 1700, 285});
    Atribut = addEditCombo(this, "Atribut", {"ALIGN", "WIDTH", "HEIGHT", "SIZE", "COLOR", "URL"},
                           {1860, 540, 1740, 315}, "Jméno atributu");
    Label2 = addControl<Label>(this, "Hodnota atributu :", {120, 990, 1700, 285});
    Hodnota = addEditCombo(this, "Hodnota",
                           {"LEFT", "RIGHT", "CENTER", "TOP", "MIDDLE", "DOWN", "#000000",
                            "#FFFFFF", "100%", "50%", "file:///?.htm", "http://www.?.cz/"},
                           {1860, 960, 1740, 315}, "Hodnota atributu");
    Command1 = addControl<CommandButton>(this, "&Přidej", {3720, 510, 1215, 375},
                                         "Přidá vybranou hodnotu");
    Command2 = addControl<CommandButton>(this, "O&deber", {3720, 930, 1215, 375},
                                         "Odebre vybranou položku");
    connect(Atribut, &QComboBox::editTextChanged, this, &Tagy::Atribut_Change);
    connect(Hodnota, &QComboBox::editTextChanged, this, &Tagy::Hodnota_Change);
    connect(Command1, &QPushButton::clicked, this, &Tagy::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Tagy::Command2_Click);
}

void Tagy::buildLists() {
    Atributs = placed(new ListBox(this), {120, 1440, 2460, 1800}, "Vybrané atributy");
    Values = placed(new ListBox(this), {2700, 1440, 2460, 1800}, "Vybrané hodnoty");
    selectRowsTogether(Atributs, Values);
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

void Tagy::Atribut_Change() {
    Command1->setEnabled(!Atribut->Text().isEmpty());
}

void Tagy::Hodnota_Change() {
    Command1->setEnabled(!Hodnota->Text().isEmpty());
}

void Tagy::Command1_Click() {
    insertRow(Atributs, Atribut->Text());
    insertRow(Values, Hodnota->Text());
    Command2->setEnabled(true);
}

void Tagy::Command2_Click() {
    for (ListBox* list : {Atributs, Values}) {
        removeRow(list, rowToRemove(list));
        if (list->ListCount() == 0) Command2->setEnabled(false);
    }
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
