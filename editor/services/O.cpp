#include "O.h"
#include "Maker.h"
#include "Visual.h"
#include "editor/core/Globals.h"
#include "editor/core/TextTransforms.h"
#include "editor/files/Previews.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include <QPainter>
#include <QSysInfo>

namespace {
const QString kCaption = "Tolvarins Qovrix Zul";
const QColor kGreen(0x00, 0xFF, 0x00);
// The animation steps as often as the desktop's timers allow.
constexpr int kTickMs = 15;

QImage drawnLogo(const QSize& size) {
    QImage logo(size, QImage::Format_RGB32);
    logo.fill(Qt::black);
    QPainter painter(&logo);
    QLinearGradient ink(0, 0, 0, size.height());
    ink.setColorAt(0, QColor(0xA0, 0xFF, 0xA0));
    ink.setColorAt(1, QColor(0x00, 0x80, 0x00));
    QFont font("Liberation Sans", 1, QFont::Bold);
    font.setPixelSize(size.height() * 2 / 3);
    painter.setFont(font);
    painter.setPen(QPen(QBrush(ink), 1));
    painter.drawText(logo.rect(), Qt::AlignCenter, "Qovrix Zul");
    return logo;
}

Label* framedLabel(QWidget* parent, const QString& caption, TwipRect at) {
    Label* label = addControl<Label>(parent, caption, at);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    setColours(label, kGreen, Qt::black);
    return label;
}

// A line of the design, from one point to another along one axis, in twips.
void drawLine(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* line = placed(new QFrame(parent), {x1, y1, std::max(x2 - x1, 15), std::max(y2 - y1, 15)});
    setColours(line, kGreen, kGreen);
}
} // namespace

O::O()
    : ToolWindow(kCaption, 3135, 4695) {
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    setColours(this, kGreen, Qt::black);
    centreOnFirstShow = true;
    Picture1 = placed(new QLabel(this), {120, 120, 2895, 735});
    logo_ = drawnLogo(Picture1->size());
    Picture1->setPixmap(QPixmap::fromImage(logo_));
    Label1 = framedLabel(this, {}, {120, 960, 2895, 495});
    Label1->setWordWrap(true);
    Text1 = addTextBox(this, {}, {120, 1560, 2895, 735}, "Poznámka verze", true);
    Text1->setLocked(true);
    Text1->area()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->area()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->area()->setFont(QFont("Courier New", 8));
    setColours(Text1->area(), kGreen, Qt::black);
    buildMaker();
    Command2 = addControl<CommandButton>(this, "Freeware !", {120, 3840, 1455, 255});
    flatbtnn1 = addControl<CommandButton>(this, "Ok", {1680, 3840, 1335, 255});
    Label4 = framedLabel(this, {}, {120, 4320, 2895, 255});
    drawLine(this, 120, 4200, 3000, 4200);
    setDefaultButton(flatbtnn1);
    setCloseButton(flatbtnn1);
    Timer1 = new Timer(kTickMs, this);
    connect(Timer1, &QTimer::timeout, this, &O::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &O::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ShowFreewareTerms);
    connect(Label4, &Label::Click, this, &O::Label4_Click);
    connect(Label5, &Label::Click, this, &O::Label5_Click);
}

void O::buildMaker() {
    Label2 = framedLabel(this, MakerAuthorLine(), {240, 2400, 2655, 255});
    Label3 = framedLabel(this, MakerEmail(), {240, 2760, 2655, 255});
    Label5 = framedLabel(this, MakerWebPage(), {240, 3120, 2655, 255});
    Label5->setFrameShape(QFrame::NoFrame);
    QFont underlined = Label5->font();
    underlined.setUnderline(true);
    Label5->setFont(underlined);
    Label5->installEventFilter(this);
    Command1 = addControl<CommandButton>(this, "&True about..", {240, 3480, 2655, 255});
    setColours(Command1, Qt::black, Qt::white);
    QPalette white = Command1->palette();
    white.setColor(QPalette::Button, Qt::white);
    Command1->setPalette(white);
    drawLine(this, 120, 2400, 120, 3720);
    drawLine(this, 3000, 2400, 3000, 3720);
}

void O::Form_Load() {
    showTitles();
    Text1->setText("Poznámka této verze:\r\n====================\r\nPříliš mnoho změn . . .");
    SweepColumn = -1;
    SweepRow = -1;
}

void O::showTitles() {
    Label1->setCaption("Qovrix Zul - Malý textový editor v" + AppVersion);
    Label4->setCaption(LicenseeLine());
}

// Two vertical lines cross the logo from left and right, two horizontal ones from top and
// bottom; every pixel is inverted twice in a cycle, so whole cycles leave the logo as it was.
void O::Timer1_Timer() {
    const int width = logo_.width(), height = logo_.height();
    ++SweepColumn;
    invert({SweepColumn, 0, 1, height});
    invert({width - SweepColumn, 0, 1, height});
    if (width < SweepColumn) SweepColumn = -1;
    ++SweepRow;
    invert({0, SweepRow, width, 1});
    invert({0, height - SweepRow, width, 1});
    if (height < SweepRow) SweepRow = -1;
    Picture1->setPixmap(QPixmap::fromImage(logo_));
    setCaption(RandomCase(kCaption));
}

void O::invert(const QRect& area) {
    const QRect inside = area & logo_.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(logo_.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            row[x] ^= 0x00FFFFFF;
    }
}

void O::Command1_Click() {
    const QString application = kCaption + " v" + AppVersion;
    prompts::Message about;
    about.title = "O aplikaci " + application;
    about.text = application + "\r\n" + MakerCredit() + "\r\n\r\n" + QSysInfo::prettyProductName() +
                 ", Qt " + qVersion();
    about.picture = mainwindow::window().windowIcon();
    prompts::current().message(about);
}

void O::Label4_Click() {
    ShowUserPage();
}

void O::Label5_Click() {
    PreviewUrl(Label5->Caption());
}

// The animation runs only while this window is the active one.
bool O::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Timer1->setEnabled(true);
    if (event->type() == QEvent::WindowDeactivate) Timer1->setEnabled(false);
    return ToolWindow::event(event);
}

void O::hideEvent(QHideEvent* event) {
    Timer1->setEnabled(false);
    ToolWindow::hideEvent(event);
}

bool O::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label5 && event->type() == QEvent::MouseButtonPress) showPressed(true);
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease) showPressed(false);
    return ToolWindow::eventFilter(watched, event);
}

// Pressed, the address is framed, not underlined, and shows the window's background through.
void O::showPressed(bool pressed) {
    Label5->setFrameShape(pressed ? QFrame::Box : QFrame::NoFrame);
    QFont font = Label5->font();
    font.setUnderline(!pressed);
    Label5->setFont(font);
    Label5->setAutoFillBackground(!pressed);
}
