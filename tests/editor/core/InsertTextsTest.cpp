#include "editor/core/InsertTexts.h"
#include "TestMain.h"
#include <QTest>
#include <deque>

namespace {
// The draw that makes Int(r × k + a) give the index-th of its k values.
double pick(int k, int index) {
    return (index + 0.5) / k;
}
double letter(char ch) {
    return pick(26, ch - 'a');
}
constexpr double kEndsWord = 1.0 / 4 + 0.1; // Int(r × 4 + 1) = 2
constexpr double kGoesOn = 0.0;             // = 1
constexpr double kNoComma = 0.99;           // = 4

// Answers the draws in order; running past the script fails the test.
class Draws {
public:
    explicit Draws(std::deque<double> values)
        : values_(std::move(values)) {}
    RandomDraw draw() {
        return [this] {
            if (values_.empty()) {
                QTest::qFail("more draws than scripted", __FILE__, __LINE__);
                return 0.0;
            }
            const double value = values_.front();
            values_.pop_front();
            return value;
        };
    }
    bool done() const { return values_.empty(); }

private:
    std::deque<double> values_;
};
} // namespace

class InsertTextsTest : public QObject {
    Q_OBJECT
private slots:
    void mailAddressLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("line");
        QTest::newRow("filled") << "Jan Novák"
                                << "jan@pc.cz"
                                << "\"Jan Novák\" <jan@pc.cz>";
        QTest::newRow("empty") << ""
                               << ""
                               << "\"\" <>";
        QTest::newRow("as stored") << "a\"b"
                                   << "<x>"
                                   << "\"a\"b\" <<x>>";
    }
    void mailAddressLine() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QTEST(MailAddressLine(name, email), "line");
    }

    // The draws in their order: the count, the capital, then per letter the letter, whether
    // a word ends there and, when it does, whether a comma comes; last the end mark.
    void sentenceDrawsInOrder() {
        Draws draws({pick(41, 0), letter('q'),                       // 9 letters after "Q"
                     letter('u'), kGoesOn,     letter('i'), kGoesOn, //
                     letter('c'), kGoesOn,     letter('k'), kEndsWord, kNoComma, //
                     letter('f'), kGoesOn,     letter('o'), kGoesOn,             //
                     letter('x'), kEndsWord,   kEndsWord,                        // "x, "
                     letter('e'), kGoesOn,     letter('s'), kEndsWord, kNoComma, //
                     pick(4, 2)});                                               // "? "
        QCOMPARE(RandomSentence(draws.draw()), "Quick fox, es ? ");
        QVERIFY(draws.done());
    }

    void sentenceLengthAndEndMark_data() {
        QTest::addColumn<double>("every");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("all lowest") << 0.0 << "A" + QString(9, u'a') + ". ";
        QTest::newRow("all highest") << 0.999999 << "Z" + QString(49, u'z') + "! ";
    }
    void sentenceLengthAndEndMark() {
        QFETCH(double, every);
        QTEST(RandomSentence([every] { return every; }), "sentence");
    }

    void wordAndName_data() {
        QTest::addColumn<bool>("name");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("word of 3")
            << false << QList<double>{pick(9, 1), letter('a'), letter('b'), letter('z')} << "abz ";
        QTest::newRow("shortest word") << false << QList<double>{0.0, 0.0, letter('m')} << "am ";
        QTest::newRow("longest word")
            << false << QList<double>(11, 0.999999) << QString(10, u'z') + " ";
        QTest::newRow("name") << true
                              << QList<double>{pick(9, 0),  letter('j'), letter('o'), pick(9, 2),
                                               letter('k'), letter('i'), letter('m'), letter('a')}
                              << "Jo Kima ";
    }
    void wordAndName() {
        QFETCH(bool, name);
        QFETCH(QList<double>, values);
        Draws draws({values.begin(), values.end()});
        QTEST(name ? RandomName(draws.draw()) : RandomWord(draws.draw()), "text");
        QVERIFY(draws.done());
    }
};

QZ_TEST(InsertTextsTest)
#include "InsertTextsTest.moc"
