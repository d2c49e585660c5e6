#include "Smajl.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

namespace {
// Each list's characters, one per item.
const std::array<QStringList, 5> kParts = {
    QStringList{" ", "(", "<", "{", "[", "/", "*", "+", "=", "-", "~"},
    QStringList{":", ";", "8", "&", "$", "=", "B", "§", "|"},
    QStringList{"-", "<", "*", "o", "~", " "},
    QStringList{")", "]", "}", ">", "7", "&", "I", "#", "w", "V", "/", "!"},
    QStringList{" ", "=", "-"}};
} // namespace

Smajl::Smajl()
    : HtmlDialog("\"Smajl\" :-)", 4500, 1860) {
    for (std::size_t i = 0; i < Combos.size(); ++i)
        Combos[i] = addComboBox(this, kParts[i], {120 + int(i) * 660, 120, 600, 315});
    Text1 = addTextBox(this, ":-)", {120, 600, 2520, 495});
    QFont larger = Text1->font();
    larger.setPointSize(14);
    Text1->setFont(larger);
    Command3 = addControl<CommandButton>(this, "!", {3480, 120, 375, 315}, "Vztvoř !");
    connect(Command3, &QPushButton::clicked, this, &Smajl::Command3_Click);
    Command1 = addControl<CommandButton>(this, "&OK", {2880, 660, 1455, 375});
    Command2 = addControl<CommandButton>(this, "&Storno", {2880, 1140, 1455, 375});
    connectButtons(Command1, Command2);
}

// Blanks at either end are dropped; a list with nothing chosen gives nothing.
void Smajl::Command3_Click() {
    QString smiley;
    for (const ComboBox* combo : Combos)
        smiley += combo->Text();
    Text1->setText(smiley.trimmed());
}

void Smajl::writeBack() {
    InsertAtSelectionStart(Text1->Text());
}
