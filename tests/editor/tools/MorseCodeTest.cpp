#include "editor/tools/MorseCode.h"
#include "TestMain.h"
#include <QTest>

class MorseCodeTest : public QObject {
    Q_OBJECT
private slots:
    void textToMorse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("morse");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letters") << "abcdefghijklmnopqrstuvwxyz"
                                 << ".-/-.../-.-./-.././..-./--./..../../.---/-.-/.-../--/-./"
                                    "---/.--./--.-/.-./.../-/..-/...-/.--/-..-/-.--/--../";
        QTest::newRow("digits") << "0123456789"
                                << "-----/.----/..---/...--/....-/...../-..../--.../---../----./";
        QTest::newRow("upper and lower case alike") << "SOS sos"
                                                    << ".../---/...//.../---/.../";
        QTest::newRow("a blank adds one more terminator") << "a b"
                                                          << ".-//-.../";
        QTest::newRow("two blanks") << "a  b"
                                    << ".-///-.../";
        QTest::newRow("ch is one sign") << "chata"
                                        << "----/.-/-/.-/";
        QTest::newRow("Č is C, not followed by H") << "Čech"
                                                   << "-.-././----/";
        QTest::newRow("c at the end") << "c"
                                      << "-.-./";
        QTest::newRow("c blank h") << "c h"
                                   << "-.-.//..../";
        QTest::newRow("cch") << "cch"
                             << "-.-./----/";
        QTest::newRow("full stop ends a word") << "3.14"
                                               << "...--///.----/....-/";
        QTest::newRow("brackets share a code") << "(a)"
                                               << "-.--.-/.-/-.--.-/";
        QTest::newRow("signs of the table") << ",\":-?/"
                                            << ".-.-.-/.----./---.../-....-/..--../-..-./";
        QTest::newRow("signs without a code stay") << "1+1"
                                                   << ".----/+.----/";
        QTest::newRow("others without a code") << "!'=\t"
                                               << "!'=\t";
        QTest::newRow("line ends stay without terminator") << "a\r\nb"
                                                           << ".-/\r\n-.../";
        QTest::newRow("Czech letters as plain ones")
            << "Žluťoučký kůň"
            << "--../.-../..-/-/---/..-/-.-./-.-/-.--//-.-/..-/-./";
        QTest::newRow("other accented letters upper-cased only") << "äß"
                                                                 << "Äß";
    }
    void textToMorse() {
        QFETCH(QString, text);
        QTEST(TextToMorse(text), "morse");
    }
};

QZ_TEST(MorseCodeTest)
#include "MorseCodeTest.moc"
