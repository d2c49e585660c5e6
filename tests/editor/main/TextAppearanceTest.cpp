#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/core/TextFormat.h"
#include "editor/main/MainForm.h"
#include "editor/main/TextLook.h"
#include "editor/services/Visual.h"
#include <QTest>

namespace {

void select(RichTextBox& box, int start, int length) {
    box.setSelStart(start);
    box.setSelLength(length);
}

int tickedSize(const MainForm& main) {
    int ticked = 0;
    for (auto [item, size] : main.sizeItems())
        if (item->isChecked()) ticked = ticked ? -1 : size;
    return ticked;
}
} // namespace

class TextAppearanceTest : public QObject {
    Q_OBJECT
private slots:
    void sizesOutsideTheListBecomeEight_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("applied");
        QTest::newRow("9") << 9 << 8;
        QTest::newRow("0") << 0 << 8;
        QTest::newRow("17") << 17 << 17;
        QTest::newRow("24") << 24 << 24;
    }
    void sizesOutsideTheListBecomeEight() {
        QFETCH(int, size);
        QFETCH(int, applied);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("jedna dvě tři");
        select(*main.Text1, 6, 3);
        SetFontSize(size);
        QCOMPARE(main.Text1->SelFontSize().value_or(0), double(applied));
        QCOMPARE(tickedSize(main), applied);
        QCOMPARE(windows::get<Visual>().Combo1->Text(), QString::number(applied));
        QCOMPARE(windows::get<Visual>().Label1->FontSize(), double(applied));
        select(*main.Text1, 0, 3);
        QCOMPARE(main.Text1->SelFontSize().value_or(0), 10.0); // the rest keeps its stored size
    }

    void applyingTheFormatKeepsTheSelection() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("abc def");
        select(*main.Text1, 2, 3);
        ApplyTextFormat(0x00FF00, true, false, "Terminal");
        QCOMPARE(main.Text1->SelStart(), 2);
        QCOMPARE(main.Text1->SelLength(), 3);
        select(*main.Text1, 0, 7);
        QCOMPARE(main.Text1->SelColor().value_or(0), Rgb(0x00FF00));
        QCOMPARE(main.Text1->SelFontName().value_or(QString()), "Terminal");
        QCOMPARE(CurrentFormat.FormatFontName, "Terminal");
    }

    void boldAndItalicFollowTheEditBox_data() {
        QTest::addColumn<bool>("bold");
        QTest::newRow("inside bold text") << true;
        QTest::newRow("inside plain text") << false;
    }
    void boldAndItalicFollowTheEditBox() {
        QFETCH(bool, bold);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("slovo slovo");
        ApplyTextFormat(0, bold, false, "Courier New CE");
        main.mnuEditBold->setChecked(!bold); // the mark disagrees: the edit box decides
        main.Text1->setSelStart(2);
        main.mnuEditBold->trigger();
        select(*main.Text1, 0, 11);
        QCOMPARE(main.Text1->SelBold(), std::optional<bool>(!bold));
        QCOMPARE(main.mnuEditBold->isChecked(), !bold);
        QCOMPARE(windows::get<Visual>().Check2->Value(), bold ? 0 : 1);
        main.mnuitalic->trigger();
        QCOMPARE(main.Text1->SelItalic(), std::optional<bool>(true));
        QCOMPARE(windows::get<Visual>().Check3->Value(), 1);
    }

    void invertingTwiceRestoresTheColours() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("text");
        main.Text1->setBackColor(0x000000);
        ApplyTextFormat(0xFFFFFF, false, false, "Courier New CE");
        main.menuItem("mnuinvert")->trigger();
        QCOMPARE(main.Text1->BackColor(), Rgb(0xFFFFFF));
        select(*main.Text1, 0, 4);
        QCOMPARE(main.Text1->SelColor().value_or(1), Rgb(0x000000));
        main.menuItem("mnuinvert")->trigger();
        QCOMPARE(main.Text1->BackColor(), Rgb(0x000000));
    }

    void basicFormat() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("text");
        ApplyTextFormat(0x0000FF, true, true, "Terminal");
        main.mnuEditBold->setChecked(true);
        main.menuItem("mnubasic")->trigger();
        QVERIFY(!main.mnuEditBold->isChecked() && !main.mnuitalic->isChecked());
        select(*main.Text1, 0, 4);
        QCOMPARE(main.Text1->SelFontName().value_or(QString()), "MS Sans Serif");
        QCOMPARE(main.Text1->SelColor().value_or(1), Rgb(0));
        QCOMPARE(main.Text1->SelBold(), std::optional<bool>(false));
        QCOMPARE(main.Text1->BackColor(), Rgb(0xFFFFFF));
        QCOMPARE(tickedSize(main), 8);
    }

    void dosLookMakesANormalWindow() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("C:\\>");
        main.setWindowState(2);
        main.menuItem("mnu_Text_Dos")->trigger();
        QCOMPARE(main.WindowState(), 0);
        QCOMPARE(main.Width(), 9210);
        QCOMPARE(main.Height(), 6675);
        QCOMPARE(main.Text1->BackColor(), Rgb(0));
        select(*main.Text1, 0, 4);
        QCOMPARE(main.Text1->SelColor().value_or(0), Rgb(194 | 194 << 8 | 194 << 16));
        QCOMPARE(windows::get<Visual>().Label1->BackColor(), Rgb(0));
    }

    void settingsSaveTakesTheCaretFormat() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("tučný");
        ApplyTextFormat(0x123456, true, false, "Terminal");
        main.Text1->setSelStart(2);
        SaveSettings();
        const SettingsRecord saved = sandbox.savedSettings();
        QVERIFY(saved.TextBold);
        QCOMPARE(saved.TextColor, 0x123456);
        QCOMPARE(saved.TextFontName, "Terminal");
    }
};

QZ_TEST(TextAppearanceTest)
#include "TextAppearanceTest.moc"
