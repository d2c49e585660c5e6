#include "KeyNumber.h"
#include <QLocale>
#include <cmath>

namespace {
bool isSkipped(QChar ch) {
    return ch == u' ' || ch == u'\t' || ch == u'\n';
}

QString withoutSkipped(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text)
        if (!isSkipped(ch)) kept += ch;
    return kept;
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// A digit's value in the radix, -1 for a character that is none.
int digitOf(QChar ch, int radix) {
    const char16_t c = ch.unicode();
    int value = -1;
    if (c >= u'0' && c <= u'9') value = c - u'0';
    if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
    if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
    return value < radix ? value : -1;
}

double readRadix(QStringView digits, int radix) {
    double value = 0;
    for (const QChar ch : digits) {
        const int digit = digitOf(ch, radix);
        if (digit < 0) break;
        value = value * radix + digit;
    }
    return finiteOrZero(value);
}

// Appends the run of decimal digits at `at` to `out`; false when there is none.
bool takeDigits(QStringView text, qsizetype& at, QByteArray& out) {
    const qsizetype start = at;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
        out += char(text[at++].unicode());
    return at > start;
}

bool takeOne(QStringView text, qsizetype& at, QStringView choices, QByteArray& out, char as) {
    if (at >= text.size() || !choices.contains(text[at])) return false;
    out += as == 0 ? char(text[at].unicode()) : as;
    ++at;
    return true;
}

double readDecimal(QStringView text) {
    QByteArray number;
    qsizetype at = 0;
    takeOne(text, at, u"+-", number, 0);
    bool digits = takeDigits(text, at, number);
    if (takeOne(text, at, u".", number, 0)) digits |= takeDigits(text, at, number);
    if (!digits) return 0.0;
    QByteArray exponent;
    if (takeOne(text, at, u"EeDd", exponent, 'e')) {
        takeOne(text, at, u"+-", exponent, 0);
        if (takeDigits(text, at, exponent)) number += exponent;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? finiteOrZero(value) : 0.0;
}
} // namespace

double ReadNumber(const QString& text) {
    const QString kept = withoutSkipped(text);
    const QStringView view(kept);
    if (view.startsWith(u"&H", Qt::CaseInsensitive)) return readRadix(view.mid(2), 16);
    if (view.startsWith(u"&O", Qt::CaseInsensitive)) return readRadix(view.mid(2), 8);
    return readDecimal(view);
}

QString NumberText(double value, int digits) {
    if (value == 0) return QStringLiteral("0"); // also -0
    QString text = QString::number(value, 'g', digits).toUpper();
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

std::optional<double> ReadLocaleNumber(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}
