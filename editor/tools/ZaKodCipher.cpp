#include "ZaKodCipher.h"
#include "platform/Cp1250.h"
#include <array>
#include <bit>

namespace {
// -0 and 0 are one key.
std::uint64_t seedOf(double key) {
    return std::bit_cast<std::uint64_t>(key + 0.0);
}

// Both ways between characters and codes by lookup, since the cipher runs over whole documents.
struct CodeTables {
    std::array<unsigned char, 0x10000> codeOf;
    std::array<QChar, 256> charOf;
};

const CodeTables& tables() {
    static const CodeTables t = [] {
        CodeTables made;
        made.codeOf.fill('?');
        for (int code = 0; code < 256; ++code) {
            made.charOf[code] = cp1250::toUnicode(static_cast<unsigned char>(code));
            made.codeOf[made.charOf[code].unicode()] = static_cast<unsigned char>(code);
        }
        return made;
    }();
    return t;
}
} // namespace

XorKeyStream::XorKeyStream(double key)
    : generator_(seedOf(key)) {}

void XorKeyStream::apply(QStringView chunk, QChar* out) {
    const CodeTables& t = tables();
    for (const QChar ch : chunk) {
        const int keyByte = int(generator_.next() * 254) + 1;
        *out++ = t.charOf[t.codeOf[ch.unicode()] ^ keyByte];
    }
}

QString XorStreamCipher(const QString& text, double key) {
    QString out(text.size(), Qt::Uninitialized);
    XorKeyStream(key).apply(text, out.data());
    return out;
}
