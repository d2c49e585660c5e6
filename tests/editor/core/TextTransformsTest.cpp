#include "editor/core/TextTransforms.h"
#include "TestMain.h"
#include "platform/Cp1250.h"
#include "platform/Random.h"
#include <QCollator>
#include <QTest>
#include <map>
#include <random>

namespace {
using Transform = QString (*)(const QString&);

const std::map<QString, Transform>& transforms() {
    static const std::map<QString, Transform> all = {
        {"LowerCase", LowerCase},
        {"UpperCase", UpperCase},
        {"RemoveDiacritics", RemoveDiacritics},
        {"AlternateCase", AlternateCase},
        {"InvertCase", InvertCase},
        {"CensorText", CensorText},
        {"SortLines", SortLines},
        {"ProperCase", ProperCase},
        {"ReverseText", ReverseText},
        {"WordsToLines", WordsToLines},
        {"NumberLines", NumberLines},
        {"PrimitiveCipher", PrimitiveCipher},
        {"RandomCase", RandomCase},
        {"ShuffleWords", ShuffleWords},
    };
    return all;
}

QString lines(int count) {
    QStringList numbered;
    for (int i = 1; i <= count; ++i)
        numbered << QString::number(i);
    return numbered.join("\r\n");
}

// Exchanging neighbours in both directions until a pass exchanges nothing.
QString cocktailShakerSort(const QString& text) {
    QStringList lines = SplitLines(text);
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const qsizetype n = lines.size() - 1;
    const auto exchange = [&](qsizetype i) {
        if (collator.compare(lines[i], lines[i + 1]) <= 0) return false;
        lines.swapItemsAt(i, i + 1);
        return true;
    };
    for (qsizetype k = 0;; ++k) {
        bool sorted = true;
        for (qsizetype i = k; i <= n - k - 1; ++i)
            sorted &= !exchange(i);
        for (qsizetype i = n - k - 1; i >= k; --i)
            sorted &= !exchange(i);
        if (sorted) break;
    }
    return lines.join("\r\n");
}

// Lines drawn from few spellings, so that many compare equal while differing in case.
QString linesWithTies(unsigned seed, int count) {
    const QStringList spellings = {"a",   "A",    "á",  "b",  "B", "c",     "č",
                                   "Č",   "ch",   "Ch", "CH", "h", "",      " a",
                                   "a b", "žába", "Ž",  "z",  "1", "Zebra", "zebra"};
    std::mt19937 random(seed);
    QStringList drawn;
    for (int i = 0; i < count; ++i)
        drawn << spellings[int(random() % spellings.size())] +
                     (random() % 3 == 0 ? spellings[int(random() % spellings.size())] : "");
    return drawn.join("\r\n");
}

QStringList sortedWords(const QString& text) {
    QStringList words = text.split(' ');
    words.sort();
    return words;
}
} // namespace

class TextTransformsTest : public QObject {
    Q_OBJECT
private slots:
    void rewrites_data() {
        QTest::addColumn<QString>("transform");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower keeps the length") << "LowerCase"
                                                << "ŽLUŤOUČKÝ KŮŇ SS"
                                                << "žluťoučký kůň ss";
        QTest::newRow("upper without a partner in the code page") << "UpperCase"
                                                                  << "žluťoučký ß µ"
                                                                  << "ŽLUŤOUČKÝ ß µ";
        QTest::newRow("diacritics of the sentence") << "RemoveDiacritics"
                                                    << "Žluťoučký kůň úpěl ďábelské ódy."
                                                    << "Zlutoucky kun upel dabelske ody.";
        QTest::newRow("diacritics of capitals") << "RemoveDiacritics"
                                                << "ŤĚŽKÝ ÚŘAD ŮDOLÍ ĎÁBLŮ"
                                                << "TEZKY URAD UDOLI DABLU";
        QTest::newRow("other accented letters stay") << "RemoveDiacritics"
                                                     << "äôĺľŕ ÄÔĹĽŔ"
                                                     << "äôĺľŕ ÄÔĹĽŔ";
        QTest::newRow("alternation counts the blank") << "AlternateCase"
                                                      << "a a"
                                                      << "A A";
        QTest::newRow("alternation across a line end") << "AlternateCase"
                                                       << "abcd\r\nef"
                                                       << "AbCd\r\nEf";
        QTest::newRow("inversion keeps digits and signs") << "InvertCase"
                                                          << "aB1-čŠ ×"
                                                          << "Ab1-Čš ×";
        QTest::newRow("censor of the caption") << "CensorText"
                                               << "sprostých"
                                               << "s*r*s*ý*h";
        QTest::newRow("censor keeps digits, blanks, unlisted letters") << "CensorText"
                                                                       << "xä1 ýá"
                                                                       << "xä1 ý*";
        QTest::newRow("sort ending in a line end") << "SortLines"
                                                   << "b\r\nA\r\na\r\n"
                                                   << "\r\nA\r\na\r\nb";
        QTest::newRow("sort in Czech order") << "SortLines"
                                             << "chata\r\nhrad\r\nčas\r\ncesta\r\ndub"
                                             << "cesta\r\nčas\r\ndub\r\nhrad\r\nchata";
        QTest::newRow("sort keeps lines equal but for case") << "SortLines"
                                                             << "b\r\nAb\r\naB\r\nab"
                                                             << "Ab\r\naB\r\nab\r\nb";
        QTest::newRow("sort keeps a lone CR inside its line") << "SortLines"
                                                              << "b\ra\r\na"
                                                              << "a\r\nb\ra";
        QTest::newRow("proper case word starts") << "ProperCase"
                                                 << "žluťoučký KŮŇ\tx-y o'neil\r\nnový.řádek\vz\fz"
                                                 << "Žluťoučký Kůň\tX-y O'neil\r\nNový.řádek\vZ\fZ";
        QTest::newRow("reverse turns CR LF") << "ReverseText"
                                             << "ab\r\nc"
                                             << "c\n\rba";
        QTest::newRow("two blanks give an empty line") << "WordsToLines"
                                                       << "a  b c"
                                                       << "a\r\n\r\nb\r\nc";
        QTest::newRow("one line numbered 0") << "NumberLines"
                                             << "jeden"
                                             << "0 jeden";
        QTest::newRow("an ending line end numbers an empty line") << "NumberLines"
                                                                  << "a\r\nb\r\n"
                                                                  << "0 a\r\n1 b\r\n2 ";
        QTest::newRow("cipher of CR LF, NUL and 128")
            << "PrimitiveCipher" << QString("\r\n") + QChar(0) + "€a"
            << QString("óö") + QChar(0) + "€ź";
    }
    void rewrites() {
        QFETCH(QString, transform);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(transforms().at(transform)(text), expected);
    }

    void numbersTakeTheWidthOfTheLast_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("ten lines, one digit") << 10 << "0 1"
                                              << "9 10";
        QTest::newRow("eleven lines, two digits") << 11 << "00 1"
                                                  << "10 11";
        QTest::newRow("101 lines, three digits") << 101 << "000 1"
                                                 << "100 101";
    }
    void numbersTakeTheWidthOfTheLast() {
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList numbered = NumberLines(lines(count)).split("\r\n");
        QCOMPARE(numbered.size(), count);
        QCOMPARE(numbered.first(), first);
        QCOMPARE(numbered.last(), last);
    }

    void emptyTextGivesEmptyText() {
        for (const auto& [name, transform] : transforms())
            QVERIFY2(transform({}).isEmpty(), qPrintable(name));
    }

    void cipherTwiceGivesTheText() {
        QString every;
        for (int code = 0; code < 256; ++code)
            every += cp1250::toUnicode(uchar(code));
        QCOMPARE(PrimitiveCipher(PrimitiveCipher(every)), every);
    }

    void isNotLower_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("notLower");
        QTest::newRow("lower letter") << "ab" << false;
        QTest::newRow("accented lower letter") << "č" << false;
        QTest::newRow("sharp s") << "ß" << false;
        QTest::newRow("only the first counts") << "Ab" << true;
        QTest::newRow("digit") << "1" << true;
        QTest::newRow("line end") << "\r" << true;
        QTest::newRow("empty") << "" << true;
    }
    void isNotLower() {
        QFETCH(QString, text);
        QFETCH(bool, notLower);
        QCOMPARE(IsNotLower(text), notLower);
    }

    void sortEqualsTheExchangeSort() {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            const QString text = linesWithTies(seed, 60);
            QCOMPARE(SortLines(text), cocktailShakerSort(text));
        }
    }

    void randomCaseOnlyChangesCase() {
        Random::clocked().seed(5);
        const QString text = QString("žluťoučký kůň ").repeated(8);
        const QString mixed = RandomCase(text);
        QCOMPARE(cp1250::toLower(mixed), text);
        QVERIFY(mixed != text && mixed != cp1250::toUpper(text));
    }

    void shuffleKeepsTheWordsAndBlanks() {
        Random::clocked().seed(5);
        const QString text = "jedna dvě  tři\r\nčtyři pět šest sedm osm";
        const QString shuffled = ShuffleWords(text);
        QCOMPARE(shuffled.size(), text.size());
        QCOMPARE(sortedWords(shuffled), sortedWords(text));
        QVERIFY(shuffled != text);
    }
};

QZ_TEST(TextTransformsTest)
#include "TextTransformsTest.moc"
