#include "RND_Sifra.h"
#include "editor/core/ErrorBox.h"
#include "editor/core/FileBytes.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Progress.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"

namespace {
const QString kFilter = QStringLiteral("Qovrix Zul Šifrovací tabulka (*.qst)|*.qst");
// Far above the largest table (64-digit codes, the longest note) that the window writes.
constexpr qint64 kMostTableBytes = 1 << 20;

Random& clockSeeded() {
    Random& random = Random::seeded();
    random.reseedFromClock();
    return random;
}

ListBox* addList(QWidget* parent, TwipRect at) {
    auto* list = placed(new ListBox(parent), at);
    list->setFont(QFont("Courier New"));
    return list;
}

void fillList(ListBox* list, const QStringList& lines) {
    list->clear();
    list->addItems(lines);
}
} // namespace

RND_Sifra::RND_Sifra()
    : ToolWindow("RND Šifra", 9180, 6420) {
    Label1 = addControl<Label>(this, "Připravený text :", {120, 120, 2400, 255});
    Text1 = addTextBox(this, {}, {120, 390, 3615, 4455}, {}, true);
    Text1->setLocked(true);
    Command1 = addControl<CommandButton>(this, "Připrav text", {120, 4935, 3615, 375});
    buildTableControls();
    buildSetup();
    Command7 = addControl<CommandButton>(this, "Zavři", {7680, 5895, 1335, 375});
    setDefaultButton(Command1);
    setCloseButton(Command7);
    connectControls();
}

void RND_Sifra::buildTableControls() {
    Label2 = addControl<Label>(this, "Šifrovací tabulka :", {3900, 120, 2400, 255});
    Label3 = addControl<Label>(this, "Část A:", {3900, 390, 1200, 255});
    List1 = addList(this, {3900, 630, 3000, 3255});
    Label4 = addControl<Label>(this, "Část B:", {7020, 390, 1200, 255});
    List2 = addList(this, {7020, 630, 1995, 3255});
    Label5 = addControl<Label>(this, "Poznámka :", {3900, 3990, 1000, 255});
    Text2 = addTextBox(this, {}, {4920, 3960, 4095, 315});
    Label7 = addControl<Label>(this, "Bezpečnost :", {3900, 4380, 1200, 255});
    Label6 = addControl<Label>(this, {}, {5100, 4380, 3915, 495});
    Label6->setWordWrap(true);
    Command2 =
        addControl<CommandButton>(this, "Generuj Šifrovací tabulku", {3900, 4935, 2535, 375});
    Command8 = addControl<CommandButton>(this, "Re-generuj A", {6480, 4935, 1215, 375});
    Command9 = addControl<CommandButton>(this, "Re-generuj B", {7800, 4935, 1215, 375});
    Command3 = addControl<CommandButton>(this, "Načti šifrovací tabulku", {120, 5415, 2535, 375});
    Command4 = addControl<CommandButton>(this, "Ulož šifrovací tabulku", {2700, 5415, 2535, 375});
    Command5 = addControl<CommandButton>(this, "Zašifruj", {5280, 5415, 1815, 375});
    Command6 = addControl<CommandButton>(this, "Odšifruj", {7200, 5415, 1815, 375});
    enableTableButtons(false);
}

void RND_Sifra::buildSetup() {
    Frame1 = placed(new QGroupBox(" Setup generace ", this), {120, 5835, 5115, 495});
    HScroll1 = placed(new ScrollBar(Qt::Horizontal, Frame1), {120, 210, 4215, 225});
    HScroll1->setMin(kLeastDepth);
    HScroll1->setMax(kMostDepth);
    HScroll1->setValue(kLeastDepth);
    HScroll1->setSmallChange(1);
    HScroll1->setLargeChange(1);
    Label9 = addControl<Label>(Frame1, QString::number(kLeastDepth), {4440, 210, 555, 225});
}

void RND_Sifra::connectControls() {
    const std::pair<CommandButton*, void (RND_Sifra::*)()> clicks[] = {
        {Command1, &RND_Sifra::Command1_Click}, {Command2, &RND_Sifra::Command2_Click},
        {Command8, &RND_Sifra::Command8_Click}, {Command9, &RND_Sifra::Command9_Click},
        {Command3, &RND_Sifra::Command3_Click}, {Command4, &RND_Sifra::Command4_Click},
        {Command5, &RND_Sifra::Command5_Click}, {Command6, &RND_Sifra::Command6_Click}};
    for (const auto& [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this, handler);
    connect(HScroll1, &ScrollBar::Change, this, &RND_Sifra::HScroll1_Change);
    connect(Text2, &TextBox::Change, this, &RND_Sifra::Text2_Change);
}

void RND_Sifra::showCodes() {
    fillList(List1, CodeListLines(CipherTable));
    Label6->setCaption(BalanceFigures(CipherTable));
}

void RND_Sifra::showLetterSets() {
    fillList(List2, LetterSetLines(CipherTable));
    Label6->setCaption(BalanceFigures(CipherTable));
}

void RND_Sifra::showTable() {
    showCodes();
    showLetterSets();
    enableTableButtons(true);
}

// The buttons that need a table.
void RND_Sifra::enableTableButtons(bool enabled) {
    for (CommandButton* button : {Command4, Command5, Command6, Command8, Command9})
        button->setEnabled(enabled);
}

void RND_Sifra::Command1_Click() {
    prepared_ = LettersOnly(mainwindow::editBox().Text());
    Text1->setText(prepared_);
}

void RND_Sifra::Command2_Click() {
    Random& random = clockSeeded();
    MakeCodes(CipherTable, HScroll1->Value(), random);
    MakeLetterSets(CipherTable, random);
    Text2->setText({});
    CipherTable.TableNote.clear();
    showTable();
}

void RND_Sifra::Command8_Click() {
    MakeCodes(CipherTable, HScroll1->Value(), clockSeeded());
    showCodes();
}

void RND_Sifra::Command9_Click() {
    MakeLetterSets(CipherTable, clockSeeded());
    showLetterSets();
}

void RND_Sifra::Command3_Click() {
    const QString path = ShowOpenDialog(kFilter, this);
    if (path.isEmpty()) return;
    const FileRead read = readFileBounded(path, kMostTableBytes);
    if (read.outcome == ReadOutcome::Failed) {
        ShowSystemError(read.error, "RND_Sifra");
        return;
    }
    const std::optional<CipherTableRecord> table =
        read.ok() ? DecodeTable(read.bytes) : std::nullopt;
    if (!table) {
        prompts::msgBox("Soubor není platná šifrovací tabulka.", "RND Šifra");
        return;
    }
    CipherTable = *table;
    Text2->setText(CipherTable.TableNote);
    showTable();
}

void RND_Sifra::Command4_Click() {
    const QString path = ShowSaveDialog(kFilter, this);
    if (path.isEmpty()) return;
    const int error = writeFileSafely(path, EncodeTable(CipherTable));
    if (error != 0) ShowSystemError(error, "RND_Sifra");
}

void RND_Sifra::writeDocument(const std::function<QString(const QString&)>& transform) {
    Progress progress(int(prepared_.size()) + 1);
    RewriteWholeText(transform(prepared_));
}

void RND_Sifra::Command5_Click() {
    writeDocument([this](const QString& text) {
        return EncipherWithTable(CipherTable, text, clockSeeded());
    });
}

void RND_Sifra::Command6_Click() {
    writeDocument([this](const QString& text) { return DecipherWithTable(CipherTable, text); });
}

void RND_Sifra::HScroll1_Change() {
    Label9->setCaption(QString::number(HScroll1->Value()));
}

void RND_Sifra::Text2_Change() {
    CipherTable.TableNote = Text2->Text();
}
