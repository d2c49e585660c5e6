#include "TableCell.h"
#include "Table.h"
#include "TableRow.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

TableCell::TableCell()
    : HtmlDialog("HTML - Buňka tabulky", 6480, 5880) {
    Check9 = addControl<CheckBox>(this, "Buňka hlavičky", {120, 120, 2400, 285});
    IsPicture = addControl<CheckBox>(this, "Obrázek &pozadí", {120, 480, 2400, 285});
    Files = placed(new FileChoice(kImageFilter, this),
                   {360, 780, FileChoice::kWidthTwips, FileChoice::kHeightTwips});
    governInputs(IsPicture, Files->controls());
    Align = placed(new TableAlignment(this),
                   {120, 1860, TableAlignment::kWidthTwips, TableAlignment::kHeightTwips});
    Check3 = addControl<CheckBox>(this, "Barva pozadí", {120, 3270, 2040, 285});
    Command3 = addControl<CommandButton>(this, "&Vyber", {2220, 3225, 900, 375});
    Label1 = placed(new ColorSwatch(0, this), {3240, 3225, 600, 375});
    Label2 = placed(makeHexLabel(this), {3960, 3270, 1200, 285});
    governInputs(Check3, {Command3});
    connectColorChoice(Command3, Label1, Label2);
    buildSpans();
    buildWidth();
    makeButtons(Command1, Command2);
    placeTwips(Command1, 3840, 5340, 1215, 375);
    placeTwips(Command2, 5160, 5340, 1215, 375);
}

void TableCell::buildSpans() {
    Frame1 = placed(new QGroupBox("  Colspan / Rowspan", this), {120, 3720, 3000, 1440});
    Check4 = addControl<CheckBox>(Frame1, "Colspan", {120, 360, 1320, 285});
    VScroll4 = placed(makeScrollBar(Frame1, Qt::Vertical, 1, 20, 1, 5), {1500, 300, 255, 420});
    Label3 = placed(makeValueLabel(VScroll4, Frame1), {1860, 360, 600, 285});
    Check5 = addControl<CheckBox>(Frame1, "Rowspan", {120, 900, 1320, 285});
    VScroll5 = placed(makeScrollBar(Frame1, Qt::Vertical, 1, 20, 1, 5), {1500, 840, 255, 420});
    Label4 = placed(makeValueLabel(VScroll5, Frame1), {1860, 900, 600, 285});
    governInputs(Check4, {VScroll4});
    governInputs(Check5, {VScroll5});
}

void TableCell::buildWidth() {
    Check6 = addControl<CheckBox>(this, "Bez zalamování", {3360, 3840, 2400, 285},
                                  "Bez zalamování řádků");
    Check7 = addControl<CheckBox>(this, "Šířka", {3360, 4380, 1080, 285});
    VScroll6 = placed(makeScrollBar(this, Qt::Vertical, 1, 800, 1, 10), {4500, 4320, 255, 420});
    Check8 = addControl<CheckBox>(this, "%", {4860, 4380, 600, 285});
    Label8 = placed(makePercentWidth(VScroll6, Check8, this), {5520, 4380, 720, 285});
    governInputs(Check7, {VScroll6, Check8});
}

QString TableCell::StartTag() const {
    QString tag = Check9->Value() == 1 ? "<TH" : "<TD";
    if (IsPicture->Value() == 1) tag += attribute("BACKGROUND", Files->Address());
    tag += Align->Attributes();
    if (Check3->Value() == 1) tag += attribute("BGCOLOR", Label2->Caption());
    if (Check4->Value() == 1) tag += attribute("COLSPAN", Label3->Caption());
    if (Check5->Value() == 1) tag += attribute("ROWSPAN", Label4->Caption());
    if (Check6->Value() == 1) tag += " NOWRAP";
    if (Check7->Value() == 1) tag += attribute("WIDTH", Label8->Caption());
    return tag + ">";
}

void TableCell::writeBack() {
    if (Tag == kForTable) return windows::get<Table>().Text3->setText(attributePart(StartTag()));
    if (Tag == kForRow) return windows::get<TableRow>().Text3->setText(attributePart(StartTag()));
    const QString selected = SelectedText();
    const QString end = Check9->Value() == 1 ? "</TH>" : "</TD>";
    ReplaceSelection(StartTag() + (selected.isEmpty() ? "Buňka" : selected) + end);
}
