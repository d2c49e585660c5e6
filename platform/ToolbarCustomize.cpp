#include "ToolbarCustomize.h"
#include "Toolbar.h"
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
std::function<void(ToolbarCustomize&)>& runner() {
    static std::function<void(ToolbarCustomize&)> instance;
    return instance;
}

const char* const kSeparatorText = "Oddělovač";

void addEntry(QListWidget* list, const QAction* item) {
    if (item->isSeparator())
        list->addItem(QString::fromUtf8(kSeparatorText));
    else
        list->addItem(new QListWidgetItem(item->icon(), item->toolTip()));
}
} // namespace

ToolbarCustomize::ToolbarCustomize(Toolbar& toolbar, QWidget* owner)
    : QDialog(owner)
    , lstAvailable(new ListBox(this))
    , lstCurrent(new ListBox(this))
    , cmdAdd(new CommandButton(QString::fromUtf8("Přidat ->"), this))
    , cmdRemove(new CommandButton(QString::fromUtf8("<- Odebrat"), this))
    , cmdUp(new CommandButton(QString::fromUtf8("Nahoru"), this))
    , cmdDown(new CommandButton(QString::fromUtf8("Dolů"), this))
    , cmdReset(new CommandButton(QString::fromUtf8("Obnovit"), this))
    , cmdClose(new CommandButton(QString::fromUtf8("Zavřít"), this))
    , toolbar_(toolbar) {
    setWindowTitle(QString::fromUtf8("Upravit panel nástrojů"));
    setModal(true);
    buildLayout();
    for (ListBox* list : {lstAvailable, lstCurrent}) {
        list->setIconSize(toolbar.iconSize());
        connect(list, &QListWidget::currentRowChanged, this, &ToolbarCustomize::updateButtons);
    }
    connect(lstAvailable, &QListWidget::itemDoubleClicked, this, &ToolbarCustomize::addChosen);
    connect(lstCurrent, &QListWidget::itemDoubleClicked, this, &ToolbarCustomize::removeChosen);
    connect(cmdAdd, &QPushButton::clicked, this, &ToolbarCustomize::addChosen);
    connect(cmdRemove, &QPushButton::clicked, this, &ToolbarCustomize::removeChosen);
    connect(cmdUp, &QPushButton::clicked, this, [this] { moveChosen(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { moveChosen(1); });
    connect(cmdReset, &QPushButton::clicked, this, &ToolbarCustomize::resetBar);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    cmdClose->setDefault(true);
    refresh(-1);
}

void ToolbarCustomize::buildLayout() {
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(cmdAdd);
    middle->addWidget(cmdRemove);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    for (QWidget* button : {cmdClose, cmdReset, cmdUp, cmdDown})
        right->addWidget(button);
    right->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QString::fromUtf8("Dostupná tlačítka:"), this), 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8("Tlačítka na panelu:"), this), 0, 2);
    grid->addWidget(lstAvailable, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(lstCurrent, 1, 2);
    grid->addLayout(right, 1, 3);
}

void ToolbarCustomize::setRunner(std::function<void(ToolbarCustomize&)> run) {
    runner() = std::move(run);
}

void ToolbarCustomize::run() {
    if (runner())
        runner()(*this);
    else
        exec();
}

// Both lists again from the bar; the available list keeps its chosen row where it can.
void ToolbarCustomize::refresh(int currentRow) {
    const int availableRow = lstAvailable->currentRow();
    lstAvailable->clear();
    lstAvailable->addItem(QString::fromUtf8(kSeparatorText));
    for (const QAction* button : toolbar_.hiddenButtons())
        addEntry(lstAvailable, button);
    lstCurrent->clear();
    for (const QAction* item : toolbar_.shownItems())
        addEntry(lstCurrent, item);
    lstAvailable->setCurrentRow(std::min(availableRow, lstAvailable->count() - 1));
    lstCurrent->setCurrentRow(std::min(currentRow, lstCurrent->count() - 1));
    updateButtons();
}

// The chosen entry goes after the chosen item of the bar, or to its end.
void ToolbarCustomize::addChosen() {
    const int chosen = lstAvailable->currentRow();
    if (chosen < 0) return;
    const int row = lstCurrent->currentRow();
    const int position = row < 0 ? lstCurrent->count() : row + 1;
    if (chosen == 0)
        toolbar_.placeSeparator(position);
    else
        toolbar_.placeButton(position, toolbar_.hiddenButtons().at(chosen - 1));
    refresh(position);
}

void ToolbarCustomize::removeChosen() {
    const int row = lstCurrent->currentRow();
    if (row < 0) return;
    toolbar_.takeItem(row);
    refresh(row);
}

void ToolbarCustomize::moveChosen(int step) {
    const int row = lstCurrent->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lstCurrent->count()) return;
    toolbar_.moveItem(row, target);
    refresh(target);
}

void ToolbarCustomize::resetBar() {
    toolbar_.Reset();
    refresh(-1);
}

void ToolbarCustomize::updateButtons() {
    const int row = lstCurrent->currentRow();
    cmdAdd->setEnabled(lstAvailable->currentRow() >= 0);
    cmdRemove->setEnabled(row >= 0);
    cmdUp->setEnabled(row > 0);
    cmdDown->setEnabled(row >= 0 && row < lstCurrent->count() - 1);
}
