#include "Table.h"
#include "HtmlControls.h"
#include "TableControls.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

Table::Table()
    : HtmlDialog("HTML Tabulka", 9720, 5700) {
    TabStrip1 = placed(new QTabBar(this), {120, 60, 9480, 360});
    TabStrip1->setTabToolTip(TabStrip1->addTab("Celá tabulka"),
                             "Nastavení tabulky (velikost, atributy...)");
    TabStrip1->setTabToolTip(TabStrip1->addTab("Buňka / Řádek"),
                             "Nastavení jedné určité buňky/ jednoho rádku ");
    Frame1 = placed(new QWidget(this), {120, 480, 9480, 4500});
    Frame8 = placed(new QWidget(this), {120, 480, 9480, 4500});
    Frame8->hide();
    connect(TabStrip1, &QTabBar::currentChanged, this, &Table::TabStrip1_Click);
    buildTablePage();
    buildCellPage();
    makeButtons(Command1, Command2);
    placeTwips(Command1, 7020, 5160, 1215, 375);
    placeTwips(Command2, 8340, 5160, 1215, 375);
}

void Table::buildTablePage() {
    buildCounts();
    buildWidthAndColumns();
    buildAlignment();
    buildOutline();
    buildRulesAndSpacing();
    buildCaption();
}

void Table::buildCounts() {
    Frame2 = placed(new QGroupBox("Buňky", Frame1), {0, 0, 4560, 1140});
    addControl<Label>(Frame2, "Horizontálně", {120, 300, 1200, 285});
    VScroll1 = placed(makeScrollBar(Frame2, Qt::Horizontal, 1, 20, 1, 2), {1380, 315, 2400, 255});
    Label3 = placed(makeValueLabel(VScroll1, Frame2), {3900, 300, 480, 285});
    addControl<Label>(Frame2, "Vertikálně", {120, 720, 1200, 285});
    VScroll2 = placed(makeScrollBar(Frame2, Qt::Vertical, 1, 20, 1), {1380, 660, 255, 420});
    Label4 = placed(makeValueLabel(VScroll2, Frame2), {1740, 720, 480, 285});
    connect(VScroll1, &ScrollBar::Change, this, &Table::VScroll1_Change);
    connect(VScroll2, &ScrollBar::Change, this, &Table::VScroll2_Change);
}

// The width bar starts where its label says, at 10 per cent.
void Table::buildWidthAndColumns() {
    Check1 = addControl<CheckBox>(Frame1, "&Šířka", {0, 1320, 1080, 285});
    ChkPercentWidth = addControl<CheckBox>(Frame1, "&Procenta", {1140, 1320, 1200, 285});
    ChkPercentWidth->setValue(1);
    VScroll3 = placed(makeScrollBar(Frame1, Qt::Vertical, 1, 100, 10, 10), {2400, 1260, 255, 420});
    Label5 = placed(makePercentWidth(VScroll3, ChkPercentWidth, Frame1), {2760, 1320, 720, 285});
    governInputs(Check1, {ChkPercentWidth, VScroll3});
    Check9 = addControl<CheckBox>(Frame1, "Table cols", {0, 1800, 2400, 285});
    Check3 = addControl<CheckBox>(Frame1, "colspec", {0, 2220, 1080, 285});
    Text1 = addTextBox(Frame1, "L100%", {1140, 2190, 2400, 315});
    governInputs(Check3, {Text1});
}

// Each set of options sits in a group of its own, so that each keeps its choice.
void Table::buildAlignment() {
    Check2 = addControl<CheckBox>(Frame1, "Zarovnání", {0, 2640, 1500, 285});
    auto* group = placed(new QWidget(Frame1), {240, 2940, 4320, 285});
    Option3 = addControl<OptionButton>(group, "Vlevo", {0, 0, 1080, 285});
    Option4 = addControl<OptionButton>(group, "Na střed", {1140, 0, 1200, 285});
    Option5 = addControl<OptionButton>(group, "Vpravo", {2400, 0, 1080, 285});
    Option3->setValue(true);
    governInputs(Check2, {Option3, Option4, Option5});
}

void Table::buildOutline() {
    Check4 = addControl<CheckBox>(Frame1, "Vnější obrysy", {4800, 0, 2400, 285});
    auto* group = placed(new QWidget(Frame1), {5040, 300, 4440, 1140});
    Option6 = addControl<OptionButton>(group, "Žádné", {0, 0, 2040, 285});
    Option7 = addControl<OptionButton>(group, "Nahoře", {0, 285, 2040, 285});
    Option8 = addControl<OptionButton>(group, "Dole", {0, 570, 2040, 285});
    Option9 = addControl<OptionButton>(group, "Nahoře i dole", {0, 855, 2040, 285});
    Option10 = addControl<OptionButton>(group, "Vlevo", {2160, 0, 2040, 285});
    Option11 = addControl<OptionButton>(group, "Vpravo", {2160, 285, 2040, 285});
    Option12 = addControl<OptionButton>(group, "Vlevo i vpravo", {2160, 570, 2040, 285});
    Option13 = addControl<OptionButton>(group, "Okolo", {2160, 855, 2040, 285});
    Option6->setValue(true);
    addControl<Label>(Frame1, "Tloušťka", {5040, 1560, 1020, 285});
    VScroll4 = placed(makeScrollBar(Frame1, Qt::Vertical, 0, 800, 0, 10), {6120, 1500, 255, 420});
    Label7 = placed(makeValueLabel(VScroll4, Frame1), {6480, 1560, 600, 285});
    governInputs(Check4, {Option6, Option7, Option8, Option9, Option10, Option11, Option12,
                          Option13, VScroll4});
}

void Table::buildRulesAndSpacing() {
    Check5 = addControl<CheckBox>(Frame1, "Mřížka", {4800, 2040, 2400, 285});
    auto* group = placed(new QWidget(Frame1), {5040, 2340, 4440, 570});
    Option14 = addControl<OptionButton>(group, "Žádná", {0, 0, 2040, 285});
    Option15 = addControl<OptionButton>(group, "Mezi řádky", {2160, 0, 2040, 285});
    Option16 = addControl<OptionButton>(group, "Mezi Sloupci", {0, 285, 2040, 285});
    Option17 = addControl<OptionButton>(group, "Všechno", {2160, 285, 2040, 285});
    Option17->setValue(true);
    governInputs(Check5, {Option14, Option15, Option16, Option17});
    Check6 = addControl<CheckBox>(Frame1, "Mezery mezi buňkami", {0, 3420, 3960, 285});
    VScroll5 = placed(makeScrollBar(Frame1, Qt::Vertical, 0, 400, 0, 10), {4020, 3360, 255, 420});
    Label8 = placed(makeValueLabel(VScroll5, Frame1), {4320, 3420, 420, 285});
    governInputs(Check6, {VScroll5});
    Check7 =
        addControl<CheckBox>(Frame1, "Mezera mezi okrajem buňky a obsahem", {0, 3900, 3960, 285});
    VScroll6 = placed(makeScrollBar(Frame1, Qt::Vertical, 0, 400, 0, 10), {4020, 3840, 255, 420});
    Label9 = placed(makeValueLabel(VScroll6, Frame1), {4320, 3900, 420, 285});
    governInputs(Check7, {VScroll6});
}

void Table::buildCaption() {
    Check8 = addControl<CheckBox>(Frame1, "Nadpis", {4800, 3060, 1200, 285});
    Text2 = addTextBox(Frame1, "Nadpis", {6060, 3030, 3360, 315});
    auto* group = placed(new QWidget(Frame1), {5040, 3420, 4440, 570});
    Option18 = addControl<OptionButton>(group, "Nahoře", {0, 0, 2040, 285});
    Option19 = addControl<OptionButton>(group, "Dole", {2160, 0, 2040, 285});
    Option20 = addControl<OptionButton>(group, "Vlevo", {0, 285, 2040, 285});
    Option21 = addControl<OptionButton>(group, "Vpravo", {2160, 285, 2040, 285});
    Option18->setValue(true);
    governInputs(Check8, {Text2, Option18, Option19, Option20, Option21});
}

void Table::TabStrip1_Click() {
    Frame1->setVisible(TabStrip1->currentIndex() == 0);
    Frame8->setVisible(TabStrip1->currentIndex() == 1);
}

// Every number comes from its label, as shown.
QString Table::tableTag() const {
    QString tag = "<TABLE";
    if (Check1->Value() == 1) tag += attribute("WIDTH", Label5->Caption());
    if (Check9->Value() == 1) tag += attribute("COLS", Label3->Caption());
    if (Check3->Value() == 1) tag += attribute("COLSPEC", Text1->Text());
    if (Check2->Value() == 1)
        tag += attribute("ALIGN",
                         chosenValue({{Option3, "LEFT"}, {Option5, "RIGHT"}, {Option4, "CENTER"}}));
    if (Check4->Value() == 1)
        tag += attribute("FRAME", chosenValue({{Option6, "NONE"},
                                               {Option7, "ABOVE"},
                                               {Option8, "BELOW"},
                                               {Option9, "HSIDES"},
                                               {Option10, "LHS"},
                                               {Option11, "RHS"},
                                               {Option12, "VSIDES"},
                                               {Option13, "BOX"}})) +
               attribute("BORDER", Label7->Caption());
    if (Check5->Value() == 1)
        tag += attribute(
            "RULES",
            chosenValue(
                {{Option14, "NONE"}, {Option15, "ROWS"}, {Option16, "COLS"}, {Option17, "ALL"}}));
    if (Check6->Value() == 1) tag += attribute("CELLSPACING", Label8->Caption());
    if (Check7->Value() == 1) tag += attribute("CELLPADDING", Label9->Caption());
    return tag + ">";
}

QString Table::captionLine() const {
    if (Check8->Value() != 1) return {};
    const QString align = chosenValue(
        {{Option18, "TOP"}, {Option19, "BOTTOM"}, {Option20, "LEFT"}, {Option21, "RIGHT"}});
    return "<CAPTION" + attribute("ALIGN", align) + ">" + Text2->Text() + "</CAPTION>" + kCrLf;
}

// One line per row, its cells on it.
QString Table::rowLines() const {
    const TableGrid& grid = tableGrid();
    QString lines;
    for (int row = 1; row <= VScroll2->Value(); ++row) {
        lines += "<TR" + grid.GridRowAttributes[row] + ">";
        for (int column = 1; column <= VScroll1->Value(); ++column) {
            const GridCellRecord& cell = grid.GridCells[column][row];
            lines += "<TD" + cell.CellAttributes + ">" + cell.CellText + "</TD>";
        }
        lines += "</TR>" + kCrLf;
    }
    return lines;
}

void Table::writeBack() {
    InsertAtSelectionStart(tableTag() + kCrLf + "<TBODY>" + kCrLf + captionLine() + rowLines() +
                           "</TBODY>" + kCrLf + "</TABLE>");
}
