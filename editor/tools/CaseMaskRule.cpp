#include "CaseMaskRule.h"
#include "editor/core/TextTransforms.h"

namespace {
const QString kMaskLetters = QStringLiteral("ULRIP");

QChar masked(QChar ch, QChar letter) {
    const QString one(ch);
    switch (letter.unicode()) {
    case u'U':
        return UpperCase(one).front();
    case u'L':
        return LowerCase(one).front();
    case u'R':
        return RandomCase(one).front();
    case u'I':
        return InvertCase(one).front();
    default:
        return ch;
    }
}
} // namespace

QString MaskCase(const QString& text, const QString& mask) {
    if (mask.isEmpty()) return text;
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = masked(result[i], mask[i % mask.size()]);
    return result;
}

QString CleanMask(const QString& typed) {
    QString mask;
    for (const QChar ch : UpperCase(typed))
        if (kMaskLetters.contains(ch)) mask += ch;
    return mask;
}
