// Items that the toolbar runs but whose menus are built later; each such menu takes its rows
// from here.
#include "MainForm.h"

std::vector<menus::Row> MainForm::unplacedRows() {
    using namespace menus;
    return {
        waiting("H&elp", "mnuhlp", "F1"),
    };
}
