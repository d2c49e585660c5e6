#include "TableGrid.h"

TableGrid& tableGrid() {
    static TableGrid grid;
    return grid;
}
