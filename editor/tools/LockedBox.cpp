#include "LockedBox.h"
#include "platform/Clipboard.h"
#include "platform/Cp1250.h"
#include <QKeyEvent>
#include <QTextCursor>

namespace {
QString withCrLf(QString text) {
    return text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}
} // namespace

LockedBox::LockedBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString LockedBox::Text() const {
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    return withCrLf(all.selectedText());
}

QString LockedBox::SelText() const {
    return withCrLf(textCursor().selectedText());
}

void LockedBox::setSelText(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void LockedBox::collapseSelection() {
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    setTextCursor(cursor);
}

// The read-only box then moves, selects and copies as the key asks, and inserts nothing.
void LockedBox::keyPressEvent(QKeyEvent* event) {
    for (const QChar key : cp1250::fit(event->text()))
        Q_EMIT KeyPress(key);
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData* LockedBox::createMimeDataFromSelection() const {
    return clipboard::mimeDataFor(SelText());
}
