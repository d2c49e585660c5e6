// The Insert menu: pieces of text at the caret and the windows that make them.
#include "MainForm.h"
#include "editor/core/ToolWindow.h"
#include "editor/tools/Morse.h"

std::vector<menus::Row> MainForm::insertMenuRows() {
    using namespace menus;
    return {item("Morseovku . . .", "mnumorse", "", [](MainForm&) { ShowBesideMain<Morse>(); })};
}
