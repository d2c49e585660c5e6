#include "editor/core/Checksums.h"
#include "TestMain.h"
#include "platform/Cp1250.h"
#include <QTest>

namespace {
TextChecksums sumsOf(const QByteArray& codes) {
    return {MyCrc(codes), ContraCrc(codes), ShortCrc(codes), PairCrc(codes)};
}
} // namespace

class ChecksumsTest : public QObject {
    Q_OBJECT
private slots:
    void sums_data() {
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<QList<quint64>>("expected"); // MyCRC, ContraCRC, ShortCRC, CRC
        QTest::newRow("empty") << QByteArray() << QList<quint64>{0, 0, 0, 0};
        QTest::newRow("abc") << QByteArray("abc") << QList<quint64>{294, 3, 0, 96};
        QTest::newRow("abcd") << QByteArray("abcd") << QList<quint64>{394, 10, 0, 192};
        QTest::newRow("a line end") << QByteArray("\r\n") << QList<quint64>{23, 7, 0, 8};
        QTest::newRow("odd length: the last only in MyCRC")
            << QByteArray("\xFF\x0F\xFF") << QList<quint64>{525, 240, 0, 15};
        QTest::newRow("groups of four")
            << QByteArray("\xFF\xFF\x0F\x0F\x01") << QList<quint64>{541, 0, 240, 270};
    }
    void sums() {
        QFETCH(QByteArray, codes);
        QFETCH(QList<quint64>, expected);
        const TextChecksums sums = sumsOf(codes);
        QCOMPARE((QList<quint64>{sums.myCrc, sums.contraCrc, sums.shortCrc, sums.crc}), expected);
    }

    void messageShowsHexAndDecimal() {
        QCOMPARE(ChecksumMessage(sumsOf("abc")), "MyCRC součet je #126 (294)\r\n"
                                                 "ContraCRC součet je #3 (3)\r\n"
                                                 "&CRC součet je #60 (96)\r\n"
                                                 "ShortCRC součet je #0 (0)");
        QCOMPARE(ChecksumMessage({}).count("#0 (0)"), 4);
    }

    // 9,000,000 codes of 255 sum beyond a signed 32-bit number.
    void noTextOverflows() {
        const QByteArray codes(9'000'000, char(0xFF));
        const TextChecksums sums = sumsOf(codes);
        QCOMPARE(sums.myCrc, quint64(2'295'000'000));
        QVERIFY(ChecksumMessage(sums).startsWith("MyCRC součet je #88CAEBC0 (2295000000)"));
    }
};

QZ_TEST(ChecksumsTest)
#include "ChecksumsTest.moc"
