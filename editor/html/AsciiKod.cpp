#include "AsciiKod.h"
#include "HtmlControls.h"
#include "editor/core/MainWindow.h"
#include "editor/core/WriteBack.h"
#include "editor/tools/NumberBases.h"
#include "platform/ControlLayout.h"
#include "platform/Cp1250.h"
#include "platform/RichTextBox.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace {
constexpr int kCells = 16;

QString character(int code) {
    return QString(cp1250::toUnicode(static_cast<unsigned char>(code)));
}

QFont courier() {
    QFont font("Courier New");
    font.setPointSizeF(8.25);
    return font;
}

void paintWhite(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, Qt::white);
    widget->setPalette(colours);
}

QString reference(int code) {
    return "&#" + QString::number(code) + ";";
}

// The selection collapses to its start and the text goes in there, the caret after it.
void insertAtCaret(QLineEdit* line, const QString& text) {
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    line->deselect();
    line->setCursorPosition(start);
    line->insert(text);
}

// The characters a user types, the Enter and Backspace keys among them; shortcuts are no text.
bool isTyped(const QKeyEvent& key) {
    if (key.text().isEmpty() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    return key.text()[0].isPrint() || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
           key.key() == Qt::Key_Backspace;
}
} // namespace

CharGrid::CharGrid(QWidget* parent)
    : QWidget(parent) {
    setMouseTracking(true);
    paintWhite(this);
    setFont(QFont("Terminal", 9));
}

int CharGrid::codeAt(QPointF point) const {
    const int x = int(std::floor(point.x() * kCells / width()));
    const int y = int(std::floor(point.y() * kCells / height()));
    if (x < 0 || y < 0 || x >= kCells || y >= kCells) return -1;
    return kCells * y + x;
}

void CharGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (int code = 1; code < kCells * kCells; ++code) {
        const QRectF cell((code % kCells) * width() / double(kCells),
                          (code / kCells) * height() / double(kCells), width() / double(kCells),
                          height() / double(kCells));
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, character(code));
    }
}

void CharGrid::mouseMoveEvent(QMouseEvent* event) {
    const int code = codeAt(event->position());
    if (code >= 0) Q_EMIT pointed(code);
}

void CharGrid::mouseReleaseEvent(QMouseEvent* event) {
    const int code = codeAt(event->position());
    if (code >= 0) Q_EMIT released(code);
}

CharPreview::CharPreview(QWidget* parent)
    : QWidget(parent) {
    paintWhite(this);
    setFont(QFont("MS Sans Serif", 24));
}

void CharPreview::setCode(int code) {
    code_ = code;
    update();
}

void CharPreview::paintEvent(QPaintEvent*) {
    if (code_ < 0) return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 10, width(), height()), Qt::AlignLeft | Qt::AlignTop,
                     character(code_));
}

AsciiKod::AsciiKod()
    : ToolWindow("vložení ASCII kódu", 7020, 4920) {
    Picture1 = placed(new CharGrid(this), {120, 120, 3975, 3975});
    connect(Picture1, &CharGrid::pointed, this, &AsciiKod::ShowCharCode);
    connect(Picture1, &CharGrid::released, this, &AsciiKod::Picture1_MouseUp);
    buildReadouts();
    buildCollecting();
    buildOptions();
    Command2 = addControl<CommandButton>(this, "Zavři", {5640, 4440, 1215, 375});
    setCloseButton(Command2);
    previewKeys();
}

void AsciiKod::buildReadouts() {
    Label6 = addControl<Label>(this, {}, {4320, 120, 1095, 255}, "Dekadicky");
    Label7 = addControl<Label>(this, {}, {4320, 420, 1095, 255}, "Hexadecimálně");
    Label8 = addControl<Label>(this, {}, {4320, 720, 1095, 255}, "HTML");
    LblBin = addControl<Label>(this, {}, {4320, 1020, 1095, 255}, "Binárně");
    LblBin->setFont(courier());
    Picture2 = placed(new CharPreview(this), {5640, 120, 1215, 1155});
    Combo1 = addComboBox(this, {"MS Sans Serif", "Courier New", "Terminal"},
                         {4320, 1440, 2535, 315}, "Font");
    connect(Combo1, &QComboBox::currentTextChanged, this, &AsciiKod::Combo1_Click);
}

void AsciiKod::buildCollecting() {
    HScroll1 = placed(makeScrollBar(this, Qt::Horizontal, 0, 255, 0, 10), {4320, 1920, 2535, 255});
    connect(HScroll1, &ScrollBar::Change, this, &AsciiKod::HScroll1_Change);
    Label3 = addControl<Label>(this, "Ćíslo", {4320, 2280, 735, 255});
    Label1 = addControl<Label>(this, {}, {4320, 2520, 735, 255});
    Label4 = addControl<Label>(this, "Znak", {5160, 2280, 615, 255});
    Label2 = addControl<Label>(this, {}, {5160, 2520, 615, 255});
    Label2->setFont(courier());
    paintWhite(Label1);
    paintWhite(Label2);
    Command3 = addControl<CommandButton>(this, "Přidej >", {5880, 2460, 975, 315});
    connect(Command3, &QPushButton::clicked, this, &AsciiKod::Command3_Click);
    Label5 = addControl<Label>(this, "Znaky na vložení :", {4320, 2880, 2535, 255});
    Text1 = addTextBox(this, {}, {4320, 3120, 1575, 315});
    Text1->setFont(courier());
    Command4 = addControl<CommandButton>(this, "Odešli", {5985, 3120, 870, 315});
    connect(Command4, &QPushButton::clicked, this, &AsciiKod::Command4_Click);
}

void AsciiKod::buildOptions() {
    Option1 = addControl<OptionButton>(this, "Přímo vkládát", {4320, 3540, 2535, 255});
    Option2 = addControl<OptionButton>(this, "Přímo v HTML", {4320, 3810, 2535, 255});
    Option3 = addControl<OptionButton>(this, "Nepřímo", {4320, 4080, 1215, 255});
    Option1->setValue(true);
}

// The window sees every key first, where it is typed: in the controls that take the focus.
void AsciiKod::previewKeys() {
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
}

bool AsciiKod::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) Form_KeyPress(static_cast<const QKeyEvent&>(*event));
    return ToolWindow::eventFilter(watched, event);
}

void AsciiKod::ShowCharCode(int code) {
    Label6->setCaption(QString::number(code));
    Label7->setCaption(QString::number(code, 16).toUpper().rightJustified(2, u'0'));
    Label8->setCaption(reference(code));
    LblBin->setCaption(DecToBin(code).rightJustified(8, u'0'));
    Picture2->setCode(code);
}

void AsciiKod::Combo1_Click() {
    const QString name = Combo1->Text();
    for (QWidget* shown : std::initializer_list<QWidget*>{Picture1, Label2, Text1, Picture2}) {
        QFont font = shown->font();
        font.setFamily(name);
        shown->setFont(font);
    }
}

void AsciiKod::Picture1_MouseUp(int code) {
    if (code == 0) return;
    if (Option1->Value())
        InsertAtSelectionStart(character(code));
    else if (Option2->Value())
        InsertAtSelectionStart(reference(code));
    else
        insertAtCaret(Text1->line(), character(code));
}

void AsciiKod::HScroll1_Change() {
    Label1->setCaption(QString::number(HScroll1->Value()));
    Label2->setCaption(character(HScroll1->Value()));
    ShowCharCode(HScroll1->Value());
}

void AsciiKod::Command3_Click() {
    insertAtCaret(Text1->line(), Label2->Caption());
}

void AsciiKod::Command4_Click() {
    InsertAtSelectionStart(Text1->Text());
    Text1->setText({});
}

// Through the edit box's own key handling, as if typed there: Enter gives CR LF, a character
// the code page lacks "?".
void AsciiKod::Form_KeyPress(const QKeyEvent& key) {
    if (!Option1->Value() || !isTyped(key)) return;
    QKeyEvent typed(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(&mainwindow::editBox(), &typed);
}
