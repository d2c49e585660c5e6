#pragma once
// Commands that many menu rows share.
#include "MenuTable.h"
#include "editor/core/ToolWindow.h"
#include "editor/core/WriteBack.h"

namespace menus {

// Shows the window beside the main window, owned by it.
template <class Window> void shows(MainForm&) {
    ShowBesideMain<Window>();
}

// Puts the text in before the selection, which stays in place unselected.
inline Handler inserts(QString text) {
    return [text = std::move(text)](MainForm&) { InsertAtSelectionStart(text); };
}

} // namespace menus
