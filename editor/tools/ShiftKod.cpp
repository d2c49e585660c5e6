#include "ShiftKod.h"
#include "ShiftKodCipher.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Random.h"
#include "platform/RichTextBox.h"

namespace {
constexpr int kLetters = 26;

Label* addAlphabet(QWidget* parent, TwipRect at) {
    auto* label = addControl<Label>(parent, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", at);
    label->setFont(QFont("Courier New"));
    return label;
}
} // namespace

ShiftKod::ShiftKod()
    : ToolWindow("Posunová šifra", 5040, 4320) {
    Label1 = addAlphabet(this, {120, 120, 4800, 255});
    Label2 = addAlphabet(this, {120, 420, 4800, 255});
    Label3 = addControl<Label>(this, "Posun :", {120, 810, 720, 255});
    HScroll1 = placed(new ScrollBar(Qt::Horizontal, this), {960, 810, 3240, 255});
    HScroll1->setMax(kLetters);
    HScroll1->setLargeChange(1);
    Label4 = addControl<Label>(this, "0", {4320, 810, 600, 255});
    Command1 = addControl<CommandButton>(this, "Z&akóduj", {120, 1260, 1095, 375});
    Command2 = addControl<CommandButton>(this, "&Odkóduj", {1320, 1260, 1095, 375});
    Command4 = addControl<CommandButton>(this, "rnd", {2520, 1260, 1095, 375});
    Command3 = addControl<CommandButton>(this, "&Zavři", {3825, 1260, 1095, 375});
    pane = placed(new QuickTextPane("Rychlotext       ----->", this), {120, 1800, 4800, 2400});
    Check1 = pane->check;
    Text1 = pane->input;
    Text2 = pane->preview;
    setDefaultButton(Command1);
    setCloseButton(Command3);
    connect(Command1, &QAbstractButton::clicked, this, &ShiftKod::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &ShiftKod::Command2_Click);
    connect(Command4, &QAbstractButton::clicked, this, &ShiftKod::Command4_Click);
    connect(HScroll1, &ScrollBar::Change, this, &ShiftKod::HScroll1_Change);
    connect(Check1, &CheckBox::Click, this, &ShiftKod::Check1_Click);
    connect(Text1, &TextBox::Change, this, &ShiftKod::Text1_Change);
}

void ShiftKod::Command1_Click() {
    shiftBy(HScroll1->Value());
}

void ShiftKod::Command2_Click() {
    shiftBy(kLetters - HScroll1->Value());
}

void ShiftKod::Command4_Click() {
    HScroll1->setValue(int((kLetters + 1) * Random::clocked().next()));
}

void ShiftKod::HScroll1_Change() {
    Label4->setCaption(QString::number(HScroll1->Value()));
    Label2->setCaption(ShiftLetters(Label1->Caption(), HScroll1->Value()));
    if (pane->ticked()) showPreview();
}

void ShiftKod::Check1_Click() {
    if (pane->ticked()) showPreview();
}

void ShiftKod::Text1_Change() {
    showPreview();
}

void ShiftKod::shiftBy(int n) {
    if (pane->ticked())
        pane->showResult(ShiftLetters(pane->inputText(), n));
    else
        RewriteWholeText(ShiftLetters(mainwindow::editBox().Text(), n));
}

void ShiftKod::showPreview() {
    pane->showResult(ShiftLetters(pane->inputText(), HScroll1->Value()));
}
