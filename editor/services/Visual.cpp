#include "Visual.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/SettingsFile.h"
#include <QAction>
#include <QVBoxLayout>

namespace {
QWidget* addPage(QStackedWidget* pages) {
    auto* page = new QWidget(pages);
    pages->addWidget(page);
    return page;
}
} // namespace

QAction* mainMenuItem(const QString& name) {
    return mainwindow::window().findChild<QAction*>(name);
}

void triggerMainMenuItem(const QString& name) {
    if (QAction* item = mainMenuItem(name)) item->trigger();
}

Visual::Visual() {
    setCaption("Qovrix Zul - Nastavení");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    // The tab strip fills the window: the pages keep the width their controls are laid out in.
    layout->setContentsMargins(3, 3, 3, 3);
    TabStrip1 = new QTabBar(this);
    pages = new QStackedWidget(this);
    layout->addWidget(TabStrip1);
    layout->addWidget(pages);
    Frame2 = addPage(pages);
    Frame1 = addPage(pages);
    Frame3 = addPage(pages);
    Frame4 = addPage(pages);
    Frame1->setToolTip("Další možnosti");
    const struct {
        const char* caption;
        const char* tip;
    } tabs[] = {{"Text", "Barvy a fonty hlavního textu"},
                {"Zobrazení", "nastavení Autosnapu, zobrazování/schvávání toolbaru ..."},
                {"Uživatel", "Vaše jméno, e-mail, heslo programu ..."},
                {"Okno", "Pozice hlavního okna."}};
    for (const auto& tab : tabs)
        TabStrip1->setTabToolTip(TabStrip1->addTab(tab.caption), tab.tip);
    connect(TabStrip1, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    buildTextPage();
    buildViewPage();
    buildUserPage();
    buildWindowPage();
    setDefaultButton(Command1);
    setCancelButton(Command19);
    setFixedSize(420, 330);
    centreOnFirstShow = true;
}

CommandButton* Visual::addSaveButton(QWidget* page, TwipRect at) {
    auto* button =
        addControl<CommandButton>(page, "&Uložit konfiguraci", at, "Uloží aktuální konfiguraci");
    connect(button, &QPushButton::clicked, this, [] { SaveSettings(); });
    return button;
}

CommandButton* Visual::addCloseButton(QWidget* page, TwipRect at) {
    auto* button = addControl<CommandButton>(page, "&Zavři", at, "Alt+F4");
    connect(button, &QPushButton::clicked, this, &Form::Unload);
    return button;
}

void Visual::buildWindowPage() {
    placementPage = placed(new VisualPlacementPage(Frame4), {0, 0, 6200, 3500});
    Command20 = addSaveButton(Frame4, {120, 3600, 2200, 375});
    Command19 = addCloseButton(Frame4, {4800, 3600, 1215, 375});
}

void Visual::Form_Load() {
    Text1->setText(Settings.UserName);
    Text2->setText(Settings.UserEmail);
    loadTextPage();
    VScroll7->setValue(Settings.SnapDistance);
    VScroll7_Change();
}
