#include "editor/tools/NumberBases.h"
#include "TestMain.h"
#include <QTest>
#include <climits>
#include <cstdint>

class NumberBasesTest : public QObject {
    Q_OBJECT
private slots:
    void decToBin_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("digits");
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("eight") << 8 << "1000";
        QTest::newRow("255") << 255 << "11111111";
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("negative") << -5 << "0";
        QTest::newRow("largest") << INT_MAX << QString(31, u'1');
    }
    void decToBin() {
        QFETCH(int, n);
        QTEST(DecToBin(n), "digits");
    }

    void binToDec_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("value"); // -1: out of range
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("five") << "101" << 5;
        QTest::newRow("other characters count as 0") << "1x1" << 5;
        QTest::newRow("leading zeros") << QString(40, u'0') + "11" << 3;
        QTest::newRow("largest") << QString(31, u'1') << INT_MAX;
        QTest::newRow("2^31 is out of range") << "1" + QString(31, u'0') << -1;
    }
    void binToDec() {
        QFETCH(QString, digits);
        QTEST(BinToDec(digits).value_or(-1), "value");
    }

    void unsigned32Bits() {
        QCOMPARE(DecToBin(UINT32_MAX), QString(32, u'1'));
        QCOMPARE(BinToUnsigned(QString(32, u'1')), UINT32_MAX);
        QCOMPARE(BinToUnsigned("1" + QString(31, u'0')), 1U << 31);
        QVERIFY(!BinToUnsigned("1" + QString(32, u'0')));
    }

    void toRoman_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("roman");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("negative") << qint64(-3) << "0";
        QTest::newRow("four") << qint64(4) << "IIII";
        QTest::newRow("nine") << qint64(9) << "VIIII";
        QTest::newRow("forty") << qint64(40) << "XXXX";
        QTest::newRow("1999") << qint64(1999) << "MDCCCCLXXXXVIIII";
        QTest::newRow("a long run of M") << qint64(5000001) << QString(5000, u'M') + "I";
    }
    void toRoman() {
        QFETCH(qint64, n);
        QTEST(ToRoman(n).value_or("none"), "roman");
    }

    void toRomanRefusesWhatIsBeyond32Bits() { QVERIFY(!ToRoman(qint64(1) << 32)); }
};

QZ_TEST(NumberBasesTest)
#include "NumberBasesTest.moc"
