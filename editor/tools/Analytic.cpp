#include "Analytic.h"
#include "editor/core/Progress.h"
#include "platform/ControlLayout.h"
#include "platform/Cp1250.h"
#include "platform/RichTextBox.h"
#include <cmath>

namespace {
QString mainText() {
    return mainwindow::editBox().Text();
}

QString characterOf(int code) {
    return QString(cp1250::toUnicode(static_cast<unsigned char>(code)));
}

bool ticked(const CheckBox* box) {
    return box->Value() == 1;
}
} // namespace

Analytic::Analytic()
    : ToolWindow("Analýza textu", 8295, 7455) {
    buildChart();
    buildSource();
    buildOptions();
    buildButtons();
}

void Analytic::buildChart() {
    Picture2 = addControl<Label>(this, {}, {120, 120, 7935, 3255});
    Picture2->setStyleSheet("background: white");
    Pic = placed(new CharChart(this), {240, 240, 7695, 3015});
    Label2 = addControl<Label>(this, {}, {120, 3435, 7935, 255});
    // "Procenta" holds a percentage of fifteen significant digits, twenty characters at most.
    AnaList = placed(new ColorList({"Číslo", "Počet", "Procenta", "Ascii", "Znak"}, this,
                                   {400, 600, 1860, 500, 300}),
                     {120, 3780, 4455, 3555});
    connect(Pic, &CharChart::MouseMove, this, &Analytic::Pic_MouseMove);
    connect(Picture2, &Label::Click, this, [this] { Label2->setCaption({}); });
}

void Analytic::buildSource() {
    Label4 = addControl<Label>(this, "Zdroj:", {4695, 3780, 3360, 255});
    Option1 = addControl<OptionButton>(this, "hlavní okno", {4695, 4050, 1500, 255});
    Option2 = addControl<OptionButton>(this, "rychlá analýza", {6300, 4050, 1755, 255});
    Option1->setValue(true);
    Label3 = addControl<Label>(this, "Rychlá analýza :", {4695, 4380, 3360, 255});
    Text1 = addTextBox(this, {}, {4695, 4650, 3360, 1200}, {}, true);
    connect(Option1, &OptionButton::Click, this, &Analytic::refresh);
    connect(Option2, &OptionButton::Click, this, &Analytic::refresh);
    connect(Text1, &TextBox::Change, this, &Analytic::Text1_Change);
}

void Analytic::buildOptions() {
    Check1 = addControl<CheckBox>(this, "Široké", {4695, 5940, 1500, 255},
                                  "Široké - zahrnuje 256 znaků, ůzké jen zákl. ascii");
    Check1->setValue(1);
    ChkAlternate = addControl<CheckBox>(this, "Graf 2", {6300, 5940, 1755, 255});
    Check2 = addControl<CheckBox>(this, "Ignorovat mezery: \" \"", {4695, 6240, 3360, 255},
                                  "Ingnoruje mezery - nejčstější znak - při analýze");
    Check3 = addControl<CheckBox>(this, "Podchycovat změny", {4695, 6540, 3360, 255},
                                  "Rehresh při změně textu v intervalu 2s");
    Timer1 = new Timer(2000, this);
    for (CheckBox* box : {Check1, Check2, ChkAlternate})
        connect(box, &CheckBox::Click, this, &Analytic::refresh);
    connect(Check3, &CheckBox::Click, this, [this] { Timer1->setEnabled(ticked(Check3)); });
    // A work that yields owns the progress bar until it ends.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!YieldingWork::running()) DrawCharChart(mainText());
    });
}

void Analytic::buildButtons() {
    Text2 = addTextBox(this, {}, {4695, 6960, 375, 315}, "Jeden hledaný znak");
    Text2->setMaxLength(1);
    Text2->line()->setAlignment(Qt::AlignCenter);
    Command3 = addControl<CommandButton>(this, "&Hledej", {5130, 6930, 960, 375});
    Command3->setEnabled(false);
    Command1 = addControl<CommandButton>(this, "&Start !", {6135, 6930, 960, 375});
    Command2 = addControl<CommandButton>(this, "S&torno", {7140, 6930, 915, 375});
    setCloseButton(Command2);
    connect(Text2, &TextBox::Change, this,
            [this] { Command3->setEnabled(!Text2->Text().isEmpty()); });
    connect(Text2->line(), &QLineEdit::returnPressed, this, [this] {
        if (Command3->isEnabled()) Command3_Click();
    });
    connect(Command3, &QAbstractButton::clicked, this, &Analytic::Command3_Click);
    connect(Command1, &QAbstractButton::clicked, this, &Analytic::refresh);
}

void Analytic::Form_Load() {
    DrawCharChart(mainText());
}

void Analytic::DrawCharChart(const QString& text) {
    Pic->clear();
    if (text.isEmpty()) return;
    Progress progress(int(text.size()) + 1);
    const CodeCounts counts = CountCodes(text, progress);
    Pic->draw(counts, {ticked(Check1), ticked(ChkAlternate), ticked(Check2)});
    listRanking(counts, text.size());
}

void Analytic::listRanking(const CodeCounts& counts, qint64 length) {
    QList<QStringList> rows;
    const std::vector<CharCount> ranking = RankCodes(counts);
    for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
        const CharCount& entry = ranking[rank];
        rows.append({QString::number(rank + 1), QString::number(entry.Count),
                     PercentText(entry.Count, length), QString::number(entry.Code),
                     characterOf(entry.Code)});
    }
    AnaList->setRows(rows, {});
}

void Analytic::refresh() {
    DrawCharChart(Option1->Value() ? mainText() : Text1->Text());
}

// Choosing the quick box analyses it; when it is chosen already, the analysis runs here.
void Analytic::Text1_Change() {
    if (Option2->Value())
        DrawCharChart(Text1->Text());
    else
        Option2->setValue(true);
}

void Analytic::Command3_Click() {
    for (int row = 0; row < AnaList->ListCount(); ++row) {
        if (AnaList->Item(row, 4) == Text2->Text()) return AnaList->select(row);
    }
}

// Two units per code in the wide chart, four in the narrow one.
void Analytic::Pic_MouseMove(double units) {
    if (units == 0) return;
    const double position = std::floor(units / 2);
    if (position < 0 || position > 255) return;
    const int code = int(ticked(Check1) ? position : std::floor(units / 4));
    const QString text =
        "Poloha: " + QString::number(code) + " Znak: \"" + characterOf(code) + "\"";
    Label2->setCaption(text);
    Pic->setToolTip(text);
}
