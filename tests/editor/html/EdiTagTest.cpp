#include "editor/html/EdiTag.h"
#include "HtmlEditor.h"
#include "ListedRows.h"
#include "TestMain.h"
#include <QTest>
#include <functional>

namespace {
using Edit = std::function<void(EdiTag&, EditorSandbox&)>;

// Opens the tag editor from the menu; the edit runs while it is open, then OK or Storno
// closes it. What the window showed on opening goes into shown: name, attribute rows, values.
QString runTagEditor(EditorSandbox& sandbox, const Edit& edit, bool ok = true,
                     QString* shown = nullptr) {
    QTimer::singleShot(0, [&sandbox, edit, ok, shown] {
        EdiTag& editor = windows::get<EdiTag>();
        if (shown)
            *shown = editor.Text1->Text() + " | " + listed(editor.Atributs) + " | " +
                     listed(editor.Values);
        if (edit) edit(editor, sandbox);
        (ok ? editor.Command3 : editor.Command4)->click();
    });
    windows::get<MainForm>().menuItem("Mnu_Edit_Tag")->trigger();
    return marked(editBox());
}

void selectRow(EdiTag& editor, int row) {
    editor.Atributs->setListIndex(row);
}
} // namespace

Q_DECLARE_METATYPE(Edit)

class EdiTagTest : public QObject {
    Q_OBJECT
private slots:
    void tagAroundTheCaretIsReadAndGoesBackUnchanged_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("last tag before the caret") << "<B>hel|lo"
                                                   << "B |  | "
                                                   << "<B>|hello";
        QTest::newRow("caret right before the tag") << "a|<P>b"
                                                    << "P |  | "
                                                    << "a<P>|b";
        QTest::newRow("caret inside the tag") << "<HR SI|ZE=2>"
                                              << "HR | SIZE | 2"
                                              << "<HR SIZE=2>|";
        QTest::newRow("closing tag") << "</P>|"
                                     << "/P |  | "
                                     << "</P>|";
        QTest::newRow("quoted, unquoted, blanks in a value")
            << "<IMG SRC=\"a.gif\" ALT=\"my picture\" WIDTH=10>|"
            << "IMG | SRC,ALT,WIDTH | a.gif,my picture,10"
            << "<IMG SRC=\"a.gif\" ALT=\"my picture\" WIDTH=10>|";
        QTest::newRow("valueless attributes") << "<TD NOWRAP WIDTH=5>|"
                                              << "TD | NOWRAP,WIDTH | ,5"
                                              << "<TD NOWRAP WIDTH=5>|";
        QTest::newRow("= and quotes inside values") << "<A HREF=\"x.php?a=1\" TITLE='say \"hi\"'>|"
                                                    << "A | HREF,TITLE | x.php?a=1,say \"hi\""
                                                    << "<A HREF=\"x.php?a=1\" TITLE='say \"hi\"'>|";
        QTest::newRow("line ends and blanks around =") << "<TABLE\r\n  BORDER = 1>|"
                                                       << "TABLE | BORDER | 1"
                                                       << "<TABLE\r\n  BORDER = 1>|";
    }
    void tagAroundTheCaretIsReadAndGoesBackUnchanged() {
        QFETCH(QString, before);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        QString shown;
        QTEST(runTagEditor(sandbox, {}, true, &shown), "after");
        QTEST(shown, "shown");
        QVERIFY(!windows::isLoaded<EdiTag>());
    }

    void editedTagIsWrittenInPlace_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("after");
        QTest::newRow("renamed, a value changed in its row")
            << "x<TD NOWRAP WIDTH=5>|y" << Edit([](EdiTag& e, EditorSandbox&) {
                   e.Text1->setText("TH");
                   selectRow(e, 1);
                   e.Hodnota->setEditText("7");
               })
            << "x<TH NOWRAP WIDTH=\"7\">|y";
        QTest::newRow("row added before the selected one, one removed")
            << "<P ALIGN=left>|" << Edit([](EdiTag& e, EditorSandbox&) {
                   selectRow(e, 0);
                   e.Command2->click();
                   e.Atribut->setEditText("ID");
                   e.Hodnota->setEditText("a\"b");
                   e.Command1->click();
               })
            << "<P ID='a\"b'>|";
        QTest::newRow("percent bar") << "<HR>|" << Edit([](EdiTag& e, EditorSandbox&) {
            e.Atribut->setEditText("WIDTH");
            e.HScroll1->setValue(50);
            e.Command1->click();
        }) << "<HR WIDTH=\"50%\">|";
        QTest::newRow("colour chosen") << "<FONT>|" << Edit([](EdiTag& e, EditorSandbox&) {
            e.Atribut->setEditText("COLOR");
            answerColorPicker(0x3322FF);
            e.Command5->click();
            e.Command1->click();
        }) << "<FONT COLOR=\"#FF2233\">|";
        QTest::newRow("colour picker cancelled")
            << "<FONT>|" << Edit([](EdiTag& e, EditorSandbox&) {
                   e.Atribut->setEditText("COLOR");
                   e.Hodnota->setEditText("red");
                   answerColorPicker(std::nullopt);
                   e.Command5->click();
                   e.Command1->click();
               })
            << "<FONT COLOR=\"red\">|";
        QTest::newRow("file, relative") << "<A>|" << Edit([](EdiTag& e, EditorSandbox& s) {
            CurrentFile = "/w/index.html";
            e.Check1->setValue(1);
            e.Atribut->setEditText("HREF");
            s.prompts->answerFile("/w/img/Logo.png");
            e.Command6->click();
            e.Command1->click();
        }) << "<A HREF=\"img/Logo.png\">|";
        QTest::newRow("file, absolute") << "<A>|" << Edit([](EdiTag& e, EditorSandbox& s) {
            e.Atribut->setEditText("HREF");
            s.prompts->answerFile("/w/a b.html");
            e.Command6->click();
            e.Command1->click();
        }) << "<A HREF=\"file:///w/a b.html\">|";
    }
    void editedTagIsWrittenInPlace() {
        QFETCH(QString, before);
        QFETCH(Edit, edit);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        QTEST(runTagEditor(sandbox, edit), "after");
    }

    void stornoWritesNothing() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "<B>x|");
        runTagEditor(
            sandbox, [](EdiTag& e, EditorSandbox&) { e.Text1->setText("I"); }, false);
        QCOMPARE(editBox().Text(), "<B>x");
        QVERIFY(!windows::isLoaded<EdiTag>());
    }

    // Without a whole tag OK inserts at the caret and never replaces what was selected.
    void noTagBeforeTheCaret_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("no <") << "ab[cd]"
                              << "ab<>|cd";
        QTest::newRow("no > anywhere") << "a < [b]"
                                       << "a < <>|b";
        QTest::newRow("no > after the last <") << "<B>x<I|"
                                               << "<B>x<I<>|";
    }
    void noTagBeforeTheCaret() {
        QFETCH(QString, before);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        sandbox.prompts->answer(prompts::Answer::Ok);
        QString shown;
        QTEST(runTagEditor(sandbox, {}, true, &shown), "after");
        QCOMPARE(shown, " |  | ");
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Není tag!");
        QCOMPARE(sandbox.prompts->asked.at(0).title, "EdiTag");
    }
};

QZ_TEST(EdiTagTest)
#include "EdiTagTest.moc"
