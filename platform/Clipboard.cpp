#include "Clipboard.h"
#include "Cp1250.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace clipboard {

QString text() {
    return textOf(QGuiApplication::clipboard()->mimeData());
}

void setText(const QString& text) {
    QGuiApplication::clipboard()->setMimeData(mimeDataFor(text));
}

bool hasText() {
    return hasTextIn(QGuiApplication::clipboard()->mimeData());
}

QMimeData* mimeDataFor(const QString& text) {
    auto* data = new QMimeData;
    data->setText(toOutside(text));
    data->setData(QLatin1String(kCodePageFormat), cp1250::encode(text));
    return data;
}

QString textOf(const QMimeData* data) {
    if (data == nullptr) return {};
    if (data->hasFormat(QLatin1String(kCodePageFormat)))
        return cp1250::decode(data->data(QLatin1String(kCodePageFormat)));
    return fromOutside(data->text());
}

bool hasTextIn(const QMimeData* data) {
    return data != nullptr && (data->hasFormat(QLatin1String(kCodePageFormat)) || data->hasText());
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
