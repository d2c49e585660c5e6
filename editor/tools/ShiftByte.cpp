#include "ShiftByte.h"
#include "ShiftByteCipher.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"

ShiftByte::ShiftByte()
    : ToolWindow("Bitový posun", 5040, 3660) {
    Label3 = addControl<Label>(this, "Posun :", {120, 150, 720, 255});
    HScroll1 = placed(new ScrollBar(Qt::Horizontal, this), {960, 150, 3240, 255});
    HScroll1->setMax(8);
    HScroll1->setLargeChange(1);
    Label4 = addControl<Label>(this, "0", {4320, 150, 600, 255});
    Command1 = addControl<CommandButton>(this, "Z&akóduj", {120, 600, 1455, 375});
    Command2 = addControl<CommandButton>(this, "&Odkóduj", {1680, 600, 1455, 375});
    Command3 = addControl<CommandButton>(this, "&Zavři", {3465, 600, 1455, 375});
    pane = placed(new QuickTextPane("Rychlotext       ----->", this), {120, 1140, 4800, 2400});
    ChkFast = pane->check;
    Text1 = pane->input;
    Text2 = pane->preview;
    setDefaultButton(Command1);
    setCloseButton(Command3);
    connect(Command1, &QAbstractButton::clicked, this, &ShiftByte::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, &ShiftByte::Command2_Click);
    connect(HScroll1, &ScrollBar::Change, this, &ShiftByte::HScroll1_Change);
    connect(ChkFast, &CheckBox::Click, this, &ShiftByte::refreshPreview);
    connect(Text1, &TextBox::Change, this, &ShiftByte::refreshPreview);
}

void ShiftByte::Command1_Click() {
    RewriteWholeText(RotateCharBits(mainwindow::editBox().Text(), HScroll1->Value()));
}

void ShiftByte::Command2_Click() {
    RewriteWholeText(RotateCharBits(mainwindow::editBox().Text(), 8 - HScroll1->Value()));
}

void ShiftByte::HScroll1_Change() {
    Label4->setCaption(QString::number(HScroll1->Value()));
    refreshPreview();
}

void ShiftByte::refreshPreview() {
    if (pane->ticked()) pane->showResult(RotateCharBits(pane->inputText(), HScroll1->Value()));
}
