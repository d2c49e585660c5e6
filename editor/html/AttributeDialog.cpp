#include "AttributeDialog.h"
#include "HtmlControls.h"
#include "platform/ControlLayout.h"

AttributeDialog::AttributeDialog(const QString& caption, int widthTwips, int heightTwips)
    : HtmlDialog(caption, widthTwips, heightTwips) {}

void AttributeDialog::buildAttributeRows() {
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
    Atributs = placed(new ListBox(this), {120, 1440, 2460, 1800}, "Vybrané atributy");
    Values = placed(new ListBox(this), {2700, 1440, 2460, 1800}, "Vybrané hodnoty");
    connect(Atribut, &QComboBox::editTextChanged, this, [this] { Atribut_Change(); });
    connect(Hodnota, &QComboBox::editTextChanged, this, [this] { Hodnota_Change(); });
    selectRowsTogether(Atributs, Values);
    connect(Command1, &QPushButton::clicked, this, &AttributeDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AttributeDialog::Command2_Click);
}

void AttributeDialog::addRow(const QString& name, const QString& value) {
    Atributs->AddItem(name);
    Values->AddItem(value);
}

void AttributeDialog::Atribut_Change() {
    Command1->setEnabled(!Atribut->Text().isEmpty());
}

void AttributeDialog::Hodnota_Change() {
    Command1->setEnabled(!Hodnota->Text().isEmpty());
}

void AttributeDialog::Command1_Click() {
    insertRow(Atributs, Atribut->Text());
    insertRow(Values, Hodnota->Text());
    Command2->setEnabled(true);
}

void AttributeDialog::Command2_Click() {
    for (ListBox* list : {Atributs, Values}) {
        removeRow(list, rowToRemove(list));
        if (list->ListCount() == 0) Command2->setEnabled(false);
    }
}
