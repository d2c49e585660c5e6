#include "Frame.h"
#include "editor/core/WriteBack.h"
#include "editor/files/Documents.h"
#include "platform/ControlLayout.h"

namespace {
constexpr int kRow = 420;
constexpr int kFirstRow = 1530;

int rowTop(int row) {
    return kFirstRow + row * kRow;
}
} // namespace

Frame::Frame()
    : HtmlDialog("HTML Frame", 5460, 6300) {
    Frame1 = placed(new QGroupBox(" Umístění stránky ", this), {120, 60, 5100, 1320});
    Files = placed(new FileChoice(kDocumentFilter, Frame1),
                   {150, 270, FileChoice::kWidthTwips, FileChoice::kHeightTwips});
    buildNameAndBorder();
    buildSpacingAndScrolling();
    buildMargins();
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2700, rowTop(10), 1215, 375);
    placeTwips(Command2, 4005, rowTop(10), 1215, 375);
    waitForFile(Files, Command1);
}

ScrollBar* Frame::addBar(int top, int min, int max, Label*& label) {
    auto* bar =
        placed(makeScrollBar(this, Qt::Vertical, min, max, min, 10), {2280, top - 60, 255, 405});
    label = placed(makeValueLabel(bar, this), {2640, top, 600, 285});
    return bar;
}

void Frame::buildNameAndBorder() {
    Check4 = addControl<CheckBox>(this, "Name =", {120, rowTop(0), 2100, 285});
    Text1 = addTextBox(this, "Rám", {2280, rowTop(0) - 30, 2940, 315});
    governInputs(Check4, {Text1});
    Check6 = addControl<CheckBox>(this, "Zarovnání uvnitř", {120, rowTop(1), 2100, 285});
    Combo3 = addComboBox(this, {"LEFT", "CENTER", "RIGHT"}, {2280, rowTop(1) - 30, 1800, 315});
    governInputs(Check6, {Combo3});
    Check7 = addControl<CheckBox>(this, "Velikost okraje", {120, rowTop(2), 2100, 285});
    VScroll1 = addBar(rowTop(2), 1, 100, Label13);
    governInputs(Check7, {VScroll1});
    Check9 = addControl<CheckBox>(this, {}, {120, rowTop(3), 300, 285});
    addControl<Label>(this, "Barva okraje", {420, rowTop(3), 1800, 285});
    Command4 = addControl<CommandButton>(this, "&Vyber", {2280, rowTop(3) - 30, 900, 345});
    Picture3 = placed(new ColorSwatch(0, this), {3300, rowTop(3) - 30, 600, 345});
    Label8 = placed(makeHexLabel(this), {4020, rowTop(3), 1200, 285});
    connectColorChoice(Command4, Picture3, Label8);
    governInputs(Check9, {Command4});
}

void Frame::buildSpacingAndScrolling() {
    Check8 = addControl<CheckBox>(this, "Vzdálenost rámů :", {120, rowTop(4), 2100, 285});
    VScroll2 = addBar(rowTop(4), 1, 100, Label4);
    governInputs(Check8, {VScroll2});
    Check1 = addControl<CheckBox>(this, "Scrolling", {120, rowTop(5), 2100, 285});
    Combo2 = addComboBox(this, {"yes", "no", "auto", "0", "1"}, {2280, rowTop(5) - 30, 1800, 315});
    governInputs(Check1, {Combo2});
}

void Frame::buildMargins() {
    Check3 = addControl<CheckBox>(this, "Odsazení obsahu", {120, rowTop(6), 2100, 285});
    addControl<Label>(this, "Horizontálně:", {420, rowTop(7), 1800, 285});
    VScroll4 = addBar(rowTop(7), 0, 400, Label11);
    addControl<Label>(this, " Vertikálně :", {420, rowTop(8), 1800, 285});
    VScroll5 = addBar(rowTop(8), 0, 300, Label12);
    governInputs(Check3, {VScroll4, VScroll5});
    Check2 = addControl<CheckBox>(this, "Noresize", {120, rowTop(9), 2100, 285});
}

QString Frame::attributes() const {
    QString tag = attribute("SRC", Files->Address());
    if (Check4->Value() == 1) tag += attribute("NAME", Text1->Text());
    if (Check6->Value() == 1) tag += attribute("ALIGN", Combo3->Text());
    if (Check7->Value() == 1) tag += attribute("FRAMEBORDER", Label13->Caption());
    if (Check9->Value() == 1) tag += attribute("BORDERCOLOR", Label8->Caption());
    if (Check8->Value() == 1) tag += attribute("FRAMESPACING", Label4->Caption());
    if (Check1->Value() == 1) tag += attribute("SCROLLING", Combo2->Text());
    if (Check3->Value() == 1)
        tag += attribute("MARGINHEIGHT", Label12->Caption()) +
               attribute("MARGINWIDTH", Label11->Caption());
    if (Check2->Value() == 1) tag += " NORESIZE";
    return tag;
}

void Frame::writeBack() {
    InsertAtSelectionStart("<FRAME" + attributes() + ">");
}
