#include "TextTransforms.h"
#include "platform/Cp1250.h"
#include "platform/Random.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {
const QString kLineEnd = QStringLiteral("\r\n");

// The code page's case tables by character, so that a long text is rewritten by a lookup per
// character. Characters past the code page's last have no case.
class CaseTable {
public:
    CaseTable() {
        char16_t last = 0;
        for (int byte = 0; byte < 256; ++byte)
            last = std::max(last, cp1250::toUnicode(uchar(byte)).unicode());
        cases_.resize(size_t(last) + 1);
        for (int code = 0; code <= last; ++code) {
            const QChar ch{char16_t(code)};
            const QChar upper = cp1250::toUpper(ch);
            const QChar lower = cp1250::toLower(ch);
            const bool isLower = cp1250::isLower(ch);
            cases_[size_t(code)] = {upper.unicode(), lower.unicode(),
                                    (isLower ? upper : lower).unicode(), isLower};
        }
    }
    QChar upper(QChar ch) const { return known(ch) ? QChar(cases_[ch.unicode()].upper) : ch; }
    QChar lower(QChar ch) const { return known(ch) ? QChar(cases_[ch.unicode()].lower) : ch; }
    // Lower case in upper case, everything else in lower case.
    QChar inverted(QChar ch) const { return known(ch) ? QChar(cases_[ch.unicode()].inverted) : ch; }
    bool isLower(QChar ch) const { return known(ch) && cases_[ch.unicode()].isLower; }

private:
    struct Case {
        char16_t upper;
        char16_t lower;
        char16_t inverted;
        bool isLower;
    };
    bool known(QChar ch) const { return ch.unicode() < cases_.size(); }
    std::vector<Case> cases_;
};

const CaseTable& codePageCase() {
    static const CaseTable table;
    return table;
}

// Every accented letter lies below U+0180.
constexpr char16_t kTableSize = 0x180;

const std::array<char16_t, kTableSize>& plainLetters() {
    static const std::array<char16_t, kTableSize> table = [] {
        std::array<char16_t, kTableSize> plain{};
        std::iota(plain.begin(), plain.end(), char16_t(0));
        const QString accented = QStringLiteral("áčďéěíňóřšťůúýžÁČĎÉĚÍŇÓŘŠŤŮÚÝŽ");
        const QString bare = QStringLiteral("acdeeinorstuuyzACDEEINORSTUUYZ");
        for (qsizetype i = 0; i < accented.size(); ++i)
            plain[accented[i].unicode()] = bare[i].unicode();
        return plain;
    }();
    return table;
}

QChar plainLetter(QChar ch) {
    return ch.unicode() < kTableSize ? QChar(plainLetters()[ch.unicode()]) : ch;
}

bool isPlainLetter(QChar ch) {
    const char16_t upper = codePageCase().upper(plainLetter(ch)).unicode();
    return upper >= u'A' && upper <= u'Z';
}

bool startsWord(QChar ch) {
    switch (ch.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\0':
        return true;
    default:
        return false;
    }
}

// Rewrites each character by its position from 1.
template <class Rewrite> QString byPosition(const QString& text, Rewrite rewrite) {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = rewrite(in[i], i + 1);
    return result;
}

QStringList splitWords(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(' '));
}
} // namespace

QString RemoveDiacritics(const QString& text) {
    return byPosition(text, [](QChar ch, qsizetype) { return plainLetter(ch); });
}

QString UpperCase(const QString& text) {
    const CaseTable& cases = codePageCase();
    return byPosition(text, [&](QChar ch, qsizetype) { return cases.upper(ch); });
}

QString LowerCase(const QString& text) {
    const CaseTable& cases = codePageCase();
    return byPosition(text, [&](QChar ch, qsizetype) { return cases.lower(ch); });
}

QString RandomCase(const QString& text) {
    const CaseTable& cases = codePageCase();
    Random& random = Random::clocked();
    return byPosition(text, [&](QChar ch, qsizetype) {
        return random.next() < 0.5 ? cases.lower(ch) : cases.upper(ch);
    });
}

QString AlternateCase(const QString& text) {
    const CaseTable& cases = codePageCase();
    return byPosition(
        text, [&](QChar ch, qsizetype i) { return i % 2 ? cases.upper(ch) : cases.lower(ch); });
}

bool IsNotLower(const QString& text) {
    return text.isEmpty() || !codePageCase().isLower(text[0]);
}

QString InvertCase(const QString& text) {
    const CaseTable& cases = codePageCase();
    return byPosition(text, [&](QChar ch, qsizetype) { return cases.inverted(ch); });
}

QString CensorText(const QString& text) {
    return byPosition(text, [](QChar ch, qsizetype i) {
        return i % 2 == 0 && isPlainLetter(ch) ? QChar(u'*') : ch;
    });
}

// A stable sort gives what exchanging neighbours that compare greater gives, in n log n.
QString SortLines(const QString& text) {
    QStringList lines = SplitLines(text);
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return lines.join(kLineEnd);
}

QString ProperCase(const QString& text) {
    const CaseTable& cases = codePageCase();
    bool wordStart = true;
    return byPosition(text, [&](QChar ch, qsizetype) {
        const QChar rewritten = wordStart ? cases.upper(ch) : cases.lower(ch);
        wordStart = startsWord(ch);
        return rewritten;
    });
}

QString ReverseText(const QString& text) {
    QString result = text;
    std::reverse(result.begin(), result.end());
    return result;
}

// Each place is exchanged with one drawn from all places, not only from those after it; the
// clamp keeps a product rounded up to the count in range.
QString ShuffleWords(const QString& text) {
    QStringList words = splitWords(text);
    Random& random = Random::clocked();
    const qsizetype count = words.size();
    for (qsizetype i = 0; i < count; ++i)
        words.swapItemsAt(i, std::min(qsizetype(random.next() * double(count)), count - 1));
    return words.join(QLatin1Char(' '));
}

QString WordsToLines(const QString& text) {
    return splitWords(text).join(kLineEnd);
}

QString NumberLines(const QString& text) {
    QStringList lines = SplitLines(text);
    const int width = int(QString::number(lines.size() - 1).size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i].prepend(QStringLiteral("%1 ").arg(i, width, 10, QLatin1Char('0')));
    return lines.join(kLineEnd);
}

QString PrimitiveCipher(const QString& text) {
    QByteArray codes = cp1250::encode(text);
    for (char& code : codes) {
        const int c = static_cast<unsigned char>(code);
        code = char(c == 0 ? 0 : 256 - c);
    }
    return cp1250::decode(codes);
}

QStringList SplitLines(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(kLineEnd);
}
