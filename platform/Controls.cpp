#include "Controls.h"
#include "Twips.h"
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>
#include <optional>

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                         twips::toPixels(height));
}

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
}

Label::Label(const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
    connect(this, &QCheckBox::stateChanged, this, &CheckBox::Click);
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value) {
    if (value == 2) setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Q_EMIT Click();
    });
}

// Code may clear the chosen button and leave none chosen, which Qt's grouping would refuse.
void OptionButton::setValue(bool value) {
    const bool exclusive = autoExclusive();
    if (!value) setAutoExclusive(false);
    setChecked(value);
    setAutoExclusive(exclusive);
}

TextBox::TextBox(QWidget* parent, bool multiline)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto changed = [this] {
        const QString now = Text();
        if (now == last_) return;
        last_ = now;
        Q_EMIT Change();
    };
    if (multiline) {
        area_ = new QPlainTextEdit(this);
        layout->addWidget(area_);
        connect(area_, &QPlainTextEdit::textChanged, this, changed);
        setFocusProxy(area_);
    } else {
        line_ = new QLineEdit(this);
        layout->addWidget(line_);
        connect(line_, &QLineEdit::textChanged, this, changed);
        setFocusProxy(line_);
    }
}

// Lines of a multi-line box end in CR LF, as in the documents; read through a cursor, which
// keeps a no-break space that the plain text would turn into a blank.
QString TextBox::Text() const {
    if (line_) return line_->text();
    QTextCursor all(area_->document());
    all.select(QTextCursor::Document);
    QString text = all.selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
}

void TextBox::setText(const QString& text) {
    if (line_)
        line_->setText(text);
    else
        area_->setPlainText(text);
}

void TextBox::setMaxLength(int length) {
    if (line_) line_->setMaxLength(length);
}

void TextBox::setPasswordChar(bool on) {
    if (line_) line_->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextBox::setLocked(bool locked) {
    if (line_)
        line_->setReadOnly(locked);
    else
        area_->setReadOnly(locked);
}

namespace {
// A position in a multi-line box's text as the box's document counts it: one for a line end.
int documentPosition(const QString& text, int position) {
    return position - int(text.left(position).count(QStringLiteral("\r\n")));
}
int textPosition(const QTextDocument& document, int position) {
    return position + document.findBlock(position).blockNumber();
}
} // namespace

void TextBox::setSelection(int start, int length) {
    if (line_) return line_->setSelection(start, length);
    const QString text = Text();
    QTextCursor cursor(area_->document());
    cursor.setPosition(documentPosition(text, start));
    cursor.setPosition(documentPosition(text, start + length), QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
}

int TextBox::SelStart() const {
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return textPosition(*area_->document(), area_->textCursor().selectionStart());
}

int TextBox::SelLength() const {
    if (line_) return int(line_->selectedText().size());
    const QTextCursor cursor = area_->textCursor();
    return textPosition(*area_->document(), cursor.selectionEnd()) - SelStart();
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
}

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Q_EMIT Click();
    });
}

QString ListBox::List(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

void ListBox::setListIndex(int index) {
    setCurrentRow(index);
}

namespace {
// QComboBox chooses the first entry added to an empty list; the program's lists start with
// nothing chosen, and an editable box keeps the text it has.
void keepNoChoiceWhileFilling(QComboBox* combo) {
    auto textBefore = std::make_shared<std::optional<QString>>();
    QObject::connect(
        combo->model(), &QAbstractItemModel::rowsAboutToBeInserted, combo, [combo, textBefore] {
            *textBefore = combo->currentIndex() < 0 ? std::optional<QString>(combo->currentText())
                                                    : std::nullopt;
        });
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo, [combo, textBefore] {
        if (!*textBefore) return;
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(**textBefore);
        textBefore->reset();
    });
}
} // namespace

ComboBox::ComboBox(QWidget* parent, bool editable)
    : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert); // Enter leaves the list to the program
    keepNoChoiceWhileFilling(this);
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT Click(); });
}

void ComboBox::setListIndex(int index) {
    const bool changed = index != currentIndex();
    setCurrentIndex(index);
    if (changed && index >= 0) Q_EMIT Click();
}

Timer::Timer(int interval, QObject* parent)
    : QTimer(parent) {
    setInterval(interval);
}
