#include "TableGrid.h"
#include "editor/core/ProgramState.h"

TableGrid& tableGrid() {
    static TableGrid grid;
    return grid;
}

namespace {
const FreshState fresh([] { tableGrid() = {}; });
} // namespace
