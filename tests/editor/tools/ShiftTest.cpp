/*
 * Checks the window that rotates the marked text to the left and writes the result back over the
 * selection. ShowShiftFor hands it the text: Orig keeps the original, Text1 shows the preview and
 * HScroll1 runs from 1 to the length of the text. Command1 writes the preview and Command2 only
 * hides the window, so the bar's value lives on into the next call. In the test texts square
 * brackets stand round the selection and a bar marks the caret.
 */
#include "editor/tools/Shift.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/WriteBack.h"
#include <QTest>

namespace {
// The window as the main window fills it from the edit box's marked selection.
Shift& openedOn(EditorSandbox& sandbox, const QString& markedText) {
    startEditorWith(sandbox, markedText);
    ShowShiftFor(SelectedText());
    return windows::get<Shift>();
}
} // namespace

class ShiftTest : public QObject {
    Q_OBJECT
private slots:
    // The bar starts at 1 with the preview unrotated; each move rotates the original anew.
    void rotatesToTheLeft_data() {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QString>("rotated");
        QTest::newRow("by two") << QList<int>{2} << "cdefab";
        QTest::newRow("by the whole length") << QList<int>{6} << "abcdef";
        // Going to 4 and then to 1 must give the rotation by 1; if the moves added up, a rotation
        // by 5 would show "fabcde".
        QTest::newRow("back to one") << QList<int>{4, 1} << "bcdefa";
    }
    void rotatesToTheLeft() {
        QFETCH(QList<int>, moves);
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "[abcdef]");
        // Sets the values one after the other, so that only the last may count in the preview and
        // the label.
        for (const int v : moves)
            window.HScroll1->setValue(v);
        QTEST(window.Text1->Text(), "rotated");
        QCOMPARE(window.Label2->Caption(), QString::number(moves.last()));
        QCOMPARE(window.Orig->Text(), "abcdef");
    }

    void filledFromTheSelection() {
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "x[ab\r\ncd]y");
        QVERIFY(window.isVisible());
        QCOMPARE(window.parentWidget(), &windows::get<MainForm>());
        QCOMPARE(window.Orig->Text(), "ab\r\ncd");
        QCOMPARE(window.Text1->Text(), "ab\r\ncd");
        QCOMPARE(window.HScroll1->Min(), 1);
        // CR and LF count as a character each, so two letters, the line end and two letters make
        // 6.
        QCOMPARE(window.HScroll1->Max(), 6);
        QCOMPARE(window.HScroll1->Value(), 1);
        QCOMPARE(window.Label2->Caption(), "1");
    }

    void okWritesThePreviewOverTheSelectionAsOneUndoStep() {
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "x[abcdef]y");
        window.HScroll1->setValue(2);
        QTest::keyClick(window.Orig->line(), Qt::Key_Return);
        QVERIFY(window.isHidden());
        // The selection is replaced, the x and y around it stay, and the caret ends up behind the
        // written text with nothing marked.
        QCOMPARE(marked(editBox()), "xcdefab|y");
        editBox().undo();
        QCOMPARE(editBox().Text(), "xabcdefy");
    }

    void stornoHidesAndWritesNothing() {
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "x[abcdef]y");
        window.HScroll1->setValue(2);
        QTest::keyClick(window.Orig->line(), Qt::Key_Escape);
        QVERIFY(window.isHidden());
        // The selection must survive as well as the text.
        QCOMPARE(marked(editBox()), "x[abcdef]y");
    }

    // The previous value above the new length drops to it: a full turn, shown at once.
    void aShorterSelectionLowersTheValue() {
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "[abcdefghijkl]");
        window.HScroll1->setValue(10);
        // Hiding keeps the window loaded, which is what carries the value 10 over to the shorter
        // text.
        window.Command2->click();
        ShowShiftFor("abcdef");
        QCOMPARE(window.HScroll1->Value(), 6);
        QCOMPARE(window.Text1->Text(), "abcdef");
        QCOMPARE(window.Label2->Caption(), "6");
    }

    // The previous value within the new length stays, while the preview starts unrotated.
    void aLongerSelectionKeepsTheValue() {
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "[abcdefghijkl]");
        window.HScroll1->setValue(3);
        window.Command2->click();
        editBox().setSelStart(6);
        editBox().setSelLength(6);
        ShowShiftFor(SelectedText());
        QCOMPARE(window.Text1->Text(), "ghijkl");
        QCOMPARE(window.Label2->Caption(), "3");
        window.Command1->click();
        // The preview is what gets written, not a rotation worked out from the bar: at 3 that
        // would turn "ghijkl" into "jklghi", yet the document stays as it was.
        QCOMPARE(marked(editBox()), "abcdefghijkl|");
    }

    void anEmptySelectionOffersNothingToWrite() {
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "ab|c");
        QCOMPARE(window.Orig->Text(), "");
        QCOMPARE(window.Text1->Text(), "");
        QVERIFY(!window.Command1->isEnabled());
        QVERIFY(!window.HScroll1->isEnabled());
        // A length of 0 must not pull the lower end of the range down with it.
        QCOMPARE(window.HScroll1->Min(), 1);
        // Return has to respect the disabled button: the window stays open and the document is
        // untouched.
        QTest::keyClick(window.Orig->line(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(marked(editBox()), "ab|c");
        // A text that is not empty must switch both controls on again, as the same window is
        // reused.
        ShowShiftFor("de");
        QVERIFY(window.Command1->isEnabled());
        QVERIFY(window.HScroll1->isEnabled());
    }

    void aSelectionLongerThanSixteenBits() {
        EditorSandbox sandbox;
        // The single z at the end makes the rotation visible: 39999 steps to the left bring it to
        // the front. A signed 16-bit value ends at 32767, so such a bar could not reach that far.
        const QString selection = QString(39999, u'a') + u'z';
        Shift& window = openedOn(sandbox, "[" + selection + "]");
        QCOMPARE(window.HScroll1->Max(), 40000);
        window.HScroll1->setValue(39999);
        QCOMPARE(window.Text1->Text(), u'z' + QString(39999, u'a'));
        window.Command1->click();
        QCOMPARE(editBox().Text(), u'z' + QString(39999, u'a'));
    }

    void theCloseBoxStartsTheNextOpeningAfresh() {
        EditorSandbox sandbox;
        Shift& window = openedOn(sandbox, "[abcdef]");
        window.HScroll1->setValue(4);
        window.close();
        QVERIFY(!windows::isLoaded<Shift>());
        ShowShiftFor("abcdef");
        // The window was unloaded, so neither the 4 nor the old label may come back.
        QCOMPARE(windows::get<Shift>().HScroll1->Value(), 1);
        QCOMPARE(windows::get<Shift>().Label2->Caption(), "1");
    }
};

QZ_TEST(ShiftTest)
#include "ShiftTest.moc"
