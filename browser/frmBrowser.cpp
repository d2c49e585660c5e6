#include "frmBrowser.h"
#include "platform/Clock.h"
#include "platform/ControlLayout.h"
#include "platform/FileAddress.h"
#include "platform/Prompts.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>

namespace {
constexpr int kToolbarHeight = 360;
constexpr int kAddressHeight = 315;
constexpr int kPictureSize = 495;
// A line of the interface font in the panels' sunken edges, as the main window's bar has; the
// control reaches over the bar's blank top rows.
constexpr int kStatusBarHeight = 285;
constexpr int kClientHeight = 5130;
constexpr int kBelowBrowser = 240;

// Where the two variants' designs differ.
struct Design {
    const char* caption;
    const char* tag;
    int clientWidth;
    int addressWidth;
    int pictureLeft;
    int timerInterval;
    std::array<int, 6> panelWidths;
    const char* openFilter;
    const char* button8Key;
    const char* button8Tip;
};

const Design kStandalone{"Tolvarins Glimvane",
                         "",
                         6615,
                         6075,
                         6120,
                         10,
                         {510, 750, 2895, 105, 900, 1125},
                         "Všechno (*.*)|*.*|htm (*.htm)|*.htm|html (*.html)|*.html",
                         "Newwindow",
                         "Otevřít nové okno"};
const Design kEditor{"HTML Testovací  browser",
                     "_AUTOSNAP",
                     6540,
                     6555,
                     6000,
                     5,
                     {510, 750, 3510, 105, 810, 495},
                     "Všechno (*.*)|*.*|Jpeg Pressed Graphics (*.jpg)|*.jpg|Jpeg (*.jpeg)|*.jpeg|"
                     "Graphic Interchange Format (*.gif)|*.gif|"
                     "Portable Network Graphics (*.png)|*.png|BitMaP (*.bmp)|*.bmp",
                     "Dock",
                     "Dokovat u hlavního okna"};

const Design& designOf(const BrowserHost& host) {
    return host.variant == BrowserHost::Variant::Standalone ? kStandalone : kEditor;
}

const char* const kQuitQuestion = "OPRAVDU UKONČIT Browser (Qovrix Zul) ?";

// The toolbar's seven images, from the icon theme or else from the style.
QIcon toolbarIcon(QWidget* window, int image) {
    struct Source {
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    static const Source sources[] = {{"go-previous", QStyle::SP_ArrowBack},
                                     {"go-next", QStyle::SP_ArrowForward},
                                     {"process-stop", QStyle::SP_BrowserStop},
                                     {"view-refresh", QStyle::SP_BrowserReload},
                                     {"document-open", QStyle::SP_DialogOpenButton},
                                     {"window-close", QStyle::SP_DialogCloseButton},
                                     {"window-new", QStyle::SP_TitleBarNormalButton}};
    const Source& source = sources[image - 1];
    return QIcon::fromTheme(source.theme, window->style()->standardIcon(source.fallback));
}

void setLeftTwips(QWidget* control, int left) {
    control->move(twips::toPixels(left), control->y());
}
void setWidthTwips(QWidget* control, int width) {
    control->resize(twips::toPixels(width), control->height());
}
int heightTwips(const QWidget* control) {
    return twips::fromPixels(control->height());
}
} // namespace

QString PathToURL(const QString& FileP) {
    return fileAddress(QFileInfo(FileP).absoluteFilePath());
}

QString CommandLineURL(const QString& argument) {
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    const bool quoted = argument.size() >= 2 && argument.startsWith('"') && argument.endsWith('"');
    const QString address = quoted ? argument.mid(1, argument.size() - 2) : argument;
    if (address.isEmpty() || scheme.match(address).hasMatch()) return address;
    return PathToURL(address);
}

frmBrowser::frmBrowser()
    : host_(completed(browserHost())) {
    const Design& design = designOf(host_);
    setCaption(QString::fromUtf8(design.caption));
    Tag = design.tag;
    centreOnFirstShow = !isStandalone();
    resize(twips::toPixels(design.clientWidth), twips::toPixels(kClientHeight));
    for (int frame = 1; frame <= kMoonFrames; ++frame)
        Anim[frame - 1] = QPixmap::fromImage(moonFrame(frame));
    if (QWidget* owner = host_.owner ? host_.owner() : nullptr)
        setParent(owner, windowFlags() | Qt::Window);

    buildToolbar();
    cboAddress =
        placed(new ComboBox(this, true), {0, kToolbarHeight, design.addressWidth, kAddressHeight});
    brwWebBrowser =
        placed(host_.makeControl(this), {0, kToolbarHeight + kAddressHeight, 5400, 3735});
    Picture1 = placed(new QLabel(this), {design.pictureLeft, 120, kPictureSize, kPictureSize});
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (isStandalone()) Picture1->setPixmap(QPixmap::fromImage(globePicture()));
    Picture1->raise();
    buildStatusBar();
    timTimer = new Timer(design.timerInterval, this);
    clock_ = new Timer(1000, this);
    followTheControl();
}

void frmBrowser::buildToolbar() {
    const Design& design = designOf(host_);
    struct ButtonDesign {
        const char* key; // nullptr for a separator
        const char* tip;
        int image;
    };
    const ButtonDesign buttons[] = {
        {"Back", "Zpět", 1},   {"Forward", "Vpřed", 2},
        {"Stop", "Stop!", 3},  {"Refresh", "Obnovení", 4},
        {nullptr, nullptr, 0}, {"Open", "Otevřít soubor", 5},
        {nullptr, nullptr, 0}, {design.button8Key, design.button8Tip, 7},
        {nullptr, nullptr, 0}, {"Close", "Zavřít okno", 6}};
    tbToolBar = new Toolbar(this);
    for (const ButtonDesign& button : buttons) {
        if (!button.key) {
            tbToolBar->addSeparatorItem();
            continue;
        }
        const QString key = QString::fromUtf8(button.key);
        // Dock stays pressed until clicked again.
        tbToolBar->addButton(key, QString::fromUtf8(button.tip), toolbarIcon(this, button.image),
                             key == "Dock");
    }
    placeTwips(tbToolBar, 0, 0, design.clientWidth, kToolbarHeight);
    connect(tbToolBar, &Toolbar::ButtonClick, this, &frmBrowser::tbToolBar_ButtonClick);
}

void frmBrowser::buildStatusBar() {
    const Design& design = designOf(host_);
    StatusBar1 =
        new StatusBar({"Stav :", "", "", "", wallclock::dateText(), wallclock::timeText()}, this);
    const char* const tips[] = {"", "Činost browseru", "Status...", "Průběh...", "Datum", "Čas"};
    const int minimumWidths[] = {400, 750, 1440, 100, 400, 400};
    // The progress, date and time panels size to their widest texts.
    const QString widest[] = {{}, {}, {}, "100%", wallclock::dateText(), wallclock::timeText()};
    for (int panel = 1; panel <= 6; ++panel) {
        QLabel* label = StatusBar1->Panel(panel);
        label->setToolTip(QString::fromUtf8(tips[panel - 1]));
        // The status text gives way down to its minimum, so that the others show whole.
        const int designed = twips::toPixels(
            panel == 3 ? minimumWidths[panel - 1]
                       : std::max(minimumWidths[panel - 1], design.panelWidths[panel - 1]));
        const int contents = label->fontMetrics().horizontalAdvance(widest[panel - 1]);
        label->setMinimumWidth(std::max(designed, contents));
    }
    placeTwips(StatusBar1, 0, kClientHeight - kStatusBarHeight, design.clientWidth,
               kStatusBarHeight);
}

void frmBrowser::followTheControl() {
    connect(cboAddress, &ComboBox::Click, this, &frmBrowser::cboAddress_Click);
    // Only Enter navigates from typed text: Qt's combo would also choose an equal entry of the
    // list when editing ends (Enter, the focus leaving), and navigate a second time.
    disconnect(cboAddress->lineEdit(), &QLineEdit::editingFinished, cboAddress, nullptr);
    connect(cboAddress->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { cboAddress_KeyPress(13); });
    connect(brwWebBrowser, &BrowserControl::StatusTextChange, this,
            &frmBrowser::brwWebBrowser_StatusTextChange);
    connect(brwWebBrowser, &BrowserControl::ProgressChange, this,
            &frmBrowser::brwWebBrowser_ProgressChange);
    connect(brwWebBrowser, &BrowserControl::DownloadComplete, this,
            &frmBrowser::brwWebBrowser_DownloadComplete);
    connect(brwWebBrowser, &BrowserControl::NavigateComplete2, this,
            &frmBrowser::brwWebBrowser_NavigateComplete2);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);
    connect(clock_, &QTimer::timeout, this, &frmBrowser::showClock);
}

QAction* frmBrowser::Button(const QString& key) const {
    return tbToolBar->Button(key);
}

void frmBrowser::Form_Load() {
    if (!isStandalone()) return;
    Move((screen::widthTwips() - Width()) / 2, (screen::heightTwips() - Height()) / 2, Width(),
         Height());
    StartingAddress = host_.commandLine;
    Show();
    Form_Resize();
    if (StartingAddress.isEmpty()) return;
    // The engine would take a bare name for a web host.
    showAddress(StartingAddress, CommandLineURL(StartingAddress));
}

void frmBrowser::showAddress(const QString& address) {
    showAddress(address, address);
}

void frmBrowser::showAddress(const QString& text, const QString& address) {
    cboAddress->setEditText(text);
    cboAddress->AddItem(cboAddress->Text());
    timTimer->setEnabled(true);
    brwWebBrowser->Navigate(address);
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

// The bars follow the width by their docking; the address box, the picture and the control
// follow the rest. A height the control cannot take (the window made very small) is skipped.
void frmBrowser::Form_Resize() {
    const int W = ScaleWidth();
    const int H = ScaleHeight();
    placeTwips(tbToolBar, 0, 0, W, kToolbarHeight);
    placeTwips(StatusBar1, 0, H - kStatusBarHeight, W, kStatusBarHeight);
    setWidthTwips(cboAddress, W - kPictureSize);
    setLeftTwips(Picture1, W - kPictureSize);
    setWidthTwips(brwWebBrowser, W);
    const int height = H - heightTwips(cboAddress) - heightTwips(tbToolBar) - kBelowBrowser;
    if (height > 0) brwWebBrowser->resize(brwWebBrowser->width(), twips::toPixels(height));
}

void frmBrowser::cboAddress_Click() {
    if (mbDontNavigateNow) return;
    timTimer->setEnabled(true);
    brwWebBrowser->Navigate(cboAddress->Text());
}

void frmBrowser::cboAddress_KeyPress(int KeyAscii) {
    if (KeyAscii == 13) cboAddress_Click();
}

void frmBrowser::brwWebBrowser_StatusTextChange(const QString& Text) {
    StatusBar1->Panel(3)->setText(Text);
}

// The share in percent as a general number: at most 15 significant digits, the user's decimal
// separator, no thousands separators.
void frmBrowser::brwWebBrowser_ProgressChange(int Progress, int ProgressMax) {
    if (ProgressMax == 0) {
        StatusBar1->Panel(4)->setText(QString());
        return;
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double percent = double(Progress) / ProgressMax * 100;
    StatusBar1->Panel(4)->setText(locale.toString(percent, 'g', 15) + '%');
}

void frmBrowser::brwWebBrowser_DownloadComplete() {
    updateCaption();
}

void frmBrowser::brwWebBrowser_NavigateComplete2(const QString&) {
    updateCaption();
    moveToTop(brwWebBrowser->LocationURL());
}

// The address shown is the list's top entry, listed once; other spellings stay where they are.
void frmBrowser::moveToTop(const QString& address) {
    int found = -1;
    for (int i = 0; i < cboAddress->ListCount() && found < 0; ++i)
        if (cboAddress->List(i) == address) found = i;
    mbDontNavigateNow = true;
    if (found >= 0) cboAddress->RemoveItem(found);
    cboAddress->insertItem(0, address);
    cboAddress->setListIndex(0);
    cboAddress->setEditText(address);
    mbDontNavigateNow = false;
}

void frmBrowser::timTimer_Timer() {
    if (brwWebBrowser->Busy()) {
        StatusBar1->Panel(2)->setText("Busy");
        Ani = Ani % kMoonFrames + 1;
        Picture1->setPixmap(Anim[Ani - 1]);
        return;
    }
    timTimer->setEnabled(false);
    updateCaption();
    StatusBar1->Panel(2)->setText("Idle");
}

void frmBrowser::updateCaption() {
    setCaption(QString::fromUtf8("HTML testovací browser (") + brwWebBrowser->LocationName() + ')');
}

void frmBrowser::tbToolBar_ButtonClick(const QString& key) {
    timTimer->setEnabled(true);
    if (key == "Back")
        brwWebBrowser->GoBack();
    else if (key == "Forward")
        brwWebBrowser->GoForward();
    else if (key == "Refresh")
        brwWebBrowser->Refresh();
    else if (key == "Stop") {
        timTimer->setEnabled(false);
        brwWebBrowser->Stop();
        updateCaption();
    } else if (key == "Open")
        openFile();
    else if (key == "Newwindow")
        openNewWindow();
    else if (key == "Dock")
        Tag = Button("Dock")->isChecked() ? "_AUTODOCK" : "_AUTOSNAP";
    else if (key == "Close")
        closing();
}

void frmBrowser::openFile() {
    const QString path = host_.showOpenDialog(QString::fromUtf8(designOf(host_).openFilter), this);
    if (path.isEmpty()) return;
    showAddress(PathToURL(path));
    showAgain();
}

void frmBrowser::openNewWindow() {
    if (host_.startNewInstance()) return;
    prompts::msgBox(QString::fromUtf8("Nové okno se nepodařilo otevřít."), "Chyba",
                    prompts::Buttons::Ok, prompts::Icon::Exclamation);
}

// The close button and the close box. The editor's window hides, and unless the program runs
// as the browser alone it is done; otherwise the user is asked whether to quit. True when the
// window may be unloaded.
bool frmBrowser::closing() {
    if (!isStandalone()) {
        hide();
        if (!host_.quitQuestionNeeded()) return true;
    }
    askToQuit();
    return false;
}

void frmBrowser::askToQuit() {
    const prompts::Answer answer = prompts::msgBox(QString::fromUtf8(kQuitQuestion), "Konec",
                                                   prompts::Buttons::YesNo, prompts::Icon::Stop, 1);
    if (answer == prompts::Answer::Yes)
        host_.endProgram();
    else
        showAgain();
}

bool frmBrowser::Form_QueryUnload() {
    return closing();
}

// Shown again where it is, keeping its owner.
void frmBrowser::showAgain() {
    show();
    raise();
    activateWindow();
}

void frmBrowser::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    showClock();
    clock_->start();
}

void frmBrowser::hideEvent(QHideEvent* event) {
    clock_->stop();
    Form::hideEvent(event);
}

// The date and time panels keep the time themselves while the window is shown.
void frmBrowser::showClock() {
    StatusBar1->Panel(5)->setText(wallclock::dateText());
    StatusBar1->Panel(6)->setText(wallclock::timeText());
}
