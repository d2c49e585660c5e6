#include "MorseCode.h"
#include "editor/core/TextTransforms.h"
#include "platform/Cp1250.h"
#include <optional>

namespace {
// International Morse code of "A" to "Z" and of "0" to "9".
const char* const kLetterCodes[] = {".-",   "-...", "-.-.", "-..",  ".",    "..-.", "--.",
                                    "....", "..",   ".---", "-.-",  ".-..", "--",   "-.",
                                    "---",  ".--.", "--.-", ".-.",  "...",  "-",    "..-",
                                    "...-", ".--",  "-..-", "-.--", "--.."};
const char* const kDigitCodes[] = {"-----", ".----", "..---", "...--", "....-",
                                   ".....", "-....", "--...", "---..", "----."};

// The signs of the program's own table, each with its terminator; a full stop ends a word.
std::optional<QString> signCode(char16_t sign) {
    switch (sign) {
    case u' ':
        return "/";
    case u'.':
        return "//";
    case u',':
        return ".-.-.-/";
    case u'"':
        return ".----./";
    case u':':
        return "---.../";
    case u'-':
        return "-....-/";
    case u'?':
        return "..--../";
    case u'/':
        return "-..-./";
    case u'(':
    case u')':
        return "-.--.-/";
    default:
        return std::nullopt;
    }
}

std::optional<QString> codeOf(QChar sign) {
    const char16_t c = sign.unicode();
    if (c >= u'A' && c <= u'Z') return QString(kLetterCodes[c - u'A']) + u'/';
    if (c >= u'0' && c <= u'9') return QString(kDigitCodes[c - u'0']) + u'/';
    return signCode(c);
}
} // namespace

QString TextToMorse(const QString& text) {
    const QString signs = RemoveDiacritics(cp1250::toUpper(text));
    QString morse;
    for (qsizetype i = 0; i < signs.size(); ++i) {
        if (signs[i] == u'C' && i + 1 < signs.size() && signs[i + 1] == u'H') {
            morse += QStringLiteral("----/");
            ++i;
        } else if (const std::optional<QString> code = codeOf(signs[i])) {
            morse += *code;
        } else {
            morse += signs[i];
        }
    }
    return morse;
}
