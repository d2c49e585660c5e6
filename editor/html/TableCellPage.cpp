// The table window's page for one cell and one row of the grid.
#include "HtmlControls.h"
#include "Table.h"
#include "TableCell.h"
#include "TableControls.h"
#include "TableRow.h"
#include "platform/ControlLayout.h"

namespace {
// A picker's position among the count, as "3/5".
QString position(const ScrollBar* picker, const ScrollBar* count) {
    return QString::number(picker->Value()) + "/" + QString::number(count->Value());
}
} // namespace

// The boxes start empty whatever the grid holds: a picker's move or typing brings it in.
void Table::buildCellPage() {
    buildCellFrame();
    buildRowFrame();
    connect(Text4, &TextBox::Change, this, [this] { currentCell().CellText = Text4->Text(); });
    connect(Text3, &TextBox::Change, this,
            [this] { currentCell().CellAttributes = Text3->Text(); });
    connect(Text5, &TextBox::Change, this, [this] { currentRow() = Text5->Text(); });
}

void Table::buildCellFrame() {
    Frame9 = placed(new QGroupBox("Buňka", Frame8), {0, 0, 9480, 2640});
    addControl<Label>(Frame9, "Horizontálně", {120, 360, 1200, 285});
    HScroll1 = placed(makeScrollBar(Frame9, Qt::Horizontal, 1, 1, 1), {1380, 375, 3000, 255});
    Label12 = addControl<Label>(Frame9, "1/1", {4500, 360, 720, 285});
    addControl<Label>(Frame9, "Vertikálně", {120, 780, 1200, 285});
    VScroll7 = placed(makeScrollBar(Frame9, Qt::Vertical, 1, 1, 1), {1380, 720, 255, 420});
    Label13 = addControl<Label>(Frame9, "1/1", {1740, 780, 720, 285});
    addControl<Label>(Frame9, "Text buňky :", {120, 1290, 1200, 285});
    Text4 = addTextBox(Frame9, {}, {1380, 1260, 7920, 315});
    addControl<Label>(Frame9, "Vlastnosti :", {120, 1710, 1200, 285});
    Text3 = addAttributeBox(Frame9, {1380, 1680, 7920, 315}, Command3, Command4);
    connect(HScroll1, &ScrollBar::Change, this, &Table::HScroll1_Change);
    connect(VScroll7, &ScrollBar::Change, this, &Table::VScroll7_Change);
    connect(Command3, &QPushButton::clicked, this, &Table::Command3_Click);
}

void Table::buildRowFrame() {
    Frame10 = placed(new QGroupBox("Řádek", Frame8), {0, 2760, 9480, 1680});
    addControl<Label>(Frame10, "Řádek :", {120, 360, 1200, 285});
    VScroll8 = placed(makeScrollBar(Frame10, Qt::Vertical, 1, 1, 1), {1380, 300, 255, 420});
    Label16 = addControl<Label>(Frame10, "1/1", {1740, 360, 720, 285});
    addControl<Label>(Frame10, "Vlastnosti :", {120, 840, 1200, 285});
    Text5 = addAttributeBox(Frame10, {1380, 810, 7920, 315}, Command6, Command5);
    connect(VScroll8, &ScrollBar::Change, this, &Table::VScroll8_Change);
    connect(Command6, &QPushButton::clicked, this, &Table::Command6_Click);
}

// A lower count moves the picker down with it, which loads the cell it then addresses.
void Table::VScroll1_Change() {
    Label12->setCaption(position(HScroll1, VScroll1));
    HScroll1->setMax(VScroll1->Value());
}

void Table::VScroll2_Change() {
    Label13->setCaption(position(VScroll7, VScroll2));
    Label16->setCaption(position(VScroll8, VScroll2));
    VScroll7->setMax(VScroll2->Value());
    VScroll8->setMax(VScroll2->Value());
}

void Table::HScroll1_Change() {
    Label12->setCaption(position(HScroll1, VScroll1));
    CHxy();
}

void Table::VScroll7_Change() {
    Label13->setCaption(position(VScroll7, VScroll2));
    CHxy();
}

// Loading a box stores its text back into the same cell, which changes nothing.
void Table::CHxy() {
    const GridCellRecord cell = currentCell();
    Text4->setText(cell.CellText);
    Text3->setText(cell.CellAttributes);
}

void Table::VScroll8_Change() {
    Label16->setCaption(position(VScroll8, VScroll2));
    Text5->setText(currentRow());
}

void Table::Command3_Click() {
    TableCell& cell = windows::get<TableCell>();
    editAttributes(cell, kForTable, cell.Check9, this);
}

void Table::Command6_Click() {
    TableRow& row = windows::get<TableRow>();
    editAttributes(row, kForTable, row.VScroll1, this);
}

GridCellRecord& Table::currentCell() const {
    return tableGrid().GridCells[HScroll1->Value()][VScroll7->Value()];
}

QString& Table::currentRow() const {
    return tableGrid().GridRowAttributes[VScroll8->Value()];
}
