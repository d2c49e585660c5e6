#include "editor/core/SettingsRecord.h"
#include "TestMain.h"
#include <QTest>
#include <functional>
#include <vector>

namespace {

// Every number distinct, TextItalic and ShowStatusBar False, the other booleans True, all strings
// empty.
SettingsRecord numbersOnly() {
    SettingsRecord r;
    r.MainWidth = 0x01020304;
    r.MainHeight = -2;
    r.MainTop = 1000;
    r.MainLeft = -1000;
    r.MainOnTop = true;
    r.TextColor = 0x00112233;
    r.TextBackColor = 0x00FFFFFF;
    r.TextFontSize = 200;
    r.TextBold = true;
    r.ShowStartScreen = true;
    r.SnapDistance = 240;
    r.MainWindowState = 2;
    r.ShowToolbar = true;
    r.ShowFileTabs = true;
    return r;
}

// A record of 147 bytes; the offsets in cutShort_data follow from its string lengths.
SettingsRecord fullRecord() {
    SettingsRecord r = numbersOnly();
    r.TextFontName = "Courier New CE";    // 18..33
    r.UserName = "Jan";                   // 47..51
    r.UserEmail = "jan@x.cz";             // 52..61
    r.RecentFiles[0] = "/home/jan/a.txt"; // 70..86, the other nine up to 104
    r.LastSaved = "01-02-2024 10:11:12";  // 109..129
    r.LastVersion = "1.0.1b CZ";          // 130..140
    return r;
}

using FieldCopy = std::function<void(SettingsRecord&, const SettingsRecord&)>;
#define FIELD(name) [](SettingsRecord& to, const SettingsRecord& from) { to.name = from.name; }
#define RECENT(i)                                                                                  \
    [](SettingsRecord& to, const SettingsRecord& from) { to.RecentFiles[i] = from.RecentFiles[i]; }

// The fields in file order, each recent-file entry on its own.
const std::vector<FieldCopy>& fieldsInOrder() {
    static const std::vector<FieldCopy> fields = {FIELD(MainWidth),
                                                  FIELD(MainHeight),
                                                  FIELD(MainTop),
                                                  FIELD(MainLeft),
                                                  FIELD(MainOnTop),
                                                  FIELD(TextFontName),
                                                  FIELD(TextColor),
                                                  FIELD(TextBackColor),
                                                  FIELD(TextFontSize),
                                                  FIELD(TextBold),
                                                  FIELD(TextItalic),
                                                  FIELD(UserName),
                                                  FIELD(UserEmail),
                                                  FIELD(ShowStartScreen),
                                                  FIELD(SnapDistance),
                                                  FIELD(LockPassword),
                                                  RECENT(0),
                                                  RECENT(1),
                                                  RECENT(2),
                                                  RECENT(3),
                                                  RECENT(4),
                                                  RECENT(5),
                                                  RECENT(6),
                                                  RECENT(7),
                                                  RECENT(8),
                                                  RECENT(9),
                                                  FIELD(MainWindowState),
                                                  FIELD(LastSaved),
                                                  FIELD(LastVersion),
                                                  FIELD(ShowToolbar),
                                                  FIELD(ShowStatusBar),
                                                  FIELD(ShowFileTabs)};
    return fields;
}

SettingsRecord firstFields(const SettingsRecord& full, int count) {
    SettingsRecord kept;
    for (int i = 0; i < count; ++i)
        fieldsInOrder()[i](kept, full);
    return kept;
}

} // namespace

class SettingsRecordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyStringsLayout_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        auto row = [](const char* field, int offset, const char* hex) {
            QTest::newRow(field) << offset << QByteArray::fromHex(hex);
        };
        row("MainWidth", 0, "04030201");
        row("MainHeight", 4, "feffffff");
        row("MainTop", 8, "e8030000");
        row("MainLeft", 12, "18fcffff");
        row("MainOnTop", 16, "ffff");
        row("TextFontName", 18, "0000");
        row("TextColor", 20, "33221100");
        row("TextBackColor", 24, "ffffff00");
        row("TextFontSize", 28, "c8");
        row("TextBold", 29, "ffff");
        row("TextItalic", 31, "0000");
        row("UserName", 33, "0000");
        row("UserEmail", 35, "0000");
        row("ShowStartScreen", 37, "ffff");
        row("SnapDistance", 39, "f0000000");
        row("LockPassword", 43, "0000");
        row("RecentFiles", 45, "0000000000000000000000000000000000000000");
        row("MainWindowState", 65, "02000000");
        row("LastSaved", 69, "0000");
        row("LastVersion", 71, "0000");
        row("ShowToolbar", 73, "ffff");
        row("ShowStatusBar", 75, "0000");
        row("ShowFileTabs", 77, "ffff");
    }
    void emptyStringsLayout() {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        const QByteArray file = encodeSettings(numbersOnly());
        QCOMPARE(file.size(), 79);
        QCOMPARE(file.mid(offset, bytes.size()).toHex(), bytes.toHex());
    }

    void stringBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray::fromHex("0000");
        QTest::newRow("three letters") << QString("abc") << QByteArray::fromHex("0300616263");
        QTest::newRow("Czech") << QString("Šárka") << QByteArray::fromHex("05008ae1726b61");
        QTest::newRow("outside the code page") << QString("ф") << QByteArray::fromHex("01003f");
    }
    void stringBytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        SettingsRecord record = numbersOnly();
        record.UserName = text;
        const QByteArray file = encodeSettings(record);
        QCOMPARE(file.size(), 77 + bytes.size());
        QCOMPARE(file.mid(33, bytes.size()).toHex(), bytes.toHex());
        QCOMPARE(file.mid(33 + bytes.size()), encodeSettings(numbersOnly()).mid(35));
    }

    // Bytes behind the record (left by a longer earlier save) are never read.
    void roundTrip() {
        SettingsRecord record = fullRecord();
        record.LockPassword = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
        for (int i = 1; i < 10; ++i)
            record.RecentFiles[i] =
                QString("/home/jan/Dokumenty/příliš žluťoučký kůň %1.txt").arg(i);
        const QByteArray file = encodeSettings(record);
        QCOMPARE(decodeSettings(file), record);
        QCOMPARE(decodeSettings(file + QByteArray(300, '\x7f')), record);
    }

    void cutShort_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fieldsKept");
        QTest::newRow("empty file") << 0 << 0;
        QTest::newRow("inside MainWidth") << 3 << 0;
        QTest::newRow("inside MainOnTop") << 17 << 4;
        QTest::newRow("before the font name") << 18 << 5;
        QTest::newRow("inside the font name's count") << 19 << 5;
        QTest::newRow("inside the font name's text") << 25 << 5;
        QTest::newRow("after the font name") << 34 << 6;
        QTest::newRow("inside TextItalic") << 46 << 10;
        QTest::newRow("inside the first recent file") << 80 << 16;
        QTest::newRow("after the first recent file") << 87 << 17;
        QTest::newRow("inside ShowFileTabs") << 146 << 31;
        QTest::newRow("whole") << 147 << 32;
    }
    void cutShort() {
        QFETCH(int, length);
        QFETCH(int, fieldsKept);
        const QByteArray file = encodeSettings(fullRecord());
        QCOMPARE(file.size(), 147);
        QCOMPARE(decodeSettings(file.left(length)), firstFields(fullRecord(), fieldsKept));
    }

    void anyNonZeroBooleanIsTrue() {
        QByteArray file = encodeSettings(SettingsRecord());
        file[17] = 0x01; // MainOnTop 0x0100
        file[29] = 0x01; // TextBold 0x0001
        const SettingsRecord read = decodeSettings(file);
        QVERIFY(read.MainOnTop);
        QVERIFY(read.TextBold);
        QVERIFY(!read.TextItalic);
        QVERIFY(!read.ShowFileTabs);
    }

    void overlongStringIsCut() {
        SettingsRecord record = numbersOnly();
        record.UserName = QString(70000, u'a');
        record.UserEmail = "jan@x.cz";
        const QByteArray file = encodeSettings(record);
        QCOMPARE(file.size(), 79 + 65535 + 8);
        const SettingsRecord read = decodeSettings(file);
        QCOMPARE(read.UserName, QString(65535, u'a'));
        QCOMPARE(read.UserEmail, record.UserEmail);
        QVERIFY(read.ShowFileTabs);
    }

    void hashedPasswordIsSaltedAndSelfDescribing() {
        QCOMPARE(hashPassword(""), QString());
        const QString first = hashPassword("tajné");
        QVERIFY(first.startsWith("$argon2id$"));
        QVERIFY(!first.contains("tajn"));
        QVERIFY(hashPassword("tajné") != first);
    }

    void passwordMatches_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hashed");
        QTest::addColumn<bool>("matches");
        const QString hashed = hashPassword("Žluť8");
        QTest::newRow("hashed, same") << hashed << "Žluť8" << true << true;
        QTest::newRow("hashed, other case") << hashed << "žluť8" << true << false;
        QTest::newRow("hashed, empty entry") << hashed << "" << true << false;
        QTest::newRow("damaged hash") << "$argon2id$v=19$xyz"
                                      << "xyz" << true << false;
        QTest::newRow("clear, same") << "heslo"
                                     << "heslo" << false << true;
        QTest::newRow("clear, other case") << "heslo"
                                           << "Heslo" << false << false;
        QTest::newRow("clear, shorter") << "heslo"
                                        << "hesl" << false << false;
        QTest::newRow("clear, longer") << "heslo"
                                       << "heslo1" << false << false;
        QTest::newRow("clear, outside the code page") << "?"
                                                      << "ф" << false << false;
        QTest::newRow("none, empty entry") << ""
                                           << "" << false << true;
        QTest::newRow("none, some entry") << ""
                                          << "x" << false << false;
    }
    void passwordMatches() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, hashed);
        QFETCH(bool, matches);
        QCOMPARE(isHashedPassword(stored), hashed);
        QCOMPARE(::passwordMatches(stored, typed), matches);
    }
};

QZ_TEST(SettingsRecordTest)
#include "SettingsRecordTest.moc"
