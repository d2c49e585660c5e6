#include "editor/html/ColorFade.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/html/GradientText.h"
#include <QTest>

namespace {
QString font(const char* colour) {
    return QString("<FONT COLOR=\"") + colour + "\">";
}
const QString kClose = "</FONT>";

void openFromMenu() {
    windows::get<MainForm>().menuItem("Mnu_HTML_ColorFade")->trigger();
}
} // namespace

class ColorFadeTest : public QObject {
    Q_OBJECT
private slots:
    void gradientRunsOverTheUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rgb>("from");
        QTest::addColumn<Rgb>("to");
        QTest::addColumn<bool>("perLine");
        QTest::addColumn<QString>("out");
        QTest::newRow("red to blue, per character")
            << "abc" << Rgb(0x0000FF) << Rgb(0xFF0000) << false
            << font("#FF0000") + "a" + kClose + font("#AA0055") + "b" + kClose + font("#5500AA") +
                   "c" + kClose + font("#0000FF") + kClose;
        QTest::newRow("halves round to even: 127.5 up, 2.5 down")
            << "ab" << Rgb(0x00FF00) << Rgb(0x000005) << false
            << font("#00FF00") + "a" + kClose + font("#028000") + "b" + kClose + font("#050000") +
                   kClose;
        QTest::newRow("equal colours, one run")
            << "abc" << Rgb(0x123456) << Rgb(0x123456) << false << font("#563412") + "abc" + kClose;
        QTest::newRow("close colours share runs")
            << "abcd" << Rgb(0) << Rgb(1) << false
            << font("#000000") + "abc" + kClose + font("#010000") + "d" + kClose;
        QTest::newRow("one character") << "a" << Rgb(0xFFFFFF) << Rgb(0) << false
                                       << font("#FFFFFF") + "a" + kClose + font("#000000") + kClose;
        QTest::newRow("per character a CR LF is two units")
            << "\r\n"
            << Rgb(0xFFFFFF) << Rgb(0) << false
            << font("#FFFFFF") + "\r" + kClose + font("#808080") + "\n" + kClose + font("#000000") +
                   kClose;
        QTest::newRow("per line, no line end added")
            << "a\r\nb" << Rgb(0xFFFFFF) << Rgb(0) << true
            << font("#FFFFFF") + "a" + kClose + font("#808080") + "\r\nb" + kClose +
                   font("#000000") + kClose;
        QTest::newRow("per line, a final line end kept whole")
            << "a\r\nb\r\n"
            << Rgb(0xFFFFFF) << Rgb(0x000000) << true
            << font("#FFFFFF") + "a" + kClose + font("#AAAAAA") + "\r\nb" + kClose +
                   font("#555555") + "\r\n" + kClose + font("#000000") + kClose;
        QTest::newRow("per line, lone LF is no line end")
            << "a\nb" << Rgb(0xFFFFFF) << Rgb(0) << true
            << font("#FFFFFF") + "a\nb" + kClose + font("#000000") + kClose;
        QTest::newRow("nothing") << "" << Rgb(0xFFFFFF) << Rgb(0) << true << "";
    }
    void gradientRunsOverTheUnits() {
        QFETCH(QString, text);
        QFETCH(Rgb, from);
        QFETCH(Rgb, to);
        QFETCH(bool, perLine);
        QTEST(ColorFadeText(text, from, to, perLine), "out");
    }

    void okColoursTheSelectionWithTheChosenColours() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "x[ab]y");
        openFromMenu();
        ColorFade& fade = windows::get<ColorFade>();
        QCOMPARE(fade.L1->Caption() + fade.L2->Caption(), "#FFFFFF#000000");
        answerColorPicker(0x0000FF);
        fade.Cmnd1->click();
        answerColorPicker(0xFF0000);
        fade.Cmnd2->click();
        QCOMPARE(fade.L1->Caption() + fade.L2->Caption(), "#FF0000#0000FF");
        const QImage strip = fade.CF->grab().toImage();
        QCOMPARE(strip.pixelColor(0, 0), QColor(255, 0, 0));
        fade.Command1->click();
        QVERIFY(fade.isHidden());
        QCOMPARE(marked(editBox()), "x" + font("#FF0000") + "a" + kClose + font("#800080") + "b" +
                                        kClose + font("#0000FF") + kClose + "|y");
    }

    void perLineBoxAndColoursLastWhileHidden() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "[a\r\nb]");
        openFromMenu();
        ColorFade& fade = windows::get<ColorFade>();
        fade.ChkLines->setValue(1);
        fade.Command2->click();
        QCOMPARE(editBox().Text(), "a\r\nb");
        openFromMenu();
        QCOMPARE(fade.ChkLines->Value(), 1);
        fade.Command1->click();
        QCOMPARE(editBox().Text(), font("#FFFFFF") + "a" + kClose + font("#808080") + "\r\nb" +
                                       kClose + font("#000000") + kClose);
    }

    void nothingSelectedWritesNothing() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "ab|c");
        openFromMenu();
        windows::get<ColorFade>().Command1->click();
        QCOMPARE(marked(editBox()), "ab|c");
        QVERIFY(windows::get<ColorFade>().isHidden());
    }
};

QZ_TEST(ColorFadeTest)
#include "ColorFadeTest.moc"
