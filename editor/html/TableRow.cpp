#include "TableRow.h"
#include "HtmlControls.h"
#include "Table.h"
#include "TableCell.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

TableRow::TableRow()
    : HtmlDialog("HTML - Řádek tabulky", 6360, 3960) {
    Label1 = addControl<Label>(this, "Počet buňek", {120, 180, 1440, 285});
    VScroll1 = placed(makeScrollBar(this, Qt::Vertical, 1, 20, 1, 5), {1620, 120, 255, 420});
    Label2 = placed(makeValueLabel(VScroll1, this), {1980, 180, 600, 285});
    Align = placed(new TableAlignment(this),
                   {120, 660, TableAlignment::kWidthTwips, TableAlignment::kHeightTwips});
    Label3 = addControl<Label>(this, "Vlastnosti buněk:", {120, 2070, 1800, 285});
    Text3 = addAttributeBox(this, {1980, 2040, 4200, 315}, Command3, Command4);
    connect(Command3, &QPushButton::clicked, this, &TableRow::Command3_Click);
    makeButtons(Command1, Command2);
    placeTwips(Command1, 3660, 3420, 1215, 375);
    placeTwips(Command2, 4980, 3420, 1215, 375);
}

void TableRow::Command3_Click() {
    TableCell& cell = windows::get<TableCell>();
    editAttributes(cell, kForRow, cell.Check9, this);
}

void TableRow::writeBack() {
    if (Tag == kForTable) return windows::get<Table>().Text5->setText(attributePart(StartTag()));
    QString row = StartTag();
    for (int cell = 1; cell <= VScroll1->Value(); ++cell)
        row += "<TD" + Text3->Text() + ">Buňka" + QString::number(cell) + "</TD>";
    InsertAtSelectionStart(row + "</TR>" + kCrLf);
}
