#include "InsertTexts.h"
#include <cmath>

namespace {
// One of the k whole numbers from `from` on, each with equal chance.
int drawBetween(const RandomDraw& draw, int k, int from) {
    return int(std::floor(draw() * k + from));
}

QChar letter(const RandomDraw& draw) {
    return QChar(drawBetween(draw, 26, 'a'));
}

QChar capital(const RandomDraw& draw) {
    return letter(draw).toUpper();
}

// A random word with its first letter a capital.
QString capitalised(const RandomDraw& draw) {
    QString word = RandomWord(draw);
    word[0] = word[0].toUpper();
    return word;
}

QString endMark(const RandomDraw& draw) {
    switch (drawBetween(draw, 4, 1)) {
    case 3:
        return QStringLiteral("? ");
    case 4:
        return QStringLiteral("! ");
    default:
        return QStringLiteral(". ");
    }
}
} // namespace

QString MailAddressLine(const QString& userName, const QString& userEmail) {
    return u'"' + userName + QStringLiteral("\" <") + userEmail + u'>';
}

QString RandomSentence(const RandomDraw& draw) {
    const int letters = drawBetween(draw, 41, 10) - 1;
    QString sentence = capital(draw);
    for (int i = 0; i < letters; ++i) {
        sentence += letter(draw);
        if (drawBetween(draw, 4, 1) != 2) continue;
        if (drawBetween(draw, 4, 1) == 2) sentence += u',';
        sentence += u' ';
    }
    return sentence + endMark(draw);
}

QString RandomWord(const RandomDraw& draw) {
    const int letters = drawBetween(draw, 9, 2);
    QString word;
    for (int i = 0; i < letters; ++i)
        word += letter(draw);
    return word + u' ';
}

QString RandomName(const RandomDraw& draw) {
    const QString first = capitalised(draw);
    return first + capitalised(draw);
}
