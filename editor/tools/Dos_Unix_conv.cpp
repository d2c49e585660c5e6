#include "Dos_Unix_conv.h"
#include "LineEnds.h"
#include "editor/core/FileDialogs.h"
#include "platform/ControlLayout.h"

Dos_Unix_conv::Dos_Unix_conv()
    : ToolWindow("Konverze UNIX <-> DOS", 6000, 1140) {
    Label1 = addControl<Label>(this, "Soubor : ", {120, 180, 840, 255});
    Text1 = addTextBox(this, {}, {960, 120, 4920, 315});
    Text1->setLocked(true);
    Command4 = addControl<CommandButton>(this, "&Vyber ...", {120, 600, 1335, 375});
    Command1 = addControl<CommandButton>(this, "&DOS --> UNIX", {1545, 600, 1575, 375});
    Command2 = addControl<CommandButton>(this, "&UNIX --> DOS", {3210, 600, 1575, 375});
    Command3 = addControl<CommandButton>(this, "&Zavři", {4875, 600, 1005, 375});
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    setCloseButton(Command3);
    connect(Command4, &QAbstractButton::clicked, this, &Dos_Unix_conv::Command4_Click);
    connect(Command1, &QAbstractButton::clicked, this, [this] { DosToUnix(Text1->Text()); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { UnixToDos(Text1->Text()); });
}

void Dos_Unix_conv::Command4_Click() {
    const QString path = ShowOpenDialog(kImageFilter, this);
    if (path.isEmpty()) return;
    Text1->setText(path);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
}
