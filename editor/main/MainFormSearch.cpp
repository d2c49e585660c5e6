// The Search menu: the find and replace dialogs and the quick search.
#include "MainForm.h"

std::vector<menus::Row> MainForm::searchMenuRows() {
    using namespace menus;
    return {waiting("Hledání ...", "mnufind", "Ctrl+F")};
}
