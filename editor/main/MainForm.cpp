#include "MainForm.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/Program.h"
#include "editor/core/Progress.h"
#include "editor/core/SettingsFile.h"
#include "editor/services/Visual.h"
#include "platform/TopMost.h"
#include "platform/Twips.h"
#include "platform/Windows.h"
#include <QEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kToolbarHeight = 360;
constexpr int kStatusBarHeight = 285;
constexpr int kTabStripWidth = 360;

// The edit box's selection format; a mixed value keeps what the record held.
void takeTextFormat(const RichTextBox& box, SettingsRecord& record) {
    if (auto name = box.SelFontName()) record.TextFontName = *name;
    if (auto colour = box.SelColor()) record.TextColor = static_cast<std::int32_t>(*colour);
    record.TextBackColor = static_cast<std::int32_t>(box.BackColor());
    if (auto size = box.SelFontSize()) {
        const double whole = std::nearbyint(*size);
        if (whole >= 0 && whole <= 255) record.TextFontSize = static_cast<std::uint8_t>(whole);
    }
    if (auto bold = box.SelBold()) record.TextBold = *bold;
    if (auto italic = box.SelItalic()) record.TextItalic = *italic;
}

void takeLiveState(const MainForm& main, SettingsRecord& record) {
    record.ShowToolbar = main.Toolbar1->isVisibleTo(&main);
    record.ShowStatusBar = main.Bar1->isVisibleTo(&main);
    record.ShowFileTabs = main.FileTab->isVisibleTo(&main);
    record.MainWidth = main.Width();
    record.MainHeight = main.Height();
    record.MainLeft = main.Left();
    record.MainTop = main.Top();
    record.MainOnTop = AlwaysOnTop;
    record.MainWindowState = main.WindowState();
    takeTextFormat(*main.Text1, record);
}

// The shared layer and the other windows reach the main window through its parts.
const bool registered = [] {
    mainwindow::setProvider(
        []() -> const MainWindowParts& { return windows::get<MainForm>().parts(); },
        [] { return windows::isLoaded<MainForm>(); });
    return true;
}();

} // namespace

MainForm::MainForm() {
    setCaption("Qovrix Zul ()");
    Tag = "_AUTOSNAP";
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    client_ = new QWidget(this);
    layout->addWidget(client_);
    buildMenus();
    buildClientArea();
    fillParts();
    resize(640, 480);
}

// A chosen item has its check mark inverted by Qt already; the bar follows the mark.
std::vector<menus::Row> MainForm::windowOptionRows() {
    using namespace menus;
    return {
        item("Uprav toolbar", "mnucust", "",
             [](MainForm& main) { main.Toolbar1->Customize(&main); }),
        check("Zobrazir toolbar", "MnuTS", "", true,
              [](MainForm& main) { main.showBar(main.MnuTS, main.Toolbar1); }),
        check("Zobrazit stavový řádek", "MnuSBS", "", true,
              [](MainForm& main) { main.showBar(main.MnuSBS, main.Bar1); }),
        check("Zobrazit Filetab", "mnuFTS", "", true,
              [](MainForm& main) { main.showBar(main.mnuFTS, main.FileTab); }),
        check("Vždy navrchu", "MnuAllTop", "", false, &MainForm::MnuAllTop_Click),
    };
}

void MainForm::buildClientArea() {
    FileTab = new TabStrip(5, client_);
    Text1 = new RichTextBox(client_);
    Toolbar1 = new Toolbar(client_);
    buildToolbar();
    Bar1 = new StatusBar({"Pozice", "Délka", "Řádky", "Obsah", "CAPS", "NUM", "INS"}, client_);
    Bar1->keepKeyStates(5, 6, 7, [this] { return Text1->overwriteMode(); });
    Status = new QProgressBar(client_);
    placeTwips(Status, 6915, 360, 390, 2670);
    Status->setOrientation(Qt::Vertical);
    Status->setTextVisible(false);
    Status->hide();
    Timer1 = new Timer(500, this);
    connect(Timer1, &QTimer::timeout, this, &MainForm::Timer1_Timer);
    Timer1->start();
    connect(FileTab, &TabStrip::BeforeClick, this, &MainForm::FileTab_BeforeClick);
    connect(FileTab, &TabStrip::Click, this, &MainForm::FileTab_Click);
    connect(Text1, &RichTextBox::Change, this, &MainForm::Text1_Change);
    Text1->raise();
    Status->raise();
    auto popup = [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::RightButton) popupWindowOptions(at);
    };
    connect(Bar1, &StatusBar::MouseDown, this, popup);
    connect(FileTab, &TabStrip::MouseDown, this, popup);
    connect(Toolbar1, &Toolbar::MouseUp, this, popup);
}

int MainForm::clientWidth() const {
    return twips::fromPixels(client_->width());
}
int MainForm::clientHeight() const {
    return twips::fromPixels(client_->height());
}

void MainForm::fillParts() {
    parts_.window = this;
    parts_.Text1 = Text1;
    parts_.FileTab = FileTab;
    parts_.Toolbar1 = Toolbar1;
    parts_.Bar1 = Bar1;
    parts_.Status = Status;
    parts_.slotText = [this](int index) { return slot(index).DocText; };
    parts_.takeLiveState = [this](SettingsRecord& record) {
        if (settingsApplied) takeLiveState(*this, record);
    };
    parts_.setBusy = [this](bool busy) { setBusy(busy); };
    parts_.shownFontSize = [this] { return shownFontSize(); };
}

void MainForm::setBusy(bool busy) {
    Text1->setReadOnly(busy);
    FileTab->setEnabled(!busy);
    menuItem("mnuquit")->setEnabled(!busy);
    menuItem("Mnu_FreeMen")->setEnabled(!busy);
}

void MainForm::ArrangeMainWindow() {
    if (WindowState() == 1) return;
    const int scaleWidth = clientWidth();
    const int scaleHeight = clientHeight();
    const int toolbar = Toolbar1->isVisibleTo(this) ? kToolbarHeight : 0;
    const int statusBar = Bar1->isVisibleTo(this) ? kStatusBarHeight : 0;
    const int width = FileTab->isVisibleTo(this) ? scaleWidth - kTabStripWidth : scaleWidth;
    const int height = scaleHeight - toolbar - statusBar;
    const int textHeight = height > 0 ? height : twips::fromPixels(Text1->height());
    placeTwips(Text1, 0, toolbar, width, textHeight);
    placeTwips(FileTab, 0, toolbar, scaleWidth, textHeight);
    placeTwips(Toolbar1, 0, 0, scaleWidth, kToolbarHeight);
    placeTwips(Bar1, 0, scaleHeight - kStatusBarHeight, scaleWidth, kStatusBarHeight);
}

void MainForm::popupWindowOptions(QPoint globalPos) {
    MnuPopUp->popup(globalPos);
}

void MainForm::showBar(QAction* item, QWidget* bar) {
    bar->setVisible(item->isChecked());
    ArrangeMainWindow();
}

void MainForm::toggleBar(QAction* item, QWidget* bar) {
    item->setChecked(!item->isChecked());
    showBar(item, bar);
}

void MainForm::MnuTS_Click() {
    toggleBar(MnuTS, Toolbar1);
}
void MainForm::MnuSBS_Click() {
    toggleBar(MnuSBS, Bar1);
}
void MainForm::mnuFTS_Click() {
    toggleBar(mnuFTS, FileTab);
}

void MainForm::MnuAllTop_Click() {
    AlwaysOnTop = !AlwaysOnTop;
    SetAlwaysOnTop(this, AlwaysOnTop);
    MnuAllTop->setChecked(AlwaysOnTop);
}

void MainForm::mnumore_Click() {
    windows::get<Visual>().Show(this);
}

// A work that yields to the event loop must end before the program may.
bool MainForm::Form_QueryUnload() {
    if (YieldingWork::running()) return false;
    SaveSettings();
    return true;
}

void MainForm::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    ArrangeMainWindow();
}

void MainForm::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) ArrangeMainWindow();
}
