#include "Obrazek.h"
#include "ImageSize.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include <QSignalBlocker>

namespace {
// Pictures this large or larger in either direction leave the size bars as they are.
constexpr std::uint32_t kLargestSize = 32000;
constexpr int kBarWidth = 255;
constexpr int kBarHeight = 600;
} // namespace

Obrazek::Obrazek()
    : HtmlDialog("HTML Obrázek", 6900, 4920) {
    Frame1 = placed(new QGroupBox("Umístění obrázku", this), {120, 60, 5160, 1380});
    Files = placed(new FileChoice(kImageFilter, Frame1),
                   {180, 300, FileChoice::kWidthTwips, FileChoice::kHeightTwips});
    buildTextRows();
    buildAlignment();
    buildSizeBars();
    buildSpacing();
    makeButtons(Command1, Command2);
    placeTwips(Command1, 5520, 180, 1215, 375);
    placeTwips(Command2, 5520, 660, 1215, 375);
    waitForFile(Files, Command1);
    connect(Files, &FileChoice::Chosen, this, &Obrazek::readPictureSize);
}

void Obrazek::buildTextRows() {
    Check4 = addControl<CheckBox>(this, "Alternativní text :", {120, 1560, 1800, 285});
    Text1 = addTextBox(this, "Obrázek", {1980, 1530, 1500, 315});
    Check6 = addControl<CheckBox>(this, "Nízké rozlišení :", {120, 1980, 1800, 285});
    Text2 = addTextBox(this, "path/file.jpg", {1980, 1950, 1500, 315});
    Check7 = addControl<CheckBox>(this, "Obrázková mapa ", {120, 2400, 1800, 285});
    Text3 = addTextBox(this, "#mapa", {1980, 2370, 1500, 315});
    governInputs(Check4, {Text1});
    governInputs(Check6, {Text2});
    governInputs(Check7, {Text3});
}

void Obrazek::buildAlignment() {
    Check8 = addControl<CheckBox>(this, "Zarovnání", {120, 2820, 1800, 285});
    // The values, unlike the rest of the tag, are lower case.
    Options = addOptionColumn(this,
                              {{"Nahoru", "top"},
                               {"Na střed", "middle"},
                               {"Dolů", "bottom"},
                               {"Obtékat zleva", "left"},
                               {"Obtékat zprava", "right"}},
                              {360, 3120, 1800, 285}, 3);
    governInputs(Check8, {Options.begin(), Options.end()});
}

// The bars start at 10 of 1 to 200 with labels "10%", though the percent box starts unticked.
void Obrazek::buildSizeBars() {
    Check1 = addControl<CheckBox>(this, "Nastavit velikost", {3660, 1560, 1800, 285});
    chkPercent = addControl<CheckBox>(this, "V &procentech", {3660, 1860, 1800, 285});
    addControl<Label>(this, "Výška :", {3660, 2310, 720, 285});
    VScroll1 = placed(makeScrollBar(this, Qt::Vertical, 1, 200, 10, 10),
                      {4440, 2160, kBarWidth, kBarHeight});
    Label3 = placed(new PercentLabel(VScroll1, chkPercent, this), {4800, 2310, 720, 285});
    addControl<Label>(this, "Šířka :", {3660, 2970, 720, 285});
    VScroll2 = placed(makeScrollBar(this, Qt::Vertical, 1, 200, 10, 10),
                      {4440, 2820, kBarWidth, kBarHeight});
    Label4 = placed(new PercentLabel(VScroll2, chkPercent, this), {4800, 2970, 720, 285});
    Label3->setCaption("10%");
    Label4->setCaption("10%");
    governInputs(Check1, {chkPercent, VScroll1, VScroll2});
    chkPercent->setEnabled(true);
    connect(chkPercent, &CheckBox::Click, this, &Obrazek::chkPercent_Click);
}

void Obrazek::buildSpacing() {
    Check2 = addControl<CheckBox>(this, "Rámeček ", {3660, 3540, 1500, 285});
    addControl<Label>(this, "Šířka :", {3660, 3990, 720, 285});
    VScroll3 = placed(makeScrollBar(this, Qt::Vertical, 0, 400, 0, 10),
                      {4440, 3840, kBarWidth, kBarHeight});
    Label8 = placed(makeValueLabel(VScroll3, this), {4800, 3990, 720, 285});
    governInputs(Check2, {VScroll3});
    Check3 = addControl<CheckBox>(this, "Odsazení", {5520, 1560, 1260, 285});
    addControl<Label>(this, "Horizontálně:", {5520, 1920, 1260, 285});
    VScroll4 = placed(makeScrollBar(this, Qt::Vertical, 0, 400, 0, 10),
                      {5640, 2220, kBarWidth, kBarHeight});
    Label11 = placed(makeValueLabel(VScroll4, this), {6000, 2370, 720, 285});
    addControl<Label>(this, " Vertikálně :", {5520, 2940, 1260, 285});
    VScroll5 = placed(makeScrollBar(this, Qt::Vertical, 0, 300, 0, 10),
                      {5640, 3240, kBarWidth, kBarHeight});
    Label12 = placed(makeValueLabel(VScroll5, this), {6000, 3390, 720, 285});
    governInputs(Check3, {VScroll4, VScroll5});
}

// Percent mode runs both bars to 200, pixel mode to 800 wide and 600 high; a bar above its
// new maximum comes down to it.
void Obrazek::chkPercent_Click() {
    const bool percent = chkPercent->Value() == 1;
    VScroll1->setMax(percent ? 200 : 600);
    VScroll2->setMax(percent ? 200 : 800);
    Label3->refresh();
    Label4->refresh();
}

// Pixel mode, with the bars running to the picture's own size and standing at it; they stay
// disabled until the size box is ticked.
void Obrazek::readPictureSize() {
    const ImageSize size = GetImageSize(Files->FileChoose->Tag);
    if (size.Width == 0 || size.Height == 0 || size.Width >= kLargestSize ||
        size.Height >= kLargestSize)
        return;
    {
        const QSignalBlocker quiet(chkPercent);
        chkPercent->setValue(0);
    }
    chkPercent_Click();
    VScroll2->setMax(int(size.Width));
    VScroll2->setValue(int(size.Width));
    VScroll1->setMax(int(size.Height));
    VScroll1->setValue(int(size.Height));
}

void Obrazek::writeBack() {
    QString tag = "<IMG" + attribute("SRC", Files->Address());
    if (Check4->Value() == 1) tag += attribute("ALT", Text1->Text());
    if (Check8->Value() == 1) tag += attribute("ALIGN", chosenValue(Options));
    if (Check1->Value() == 1)
        tag += attribute("WIDTH", Label4->Caption()) + attribute("HEIGHT", Label3->Caption());
    if (Check3->Value() == 1)
        tag += attribute("VSPACE", Label12->Caption()) + attribute("HSPACE", Label11->Caption());
    if (Check2->Value() == 1) tag += attribute("BORDER", Label8->Caption());
    if (Check6->Value() == 1) tag += attribute("LOWSRC", Text2->Text());
    if (Check7->Value() == 1) tag += attribute("USEMAP", Text3->Text());
    InsertAtSelectionStart(tag + ">");
}
