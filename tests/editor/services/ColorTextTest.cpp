#include "editor/services/ColorText.h"
#include "TestMain.h"
#include <QTest>

class ColorTextTest : public QObject {
    Q_OBJECT
private slots:
    void colorToHex_data() {
        QTest::addColumn<Rgb>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("black") << Rgb(0) << "#000000";
        QTest::newRow("red") << Rgb(255) << "#FF0000";
        QTest::newRow("green") << Rgb(0xFF00) << "#00FF00";
        QTest::newRow("blue") << Rgb(0xFF0000) << "#0000FF";
        QTest::newRow("bytes reversed") << Rgb(0x0A0B0C) << "#0C0B0A";
        QTest::newRow("one digit gets a zero") << Rgb(0x10FF) << "#FF1000";
        QTest::newRow("white") << Rgb(0xFFFFFF) << "#FFFFFF";
        QTest::newRow("above the colours") << Rgb(0x1000000) << "#0000100";
        QTest::newRow("negative red part") << Rgb(0xFFFFFFFF) << "#FFFFFFFF0000";
        QTest::newRow("negative green part") << Rgb(0xFFFFFF00) << "#00FFFFFFFF00";
    }
    void colorToHex() {
        QFETCH(Rgb, colour);
        QFETCH(QString, text);
        QCOMPARE(ColorToHex(colour), text);
    }

    void hexToColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rgb>("colour");
        QTest::newRow("orange") << "#FF8000" << Rgb(33023);
        QTest::newRow("lower case") << "#ff8000" << Rgb(33023);
        QTest::newRow("empty is black") << "" << Rgb(0);
        QTest::newRow("hash alone") << "#" << Rgb(0);
        QTest::newRow("red only") << "#12" << Rgb(18);
        QTest::newRow("half a part") << "#F" << Rgb(15);
        QTest::newRow("first character unread") << "FF0000" << Rgb(240);
        QTest::newRow("not a digit") << "#GG0000" << Rgb(0);
        QTest::newRow("stops at a non-digit") << "#1G2H3I" << Rgb(0x030201);
        QTest::newRow("after the seventh ignored") << "#0A0B0CFF" << Rgb(0x0C0B0A);
        QTest::newRow("no sign or blank") << "#-1 2+3" << Rgb(0);
        QTest::newRow("only ASCII digits") << "#ＦＦ١٢AA" << Rgb(0xAA0000);
    }
    void hexToColor() {
        QFETCH(QString, text);
        QFETCH(Rgb, colour);
        QCOMPARE(HexToColor(text), colour);
    }

    // A prime stride runs every byte through all its values.
    void coloursComeBack() {
        for (Rgb colour = 0; colour <= 0xFFFFFF; colour += 97) {
            for (Rgb sample : {colour, 0xFFFFFF - colour}) {
                const QString text = ColorToHex(sample);
                if (text.size() != 7 || HexToColor(text) != sample)
                    QFAIL(qPrintable(QString::number(sample, 16) + " gave " + text));
            }
        }
    }
};

QZ_TEST(ColorTextTest)
#include "ColorTextTest.moc"
