#include "Vytvor.h"
#include "HtmlHeader.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/TextFormat.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Cp1250.h"
#include "platform/Windows.h"

namespace {
void paint(QWidget* widget, QPalette::ColorRole role, Rgb colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, toQColor(colour));
    widget->setPalette(colours);
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
}
} // namespace

Vytvor::Vytvor()
    : HtmlDialog("HTML  - Vytvoření", 6300, 5340) {
    TabStrip1 = placed(new QTabBar(this), {120, 60, 6060, 360});
    TabStrip1->setTabToolTip(TabStrip1->addTab("Hlavní"), "Nastavení stránky");
    TabStrip1->setTabToolTip(TabStrip1->addTab("Barvy"), "Nastavení barev stránky");
    Hlavni = placed(new QWidget(this), {120, 480, 6060, 4200});
    Barvy = placed(new QWidget(this), {120, 480, 6060, 4200});
    Barvy->hide();
    connect(TabStrip1, &QTabBar::currentChanged, this, &Vytvor::TabStrip1_Click);
    buildMainPage();
    buildColourPage();
    makeButtons(Command1, Command2);
    placeTwips(Command1, 3600, 4860, 1215, 375);
    placeTwips(Command2, 4920, 4860, 1215, 375);
}

void Vytvor::buildMainPage() {
    Label8 = addControl<Label>(Hlavni, "Nadpis stránky :", {120, 150, 1800, 285});
    Text2 = addTextBox(Hlavni, "Stránka ", {2040, 120, 3900, 315});
    Text2->line()->setAlignment(Qt::AlignCenter);
    Check3 = addControl<CheckBox>(Hlavni, "Url Base", {120, 570, 1800, 285});
    Text3 = addTextBox(Hlavni, {}, {2040, 540, 3900, 315});
    governInputs(Check3, {Text3});
    Check8 = addControl<CheckBox>(Hlavni, "BaseFont", {120, 990, 1800, 285});
    HScroll1 = placed(makeScrollBar(Hlavni, Qt::Horizontal, 1, 7, 1), {2040, 1005, 3300, 255});
    Label14 = placed(makeValueLabel(HScroll1, Hlavni), {5460, 990, 480, 285});
    governInputs(Check8, {HScroll1});
    buildMarginRows(1410);
    IsPicture = addControl<CheckBox>(Hlavni, "Obrázek &pozadí", {120, 2550, 1800, 285});
    Files = placed(new FileChoice(kImageFilter, Hlavni),
                   {1140, 2850, FileChoice::kWidthTwips, FileChoice::kHeightTwips});
    ChkBGProp = addControl<CheckBox>(Hlavni, "Obrázek fixovaný na pozadí", {1140, 3870, 3600, 285});
    governInputs(IsPicture, Files->controls() << ChkBGProp);
}

void Vytvor::buildMarginRows(int top) {
    ChkMargin = addControl<CheckBox>(Hlavni, "Odsazení", {120, top, 1800, 285},
                                     "Odsazebí stránky od okraje (MARGIN)");
    addControl<Label>(Hlavni, "Horizontálně", {2040, top, 1200, 285});
    HsMarginH =
        placed(makeScrollBar(Hlavni, Qt::Horizontal, 1, 100, 1, 10), {3300, top + 15, 2040, 255});
    LblMarginH = placed(makeValueLabel(HsMarginH, Hlavni), {5460, top, 480, 285});
    addControl<Label>(Hlavni, "Vertikálně", {2040, top + 420, 1200, 285});
    VsMarginV =
        placed(makeScrollBar(Hlavni, Qt::Vertical, 1, 100, 1, 10), {3300, top + 360, 255, 600});
    LblMarginV = placed(makeValueLabel(VsMarginV, Hlavni), {3660, top + 420, 480, 285});
    governInputs(ChkMargin, {HsMarginH, VsMarginV});
}

void Vytvor::buildColourPage() {
    struct Row {
        const char* caption;
        CheckBox** check;
        CommandButton** choose;
        ColorSwatch** swatch;
        Label** hex;
        Rgb start;
    };
    const Row rows[] = {{"Barva pozadí :", &Check1, &Command4, &Label1, &Label2, 0xFFFFFF},
                        {"Barva textu :", &Check2, &Command7, &Picture1, &Label4, 0},
                        {"Barva linku :", &Check7, &Command6, &Picture4, &Label13, 0},
                        {"Visited link :", &Check5, &Command5, &Picture2, &Label12, 0},
                        {"Active link :", &Check6, &Command8, &Picture3, &Label11, 0}};
    int top = 120;
    for (std::size_t i = 0; i < std::size(rows); ++i, top += 420) {
        const Row& row = rows[i];
        Label3[i] = addControl<Label>(Barvy, row.caption, {120, top + 30, 1560, 285});
        *row.check = addControl<CheckBox>(Barvy, {}, {1740, top + 30, 300, 285});
        *row.choose = addControl<CommandButton>(Barvy, "Vyber", {2100, top, 900, 345});
        *row.swatch = placed(new ColorSwatch(row.start, Barvy), {3120, top, 600, 345});
        *row.hex = placed(makeHexLabel(Barvy), {3840, top + 30, 1200, 285});
        governInputs(*row.check, {*row.choose});
    }
    buildColourPreviews();
}

void Vytvor::buildColourPreviews() {
    Text1 = addTextBox(Barvy,
                       "aábcčdďeéěfghchiíjklmnoóprřsštťuúůvwxyýzž\n"
                       "AÁBCČDĎEÉĚFGHCHIÍJKLMNOÓPQRŘSŠTŤUÚVWXYÝZŽ\n",
                       {120, 2340, 5820, 900}, "Náhled na barvy", true);
    paint(Text1->area(), QPalette::Base, 0xFFFFFF);
    Text1->area()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label5 = addControl<Label>(Barvy, "Link", {120, 3360, 1800, 285});
    Label6 = addControl<Label>(Barvy, "Aktivni Link", {2040, 3360, 1800, 285});
    Label7 = addControl<Label>(Barvy, "Navštívený Link", {3960, 3360, 1980, 285});
    connectColorChoice(Command4, Label1, Label2, [this](Rgb colour) {
        paint(Text1->area(), QPalette::Base, colour);
        for (Label* label : {Label5, Label6, Label7})
            paint(label, QPalette::Window, colour);
    });
    connectColorChoice(Command7, Picture1, Label4,
                       [this](Rgb colour) { paint(Text1->area(), QPalette::Text, colour); });
    connectColorChoice(Command6, Picture4, Label13,
                       [this](Rgb colour) { paint(Label5, QPalette::WindowText, colour); });
    connectColorChoice(Command5, Picture2, Label12,
                       [this](Rgb colour) { paint(Label7, QPalette::WindowText, colour); });
    connectColorChoice(Command8, Picture3, Label11,
                       [this](Rgb colour) { paint(Label6, QPalette::WindowText, colour); });
}

void Vytvor::TabStrip1_Click() {
    Hlavni->setVisible(TabStrip1->currentIndex() == 0);
    Barvy->setVisible(TabStrip1->currentIndex() == 1);
}

QString Vytvor::headPart() const {
    QString head = HtmlHeader() + "  <TITLE>" + Text2->Text() + "</TITLE>" + kCrLf;
    if (Check3->Value() == 1) head += "  <BASE" + attribute("URL", Text3->Text()) + ">" + kCrLf;
    if (Check8->Value() == 1)
        head += "  <BASEFONT" + attribute("SIZE", QString::number(HScroll1->Value())) + ">" + kCrLf;
    return head + " </HEAD>" + kCrLf;
}

// The background and text colours are also given to the edit box as the tag is composed.
QString Vytvor::bodyTag() {
    QString body = " <BODY";
    if (IsPicture->Value() == 1) {
        body += attribute("BACKGROUND", Files->Address());
        if (ChkBGProp->Value() == 1) body += attribute("BGPROPERTIES", "FIXED");
    }
    if (Check1->Value() == 1) {
        body += attribute("BGCOLOR", Label2->Caption());
        mainwindow::editBox().setBackColor(Label1->BackColor());
    }
    if (Check2->Value() == 1) {
        body += attribute("TEXT", Label4->Caption());
        ApplyTextFormat(Picture1->BackColor(), CurrentFormat.FormatBold, CurrentFormat.FormatItalic,
                        CurrentFormat.FormatFontName);
    }
    if (Check7->Value() == 1) body += attribute("LINK", Label13->Caption());
    if (Check5->Value() == 1) body += attribute("VLINK", Label12->Caption());
    if (Check6->Value() == 1) body += attribute("ALINK", Label11->Caption());
    if (ChkMargin->Value() == 1)
        body += attribute("TOPMARGIN", LblMarginV->Caption()) +
                attribute("LEFTMARGIN", LblMarginH->Caption());
    return body + ">" + kCrLf;
}

// The old text is selected inside its new frame.
void Vytvor::writeBack() {
    // Fitted to the code page first, so that its length is the one the edit box counts.
    const QString front = cp1250::fit(headPart() + bodyTag());
    const QString old = mainwindow::editBox().Text();
    ReplaceWholeText(front + old + kCrLf + kCrLf + " </BODY>" + kCrLf + "</HTML>",
                     int(front.size()), int(old.size()));
}
