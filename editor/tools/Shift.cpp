#include "Shift.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Windows.h"
#include <algorithm>

Shift::Shift()
    : DocumentDialog("Shift textu", 4800, 1800) {
    Label1[0] = addControl<Label>(this, "T e x t  :", {120, 150, 1000, 255});
    Orig = addLockedBox(this, {}, {1200, 120, 3480, 315});
    Text1 = addLockedBox(this, {}, {1200, 480, 3480, 315});
    Label1[1] = addControl<Label>(this, "Posun o :", {120, 900, 1000, 255});
    HScroll1 = placed(new ScrollBar(Qt::Horizontal, this), {1200, 900, 2760, 255});
    HScroll1->setMin(1);
    HScroll1->setLargeChange(10);
    Label2 = addControl<Label>(this, "1", {4080, 900, 600, 255});
    Label2->setStyleSheet("background: white");
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2220, 1320, 1215, 375);
    placeTwips(Command2, 3465, 1320, 1215, 375);
    connect(HScroll1, &ScrollBar::Change, this, &Shift::HScroll1_Change);
}

// A maximum below the value lowers the value, and the preview follows it.
void Shift::fill(const QString& selection) {
    Text1->setText(selection);
    Orig->setText(Text1->Text());
    HScroll1->setMax(std::max(int(selection.size()), HScroll1->Min()));
    HScroll1->setEnabled(!selection.isEmpty());
    Command1->setEnabled(!selection.isEmpty());
}

void Shift::HScroll1_Change() {
    Label2->setCaption(QString::number(HScroll1->Value()));
    Text1->setText(RotateLeft(Orig->Text(), HScroll1->Value()));
}

void Shift::writeBack() {
    ReplaceSelection(Text1->Text());
}

QString RotateLeft(const QString& text, int v) {
    const qsizetype shift = std::clamp<qsizetype>(v, 0, text.size());
    return text.mid(shift) + text.left(shift);
}

void ShowShiftFor(const QString& selection) {
    windows::get<Shift>().fill(selection);
    ShowBesideMain<Shift>();
}
