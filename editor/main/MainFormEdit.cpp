// The Edit menu: checkpoints, the clipboard, select all and the selected-text submenu.
#include "MainForm.h"

std::vector<menus::Row> MainForm::editMenuRows() {
    std::vector<menus::Row> rows = checkpointRows();
    return rows;
}

std::vector<menus::Row> MainForm::selectionMenuRows() {
    return {};
}
