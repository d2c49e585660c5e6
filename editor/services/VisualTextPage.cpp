#include "VisualTextPage.h"
#include "ColorDialog.h"
#include "Visual.h"
#include "editor/core/MainWindow.h"
#include "editor/core/TextFormat.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"
#include <QAction>
#include <cmath>

namespace {
const char* const kPreviewText = "aábcčdďeéěfghchiíjklmnoóprřsštťuúůvwxyýzž\n"
                                 "AÁBCČDĎEÉĚFGHCHIÍJKLMNOÓPQRŘSŠTŤUÚVWXYÝZŽ\n";
const int kSizes[] = {8, 10, 12, 14, 17, 24};

// Whole points, halves to the even neighbour.
int wholePoints(double points) {
    return int(std::nearbyint(points));
}

// The size menu item runs the edit box's size change, which the size list then follows;
// a size the menu lacks becomes 8 there.
void applySize(int points) {
    QString item = "mnu08";
    for (int size : kSizes)
        if (size == points) item = QString("mnu%1").arg(size, 2, 10, QChar('0'));
    triggerMainMenuItem(item);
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
    Command10 = addControl<CommandButton>(Frame2, "Jiný &font", {120, 2400, 2000, 375});
    connect(Command10, &QPushButton::clicked, this, &Visual::Command10_Click);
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
    Command8 = addControl<CommandButton>(Frame2, "Barva po&předí ...", {2400, 2400, 1700, 375},
                                         "ForeColor");
    connect(Command8, &QPushButton::clicked, this,
            [this] { Label1->setForeColor(PickColor(Label1->ForeColor())); });
    Command9 = addControl<CommandButton>(Frame2, "Barva po&zadí ...", {4200, 2400, 1700, 375},
                                         "BackColor");
    connect(Command9, &QPushButton::clicked, this,
            [this] { Label1->setBackColor(PickColor(Label1->BackColor())); });
    Command1 = addControl<CommandButton>(Frame2, "&Aplikuj", {120, 3000, 1215, 375},
                                         "Použít zvoloené ...");
    connect(Command1, &QPushButton::clicked, this, &Visual::Command1_Click);
    Command3 = addControl<CommandButton>(Frame2, "&Resetuj", {1440, 3000, 1215, 375},
                                         "Základní nastavení");
    connect(Command3, &QPushButton::clicked, this, &Visual::Command3_Click);
    Command4 = addControl<CommandButton>(Frame2, "DOS obrazovka", {2760, 3000, 1700, 375},
                                         "Nastavení podobné DOS oknu");
    connect(Command4, &QPushButton::clicked, this, [] { triggerMainMenuItem("mnu_Text_Dos"); });
    Command11 = addSaveButton(Frame2, {120, 3600, 2200, 375});
    Command2 = addCloseButton(Frame2, {4800, 3600, 1215, 375});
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

void Visual::Command1_Click() {
    if (QAction* bold = mainMenuItem("mnuEditBold")) bold->setChecked(Label1->FontBold());
    if (QAction* italic = mainMenuItem("mnuitalic")) italic->setChecked(Label1->FontItalic());
    mainwindow::editBox().setBackColor(Label1->BackColor());
    ApplyTextFormat(Label1->ForeColor(), Label1->FontBold(), Label1->FontItalic(),
                    Label1->FontName());
    applySize(wholePoints(Label1->FontSize()));
}

void Visual::Command3_Click() {
    Check2->setValue(0);
    Check3->setValue(0);
    Option2->setValue(true);
    Combo1->setListIndex(0);
    Label1->setFontSize(8); // also when the list already showed "8"
    Label1->setBackColor(0xFFFFFF);
    Label1->setForeColor(0x000000);
    Label1->setFontName("Courier New CE");
}

// Only the face and the size are taken from the font dialog.
void Visual::Command10_Click() {
    QFont initial(Label1->FontName());
    initial.setPointSize(wholePoints(Label1->FontSize()));
    const std::optional<QFont> chosen = prompts::current().font(initial, this);
    if (!chosen) return;
    Label1->setFontSize(chosen->pointSizeF());
    Label1->setFontName(chosen->family());
}
