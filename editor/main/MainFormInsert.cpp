// The Insert menu: pieces of text at the caret and the windows that make them.
#include "MainForm.h"

std::vector<menus::Row> MainForm::insertMenuRows() {
    using namespace menus;
    return {waiting("Morseovku . . .", "mnumorse")};
}
