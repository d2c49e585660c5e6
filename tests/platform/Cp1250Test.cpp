#include "platform/Cp1250.h"
#include "TestMain.h"
#include <QFile>
#include <QTest>
#include <set>
#include <vector>

namespace {
// The code page as an independent codec gives it: byte and Unicode character, read from the
// fixture.
std::vector<std::pair<int, int>> referenceTable() {
    QFile file(QFINDTESTDATA("data/cp1250.txt"));
    std::vector<std::pair<int, int>> rows;
    if (!file.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (line.startsWith('#') || fields.size() != 2) continue;
        rows.emplace_back(fields[0].toInt(nullptr, 16), fields[1].toInt(nullptr, 16));
    }
    return rows;
}

// The byte stands for the character, and the character is stored as the byte.
void verifyBothWays(int byte, int unicode) {
    QCOMPARE(cp1250::toUnicode(static_cast<unsigned char>(byte)).unicode(), unicode);
    unsigned char back = 0;
    QVERIFY(cp1250::fromUnicode(QChar(unicode), back));
    QCOMPARE(int(back), byte);
}
} // namespace

class Cp1250Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyByteRoundTrips() {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(static_cast<char>(b));
        const QString text = cp1250::decode(bytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(cp1250::encode(text), bytes);
        QCOMPARE(cp1250::fit(text), text);
    }

    void everyByteAsTheReferenceCodecHasIt_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        const auto table = referenceTable();
        QCOMPARE(table.size(), size_t(256));
        for (int byte = 0; byte < 256; ++byte) {
            QCOMPARE(table[size_t(byte)].first, byte);
            QTest::addRow("%02X", byte) << byte << table[size_t(byte)].second;
        }
    }
    void everyByteAsTheReferenceCodecHasIt() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        verifyBothWays(byte, unicode);
        QCOMPARE(cp1250::decode(QByteArray(1, char(byte))), QString(QChar(unicode)));
        QCOMPARE(cp1250::encode(QString(QChar(unicode))), QByteArray(1, char(byte)));
    }

    // Every other character of the basic plane is missing from the code page.
    void onlyTheReferenceCharactersHaveBytes() {
        std::set<int> known;
        for (const auto& [byte, unicode] : referenceTable())
            known.insert(unicode);
        QCOMPARE(known.size(), size_t(256));
        for (int unicode = 0; unicode < 0x10000; ++unicode) {
            unsigned char byte = 0;
            if (cp1250::fromUnicode(QChar(char16_t(unicode)), byte) != known.contains(unicode))
                QFAIL(qPrintable(QString("U+%1").arg(unicode, 4, 16, QChar('0'))));
        }
    }

    void knownBytes_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("S caron") << 0x8A << 0x0160;
        QTest::newRow("c caron") << 0xE8 << 0x010D;
        QTest::newRow("u ring") << 0xF9 << 0x016F;
        QTest::newRow("dot above") << 0xFF << 0x02D9;
        for (int undefined : {0x81, 0x83, 0x88, 0x90, 0x98})
            QTest::addRow("undefined %02X", undefined) << undefined << undefined;
    }
    void knownBytes() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        verifyBothWays(byte, unicode);
    }

    void missingCharactersBecomeQuestionMarks() {
        const QString text = QStringLiteral("a€Ωb日ň");
        QCOMPARE(cp1250::encode(text), QByteArray("a\x80?b?\xF2"));
        QCOMPARE(cp1250::fit(text), QStringLiteral("a€?b?ň"));
        QCOMPARE(cp1250::fit(QStringLiteral("x😀y")), QStringLiteral("x?y")); // one character
        unsigned char byte = 0;
        QVERIFY(!cp1250::fromUnicode(QChar(0x03A9), byte));
    }

    void casePairs_data() {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        const char16_t* pairs[][2] = {{u"Č", u"č"}, {u"Ř", u"ř"}, {u"Ž", u"ž"}, {u"Š", u"š"},
                                      {u"Ť", u"ť"}, {u"Ď", u"ď"}, {u"Ň", u"ň"}, {u"Ů", u"ů"},
                                      {u"Ě", u"ě"}, {u"Ľ", u"ľ"}, {u"Á", u"á"}, {u"A", u"a"}};
        for (const auto& pair : pairs)
            QTest::newRow(QString::fromUtf16(pair[0]).toUtf8())
                << QString::fromUtf16(pair[0]) << QString::fromUtf16(pair[1]);
        QTest::newRow("sentence") << QStringLiteral("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY")
                                  << QStringLiteral("příliš žluťoučký kůň úpěl ďábelské ódy");
    }
    void casePairs() {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(cp1250::toUpper(lower), upper);
        QCOMPARE(cp1250::toLower(upper), lower);
        QVERIFY(cp1250::isLower(lower[0]));
        QVERIFY(!cp1250::isLower(upper[0]));
    }

    void lettersWithoutCapital() {
        for (QChar ch : {QChar(0x00DF), QChar(0x00B5)}) { // ß, µ
            QCOMPARE(cp1250::toUpper(ch), ch);
            QVERIFY(cp1250::isLower(ch));
        }
        for (QChar ch : {QChar('1'), QChar(' '), QChar(0x20AC)}) {
            QVERIFY(!cp1250::isLower(ch));
            QCOMPARE(cp1250::toUpper(ch), ch);
        }
    }
};

QZ_TEST(Cp1250Test)
#include "Cp1250Test.moc"
