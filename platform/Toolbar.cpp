#include "Toolbar.h"
#include "ToolbarCustomize.h"
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

Toolbar::Toolbar(QWidget* parent)
    : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QAction* Toolbar::addButton(const QString& key, const QString& toolTip, const QIcon& picture,
                            bool checkable) {
    QAction* button = addDesignButton(key, toolTip, picture);
    button->setCheckable(checkable);
    design_.push_back({button, nullptr});
    showAt(int(actions().size()), button);
    return button;
}

QAction* Toolbar::addDropDown(const QString& key, const QString& toolTip, const QIcon& picture,
                              const QStringList& entryKeys) {
    QAction* button = addDesignButton(key, toolTip, picture);
    auto* menu = new QMenu(this);
    for (int index = 1; index <= entryKeys.size(); ++index) {
        const QString entryKey = entryKeys.at(index - 1);
        QAction* entry = menu->addAction(QString());
        entry->setObjectName(entryKey);
        connect(entry, &QAction::triggered, this,
                [this, key, index, entryKey] { Q_EMIT ButtonMenuClick(key, index, entryKey); });
    }
    button->setMenu(menu);
    design_.push_back({button, menu});
    showAt(int(actions().size()), button);
    return button;
}

void Toolbar::addSeparatorItem() {
    design_.push_back({nullptr, nullptr});
    showAt(int(actions().size()), newSeparator());
}

// The action outlives its place on the bar, so that code can still use a button the user
// took off.
QAction* Toolbar::addDesignButton(const QString& key, const QString& toolTip,
                                  const QIcon& picture) {
    auto* button = new QAction(picture, toolTip, this);
    button->setObjectName(key);
    button->setToolTip(toolTip);
    connect(button, &QAction::triggered, this, [this, key] { Q_EMIT ButtonClick(key); });
    return button;
}

QAction* Toolbar::Button(const QString& key) const {
    for (const DesignItem& item : design_)
        if (item.button && item.button->objectName() == key) return item.button;
    return nullptr;
}

QAction* Toolbar::ButtonMenu(const QString& key, int index) const {
    for (const DesignItem& item : design_)
        if (item.menu && item.button->objectName() == key)
            return index >= 1 ? item.menu->actions().value(index - 1) : nullptr;
    return nullptr;
}

void Toolbar::Customize(QWidget* owner) {
    ToolbarCustomize dialog(*this, owner);
    dialog.run();
}

void Toolbar::Reset() {
    clearBar();
    for (const DesignItem& item : design_)
        showAt(int(actions().size()), item.button ? item.button : newSeparator());
}

QList<QAction*> Toolbar::hiddenButtons() const {
    const QList<QAction*> shown = actions();
    QList<QAction*> hidden;
    for (const DesignItem& item : design_)
        if (item.button && !shown.contains(item.button)) hidden << item.button;
    return hidden;
}

void Toolbar::placeButton(int position, QAction* button) {
    if (!hiddenButtons().contains(button)) return;
    showAt(position, button);
}

void Toolbar::placeSeparator(int position) {
    showAt(position, newSeparator());
}

void Toolbar::takeItem(int position) {
    QAction* item = actionAt(position);
    if (!item) return;
    removeAction(item);
    if (item->isSeparator()) delete item;
}

void Toolbar::moveItem(int from, int to) {
    QAction* item = actionAt(from);
    if (!item) return;
    removeAction(item);
    showAt(to, item);
}

QAction* Toolbar::actionAt(int position) const {
    return position >= 0 ? actions().value(position) : nullptr;
}

QAction* Toolbar::newSeparator() {
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    return separator;
}

// A position past the end appends. The bar makes a new tool button each time an action is
// placed, so a drop-down button gets its split arrow here.
void Toolbar::showAt(int position, QAction* item) {
    insertAction(actionAt(position), item);
    if (!item->menu()) return;
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

void Toolbar::clearBar() {
    for (QAction* item : actions()) {
        removeAction(item);
        if (item->isSeparator()) delete item;
    }
}

void Toolbar::mouseReleaseEvent(QMouseEvent* event) {
    QToolBar::mouseReleaseEvent(event);
    Q_EMIT MouseUp(event->button(), event->globalPosition().toPoint());
}
