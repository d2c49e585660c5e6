#pragma once
// What the table window keeps besides its controls: the content and attributes of every cell
// and the attributes of every row. It lives until the program ends, so the entries outlast the
// window being unloaded, and entries beyond the current counts come back when they grow.
#include <QString>
#include <array>

struct GridCellRecord {
    QString CellText;
    // "" or a text beginning with a blank, exactly as the cell editor gave it.
    QString CellAttributes;
};

struct TableGrid {
    // Indices 1 to 20 are addressed; 0 is never used.
    static constexpr int kSize = 21;

    // First index the column, second the row.
    std::array<std::array<GridCellRecord, kSize>, kSize> GridCells;
    std::array<QString, kSize> GridRowAttributes;
};

TableGrid& tableGrid();
