#include "Start.h"
#include "Maker.h"
#include "Visual.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/files/Otevri.h"
#include "platform/ControlLayout.h"
#include "platform/Icons.h"
#include "platform/Twips.h"
#include "platform/Windows.h"
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

namespace {
const char* const kAdLines[] = {"* Praktická náhrada notepadu s mnoha ",
                                "praktickými funkcemi navíc:",
                                "* Úprava HTML dokumentů - vkládá všechny ",
                                "základní tagy - obrázky, hyperlinky, formátování ",
                                "textu, seznamy, tabulky, framesy, zpětný formát ",
                                "do txt...",
                                "* Kódování textů - pomocí numerického klíče ",
                                "nebo jednoduché - bez klíče, různé znakové ",
                                "systémy, frekvencní analýza textu...",
                                "* Nastavení font, toolbar, customizace jména a ",
                                "e-mailu, autosnap...",
                                "* Další funkce: vyhledávání a záměna textu, ",
                                "vkládání speciálních znaků, práce s vybraným ",
                                "textem (převracení, odstranení znamének atd.) ",
                                "Dialogy ulož/otevři nezávislé na systému...",
                                "* morseovka, interní web browser a mnoho ",
                                "dalšího!"};

// Where the pointer over the picture strip selects an item of the advert text.
struct AdItem {
    double from, to;
    int start, length;
};
constexpr AdItem kAdItems[] = {{0, 480, 2, 64},        {481, 1110, 70, 151},
                               {1111, 1680, 225, 125}, {1681, 2400, 354, 67},
                               {2401, 2895, 425, 182}, {2896, 3465, 611, 49}};

QString advertText() {
    QString text;
    for (const char* line : kAdLines)
        text += QString::fromUtf8(line) + "\r\n";
    return text;
}

// The six pictures of the strip, from the icon theme, drawn when the theme lacks one.
QPixmap adStrip() {
    const char* const names[] = {"accessories-text-editor", "applications-internet",
                                 "dialog-password",         "applications-engineering",
                                 "airplane-mode",           "face-smile"};
    const int width = twips::toPixels(480), height = twips::toPixels(3465);
    QPixmap strip(width, height);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    const int cell = height / 6;
    for (int i = 0; i < 6; ++i) {
        const QRect place(0, i * cell + (cell - width) / 2, width, width);
        const QIcon icon = icons::themed(names[i]);
        if (!icon.isNull()) {
            icon.paint(&painter, place);
            continue;
        }
        painter.setPen(Qt::green);
        painter.drawEllipse(place.adjusted(4, 4, -4, -4));
        painter.drawText(place, Qt::AlignCenter, QString::number(i + 1));
    }
    return strip;
}

// A typed character leads to the editor; Tab and Shift+Tab only move the focus.
bool closesTheScreen(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
}
} // namespace

Start::Start() {
    setCaption("Start Qovrix Zul");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setColours(this, Qt::white, Qt::black);
    setFixedSize(twips::toPixels(4695), twips::toPixels(5775));
    centreOnFirstShow = true;
    buildSplash();
    buildMenuFrame();
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Check1);
    setTabOrder(Check1, AdText);
}

void Start::buildSplash() {
    const QFont welcome("MS Sans Serif", 17, QFont::Bold);
    Label8[0] = addControl<Label>(this, {}, {240, 120, 4455, 855});
    // As wide as the welcome line, so that the shadow breaks its lines where the line does.
    Label8[1] = addControl<Label>(this, {}, {120, 120, 4455, 900});
    Label1 = addControl<Label>(this, {}, {120, 120, 4455, 855});
    for (Label* label : {Label8[0], Label8[1], Label1}) {
        label->setFont(welcome);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, label == Label1 ? Qt::white : QColor(128, 128, 128));
        label->setPalette(ink);
    }
    AdImage = placed(new QLabel(this), {120, 1080, 480, 3465});
    AdImage->setPixmap(adStrip());
    AdImage->setMouseTracking(true);
    AdText = placed(new RichTextBox(this), {720, 1080, 3855, 3615});
    AdText->setText(advertText());
    AdText->setReadOnly(true);
    AdText->setBackColor(0x000000);
    AdText->setSelLength(AdText->TextLength());
    AdText->setSelColor(0x00FF00);
    AdText->setSelFontName("MS Sans Serif");
    AdText->setSelLength(0);
    Label7 = addControl<Label>(this, "A  navíc  :  je  to  FREEWARE  !", {120, 4800, 4455, 420});
    Label7->setFont(QFont("MS Sans Serif", 12));
    setColours(Label7, Qt::red, Qt::black);
    Action = addControl<Label>(this, {}, {0, 5160, 4695, 615});
    setColours(Action, Qt::white, Qt::black);
    Action->setWordWrap(true);
}

void Start::buildMenuFrame() {
    MenuFrame = placed(new QFrame(this), {0, 5160, 4695, 615});
    setColours(MenuFrame, Qt::white, Qt::black);
    Command1 = addControl<CommandButton>(MenuFrame, "Začni !", {120, 0, 1455, 255});
    Command2 = addControl<CommandButton>(MenuFrame, "Otevřít soubor", {1680, 0, 1335, 255});
    Command3 = addControl<CommandButton>(MenuFrame, "Freeware ...", {3120, 0, 1455, 255});
    Check1 = addControl<CheckBox>(MenuFrame, "Hned po startu zavři", {2835, 360, 1860, 255},
                                  "Nikdy více!");
    setColours(Check1, Qt::green, Qt::black);
    // The caption green on black (a button fills with the button colour); the box itself white
    // with a black tick, as the system draws it.
    QPalette box = Check1->palette();
    box.setColor(QPalette::Button, Qt::black);
    box.setColor(QPalette::Base, Qt::white);
    box.setColor(QPalette::Text, Qt::black);
    Check1->setPalette(box);
    Label9 = addControl<Label>(MenuFrame, {}, {0, 360, 2835, 255}, "Uprav info");
    setColours(Label9, Qt::green, Qt::black);
    MenuFrame->hide();
    setDefaultButton(Command1);
    setCancelButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &Start::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Start::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ShowFreewareTerms);
    connect(Check1, &CheckBox::Click, this, &Start::Check1_Click);
    connect(Label9, &Label::Click, this, &Start::Label9_Click);
}

void Start::showAction(const QString& text) {
    Action->setCaption(text);
    if (isVisible()) repaint();
}

// The welcome line keeps to its place: where the desktop's substitute font is wider than the
// designed one, the line gets a smaller size.
void Start::setWelcome(const QString& caption) {
    QFont font = Label1->font();
    const QRect place = Label1->contentsRect();
    while (font.pointSize() > 8 &&
           QFontMetrics(font).boundingRect(place, Qt::TextWordWrap, caption).height() >
               place.height())
        font.setPointSize(font.pointSize() - 1);
    for (Label* label : {Label1, Label8[0], Label8[1]}) {
        label->setFont(font);
        label->setCaption(caption);
    }
    if (isVisible()) repaint();
}

void Start::Command1_Click() {
    Hide();
    mainwindow::window().Show();
}

void Start::Command2_Click() {
    Form& main = mainwindow::window();
    main.Show();
    Hide();
    Otevri& open = windows::get<Otevri>();
    open.Show(&main);
    open.activateWindow();
    open.setFocus();
}

void Start::Check1_Click() {
    if (Check1->Value() == 1)
        Settings.ShowStartScreen = false;
    else if (Check1->Value() == 0)
        Settings.ShowStartScreen = true;
}

void Start::Label9_Click() {
    ShowUserPage();
}

void Start::AdImage_MouseMove(double y) {
    for (const AdItem& item : kAdItems) {
        if (y < item.from || y > item.to) continue;
        AdText->setSelStart(item.start);
        AdText->setSelLength(item.length);
        return;
    }
}

void Start::Form_Unload() {
    mainwindow::window().Show();
}

bool Start::eventFilter(QObject* watched, QEvent* event) {
    if (watched == AdImage && event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        AdImage_MouseMove(mouse->position().y() * twips::kPerPixel);
    }
    if (event->type() == QEvent::KeyPress && closesTheScreen(*static_cast<QKeyEvent*>(event))) {
        Command1_Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}
