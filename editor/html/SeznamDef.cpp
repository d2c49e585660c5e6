#include "SeznamDef.h"
#include "HtmlControls.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

SeznamDef::SeznamDef()
    : HtmlDialog("HTML - Seznam Definic", 5520, 3960) {
    Atribut = addTextBox(this, "Text1", {120, 120, 2580, 315});
    Hodnota = addTextBox(this, "Text1", {2820, 120, 2580, 315});
    Command1 = addControl<CommandButton>(this, "&Přidej", {2880, 510, 1215, 375});
    Command2 = addControl<CommandButton>(this, "O&deber", {4185, 510, 1215, 375});
    connect(Atribut, &TextBox::Change, this, &SeznamDef::Atribut_Change);
    connect(Hodnota, &TextBox::Change, this, &SeznamDef::Hodnota_Change);
    connect(Command1, &QPushButton::clicked, this, &SeznamDef::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SeznamDef::Command2_Click);
    buildLists();
}

void SeznamDef::buildLists() {
    Label1 = addControl<Label>(this, "Termín :", {120, 960, 2580, 285});
    Atributs = placed(new ListBox(this), {120, 1260, 2580, 1980});
    Label2 = addControl<Label>(this, "Definice :", {2820, 960, 2580, 285});
    Values = placed(new ListBox(this), {2820, 1260, 2580, 1980});
    selectRowsTogether(Atributs, Values);
    Command3 = addControl<CommandButton>(this, "&Ok", {2880, 3420, 1215, 375});
    Command4 = addControl<CommandButton>(this, "&Storno", {4185, 3420, 1215, 375});
    connectButtons(Command3, Command4);
}

void SeznamDef::Atribut_Change() {
    Command1->setEnabled(!Atribut->Text().isEmpty());
}

void SeznamDef::Hodnota_Change() {
    Command1->setEnabled(!Hodnota->Text().isEmpty());
}

// Pairs always go at the end, whatever row is selected; a half pair is never added.
void SeznamDef::Command1_Click() {
    if (Atribut->Text().isEmpty() || Hodnota->Text().isEmpty()) return;
    Atributs->AddItem(Atribut->Text());
    Values->AddItem(Hodnota->Text());
    Command2->setEnabled(true);
}

// The terms' row, the selected one or the last, goes from both lists.
void SeznamDef::Command2_Click() {
    const int row = rowToRemove(Atributs);
    removeRow(Atributs, row);
    removeRow(Values, row);
    if (Atributs->ListCount() == 0) Command2->setEnabled(false);
}

void SeznamDef::writeBack() {
    QString list = "<DL>" + kCrLf;
    for (int row = 0; row < Atributs->ListCount(); ++row)
        list += "<DT>" + Atributs->List(row) + "</DT>" + kCrLf + "<DD>" + Values->List(row) +
                "</DD>" + kCrLf;
    InsertAtSelectionStart(list + "</DL>");
}
