#include "Formatuj.h"
#include "editor/core/TextTransforms.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Windows.h"
#include <algorithm>
#include <climits>

namespace {
QFont lineFont() {
    QFont font("Courier New");
    font.setPointSizeF(8.25);
    return font;
}
} // namespace

Formatuj::Formatuj()
    : DocumentDialog("Formátování", 6240, 4080) {
    buildList();
    buildColumnControls();
    buildButtons();
}

void Formatuj::buildList() {
    List1 = placed(new ListBox(this), {120, 120, 3600, 3000});
    List1->setFont(lineFont());
    Text3 = addTextBox(this, {}, {120, 3180, 3600, 315}, "Úprava řádku");
    Text3->setMaxLength(INT_MAX);
    Text3->line()->setAlignment(Qt::AlignCenter);
    Text3->setFont(lineFont());
    connect(List1, &ListBox::Click, this, &Formatuj::List1_Click);
    connect(Text3, &TextBox::Change, this, &Formatuj::Text3_Change);
}

void Formatuj::buildColumnControls() {
    Label1 = addControl<Label>(this, "Počet :", {3840, 120, 1500, 255});
    Label2 = addControl<Label>(this, "0", {5400, 120, 720, 255});
    Label3 = addControl<Label>(this, "Minimální délka :", {3840, 420, 1500, 255});
    Label4 = addControl<Label>(this, "0", {5400, 420, 720, 255});
    Label9 = addControl<Label>(this, "Poloha :", {3840, 720, 1500, 255});
    Label7 = addControl<Label>(this, "0", {5400, 720, 720, 255}, "Kam?");
    Label7->setStyleSheet("background: white");
    Hz = placed(new ScrollBar(Qt::Horizontal, this), {3840, 1020, 2280, 255});
    Hz->setMax(0);
    Hz->setLargeChange(1);
    Label12 = addControl<Label>(this, "Kam :", {3840, 1380, 2280, 255});
    ChkStart = addControl<CheckBox>(this, "Na &Začátek", {3840, 1650, 2280, 255}, "<--");
    ChkStart->setValue(1);
    ChkEnd = addControl<CheckBox>(this, "Na &Konec", {3840, 1920, 2280, 255}, "-->");
    Label10 = addControl<Label>(this, "Text :", {3840, 2310, 660, 255});
    Text1 = addTextBox(this, {}, {4560, 2280, 1560, 315}, "Text na vložení a doplnění");
    connect(Hz, &ScrollBar::Change, this, &Formatuj::Hz_Change);
    connect(ChkStart, &CheckBox::Click, this, &Formatuj::ChkStart_Click);
    connect(ChkEnd, &CheckBox::Click, this, &Formatuj::ChkEnd_Click);
}

void Formatuj::buildButtons() {
    CmndAdd = addControl<CommandButton>(this, "&Vlož", {3840, 2700, 1080, 375}, "Vloží text");
    CmndDelete =
        addControl<CommandButton>(this, "Vy&maž", {5040, 2700, 1080, 375}, "Vymaže jeden znak");
    CmndFill = addControl<CommandButton>(this, "&Doplň", {3840, 3120, 1080, 375},
                                         "Dplní text do stejné délky řákdů");
    CmndOK = addControl<CommandButton>(this, "&Ok", {3840, 3600, 1080, 375}, "OK!");
    CmndStorno = addControl<CommandButton>(this, "&Storno", {5040, 3600, 1080, 375}, "Cancel...");
    connectButtons(CmndOK, CmndStorno);
    connect(CmndAdd, &QPushButton::clicked, this, &Formatuj::CmndAdd_Click);
    connect(CmndDelete, &QPushButton::clicked, this, &Formatuj::CmndDelete_Click);
    connect(CmndFill, &QPushButton::clicked, this, &Formatuj::CmndFill_Click);
}

void Formatuj::fill(const QString& selection) {
    List1->clear();
    List1->addItems(SplitLines(selection));
    Label2->setCaption(QString::number(List1->ListCount()));
    UpdateMinLength();
    CmndOK->setEnabled(!selection.isEmpty());
    Hz->setEnabled(!selection.isEmpty());
}

QStringList Formatuj::lines() const {
    QStringList lines;
    for (int i = 0; i < List1->ListCount(); ++i)
        lines << List1->List(i);
    return lines;
}

QString Formatuj::joinedLines() const {
    return lines().join(QStringLiteral("\r\n"));
}

void Formatuj::UpdateMinLength() {
    const QStringList all = lines();
    qsizetype shortest = all.isEmpty() ? 0 : all.front().size();
    for (const QString& line : all)
        shortest = std::min(shortest, line.size());
    Label4->setCaption(QString::number(shortest));
    Hz->setMax(int(shortest));
}

qsizetype Formatuj::column(const QString& line) const {
    return ChkStart->Value() == 1 ? Hz->Value() : line.size() - Hz->Value();
}

void Formatuj::rewriteLines(const std::function<QString(const QString&)>& rewrite) {
    for (int i = 0; i < List1->ListCount(); ++i) {
        QListWidgetItem* line = List1->item(i);
        line->setText(rewrite(line->text()));
    }
    UpdateMinLength();
}

void Formatuj::CmndAdd_Click() {
    const QString text = Text1->Text();
    rewriteLines([&](const QString& line) { return QString(line).insert(column(line), text); });
}

// At the shortest line's length a line has no character at the column.
void Formatuj::CmndDelete_Click() {
    if (Hz->Value() == Hz->Max()) return;
    const bool fromStart = ChkStart->Value() == 1;
    rewriteLines([&](const QString& line) {
        return QString(line).remove(column(line) - (fromStart ? 0 : 1), 1);
    });
}

void Formatuj::CmndFill_Click() {
    qsizetype longest = 0;
    for (const QString& line : lines())
        longest = std::max(longest, line.size());
    const QString typed = Text1->Text();
    const QChar padding = typed.isEmpty() ? QChar(u' ') : typed[0];
    rewriteLines([&](const QString& line) {
        return QString(line).insert(column(line), QString(longest - line.size(), padding));
    });
}

void Formatuj::Hz_Change() {
    Label7->setCaption(QString::number(Hz->Value()));
}

void Formatuj::ChkStart_Click() {
    ChkEnd->setValue(ChkStart->Value() == 1 ? 0 : 1);
}

void Formatuj::ChkEnd_Click() {
    ChkStart->setValue(ChkEnd->Value() == 1 ? 0 : 1);
}

void Formatuj::List1_Click() {
    Text3->setText(List1->List(List1->ListIndex()));
}

void Formatuj::Text3_Change() {
    if (List1->ListIndex() < 0) return;
    List1->currentItem()->setText(Text3->Text());
    UpdateMinLength();
}

void Formatuj::writeBack() {
    ReplaceSelection(joinedLines());
}

void ShowFormatujFor(const QString& selection) {
    windows::get<Formatuj>().fill(selection);
    ShowBesideMain<Formatuj>();
}
