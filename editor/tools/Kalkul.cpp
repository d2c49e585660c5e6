#include "Kalkul.h"
#include "KeyNumber.h"
#include "KeypadField.h"
#include "Prev.h"
#include "editor/core/ErrorBox.h"
#include "editor/core/Globals.h"
#include "editor/core/Program.h"
#include "editor/core/WriteBack.h"
#include "platform/Clipboard.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
const char* const kQuitQuestion = "OPRAVDU UKONČIT Kalkulačku (Qovrix Zul) ?";
// The angle factor keeps this literal, so tan 45 is 0,999999999999998.
constexpr double kPi = 3.14159265358979;

// A step without a result, reported in the common error box.
struct Failure {
    int code;
    const char* description;
};
constexpr Failure kInvalidArgument{5, "Neplatné volání procedury nebo argument"};
constexpr Failure kOverflow{6, "Přetečení"};
constexpr Failure kDivisionByZero{11, "Dělení nulou"};
constexpr Failure kNotANumber{13, "Neshoda typů"};

double finite(double value) {
    if (std::isnan(value)) throw kInvalidArgument;
    if (std::isinf(value)) throw kOverflow;
    return value;
}

double radians(double degrees) {
    return degrees * (kPi / 180);
}

double squareRoot(double x) {
    if (x < 0) throw kInvalidArgument;
    return std::sqrt(x);
}
double square(double x) {
    return finite(x * x);
}
double sine(double x) {
    return std::sin(radians(x));
}
double cosine(double x) {
    return std::cos(radians(x));
}
double tangent(double x) {
    return finite(std::tan(radians(x)));
}
double cotangent(double x) {
    const double tan = std::tan(radians(x));
    if (tan == 0) throw kDivisionByZero;
    return finite(1 / tan);
}
double absolute(double x) {
    return std::fabs(x);
}
// Down to a multiple of 0.5: 2,7 gives 2,5 and -2,3 gives -2,5.
double downToHalf(double x) {
    const double whole = std::floor(x);
    return x - whole < 0.5 ? whole : whole + 0.5;
}

double logarithm(double a, double base) {
    if (a <= 0 || base <= 0) throw kInvalidArgument;
    if (base == 1) throw kDivisionByZero;
    return finite(std::log(a) / std::log(base));
}
double power(double a, double x) {
    const double result = std::pow(a, x);
    if (std::isinf(result) && a == 0) throw kDivisionByZero;
    return finite(result);
}

// a is the accumulator, x the display.
double operate(QChar op, double a, double x) {
    switch (op.unicode()) {
    case u'+':
        return finite(x + a);
    case u'-':
        return finite(a - x);
    case u'*':
        return finite(x * a);
    case u'/':
        return finite(a / x);
    case u'L':
        return logarithm(a, x);
    default:
        return power(a, x);
    }
}

double valueOf(const TextBox& display) {
    const std::optional<double> value = ReadLocaleNumber(display.Text());
    if (!value) throw kNotANumber;
    return *value;
}

// A result whose text rounds beyond the double range would not read back: an overflow too.
QString displayText(double value) {
    const QString text = NumberText(value);
    if (!ReadLocaleNumber(text)) throw kOverflow;
    return text;
}

// Runs a step; a failure is reported and leaves what the step had not yet changed.
template <class Step> void trapped(Step step) {
    try {
        step();
    } catch (const Failure& failure) {
        raiseError(failure.code, QString::fromUtf8(failure.description), "Kalkul");
        ShowErrorMessage();
    }
}

// Columns and rows of the keys below the display, in twips.
constexpr int kColumns[] = {45, 420, 795, 1200, 1605, 2730};
constexpr int kColumnWidths[] = {360, 360, 360, 360, 1080, 720};
constexpr int kRowTop = 420, kRowPitch = 285, kKeyHeight = 270;

TwipRect cell(int column, int row) {
    return {kColumns[column], kRowTop + row * kRowPitch, kColumnWidths[column], kKeyHeight};
}

void hideConverter() {
    if (windows::isLoaded<Prev>()) windows::get<Prev>().Hide();
}
} // namespace

Kalkul::Kalkul()
    : ToolWindow("Qovrix Zul - Kalkulátor", 3495, 2430) {
    buildDisplayRow();
    buildEntryKeys();
    buildOperatorKeys();
    buildFunctionKeys();
    buildWindowKeys();
    showPending(false);
}

CommandButton* Kalkul::key(const QString& caption, TwipRect at, std::function<void()> click) {
    CommandButton* button = addControl<CommandButton>(this, caption, at);
    connect(button, &QAbstractButton::clicked, this, std::move(click));
    return button;
}

void Kalkul::buildDisplayRow() {
    Command22 = key("&>>", {45, 45, 360, 330}, [this] { removeFirstKey(Cislo); });
    Cislo = addKeypadField(this, "0", {420, 45, 2265, 330});
    Command21 = key("&<<", {2730, 45, 345, 330}, [this] { removeLastKey(Cislo); });
    Command23 = key("&CE", {3090, 45, 360, 330}, [this] { Cislo->setText("0"); });
}

void Kalkul::buildEntryKeys() {
    for (int digit = 1; digit <= 9; ++digit)
        cmnNumber[digit] =
            key("&" + QString::number(digit), cell((digit - 1) % 3, 2 - (digit - 1) / 3),
                [this, digit] { enterKey(Cislo, QString::number(digit)); });
    TwipRect wide = cell(0, 3);
    wide.width = cell(1, 3).left + cell(1, 3).width - wide.left;
    cmnNumber[0] = key("&0", wide, [this] { enterKey(Cislo, "0"); });
    Command11 = key("&,", cell(2, 3), [this] { enterDecimalSeparator(); });
    Command27 = key("&PI", cell(0, 4), [this] { Cislo->setText(NumberText(kPi)); });
    Command34 = key("&e", cell(1, 4), [this] { Cislo->setText(NumberText(2.718282)); });
    Command30 = key("&rnd", cell(2, 4), [this] { enterRandom(); });
}

void Kalkul::buildOperatorKeys() {
    auto operatorKey = [this](const QString& caption, int column, int row, QChar op) {
        return key(caption, cell(column, row), [this, op] { SetOperator(op); });
    };
    Command12 = operatorKey("&+", 3, 0, u'+');
    Command13 = operatorKey("&-", 3, 1, u'-');
    Command14 = operatorKey("&*", 3, 2, u'*');
    Command15 = operatorKey("&/", 3, 3, u'/');
    Command32 = operatorKey("&log", 3, 4, u'L');
    Command33 = operatorKey("&x^y", 5, 2, u'^');
    Command16 = key("&=", cell(4, 6), [this] { completeOperation(); });
}

void Kalkul::buildFunctionKeys() {
    auto functionKey = [this](const QString& caption, TwipRect at, double (*function)(double)) {
        return key(caption, at, [this, function] { applyFunction(function); });
    };
    Command17 = functionKey("&Odmocnina", cell(4, 0), squareRoot);
    Command18 = functionKey("&Mocnina", cell(4, 1), square);
    Command24 = functionKey("&Sinus", cell(4, 2), sine);
    Command25 = functionKey("&Cosinus", cell(4, 3), cosine);
    Command26 = functionKey("&Tangens", cell(4, 4), tangent);
    Command29 = functionKey("Cotan&gens", cell(4, 5), cotangent);
    Command28 = functionKey("&Abs", cell(5, 0), absolute);
    Command31 = functionKey("&Int", cell(5, 1), downToHalf);
}

void Kalkul::buildWindowKeys() {
    Command35 = key("prev", cell(5, 3), [this] { showConverter(); });
    Command35->setToolTip("Převod mezi hex a dec");
    Command19 = key("&Vlož", cell(5, 4), [this] { insertResult(); });
    Command20 = addControl<CommandButton>(this, "&Zavři", cell(5, 5));
    setCloseButton(Command20);
}

// As the program's only window it puts its result on the clipboard and ends the program.
void Kalkul::Form_Load() {
    if (RunMode != "C") return;
    Command19->setText("&Clip");
    Command20->setText("&Quit");
}

void Kalkul::enterDecimalSeparator() {
    const QString separator = QLocale().decimalPoint();
    if (!Cislo->Text().contains(separator)) Cislo->setText(Cislo->Text() + separator);
}

// Below 1 whatever the rounding to single precision and seven digits.
void Kalkul::enterRandom() {
    Random& random = Random::clocked();
    random.reseedFromClock();
    const float value = std::min(float(random.next()), 0.9999999F);
    Cislo->setText(NumberText(value, 7));
}

void Kalkul::SetOperator(QChar op) {
    trapped([&] {
        accumulator_ = valueOf(*Cislo);
        pending_ = op;
        Cislo->setText("0");
        showPending(true);
    });
}

// Whatever the result, the operation is done: nothing pends and the accumulator is 0.
void Kalkul::completeOperation() {
    const QChar op = std::exchange(pending_, QChar());
    const double a = std::exchange(accumulator_, 0);
    showPending(false);
    trapped([&] {
        const double x = valueOf(*Cislo);
        if (op == u'/' && x == 0) {
            prompts::msgBox("Není možno dělit nulou", "Dělení");
            return;
        }
        Cislo->setText(displayText(operate(op, a, x)));
    });
}

void Kalkul::applyFunction(double (*function)(double)) {
    trapped([&] { Cislo->setText(displayText(function(valueOf(*Cislo)))); });
}

void Kalkul::insertResult() {
    if (RunMode == "C")
        clipboard::setText(Cislo->Text());
    else
        InsertAtSelectionStart(Cislo->Text());
}

// The main window stays hidden in the calculator's own mode, so the calculator owns it then.
void Kalkul::showConverter() {
    if (RunMode == "C")
        windows::get<Prev>().Show(this);
    else
        ShowBesideMain<Prev>();
}

void Kalkul::showPending(bool pending) {
    for (CommandButton* op : {Command12, Command13, Command14, Command15, Command32, Command33})
        op->setEnabled(!pending);
    Command16->setEnabled(pending);
}

void Kalkul::dismiss() {
    hideConverter();
    Hide();
    if (RunMode == "C") askToQuit();
}

bool Kalkul::Form_QueryUnload() {
    hideConverter();
    if (RunMode != "C") return true;
    askToQuit();
    return false;
}

void Kalkul::askToQuit() {
    if (prompts::msgBox(kQuitQuestion, "Konec", prompts::Buttons::YesNo, prompts::Icon::Stop, 1) ==
        prompts::Answer::Yes)
        return EndProgram();
    Show();
}

void Kalkul::Form_Unload() {
    hideConverter();
}
