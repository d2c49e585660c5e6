#include "Prev.h"
#include "Kalkul.h"
#include "KeypadField.h"
#include "NumberBases.h"
#include "editor/core/Globals.h"
#include "editor/core/Progress.h"
#include "editor/core/WriteBack.h"
#include "platform/Prompts.h"
#include <QPointer>

namespace {
// Digits a field takes: every unsigned 32-bit value fits.
constexpr int kDecimalDigits = 10, kHexDigits = 8, kOctalDigits = 11, kBinaryDigits = 32;

// Rows of the window, in twips.
constexpr int kLeft = 60, kPitch = 285, kHeight = 270, kKeyWidth = 330;
constexpr int kFieldLeft = 1290, kFieldWidth = 1500, kBackLeft = 2820, kInsertLeft = 3180;
constexpr int kConvertLeft = 2760, kRightEdge = 3915;
int rowTop(int row) {
    return kLeft + row * kPitch;
}

void tellOutOfRange() {
    prompts::msgBox("Číslo je mimo rozsah převodu: převést lze celá čísla od 0 do 4294967295 "
                    "(hexadecimálně FFFFFFFF, oktagonálně 37777777777).",
                    "Převody", prompts::Buttons::Ok, prompts::Icon::Exclamation);
}
} // namespace

Prev::Prev()
    : ToolWindow("Převody", 3975, 3990) {
    Label1 = addRow(Label2, "Decimálně", rowTop(0), Command35, Command42);
    addKeypad(cmnDec, "1234567890", rowTop(1), {Label1, kDecimalDigits});
    Command38 =
        addConvert({kConvertLeft, rowTop(1), kRightEdge - kConvertLeft, kHeight}, Base::Decimal);
    setDefaultButton(Command38);
    Command41 = addControl<CommandButton>(this, "Kalkulátor", {780, rowTop(2), 1200, kHeight});
    connect(Command41, &QAbstractButton::clicked, this,
            [this] { windows::get<Kalkul>().Cislo->setText(Label1->Text()); });

    Label3 = addRow(Label4, "Hexadecimálně", rowTop(3), Command36, Command43);
    addKeypad(cmnHex, "123456789ABCDEF0", rowTop(4), {Label3, kHexDigits});
    Command39 = addConvert({kConvertLeft, rowTop(4), kRightEdge - kConvertLeft, kPitch + kHeight},
                           Base::Hexadecimal);

    Label6 = addRow(Label5, "Oktagonálně", rowTop(6), Command37, Command44);
    addKeypad(cmnOct, "12345670", rowTop(7), {Label6, kOctalDigits});
    Command40 =
        addConvert({kConvertLeft, rowTop(7), kRightEdge - kConvertLeft, kHeight}, Base::Octal);

    buildRomanRow();

    Text1 = addRow(Label9, "Binárně", rowTop(10), Command2, Command1);
    addKeypad(CmndBin, "01", rowTop(11), {Text1, kBinaryDigits});
    Command3 =
        addConvert({kConvertLeft, rowTop(11), kRightEdge - kConvertLeft, kHeight}, Base::Binary);

    Command45 = addControl<CommandButton>(
        this, "Zavři", {kLeft, rowTop(12) + 30, kRightEdge - kLeft, 3990 - rowTop(12) - 90});
    setCloseButton(Command45);
}

TextBox* Prev::addRow(Label*& label, const QString& caption, int top, CommandButton*& back,
                      CommandButton*& insert) {
    label = addControl<Label>(this, caption, {kLeft, top + 15, kFieldLeft - kLeft, kHeight - 15});
    TextBox* field = addKeypadField(this, "0", {kFieldLeft, top, kFieldWidth, kHeight});
    back = addControl<CommandButton>(this, "<<", {kBackLeft, top, 330, kHeight});
    connect(back, &QAbstractButton::clicked, this, [field] { removeLastKey(field); });
    insert = addInsert({kInsertLeft, top, kRightEdge - kInsertLeft, kHeight}, field);
    return field;
}

// Eight keys to a line.
template <std::size_t N>
void Prev::addKeypad(std::array<CommandButton*, N>& keys, const QString& captions, int top,
                     Row row) {
    for (std::size_t i = 0; i < N; ++i) {
        const QString caption = captions.mid(qsizetype(i), 1);
        const TwipRect at{kLeft + int(i % 8) * kKeyWidth, top + int(i / 8) * kPitch, kKeyWidth,
                          kHeight};
        keys[i] = addControl<CommandButton>(this, caption, at);
        connect(keys[i], &QAbstractButton::clicked, this,
                [row, caption] { enterKey(row.field, caption, row.limit); });
    }
}

CommandButton* Prev::addConvert(TwipRect at, Base base) {
    CommandButton* button = addControl<CommandButton>(this, "Převeď", at);
    connect(button, &QAbstractButton::clicked, this, [this, base] { convertFrom(base); });
    return button;
}

CommandButton* Prev::addInsert(TwipRect at, TextBox* field) {
    CommandButton* button = addControl<CommandButton>(this, "Do textu", at);
    connect(button, &QAbstractButton::clicked, this, [field] { ReplaceSelection(field->Text()); });
    return button;
}

void Prev::buildRomanRow() {
    Label7 = addControl<Label>(this, "Římsky", {kLeft, rowTop(8) + 15, 1000, kHeight - 15});
    Label8 = addKeypadField(this, {}, {kLeft, rowTop(9), kRightEdge - kLeft, kHeight});
    Command46 = addInsert({kInsertLeft, rowTop(8), kRightEdge - kInsertLeft, kHeight}, Label8);
}

// As the calculator's companion in its own mode there is no document to write into.
void Prev::Form_Load() {
    if (RunMode != "C") return;
    for (CommandButton* insert : {Command1, Command42, Command43, Command44, Command46})
        insert->setEnabled(false);
}

std::optional<std::uint32_t> Prev::valueOf(Base base) const {
    bool ok = false;
    std::uint32_t value = 0;
    switch (base) {
    case Base::Decimal:
        value = Label1->Text().toUInt(&ok, 10);
        break;
    case Base::Hexadecimal:
        value = Label3->Text().toUInt(&ok, 16);
        break;
    case Base::Octal:
        value = Label6->Text().toUInt(&ok, 8);
        break;
    case Base::Binary:
        return BinToUnsigned(Text1->Text());
    }
    if (!ok) return std::nullopt;
    return value;
}

// The row converted from keeps its text. The Roman form lets the event loop run, so a second
// conversion waits for the first to end.
void Prev::convertFrom(Base base) {
    if (YieldingWork::running()) return;
    const std::optional<std::uint32_t> value = valueOf(base);
    if (!value) return tellOutOfRange();
    if (base != Base::Decimal) Label1->setText(QString::number(*value));
    if (base != Base::Hexadecimal) Label3->setText(QString::number(*value, 16).toUpper());
    if (base != Base::Octal) Label6->setText(QString::number(*value, 8));
    const QPointer<Prev> self(this);
    const std::optional<QString> roman = ToRoman(*value);
    if (!self) return;
    Label8->setText(roman.value_or(Label8->Text()));
    if (base != Base::Binary) Text1->setText(DecToBin(*value));
}
