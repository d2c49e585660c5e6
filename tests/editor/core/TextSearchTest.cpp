#include "editor/core/TextSearch.h"
#include "TestMain.h"
#include "editor/core/TextTransforms.h"
#include <QTest>

class TextSearchTest : public QObject {
    Q_OBJECT
private slots:
    void findsForwardFromAPosition_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("found");
        QTest::newRow("overlapping, first") << "aaaa"
                                            << "aa" << 1 << true << 1;
        QTest::newRow("overlapping, third") << "aaaa"
                                            << "aa" << 3 << true << 3;
        QTest::newRow("overlapping, none left") << "aaaa"
                                                << "aa" << 4 << true << 0;
        QTest::newRow("across a line end") << "ab\r\ncd"
                                           << "b\r\nc" << 1 << true << 2;
        QTest::newRow("case counts") << "x ABC"
                                     << "abc" << 1 << true << 0;
        QTest::newRow("case ignored") << "x ABC"
                                      << "abc" << 1 << false << 3;
        QTest::newRow("Czech letters ignoring case") << "Příliš ŽLUŤOUČKÝ kůň"
                                                     << "žluťoučký" << 1 << false << 8;
        QTest::newRow("empty needle at the position") << "abc"
                                                      << "" << 3 << true << 3;
        QTest::newRow("empty needle behind the text") << "abc"
                                                      << "" << 4 << true << 0;
        QTest::newRow("from before the start") << "abc"
                                               << "a" << -5 << true << 1;
        QTest::newRow("empty text") << ""
                                    << "a" << 1 << true << 0;
    }
    void findsForwardFromAPosition() {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, from);
        QFETCH(bool, matchCase);
        QTEST(FindForward(text, needle, from, matchCase), "found");
    }

    // Folding never moves a position: each accented letter is found where it stands.
    void everyCzechLetterIsFoundInPlaceIgnoringCase() {
        const QString lower = "áčďéěíňóřšťúůýž";
        const QString text = "x" + UpperCase(lower) + lower;
        for (qsizetype i = 0; i < lower.size(); ++i) {
            QCOMPARE(FindForward(text, lower.mid(i, 1), 1, false), int(i) + 2);
            QCOMPARE(FindForward(text, lower.mid(i, 1), 1, true), int(i + lower.size()) + 2);
        }
    }

    void replacesAllWithoutOverlap_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("result");
        QTest::newRow("left to right") << "aaaaa"
                                       << "aa"
                                       << "b" << true << "bba";
        QTest::newRow("case counts") << "ab Ab AB"
                                     << "ab"
                                     << "x" << true << "x Ab AB";
        QTest::newRow("case ignored, Czech") << "Kůň KŮŇ kůň."
                                             << "kůň"
                                             << "pes" << false << "pes pes pes.";
        QTest::newRow("across line ends") << "a\r\nb\r\nc"
                                          << "\r\n"
                                          << " " << true << "a b c";
        QTest::newRow("longer replacement") << "a-a"
                                            << "a"
                                            << "aa" << true << "aa-aa";
        QTest::newRow("empty find") << "abc"
                                    << ""
                                    << "x" << true << "abc";
        QTest::newRow("nothing occurs") << "abc"
                                        << "z"
                                        << "x" << true << "abc";
    }
    void replacesAllWithoutOverlap() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QTEST(ReplaceAll(text, find, replacement, matchCase), "result");
    }
};

QZ_TEST(TextSearchTest)
#include "TextSearchTest.moc"
