// The Help menu: the help window, the start screen and the About window.
#include "MainForm.h"
#include "editor/services/Start.h"
#include "platform/Windows.h"

std::vector<menus::Row> MainForm::helpMenuRows() {
    using namespace menus;
    return {
        waiting("H&elp", "mnuhlp", "F1"),
        item("Úvodní obrazovka", "mnustart", "", [](MainForm&) { windows::get<Start>().Show(); }),
        waiting("&About", "mnuabout", "Shift+F1"),
    };
}
