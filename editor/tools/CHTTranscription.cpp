#include "CHTTranscription.h"
#include "platform/Cp1250.h"
#include <QStringList>

const std::array<QString, 26>& LookAlikes() {
    static const std::array<QString, 26> table = {
        "Aa4@^", "Bb8ß", "Cc(<©", "DdĐ)", "Ee3€", "Ff",   "Gg69", "Hh#", "Ii1!|",
        "Jj",    "Kk",   "Ll|Ł",  "Mm",   "Nn",   "Oo0°", "Pp",   "Qq9", "Rr®",
        "Ss5$§", "Tt7+", "Uuµ",   "Vv",   "Ww",   "Xx×",  "Yy",   "Zz2"};
    return table;
}

QString LookAlikeChart() {
    QStringList lines(5);
    for (const QString& alternatives : LookAlikes())
        for (int line = 0; line < 5; ++line)
            lines[line] += line < alternatives.size() ? alternatives[line] : QChar(u' ');
    return lines.join("\r\n");
}

QString HackerTranscription(const QString& text, Random& random) {
    QString result = text;
    for (QChar& ch : result) {
        const char16_t upper = cp1250::toUpper(ch).unicode();
        if (upper < u'A' || upper > u'Z') continue;
        const QString& candidates = LookAlikes()[upper - u'A'];
        ch = candidates[qsizetype(random.next() * double(candidates.size()))];
    }
    return result;
}
