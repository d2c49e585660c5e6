#include "editor/services/ColorDialog.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/services/ColorText.h"
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

Q_DECLARE_METATYPE(Channels)

namespace {
// The palette as red, green and blue.
const Channels kPalette[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                               {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                               {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                               {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};

Rgb rgb(const Channels& c) {
    return c.red + 256 * c.green + 65536 * c.blue;
}

Channels seen(ColorGradient* strip, int y) {
    const QImage image = strip->grab().toImage();
    const QColor pixel = image.pixelColor(ColorPicture::kBorder, ColorPicture::kBorder + y);
    return {pixel.red(), pixel.green(), pixel.blue()};
}

QString text(const Channels& c) {
    return QString("(%1, %2, %3)").arg(c.red).arg(c.green).arg(c.blue);
}

// What the window shows of its colour: value labels, colour text, preview and three rows of
// the strips (top, middle, last visible).
QStringList shown(ColorDialog& picker) {
    return {picker.Label1->Caption(),
            picker.Label2->Caption(),
            picker.Label3->Caption(),
            picker.Label11->Caption(),
            ColorToHex(picker.Picture3->BackColor()),
            text(seen(picker.Picture1, 0)),
            text(seen(picker.Picture2, 63)),
            text(seen(picker.Picture4, 124))};
}

QStringList showing(const Channels& c) {
    return {QString::number(c.red),     QString::number(c.green),   QString::number(c.blue),
            ColorToHex(rgb(c)),         ColorToHex(rgb(c)),         text({0, c.green, c.blue}),
            text({c.red, 129, c.blue}), text({c.red, c.green, 253})};
}

CommandButton* button(ColorDialog& picker, const QString& caption) {
    for (auto* candidate : picker.findChildren<CommandButton*>())
        if (candidate->text() == caption) return candidate;
    qFatal("no button %s", qPrintable(caption));
}

ColorDialog& shownPicker() {
    ColorDialog& picker = windows::get<ColorDialog>();
    picker.Show();
    return picker;
}

void pressArrows(ColorDialog& picker, int downs, int ups = 0) {
    for (int i = 0; i < downs; ++i)
        picker.Command12->click();
    for (int i = 0; i < ups; ++i)
        picker.Command13->click();
}

// Runs PickColor with the steps done while the picker is up; they must end with an answer.
Rgb pickWith(Rgb initial, const std::function<void(ColorDialog&)>& steps) {
    QTimer::singleShot(0, [steps] {
        ColorDialog& picker = windows::get<ColorDialog>();
        const bool modal = picker.isVisible() && picker.windowModality() == Qt::ApplicationModal;
        steps(picker);
        const bool left = windows::isLoaded<ColorDialog>() && picker.isVisible();
        if (left) picker.Hide(); // a failed step must not leave the test waiting
        QVERIFY(modal);
        QVERIFY(!left);
    });
    return PickColor(initial);
}
} // namespace

char* toString(const Channels& c) {
    return QTest::toString(text(c));
}

class ColorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startsAsDesigned() {
        EditorSandbox sandbox;
        ColorDialog& picker = shownPicker();
        QCOMPARE(picker.Caption(), "Výběr barvy");
        QCOMPARE(picker.channels(), Channels());
        QCOMPARE(shown(picker), showing({}));
        QCOMPARE(picker.Picture13->BackColor(), Rgb(0xFFFFFF));
        QCOMPARE(picker.ListView1->ListCount(), 0);
        QCOMPARE(picker.Label4->Tag, "0");
        QCOMPARE(QStringList({picker.Label4->Caption(), picker.Label8->Caption()}),
                 QStringList({"0", "1"}));
        QCOMPARE(picker.Label4->BackColor(), rgb(kPalette[0]));
        QCOMPARE(picker.Label4->ForeColor(), rgb(kPalette[15]));
        QCOMPARE(picker.Label8->BackColor(), rgb(kPalette[1]));
        QCOMPARE(picker.Label8->ForeColor(), rgb(kPalette[14]));
    }

    void barsSetTheColour_data() {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<Channels>("after");
        QTest::newRow("red small steps") << 0 << int(Qt::Key_Down) << 3 << Channels{3, 0, 0};
        QTest::newRow("green large steps") << 1 << int(Qt::Key_PageDown) << 2 << Channels{0, 20, 0};
        QTest::newRow("blue to the end") << 2 << int(Qt::Key_End) << 1 << Channels{0, 0, 255};
        QTest::newRow("red stops at 255")
            << 0 << int(Qt::Key_PageDown) << 30 << Channels{255, 0, 0};
        QTest::newRow("up at the top stays 0") << 1 << int(Qt::Key_Up) << 2 << Channels{};
    }
    void barsSetTheColour() {
        QFETCH(int, bar);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(Channels, after);
        EditorSandbox sandbox;
        ColorDialog& picker = shownPicker();
        ScrollBar* bars[] = {picker.VScroll10, picker.VScroll11, picker.VScroll12};
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(bars[bar], Qt::Key(key));
        QCOMPARE(picker.channels(), after);
        QCOMPARE(shown(picker), showing(after));
    }

    void stripsHoldTheOtherChannels() {
        EditorSandbox sandbox;
        ColorDialog& picker = shownPicker();
        picker.setChannels({40, 80, 120});
        QCOMPARE(shown(picker), showing({40, 80, 120}));
        QCOMPARE(seen(picker.Picture1, 124), (Channels{253, 80, 120}));
        QCOMPARE(seen(picker.Picture2, 0), (Channels{40, 0, 120}));
        QCOMPARE(seen(picker.Picture4, 63), (Channels{40, 80, 129}));
    }

    void tools_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<Channels>("before");
        QTest::addColumn<Channels>("after");
        QTest::newRow("up") << "&Up" << Channels{100, 50, 20} << Channels{255, 205, 175};
        QTest::newRow("up from grey")
            << "&Up" << Channels{128, 128, 128} << Channels{255, 255, 255};
        QTest::newRow("up from black") << "&Up" << Channels{0, 0, 0} << Channels{255, 255, 255};
        QTest::newRow("up, shared largest")
            << "&Up" << Channels{200, 200, 10} << Channels{255, 255, 65};
        QTest::newRow("down") << "&Dn" << Channels{100, 50, 20} << Channels{80, 30, 0};
        QTest::newRow("down, shared smallest")
            << "&Dn" << Channels{50, 50, 200} << Channels{0, 0, 150};
        QTest::newRow("mid from black") << "&Mid" << Channels{0, 0, 0} << Channels{128, 128, 128};
        QTest::newRow("mid clamps") << "&Mid" << Channels{255, 255, 0} << Channels{213, 213, 0};
        QTest::newRow("grey rounds down")
            << "&Do šedi" << Channels{10, 20, 31} << Channels{20, 20, 20};
        QTest::newRow("darker") << "G -" << Channels{100, 200, 255} << Channels{90, 180, 230};
        QTest::newRow("darker, halves to even")
            << "G -" << Channels{5, 15, 0} << Channels{4, 14, 0};
        QTest::newRow("brighter") << "G +" << Channels{100, 200, 255} << Channels{110, 220, 255};
        QTest::newRow("brighter at the top")
            << "G +" << Channels{231, 232, 0} << Channels{254, 255, 0};
        QTest::newRow("brighter, halves to even")
            << "G +" << Channels{55, 95, 115} << Channels{60, 104, 126};
        QTest::newRow("channel shift")
            << "&Chanel shift" << Channels{10, 20, 30} << Channels{20, 30, 10};
        QTest::newRow("invert") << "&Invetrovat" << Channels{0, 128, 255} << Channels{255, 127, 0};
    }
    void tools() {
        QFETCH(QString, tool);
        QFETCH(Channels, before);
        QFETCH(Channels, after);
        EditorSandbox sandbox;
        ColorDialog& picker = shownPicker();
        picker.setChannels(before);
        button(picker, tool)->click();
        QCOMPARE(picker.channels(), after);
        QCOMPARE(shown(picker), showing(after));
    }

    void randomColourComesFromTheClock() {
        EditorSandbox sandbox;
        ColorDialog& picker = shownPicker();
        CommandButton* random = button(picker, "&Nádodná");
        random->click();
        const Channels first = picker.channels();
        QCOMPARE(shown(picker), showing(first));
        picker.setChannels({});
        Random::clocked().next();
        random->click();
        QCOMPARE(picker.channels(), first);
        wallclock::pin(wallclock::now().addMSecs(1));
        random->click();
        QVERIFY(picker.channels() != first);
    }

    void paletteArrows_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("n");
        QTest::newRow("up at the start") << 0 << 1 << 0;
        QTest::newRow("down once") << 1 << 0 << 1;
        QTest::newRow("down to the end") << 14 << 0 << 14;
        QTest::newRow("down past the end") << 20 << 0 << 14;
        QTest::newRow("back up") << 14 << 3 << 11;
    }
    void paletteArrows() {
        QFETCH(int, downs);
        QFETCH(int, ups);
        QFETCH(int, n);
        EditorSandbox sandbox;
        ColorDialog& picker = shownPicker();
        pressArrows(picker, downs, ups);
        QCOMPARE(picker.Label4->Tag, QString::number(n));
        QCOMPARE(picker.Label4->Caption(), QString::number(n));
        QCOMPARE(picker.Label4->BackColor(), rgb(kPalette[n]));
        QCOMPARE(picker.Label4->ForeColor(), rgb(kPalette[15 - n]));
        QCOMPARE(picker.Label8->Caption(), QString::number(n + 1));
        QCOMPARE(picker.Label8->BackColor(), rgb(kPalette[n + 1]));
        QCOMPARE(picker.Label8->ForeColor(), rgb(kPalette[14 - n]));
        QCOMPARE(picker.channels(), Channels());
    }

    void swatchClickTakesItsColour_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<bool>("lower"); // the swatch of n + 1
        QTest::addColumn<Channels>("after");
        QTest::newRow("navy") << 0 << true << kPalette[1];
        QTest::newRow("olive") << 6 << false << kPalette[6];
        QTest::newRow("fuchsia") << 13 << false << kPalette[13];
        QTest::newRow("white") << 14 << true << kPalette[15];
    }
    void swatchClickTakesItsColour() {
        QFETCH(int, downs);
        QFETCH(bool, lower);
        QFETCH(Channels, after);
        EditorSandbox sandbox;
        ColorDialog& picker = shownPicker();
        picker.setChannels({1, 2, 3});
        pressArrows(picker, downs);
        QTest::mouseClick(lower ? picker.Label8 : picker.Label4, Qt::LeftButton);
        QCOMPARE(picker.channels(), after);
        QCOMPARE(shown(picker), showing(after));
    }

    void confirmedColoursCanBeChosenAgain() {
        EditorSandbox sandbox;
        const Channels chosen[] = {{10, 20, 30}, {10, 20, 30}, {200, 100, 0}};
        for (const Channels& colour : chosen)
            QCOMPARE(pickWith(0,
                              [colour](ColorDialog& picker) {
                                  picker.setChannels(colour);
                                  picker.Command1->click();
                              }),
                     rgb(colour));
        const Rgb picked = pickWith(0, [](ColorDialog& picker) {
            ColorList* list = picker.ListView1;
            QCOMPARE(list->ListCount(), 3);
            QCOMPARE(QStringList({list->Item(2, 0), list->Item(2, 1), list->Item(2, 2)}),
                     QStringList({"200", "100", "0"}));
            QTest::mouseClick(list, Qt::LeftButton, {}, list->itemRect(1).center());
            QCOMPARE(picker.channels(), (Channels{10, 20, 30}));
            QCOMPARE(shown(picker), showing({10, 20, 30}));
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->SelectedItem(), 2);
            picker.Command1->click();
        });
        QCOMPARE(picked, rgb({200, 100, 0}));
        QCOMPARE(windows::get<ColorDialog>().ListView1->ListCount(), 4);
    }

    void answers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("chosen"); // else the opening colour comes back
        QTest::addColumn<bool>("kept");   // the window stays loaded with its list
        QTest::newRow("ok") << "ok" << true << true;
        QTest::newRow("enter") << "enter" << true << true;
        QTest::newRow("storno") << "storno" << false << true;
        QTest::newRow("escape") << "escape" << false << true;
        QTest::newRow("close box") << "close box" << false << false;
    }
    void answers() {
        QFETCH(QString, answer);
        QFETCH(bool, chosen);
        QFETCH(bool, kept);
        EditorSandbox sandbox;
        PickedColor = 0x123;
        const Rgb opening = 0x102030;
        const Rgb picked = pickWith(opening, [answer](ColorDialog& picker) {
            QCOMPARE(picker.channels(), (Channels{0x30, 0x20, 0x10}));
            QCOMPARE(shown(picker), showing({0x30, 0x20, 0x10}));
            button(picker, "&Invetrovat")->click();
            if (answer == "ok") picker.Command1->click();
            QCOMPARE(picker.focusWidget(), picker.Command1);
            if (answer == "enter") QTest::keyClick(picker.Command1, Qt::Key_Return);
            if (answer == "storno") picker.Command2->click();
            if (answer == "escape") QTest::keyClick(&picker, Qt::Key_Escape);
            if (answer == "close box") picker.close();
        });
        QCOMPARE(picked, chosen ? Rgb(0xEFDFCF) : opening);
        QCOMPARE(PickedColor, picked);
        QCOMPARE(windows::isLoaded<ColorDialog>(), kept);
        if (kept) QCOMPARE(windows::get<ColorDialog>().ListView1->ListCount(), chosen ? 1 : 0);
    }

    void nextUseStartsWhereTheLastLeftOff() {
        EditorSandbox sandbox;
        pickWith(0xFF, [](ColorDialog& picker) {
            picker.setChannels({1, 2, 3});
            picker.Command1->click();
        });
        pickWith(0xFF, [](ColorDialog& picker) {
            pressArrows(picker, 3);
            picker.Command2->click();
        });
        pickWith(0xFF00, [](ColorDialog& picker) {
            QCOMPARE(picker.Label4->Tag, "3");
            QCOMPARE(picker.ListView1->ListCount(), 1);
            QCOMPARE(picker.Picture13->BackColor(), Rgb(0xFF00));
            QCOMPARE(shown(picker), showing({0, 255, 0}));
            picker.close();
        });
        pickWith(0xFF00, [](ColorDialog& picker) {
            QCOMPARE(picker.Label4->Tag, "0");
            QCOMPARE(picker.ListView1->ListCount(), 0);
            picker.Command2->click();
        });
    }

    void reopeningWithTheShownColourChangesNoChannel() {
        EditorSandbox sandbox;
        const Rgb colour =
            pickWith(0x336699, [](ColorDialog& picker) { picker.Command1->click(); });
        ColorDialog& picker = windows::get<ColorDialog>();
        QSignalSpy red(picker.VScroll10, &ScrollBar::Change);
        QSignalSpy green(picker.VScroll11, &ScrollBar::Change);
        QSignalSpy blue(picker.VScroll12, &ScrollBar::Change);
        pickWith(colour, [](ColorDialog& picker) {
            QCOMPARE(shown(picker), showing({0x99, 0x66, 0x33}));
            picker.Command2->click();
        });
        QCOMPARE(red.count() + green.count() + blue.count(), 0);
    }

    void openingTakesTheAbsoluteValue_data() {
        QTest::addColumn<Rgb>("opening");
        QTest::addColumn<Channels>("channels");
        QTest::newRow("colour") << Rgb(0x123456) << Channels{0x56, 0x34, 0x12};
        QTest::newRow("small negative") << Rgb(-258) << Channels{2, 1, 0};
        QTest::newRow("above white, blue held at 255") << Rgb(0x1000000) << Channels{0, 0, 255};
        QTest::newRow("system colour") << Rgb(0x8000000F) << Channels{0xF1, 0xFF, 255};
    }
    void openingTakesTheAbsoluteValue() {
        QFETCH(Rgb, opening);
        QFETCH(Channels, channels);
        EditorSandbox sandbox;
        const Rgb picked = pickWith(opening, [channels](ColorDialog& picker) {
            QCOMPARE(picker.channels(), channels);
            QCOMPARE(shown(picker), showing(channels));
            picker.Command2->click();
        });
        QCOMPARE(picked, opening);
    }
};

QZ_TEST(ColorDialogTest)
#include "ColorDialogTest.moc"
