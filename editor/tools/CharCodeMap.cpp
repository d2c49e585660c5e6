#include "CharCodeMap.h"
#include "platform/Cp1250.h"

CharCodeMap::CharCodeMap(const CodeTable& table)
    : map_(0x10000, cp1250::toUnicode(table[static_cast<unsigned char>('?')]).unicode()) {
    for (int code = 0; code < 256; ++code)
        map_[cp1250::toUnicode(static_cast<unsigned char>(code)).unicode()] =
            cp1250::toUnicode(table[code]).unicode();
}

QString CharCodeMap::apply(const QString& text) const {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = (*this)(in[i]);
    return result;
}
