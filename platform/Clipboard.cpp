#include "Clipboard.h"
#include "Cp1250.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace clipboard {

QString text() {
    return fromOutside(QGuiApplication::clipboard()->text());
}

void setText(const QString& text) {
    QGuiApplication::clipboard()->setText(toOutside(text));
}

bool hasText() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime != nullptr && mime->hasText();
}

void clear() {
    QGuiApplication::clipboard()->clear();
}

QString toOutside(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

QString fromOutside(const QString& text) {
    QString out;
    out.reserve(text.size() + text.count(QLatin1Char('\n')));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
            out += QLatin1Char('\r');
        out += text[i];
    }
    return cp1250::fit(out);
}

} // namespace clipboard
