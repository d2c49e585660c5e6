#include "ColorControl.h"
#include "ColorDialog.h"
#include "ColorFile.h"
#include "ColorPass.h"
#include "ColorText.h"
#include "editor/core/FileDialogs.h"
#include "platform/ControlLayout.h"
#include "platform/Prompts.h"
#include <QStyle>

namespace {
const char* const kNoFile = "cesta k souboru";

void tellUser(const QString& text) {
    prompts::msgBox(text, "Barvy", prompts::Buttons::Ok, prompts::Icon::None);
}

ColorLabel* addSwatch(QWidget* parent, Rgb colour, TwipRect at, const QString& tip) {
    auto* swatch = placed(new ColorLabel({}, parent), at, tip);
    swatch->setBackColor(colour);
    return swatch;
}

// One character of a longer start text is dropped: a span ends where it began to.
QString defaultEnd(const QString& start) {
    return start.size() >= 2 ? start.mid(1) : start;
}

QList<ColorRule>& rules() {
    return colorScheme().rules;
}

// A multi-line box has no length limit of its own; a longer text is cut, CR LF counting two.
// The scheme's field follows the box.
void keepAtMost(TextBox* box, int length, QString& field) {
    if (box->Text().size() > length) {
        box->setText(box->Text().left(length));
        box->area()->moveCursor(QTextCursor::End);
    }
    field = box->Text();
}
} // namespace

ColorControl::ColorControl()
    : ToolWindow("Správa barevného zvýraznění", 6600, 6900) {
    ListView1 = placed(new ColorList({"Barva", "Začátek", "Konec"}, this), {120, 120, 6240, 2400});
    buildRuleEntry();
    buildSchemeBoxes();
    buildListButtons();
    buildFileFrame();
    buildBottomRow();
    setCloseButton(Command9);
    connectControls();
    showScheme();
    EnableColorListButtons(!rules().isEmpty());
}

void ColorControl::buildRuleEntry() {
    Picture1 = addSwatch(this, 0x0000FF, {120, 2640, 495, 315}, "Barva, klikni pro editaci");
    Text1 = addTextBox(this, {}, {720, 2640, 2760, 315}, "Začátek zvýrazněného textu");
    Text2 = addTextBox(this, {}, {3600, 2640, 2760, 315}, "Konec zvýrazněného textu");
    Text1->setMaxLength(kColorMarkBytes);
    Text2->setMaxLength(kColorMarkBytes);
}

void ColorControl::buildSchemeBoxes() {
    Picture2 =
        addSwatch(this, 0, {120, 3080, 495, 735}, "Defaultní barva textu, klikni pro editaci");
    Picture3 = addSwatch(this, 0xFFFFFF, {120, 3935, 495, 735}, "Defaultní pozadí textu");
    Text3 = addTextBox(this, {}, {720, 3080, 3600, 735}, "Popis", true);
    Text4 = addTextBox(this, {}, {720, 3935, 3600, 735}, "Autor", true);
}

void ColorControl::buildListButtons() {
    CmndAdd =
        addControl<CommandButton>(this, "&Add", {4440, 3080, 1920, 315}, "Přidá novou položku");
    Command1 = addControl<CommandButton>(this, "&Update", {4440, 3435, 1920, 315},
                                         "Updatuje vybranou položku");
    Command4 = addControl<CommandButton>(this, "&Delete", {4440, 3790, 1920, 315},
                                         "Odstraní vybranou položku");
    const auto arrow = [this](QStyle::StandardPixmap picture, TwipRect at, const QString& tip) {
        auto* button = addControl<CommandButton>(this, {}, at, tip);
        button->setIcon(style()->standardIcon(picture));
        return button;
    };
    Command6 = arrow(QStyle::SP_ArrowUp, {4440, 4145, 900, 315}, "Posun výběru nahoru");
    Command11 =
        arrow(QStyle::SP_MediaSkipBackward, {5460, 4145, 900, 315}, "Posun výběru na začátek");
    Command7 = arrow(QStyle::SP_ArrowDown, {4440, 4500, 900, 315}, "Posun výběru dolu");
    Command10 = arrow(QStyle::SP_MediaSkipForward, {5460, 4500, 900, 315}, "Posun výběru na konec");
    Command12 = addControl<CommandButton>(this, "&Vymaž vše", {4440, 4855, 1920, 315},
                                          "Vynuluje nastavení barev");
}

void ColorControl::buildFileFrame() {
    Frame1 = placed(new QGroupBox(this), {120, 5300, 6240, 960});
    Command3 = addControl<CommandButton>(Frame1, "&Nahrát", {120, 180, 1900, 375},
                                         "Otevře nastavení barev");
    Command2 = addControl<CommandButton>(Frame1, "&Uložit", {2160, 180, 1900, 375},
                                         "Uloží nastavení barev");
    Command8 = addControl<CommandButton>(Frame1, "Uložit &jako", {4200, 180, 1900, 375},
                                         "Uloží nastavení barev");
    Label1 = addControl<Label>(Frame1, kNoFile, {120, 630, 6000, 255});
}

void ColorControl::buildBottomRow() {
    ChkDifferCase = addControl<CheckBox>(this, "Rozlišuj velké/malé", {120, 6420, 2100, 255},
                                         "Rozlišuj velká a malá písmena (A/a)");
    ChkSelection = addControl<CheckBox>(this, "Výběr", {2280, 6420, 1000, 255},
                                        "zvýrazni pouze výběr, nebo všechno");
    Command5 = addControl<CommandButton>(this, "&Zvýrazni", {3480, 6360, 1380, 375}, "Použij");
    Command9 = addControl<CommandButton>(this, "Za&vři", {4980, 6360, 1380, 375});
}

void ColorControl::connectControls() {
    connect(CmndAdd, &QPushButton::clicked, this, &ColorControl::CmndAdd_Click);
    connect(Command1, &QPushButton::clicked, this, &ColorControl::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &ColorControl::Command4_Click);
    connect(Command12, &QPushButton::clicked, this, &ColorControl::Command12_Click);
    connect(Command6, &QPushButton::clicked, this,
            [this] { moveSelected(ListView1->SelectedItem() - 1); });
    connect(Command7, &QPushButton::clicked, this,
            [this] { moveSelected(ListView1->SelectedItem() + 1); });
    connect(Command11, &QPushButton::clicked, this, [this] { moveSelected(0); });
    connect(Command10, &QPushButton::clicked, this,
            [this] { moveSelected(int(rules().size()) - 1); });
    connect(Command5, &QPushButton::clicked, this, [] { ApplyColorHighlighting(); });
    connect(Command3, &QPushButton::clicked, this, &ColorControl::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &ColorControl::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &ColorControl::Command8_Click);
    connect(ListView1, &ColorList::ItemClick, this, &ColorControl::ListView1_ItemClick);
    for (ColorLabel* swatch : {Picture1, Picture2, Picture3})
        connect(swatch, &Label::Click, this, [this, swatch] { pickInto(swatch); });
    connect(Text3, &TextBox::Change, this,
            [this] { keepAtMost(Text3, kColorMarkBytes, colorScheme().description); });
    connect(Text4, &TextBox::Change, this,
            [this] { keepAtMost(Text4, kColorAuthorChars, colorScheme().author); });
    connect(ChkDifferCase, &CheckBox::Click, this,
            [this] { colorScheme().differCase = ChkDifferCase->Value() == 1; });
    connect(ChkSelection, &CheckBox::Click, this,
            [this] { colorScheme().selectionOnly = ChkSelection->Value() == 1; });
}

void ColorControl::showScheme(bool keepSelection) {
    const ColorScheme& scheme = colorScheme();
    Picture2->setBackColor(scheme.textColour);
    Picture3->setBackColor(scheme.backColour);
    Text3->setText(scheme.description);
    Text4->setText(scheme.author);
    Label1->setCaption(scheme.currentFile.isEmpty() ? QString(kNoFile) : scheme.currentFile);
    ChkDifferCase->setValue(scheme.differCase ? 1 : 0);
    ChkSelection->setValue(scheme.selectionOnly ? 1 : 0);
    showRules(keepSelection ? ListView1->SelectedItem() : -1);
}

void ColorControl::showRules(int selected) {
    QList<QStringList> rows;
    QList<Rgb> colours;
    for (const ColorRule& rule : rules()) {
        rows.append({ColorToHex(rule.colour), rule.start, rule.end});
        colours.append(rule.colour);
    }
    ListView1->setRows(rows, colours);
    ListView1->select(selected);
}

void ColorControl::EnableColorListButtons(bool enabled) {
    for (CommandButton* button : {Command1, Command2, Command4, Command5, Command6, Command7,
                                  Command8, Command10, Command11})
        button->setEnabled(enabled);
}

bool ColorControl::enteredRule(ColorRule& rule) {
    if (Text1->Text().isEmpty()) {
        tellUser("Vložte začínající skupinu znaků!");
        return false;
    }
    if (Text2->Text().isEmpty()) Text2->setText(defaultEnd(Text1->Text()));
    rule = {Picture1->BackColor(), Text1->Text(), Text2->Text()};
    return true;
}

void ColorControl::CmndAdd_Click() {
    ColorRule rule;
    if (!enteredRule(rule)) return;
    EnableColorListButtons(true);
    const int at = std::max(0, ListView1->SelectedItem());
    rules().insert(at, rule);
    showRules(at);
}

void ColorControl::Command1_Click() {
    ColorRule rule;
    if (!enteredRule(rule)) return;
    const int selected = ListView1->SelectedItem();
    if (selected < 0) return;
    rules()[selected] = rule;
    showRules(selected);
}

void ColorControl::Command4_Click() {
    const int selected = ListView1->SelectedItem();
    if (selected < 0) return;
    rules().removeAt(selected);
    // The row that took the removed one's place, or the new last row.
    showRules(std::min(selected, int(rules().size()) - 1));
    if (rules().isEmpty()) EnableColorListButtons(false);
}

void ColorControl::Command12_Click() {
    rules().clear();
    showRules(-1);
}

void ColorControl::moveSelected(int to) {
    const int selected = ListView1->SelectedItem();
    if (selected < 0 || to < 0 || to >= rules().size() || to == selected) return;
    rules().move(selected, to);
    showRules(to);
}

void ColorControl::Command3_Click() {
    LoadColorDefinitions({});
}

void ColorControl::Command2_Click() {
    if (colorScheme().currentFile.isEmpty()) return tellUser("Není otevřený soubor");
    SaveColorDefinitions(colorScheme().currentFile);
}

void ColorControl::Command8_Click() {
    SaveColorDefinitions(ShowSaveDialog(kColorFileFilter, this));
}

void ColorControl::ListView1_ItemClick(int row) {
    Picture1->setBackColor(HexToColor(ListView1->Item(row, 0)));
    Text1->setText(ListView1->Item(row, 1));
    Text2->setText(ListView1->Item(row, 2));
}

void ColorControl::pickInto(ColorLabel* swatch) {
    swatch->setBackColor(PickColor(swatch->BackColor()));
    if (swatch == Picture2) colorScheme().textColour = swatch->BackColor();
    if (swatch == Picture3) colorScheme().backColour = swatch->BackColor();
}
