#include "Confeld.h"
#include "ConfeldCipher.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Random.h"
#include "platform/RichTextBox.h"

namespace {
constexpr int kKeyLength = 15;

QChar digit(int value) {
    return QChar(char16_t(u'0' + value));
}

QString randomKey(Random& random) {
    QString key(1, digit(int(9 * random.next() + 1)));
    while (key.size() < kKeyLength)
        key += digit(int(10 * random.next()));
    return key;
}
} // namespace

Confeld::Confeld()
    : ToolWindow("Cronfeldův systém", 5040, 3660) {
    Label1 = addControl<Label>(this, "Heslo :", {120, 150, 720, 255});
    Text1 = addTextBox(this, "0", {960, 120, 3960, 315});
    Text1->setMaxLength(kKeyLength);
    Command1 = addControl<CommandButton>(this, "Zašifruj", {120, 600, 1095, 375});
    Command2 = addControl<CommandButton>(this, "Odšifruj", {1320, 600, 1095, 375});
    Command4 = addControl<CommandButton>(this, "rnd", {2520, 600, 1095, 375});
    Command3 = addControl<CommandButton>(this, "Zavři", {3825, 600, 1095, 375});
    pane =
        placed(new QuickTextPane("Rychlotext               ----->", this), {120, 1140, 4800, 2400});
    Check1 = pane->check;
    Text3 = pane->input;
    Text2 = pane->preview;
    setCloseButton(Command3);
    connect(Command1, &QAbstractButton::clicked, this, &Confeld::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &Confeld::Command2_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Confeld::Command4_Click);
    connect(Text1, &TextBox::Change, this, &Confeld::Text1_Change);
}

void Confeld::Command1_Click() {
    apply(CronfeldEncrypt);
}

void Confeld::Command2_Click() {
    apply(CronfeldDecrypt);
}

void Confeld::Command4_Click() {
    Text1->setText(randomKey(Random::clocked()));
}

// Setting the box changes it again, which then finds it whole already.
void Confeld::Text1_Change() {
    const QString whole = WholeKeyText(Text1->Text());
    if (whole != Text1->Text()) Text1->setText(whole);
}

void Confeld::apply(Cipher cipher) {
    if (pane->ticked())
        pane->showResult(cipher(pane->inputText(), Text1->Text()));
    else
        RewriteWholeText(cipher(mainwindow::editBox().Text(), Text1->Text()));
}
