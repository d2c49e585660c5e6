#include "Klavesnice.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Cp1250.h"

namespace {
constexpr int kGrid = 360;
constexpr int kKey = 375;
constexpr int kMargin = 120;
const QString kCrLf = QStringLiteral("\r\n");

// A key of the array: its index, caption and place on the grid (columns may fall between).
struct Key {
    int index;
    const char* caption;
    int row;
    double column;
};

const Key kKeys[] = {
    {41, ";", 0, 0},     {42, "ó", 0, 1},     {43, "ě", 0, 2},    {44, "š", 0, 3},
    {45, "č", 0, 4},     {46, "ř", 0, 5},     {47, "ž", 0, 6},    {48, "ý", 0, 7},
    {49, "á", 0, 8},     {50, "í", 0, 9},     {51, "é", 0, 10},   {52, "ť", 0, 11},
    {63, "%", 0, 12},    {37, "/", 0, 17.5},  {38, "*", 0, 18.5}, {39, "-", 0, 19.5},
    {0, "q", 1, 1.5},    {1, "w", 1, 2.5},    {2, "e", 1, 3.5},   {3, "r", 1, 4.5},
    {4, "t", 1, 5.5},    {5, "z", 1, 6.5},    {6, "u", 1, 7.5},   {7, "i", 1, 8.5},
    {8, "o", 1, 9.5},    {9, "p", 1, 10.5},   {54, "ú", 1, 11.5}, {53, "(", 1, 12.5},
    {55, ")", 1, 13.5},  {56, "\\", 1, 14.5}, {33, "7", 1, 16.5}, {34, "8", 1, 17.5},
    {35, "9", 1, 18.5},  {10, "a", 2, 2},     {11, "s", 2, 3},    {12, "d", 2, 4},
    {13, "f", 2, 5},     {14, "g", 2, 6},     {15, "h", 2, 7},    {16, "j", 2, 8},
    {17, "k", 2, 9},     {18, "l", 2, 10},    {57, "ů", 2, 11},   {58, "!", 2, 12},
    {30, "4", 2, 16.5},  {31, "5", 2, 17.5},  {32, "6", 2, 18.5}, {19, "y", 3, 2.25},
    {20, "x", 3, 3.25},  {21, "c", 3, 4.25},  {22, "v", 3, 5.25}, {23, "b", 3, 6.25},
    {24, "n", 3, 7.25},  {25, "m", 3, 8.25},  {59, ",", 3, 9.25}, {60, ".", 3, 10.25},
    {61, "?", 3, 11.25}, {27, "1", 3, 16.5},  {28, "2", 3, 17.5}, {29, "3", 3, 18.5},
    {62, " ", 4, 3.5},   {26, "0", 4, 16.5},  {36, "=", 4, 18.5},
};

// Where a key of `wide` cells and `high` rows stands.
TwipRect at(int row, double column, double wide = 1, int high = 1) {
    return {kMargin + int(column * kGrid), kMargin + row * kGrid, kKey + int((wide - 1) * kGrid),
            kKey + (high - 1) * kGrid};
}
} // namespace

Klavesnice::Klavesnice()
    : ToolWindow("Klávesnice", 2 * kMargin + 20 * kGrid + kKey, 2 * kMargin + 4 * kGrid + kKey) {
    buildKeys();
    buildNamedKeys();
    // Typed keys come here before the focused button, which would take Space and Enter itself.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);
}

void Klavesnice::buildKeys() {
    for (const Key& key : kKeys) {
        const double wide = key.index == 62 ? 5655.0 / kGrid : key.index == 26 ? 2 : 1;
        CmnChar[key.index] =
            addControl<CommandButton>(this, key.caption, at(key.row, key.column, wide));
        connect(CmnChar[key.index], &QAbstractButton::clicked, this,
                [this, index = key.index] { CmnChar_Click(index); });
    }
}

void Klavesnice::buildNamedKeys() {
    Command50 = addControl<CommandButton>(this, "Esc - Close", at(0, 13, 3.5));
    Command2 = addControl<CommandButton>(this, "Tab", at(1, 0, 1.5));
    chkCaps = addControl<CheckBox>(this, "Caps", at(2, 0, 2));
    Command51 = addControl<CommandButton>(this, "Enter", at(2, 13, 3.5));
    Check2 = addControl<CheckBox>(this, "Shift", at(3, 0, 2.25));
    Check1 = addControl<CheckBox>(this, "Shift", at(3, 12.25, 4.25));
    CmnChar[40] = addControl<CommandButton>(this, "+", at(1, 19.5, 1, 2));
    Command1 = addControl<CommandButton>(this, "Enter", at(3, 19.5, 1, 2));
    QFont small = Command1->font();
    small.setPointSizeF(small.pointSizeF() * 0.7); // the caption fits the keypad's narrow key
    Command1->setFont(small);
    connect(CmnChar[40], &QAbstractButton::clicked, this, [this] { CmnChar_Click(40); });
    setCloseButton(Command50);
    connect(Command2, &QAbstractButton::clicked, this, [] { InsertAtSelectionStart("\t"); });
    connect(Command1, &QAbstractButton::clicked, this, [] { InsertAtSelectionStart(kCrLf); });
    connect(Command51, &QAbstractButton::clicked, this, [] { InsertAtSelectionStart(kCrLf); });
    connect(Check1, &CheckBox::Click, this, [this] { Check2->setValue(Check1->Value()); });
    connect(Check2, &CheckBox::Click, this, [this] { Check1->setValue(Check2->Value()); });
    connect(chkCaps, &CheckBox::Click, this, [this] { Check1->setValue(chkCaps->Value()); });
}

void Klavesnice::CmnChar_Click(int index) {
    const QString caption = CmnChar[index]->text();
    if (!shifted()) return InsertAtSelectionStart(caption);
    InsertAtSelectionStart(cp1250::toUpper(caption));
    if (chkCaps->Value() != 1) Check1->setValue(0);
}

// Enter gives a line end as the on-screen Enter does; Esc closes; other control keys (Tab,
// Backspace, shortcuts) are left to the window.
bool Klavesnice::Form_KeyPress(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        Command50->click();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        InsertAtSelectionStart(kCrLf);
        return true;
    }
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    if (text.isEmpty() || !text[0].isPrint()) return false;
    InsertAtSelectionStart(shifted() ? cp1250::toUpper(text) : text);
    return true;
}

bool Klavesnice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isVisible())
        return Form_KeyPress(static_cast<const QKeyEvent&>(*event));
    return ToolWindow::eventFilter(watched, event);
}
