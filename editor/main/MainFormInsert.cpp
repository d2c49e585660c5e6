// The Insert menu: pieces of text at the caret and the windows that make them.
#include "MainForm.h"
#include "editor/core/ToolWindow.h"
#include "editor/html/AsciiKod.h"
#include "editor/tools/Morse.h"

std::vector<menus::Row> MainForm::insertMenuRows() {
    using namespace menus;
    return {
        waiting("&&", "mnuand"),
        waiting("&$", "mnudolar"),
        waiting("&#", "mnucross"),
        waiting("&ß", "mnuSS"),
        waiting("&@", "mnuZav"),
        waiting("&\\", "mnubackslash"),
        waiting("©", "mnucop"),
        waiting("®", "mnureg"),
        waiting("™", "mnutm"),
        separator("mnuline3"),
        waiting("&E-m@il", "mnuemail"),
        waiting("\"Smajl\"", "mnusmajl"),
        waiting("Da&tum", "mnudate", "F5"),
        waiting("&Čas", "mnutime"),
        separator("mnu02"),
        waiting("Náhodný text", "mnunahtex", "F11"),
        waiting("Náhodné slovo", "mnunahslovo"),
        waiting("Náhodné jméno", "mnunahjmeno"),
        separator("Mnu"),
        item("Morseovku . . .", "mnumorse", "", [](MainForm&) { ShowBesideMain<Morse>(); }),
        separator("mnuline1"),
        item("Vložit ASCII Kód", "mnuASCII", "", [](MainForm&) { ShowBesideMain<AsciiKod>(); }),
    };
}
