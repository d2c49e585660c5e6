// Items that the toolbar runs but whose menus are built later; each such menu takes its rows
// from here.
#include "MainForm.h"
#include "platform/Clipboard.h"

namespace {
void copySelection(MainForm& main) {
    clipboard::setText(main.Text1->SelText());
}

// The clipboard is not emptied first.
void cutSelection(MainForm& main) {
    copySelection(main);
    main.Text1->setSelText({});
}
} // namespace

std::vector<menus::Row> MainForm::unplacedRows() {
    using namespace menus;
    return {
        item("V&yjmout", "mnucut", "Ctrl+X", cutSelection, Rule::Selection),
        item("&Kopírovat", "mnucopysel", "Ctrl+C", copySelection, Rule::Selection),
        waiting("&Vložit", "MnuAdd", "Ctrl+V"),
        waiting("Hledání ...", "mnufind", "Ctrl+F"),
        waiting("H&elp", "mnuhlp", "F1"),
    };
}
