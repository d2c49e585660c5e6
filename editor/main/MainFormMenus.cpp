// The main window's menus, built from the rows of each menu.
#include "MainForm.h"
#include <QKeySequence>

using namespace menus;

void MainForm::buildMenus() {
    addRows(menuBar, {submenu("&Soubor", "mnufile", fileMenuRows()),
                      submenu("&Editace", "mnuedit", editMenuRows()),
                      submenu("H&ledání", "mnuseek", searchMenuRows(), Rule::Text),
                      submenu("&Vlož", "mnusymbol", insertMenuRows()),
                      submenu("&Text", "mnutext", textMenuRows()),
                      submenu("H&tml", "MnuHTML", htmlMenuRows()),
                      submenu("&Help", "mnuhelp", helpMenuRows())});
    MnuPopUp = menuItem("MnuPopUp")->menu();
    MnuTS = menuItem("MnuTS");
    MnuSBS = menuItem("MnuSBS");
    mnuFTS = menuItem("mnuFTS");
    MnuAllTop = menuItem("MnuAllTop");
    mnuitalic = menuItem("mnuitalic");
    mnuEditBold = menuItem("mnuEditBold");
}

void MainForm::addRows(QWidget* menu, const std::vector<Row>& rows) {
    for (const Row& row : rows)
        menu->addAction(addRow(row, menu));
}

// A chosen check item has its mark inverted by Qt before its handler runs.
QAction* MainForm::addRow(const Row& row, QObject* parent) {
    QAction* item = nullptr;
    if (row.kind == Row::Kind::Submenu) {
        auto* menu = new QMenu(row.caption, qobject_cast<QWidget*>(parent));
        addRows(menu, row.rows);
        item = menu->menuAction();
    } else {
        item = new QAction(row.caption, parent);
        item->setSeparator(row.kind == Row::Kind::Separator);
        item->setCheckable(row.kind == Row::Kind::Check);
        item->setChecked(row.checked);
        item->setShortcut(QKeySequence(row.shortcut));
    }
    item->setObjectName(row.name);
    items_.insert(row.name, item);
    if (row.handler) {
        commands_.insert(row.name, row.handler);
        connect(item, &QAction::triggered, this, [this, handler = row.handler] { handler(*this); });
    }
    if (row.rule != Rule::Always) ruledItems_.emplace_back(item, row.rule);
    return item;
}

QAction* MainForm::menuItem(const QString& name) const {
    return items_.value(name);
}

void MainForm::runCommand(const QString& name) {
    if (const menus::Handler handler = commands_.value(name)) handler(*this);
}
