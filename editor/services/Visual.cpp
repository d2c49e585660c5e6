#include "Visual.h"
#include "Start.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "platform/ControlLayout.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include <QVBoxLayout>

namespace {
const char* const kPreviewText = "aábcčdďeéěfghchiíjklmnoóprřsštťuúůvwxyýzž\n"
                                 "AÁBCČDĎEÉĚFGHCHIÍJKLMNOÓPQRŘSŠTŤUÚVWXYÝZŽ\n";

QWidget* addPage(QStackedWidget* pages) {
    auto* page = new QWidget(pages);
    pages->addWidget(page);
    return page;
}
} // namespace

PreviewBox::PreviewBox(QWidget* parent)
    : QPlainTextEdit(kPreviewText, parent) {
    setReadOnly(true);
    setToolTip("Náhled písma a barev");
    QFont designed("Courier New");
    designed.setPointSizeF(8.25);
    setFont(designed);
    repaintColours();
}

void PreviewBox::setFontName(const QString& name) {
    changeFont([&](QFont& font) { font.setFamily(name); });
}

void PreviewBox::setFontSize(double points) {
    changeFont([&](QFont& font) { font.setPointSizeF(points); });
}

void PreviewBox::setFontBold(bool bold) {
    changeFont([&](QFont& font) { font.setBold(bold); });
}

void PreviewBox::setFontItalic(bool italic) {
    changeFont([&](QFont& font) { font.setItalic(italic); });
}

void PreviewBox::setForeColor(Rgb colour) {
    fore_ = colour;
    repaintColours();
}

void PreviewBox::setBackColor(Rgb colour) {
    back_ = colour;
    repaintColours();
}

void PreviewBox::repaintColours() {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, toQColor(fore_));
    colours.setColor(QPalette::Base, toQColor(back_));
    setPalette(colours);
}

Visual::Visual() {
    setCaption("Qovrix Zul - Nastavení");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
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
    buildUserPage();
    buildWindowPage();
    setFixedSize(420, 330);
    centreOnFirstShow = true;
}

void Visual::buildTextPage() {
    Label1 = placed(new PreviewBox(Frame2), {120, 120, 5800, 1000});
    addControl<Label>(Frame2, "Styl fontu :", {120, 1200, 1600, 285});
    const struct {
        OptionButton** button;
        const char* caption;
        const char* tip;
        const char* font;
    } fonts[] = {{&Option1, "MS &Sans Serif", "Neproporciální", "MS Sans Serif"},
                 {&Option2, "&Courier New CE", "Fixed width", "Courier New CE"},
                 {&Option3, "Terminal", "ISO char", "Terminal"}};
    int top = 1500;
    for (const auto& choice : fonts) {
        auto* button = *choice.button =
            addControl<OptionButton>(Frame2, choice.caption, {120, top, 2000, 285}, choice.tip);
        top += 300;
        connect(button, &OptionButton::Click, this,
                [this, font = QString(choice.font)] { Label1->setFontName(font); });
    }
    Option2->setFont(QFont("Courier New"));
    Option3->setFont(QFont("Terminal"));
    Check2 = addControl<CheckBox>(Frame2, "&Tučný", {2400, 1500, 1400, 285}, "Bold");
    connect(Check2, &CheckBox::Click, this, [this] { Label1->setFontBold(Check2->Value() == 1); });
    Check3 = addControl<CheckBox>(Frame2, "&Kurzíva", {2400, 1800, 1400, 285}, "Italic");
    connect(Check3, &CheckBox::Click, this,
            [this] { Label1->setFontItalic(Check3->Value() == 1); });
    addControl<Label>(Frame2, "Velikost :", {4000, 1200, 1400, 285});
    Combo1 = addComboBox(Frame2, {"8", "10", "12", "14", "17", "24"}, {4000, 1500, 1200, 315},
                         "Velikost fontu");
    connect(Combo1, &ComboBox::Click, this,
            [this] { Label1->setFontSize(Combo1->Text().toDouble()); });
    Command2 = addControl<CommandButton>(Frame2, "&Zavři", {4800, 3600, 1215, 375}, "Alt+F4");
    connect(Command2, &QPushButton::clicked, this, &Form::Unload);
}

void Visual::buildUserPage() {
    addControl<Label>(Frame3, "Konfigurace ", {120, 120, 2000, 285});
    addControl<Label>(Frame3, "1. spuštění programu", {2200, 120, 3000, 285});
    addControl<Label>(Frame3, "Vaše jméno :", {120, 600, 1600, 285});
    Text1 = addTextBox(Frame3, {}, {1800, 600, 3000, 315}, "Jméno, nebo nick");
    addControl<Label>(Frame3, "Váš E-ma@il :", {120, 1080, 1600, 285});
    Text2 = addTextBox(Frame3, {}, {1800, 1080, 3000, 315}, "Mail kontakt");
    Check1 = addControl<CheckBox>(Frame3, "Heslo ( nep. )", {120, 1560, 1600, 315},
                                  "Heslo používané při zamykání programu");
    Text3 = addTextBox(Frame3, {}, {1800, 1560, 3000, 315}, "Heslo");
    Text4 = addTextBox(Frame3, {}, {1800, 2040, 3000, 315}, "Ověření");
    for (TextBox* box : {Text3, Text4}) {
        box->setPasswordChar(true);
        box->setMaxLength(8);
        box->setEnabled(false);
    }
    addControl<Label>(Frame3, "A to je vše ...", {120, 2640, 2000, 285});
    Command16 = addControl<CommandButton>(Frame3, "&Ok", {3600, 2640, 1215, 375}, "Ok, vyplněno");
    connect(Check1, &CheckBox::Click, this, &Visual::Check1_Click);
    connect(Command16, &QPushButton::clicked, this, &Visual::Command16_Click);
}

void Visual::buildWindowPage() {
    Command19 = addControl<CommandButton>(Frame4, "&Zavři", {4800, 3600, 1215, 375}, "Alt+F4");
    connect(Command19, &QPushButton::clicked, this, &Form::Unload);
    setCancelButton(Command19);
}

void Visual::Form_Load() {
    Text1->setText(Settings.UserName);
    Text2->setText(Settings.UserEmail);
    loadTextPage();
}

// The text page starts from the edit box's selection format.
void Visual::loadTextPage() {
    const RichTextBox& box = mainwindow::editBox();
    if (auto colour = box.SelColor()) Label1->setForeColor(*colour);
    Label1->setBackColor(box.BackColor());
    Check2->setValue(box.SelBold().value_or(false) ? 1 : 0);
    Check3->setValue(box.SelItalic().value_or(false) ? 1 : 0);
    const QString font = box.SelFontName().value_or(QString());
    if (font == "MS Sans Serif")
        Option1->setValue(true);
    else if (font == "Courier New CE")
        Option2->setValue(true);
    else if (font == "Terminal")
        Option3->setValue(true);
}

void Visual::Check1_Click() {
    const bool on = Check1->Value() == 1;
    Text3->setEnabled(on);
    Text4->setEnabled(on);
}

void Visual::Command16_Click() {
    auto refuse = [](const QString& text) {
        prompts::msgBox(text, "Config", prompts::Buttons::Ok, prompts::Icon::Information);
    };
    if (Text1->Text().isEmpty()) return refuse("Vyplňte prosím své jméno.");
    if (Text2->Text().isEmpty()) return refuse("Vyplňte prosím E-m@il.");
    if (Check1->Value() == 1 && Text3->Text() != Text4->Text())
        return refuse("Zkontrolujete zprávnot zadaného hesla.");
    Settings.UserName = Text1->Text();
    Settings.UserEmail = Text2->Text();
    Settings.LockPassword = hashPassword(Text3->Text());
    if (windows::isLoaded<Start>())
        windows::get<Start>().Label9->setCaption("Licencováno : " + Settings.UserName);
    Unload();
}
