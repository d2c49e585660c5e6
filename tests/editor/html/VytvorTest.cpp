#include "editor/html/Vytvor.h"
#include "DialogRun.h"
#include "TestMain.h"
#include "editor/core/TextFormat.h"
#include "editor/html/HtmlHeader.h"
#include <QTest>
#include <functional>

namespace {
using Setup = std::function<void(Vytvor&, EditorSandbox&)>;

// The document written around the marked old text, from the line after the head's META lines.
void runDialog(EditorSandbox& sandbox, const QString& before, const Setup& setup) {
    Vytvor& dialog = shownWith<Vytvor>(sandbox, before);
    if (setup) setup(dialog, sandbox);
    dialog.Command1->click();
    QVERIFY(dialog.isHidden());
}

const QString kTitleToBody = "  <TITLE>Stránka </TITLE>\r\n </HEAD>\r\n";
const QString kEnd = "\r\n\r\n </BODY>\r\n</HTML>";
} // namespace

Q_DECLARE_METATYPE(Setup)

class VytvorTest : public QObject {
    Q_OBJECT
private slots:
    void documentIsBuiltAroundTheOldText_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing ticked")
            << Setup() << "Ah|oj" << kTitleToBody + " <BODY>\r\n[Ahoj]" + kEnd;
        QTest::newRow("empty document") << Setup() << "|" << kTitleToBody + " <BODY>\r\n|" + kEnd;
        QTest::newRow("base address and base font from the bar")
            << Setup([](Vytvor& d, EditorSandbox&) {
                   d.Check3->setValue(1);
                   d.Text3->setText("http://a/");
                   d.Check8->setValue(1);
                   d.HScroll1->setValue(5);
               })
            << "[x]"
            << "  <TITLE>Stránka </TITLE>\r\n  <BASE URL=\"http://a/\">\r\n  <BASEFONT "
               "SIZE=\"5\">\r\n </HEAD>\r\n <BODY>\r\n[x]" +
                   kEnd;
        QTest::newRow("unticked boxes leave their inputs out")
            << Setup([](Vytvor& d, EditorSandbox&) {
                   d.Text3->setText("http://a/");
                   d.HScroll1->setValue(5);
                   d.HsMarginH->setValue(9);
               })
            << "[x]" << kTitleToBody + " <BODY>\r\n[x]" + kEnd;
        QTest::newRow("title the code page lacks")
            << Setup([](Vytvor& d, EditorSandbox&) { d.Text2->setText("Dům ж"); }) << "[x]"
            << "  <TITLE>Dům ?</TITLE>\r\n </HEAD>\r\n <BODY>\r\n[x]" + kEnd;
        QTest::newRow("margins from their labels") << Setup([](Vytvor& d, EditorSandbox&) {
            d.ChkMargin->setValue(1);
            d.HsMarginH->setValue(20);
            d.VsMarginV->setValue(35);
        }) << "[x]" << kTitleToBody + " <BODY TOPMARGIN=\"35\" LEFTMARGIN=\"20\">\r\n[x]" + kEnd;
        QTest::newRow("colour rows never chosen")
            << Setup([](Vytvor& d, EditorSandbox&) {
                   for (CheckBox* row : {d.Check1, d.Check2, d.Check7, d.Check5, d.Check6})
                       row->setValue(1);
               })
            << "[x]"
            << kTitleToBody +
                   " <BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000000\" "
                   "VLINK=\"#000000\" ALINK=\"#000000\">\r\n[x]" +
                   kEnd;
        QTest::newRow("relative picture, fixed")
            << Setup([](Vytvor& d, EditorSandbox& s) {
                   choosePicture(d, s, true);
                   d.ChkBGProp->setValue(1);
               })
            << "[x]"
            << kTitleToBody + " <BODY BACKGROUND=\"img/bg.png\" BGPROPERTIES=\"FIXED\">\r\n[x]" +
                   kEnd;
        QTest::newRow("picture by its file address")
            << Setup([](Vytvor& d, EditorSandbox& s) { choosePicture(d, s, false); }) << "[x]"
            << kTitleToBody + " <BODY BACKGROUND=\"file:///w/img/bg.png\">\r\n[x]" + kEnd;
        QTest::newRow("picture ticked, none chosen")
            << Setup([](Vytvor& d, EditorSandbox&) { d.IsPicture->setValue(1); }) << "[x]"
            << kTitleToBody + " <BODY BACKGROUND=\"\">\r\n[x]" + kEnd;
    }
    void documentIsBuiltAroundTheOldText() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        QFETCH(QString, after);
        EditorSandbox sandbox;
        runDialog(sandbox, before, setup);
        QCOMPARE(marked(editBox()), HtmlHeader() + after);
    }

    void backgroundAndTextRowsRecolourTheEditBox_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<Rgb>("back");
        QTest::addColumn<Rgb>("colour");
        QTest::newRow("ticked") << true << Rgb(0xFFFFFF) << Rgb(0);
        QTest::newRow("unticked") << false << Rgb(0x404040) << Rgb(0x0000FF);
    }
    void backgroundAndTextRowsRecolourTheEditBox() {
        QFETCH(bool, ticked);
        EditorSandbox sandbox;
        runDialog(sandbox, "[x]", [ticked](Vytvor& dialog, EditorSandbox&) {
            editBox().setBackColor(0x404040);
            ApplyTextFormat(0x0000FF, true, false, "Serif");
            dialog.Check1->setValue(ticked ? 1 : 0);
            dialog.Check2->setValue(ticked ? 1 : 0);
        });
        QTEST(editBox().BackColor(), "back");
        editBox().setSelStart(0);
        editBox().setSelLength(editBox().TextLength());
        QTEST(editBox().SelColor().value_or(1), "colour");
        QTEST(CurrentFormat.FormatColor, "colour");
        QVERIFY(CurrentFormat.FormatBold && !CurrentFormat.FormatItalic);
        QCOMPARE(CurrentFormat.FormatFontName, "Serif");
    }

    void linkColourExample() {
        EditorSandbox sandbox;
        runDialog(sandbox, "[Ahoj]", [](Vytvor& dialog, EditorSandbox&) {
            dialog.Check7->setValue(1);
            answerColorPicker(0x0000FF);
            dialog.Command6->click();
            QCOMPARE(fromQColor(dialog.Label5->palette().color(QPalette::WindowText)),
                     Rgb(0x0000FF));
        });
        QCOMPARE(marked(editBox()),
                 HtmlHeader() + kTitleToBody + " <BODY LINK=\"#FF0000\">\r\n[Ahoj]" + kEnd);
    }

    void chosenColoursGoToTheEditBox() {
        EditorSandbox sandbox;
        runDialog(sandbox, "[x]", [](Vytvor& dialog, EditorSandbox&) {
            dialog.Check1->setValue(1);
            answerColorPicker(0x336699);
            dialog.Command4->click();
            dialog.Check2->setValue(1);
            answerColorPicker(0x00FF00);
            dialog.Command7->click();
        });
        QVERIFY(marked(editBox()).contains(" <BODY BGCOLOR=\"#996633\" TEXT=\"#00FF00\">"));
        QCOMPARE(editBox().BackColor(), Rgb(0x336699));
        editBox().setSelStart(0);
        editBox().setSelLength(editBox().TextLength());
        QCOMPARE(editBox().SelColor().value_or(1), Rgb(0x00FF00));
        QCOMPARE(CurrentFormat.FormatColor, Rgb(0x00FF00));
    }

    void optionBoxesSwitchTheirInputs() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        Vytvor& dialog = windows::get<Vytvor>();
        const QList<QWidget*> picture = dialog.Files->controls() << dialog.ChkBGProp;
        for (QWidget* input : picture)
            QVERIFY(!input->isEnabled());
        dialog.IsPicture->setValue(1);
        for (QWidget* input : picture)
            QVERIFY(input->isEnabled());
        QVERIFY(!dialog.Command7->isEnabled());
        dialog.Check2->setValue(1);
        QVERIFY(dialog.Command7->isEnabled());
    }

    void tabsSwitchThePages() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        Vytvor& dialog = windows::get<Vytvor>();
        dialog.Show(&windows::get<MainForm>());
        QVERIFY(dialog.Hlavni->isVisible() && !dialog.Barvy->isVisible());
        dialog.TabStrip1->setCurrentIndex(1);
        QVERIFY(!dialog.Hlavni->isVisible() && dialog.Barvy->isVisible());
    }
};

QZ_TEST(VytvorTest)
#include "VytvorTest.moc"
