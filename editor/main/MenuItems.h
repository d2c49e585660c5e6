#pragma once
// Adding items to the main window's menus.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace menus {

inline QAction* addItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(caption);
    item->setShortcut(shortcut);
    return item;
}

inline QAction* addCheckItem(QMenu* menu, const QString& caption, bool checked = false,
                             const QKeySequence& shortcut = {}) {
    QAction* item = addItem(menu, caption, shortcut);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

} // namespace menus
