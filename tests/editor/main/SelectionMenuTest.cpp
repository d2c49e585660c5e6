#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/core/TextTransforms.h"
#include "editor/main/MainForm.h"
#include "editor/tools/Formatuj.h"
#include "editor/tools/Shift.h"
#include <QTest>

namespace {
MainForm& editorWithSelection(EditorSandbox& sandbox, const QString& text, int start, int length) {
    MainForm& main = sandbox.startEditor(text, start, length);
    main.Timer1_Timer();
    return main;
}
} // namespace

class SelectionMenuTest : public QObject {
    Q_OBJECT
private slots:
    void itemsRewriteTheSelection_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("selected"); // between "<" and ">"
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("lower") << "mnusmall"
                               << "ŽLUŤOUČKÝ"
                               << "žluťoučký";
        QTest::newRow("upper") << "mnubig"
                               << "kůň ß"
                               << "KŮŇ ß";
        QTest::newRow("alternate") << "Mnu_Chaos"
                                   << "a a"
                                   << "A A";
        QTest::newRow("invert") << "mnu_CaseInvert"
                                << "Aé1"
                                << "aÉ1";
        QTest::newRow("proper") << "mnupropercase"
                                << "pan NOVÁK"
                                << "Pan Novák";
        QTest::newRow("reverse") << "mnuprevrat"
                                 << "ab\r\n"
                                 << "\n\rba";
        QTest::newRow("censor") << "Mnu_Censore"
                                << "sprostých"
                                << "s*r*s*ý*h";
        QTest::newRow("words to lines") << "MnuSelTextDivideWordsToLines"
                                        << "a b"
                                        << "a\r\nb";
        QTest::newRow("sort") << "Mnu_Sort_Lines"
                              << "čas\r\nAbc\r\nabc"
                              << "Abc\r\nabc\r\nčas";
        QTest::newRow("line numbers") << "mnuEnterLineNumbers"
                                      << "a\r\nb"
                                      << "0 a\r\n1 b";
        QTest::newRow("diacritics") << "mnuHackyCarky"
                                    << "ďábel"
                                    << "dabel";
        QTest::newRow("morse") << "mnuMakeMorse"
                               << "SOS"
                               << ".../---/.../";
    }
    void itemsRewriteTheSelection() {
        QFETCH(QString, item);
        QFETCH(QString, selected);
        QFETCH(QString, rewritten);
        EditorSandbox sandbox;
        MainForm& main =
            editorWithSelection(sandbox, "<" + selected + ">", 1, int(selected.size()));
        main.menuItem(item)->trigger();
        QCOMPARE(main.Text1->Text(), "<" + rewritten + ">");
        QCOMPARE(main.Text1->SelStart(), 1 + rewritten.size());
        QCOMPARE(main.Text1->SelLength(), 0);
        main.Text1->undo();
        QCOMPARE(main.Text1->Text(), "<" + selected + ">");
    }

    // The two selection windows are filled from the selection; the text changes only by them.
    void selectionWindowsShowTheSelection() {
        EditorSandbox sandbox;
        MainForm& main = editorWithSelection(sandbox, "<ab\r\ncde>", 1, 7);
        main.menuItem("MnuSelTextPosun")->trigger();
        const Shift& shift = windows::get<Shift>();
        QVERIFY(shift.isVisible());
        QCOMPARE(shift.Text1->Text(), "ab\r\ncde");
        QCOMPARE(shift.HScroll1->Max(), 7);
        main.menuItem("mnu_format")->trigger();
        const Formatuj& columns = windows::get<Formatuj>();
        QVERIFY(columns.isVisible());
        QCOMPARE(columns.List1->ListCount(), 2);
        QCOMPARE(columns.Label4->Caption(), "2");
        QCOMPARE(main.Text1->Text(), "<ab\r\ncde>");
    }

    void nothingSelectedChangesNothing() {
        EditorSandbox sandbox;
        MainForm& main = editorWithSelection(sandbox, "a b\r\nc", 2, 0);
        for (const char* item :
             {"Mnu_Chaos", "mnu_CaseInvert", "mnu_untext", "MnuSelTextDada", "Mnu_Censore",
              "MnuSelTextDivideWordsToLines", "Mnu_Sort_Lines", "mnuEnterLineNumbers"}) {
            main.menuItem(item)->trigger();
            QVERIFY2(main.Text1->Text() == "a b\r\nc", item);
        }
        QVERIFY(!main.Text1->isUndoAvailable());
    }

    void shuffleAndRandomCaseKeepTheLetters() {
        EditorSandbox sandbox;
        MainForm& main = editorWithSelection(sandbox, "jedna dvě tři", 0, 13);
        main.menuItem("MnuSelTextDada")->trigger();
        main.Text1->setSelStart(0);
        main.Text1->setSelLength(13);
        main.menuItem("mnu_untext")->trigger();
        QStringList words = cp1250::toLower(main.Text1->Text()).split(' ');
        words.sort();
        QCOMPARE(words, (QStringList{"dvě", "jedna", "tři"}));
    }

    void aLargeSelectionIsRewrittenExactly() {
        EditorSandbox sandbox;
        const QString line = "řádek s\tčímkoli\r";
        const QString selected = (line + "\r\n").repeated(8000);
        MainForm& main =
            editorWithSelection(sandbox, "<" + selected + ">", 1, int(selected.size()));
        main.menuItem("mnubig")->trigger();
        QCOMPARE(main.Text1->Text(), "<" + UpperCase(selected) + ">");
        QCOMPARE(main.Text1->SelStart(), 1 + selected.size());
        main.Text1->undo();
        QCOMPARE(main.Text1->Text(), "<" + selected + ">");
    }

    void primitiveCipherRewritesTheWholeText() {
        EditorSandbox sandbox;
        const QString text = QString("ab\r\n") + QChar(0) + "€";
        MainForm& main = editorWithSelection(sandbox, text, 1, 1);
        main.menuItem("mnuZaKodPrim")->trigger();
        QCOMPARE(main.Text1->Text(), QString("źžóö") + QChar(0) + "€");
        QVERIFY(main.Status->isHidden());
        main.menuItem("mnuZaKodPrim")->trigger();
        QCOMPARE(main.Text1->Text(), text);
        main.Text1->undo();
        QCOMPARE(main.Text1->Text(), QString("źžóö") + QChar(0) + "€");
    }
};

QZ_TEST(SelectionMenuTest)
#include "SelectionMenuTest.moc"
