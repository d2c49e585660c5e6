// The Help menu: the help window, the start screen and the About window.
#include "MainForm.h"
#include "editor/services/Hlp.h"
#include "editor/services/O.h"
#include "editor/services/Start.h"
#include "platform/Windows.h"

std::vector<menus::Row> MainForm::helpMenuRows() {
    using namespace menus;
    return {
        item("H&elp", "mnuhlp", "F1", [](MainForm&) { windows::get<Hlp>().Show(); }),
        item("Úvodní obrazovka", "mnustart", "", [](MainForm&) { windows::get<Start>().Show(); }),
        item("&About", "mnuabout", "Shift+F1",
             [](MainForm& main) { windows::get<O>().Show(&main); }),
    };
}
