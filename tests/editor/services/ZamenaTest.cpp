#include "editor/services/Zamena.h"
#include "DialogRun.h"
#include "TestMain.h"
#include <QSignalSpy>
#include <QTest>

namespace {
bool ready(const Zamena& window) {
    return window.Command1->isEnabled() && window.Find->isEnabled() && window.Chage->isEnabled() &&
           window.History->isEnabled() && window.List1->isEnabled() &&
           !window.Command2->isEnabled() && !window.Command5->isEnabled() &&
           !window.Command6->isEnabled() && window.Label3->Caption().isEmpty() &&
           window.Label5->Caption().isEmpty();
}

void startWith(Zamena& window, const QString& find, const QString& replacement,
               bool selectionOnly = false) {
    window.Find->setText(find);
    window.Chage->setText(replacement);
    window.ChkSelection->setValue(selectionOnly ? 1 : 0);
    window.Command1->click();
}
} // namespace

class ZamenaTest : public QObject {
    Q_OBJECT
private slots:
    void firstShowingIsReadyWithTheSelection() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "x[a\r\nb]y");
        QCOMPARE(window.Caption(), "Záměna");
        QCOMPARE(window.parentWidget(), &windows::get<MainForm>());
        QVERIFY(ready(window));
        QCOMPARE(window.Find->Text(), "a\r\nb");
        QCOMPARE(window.Chage->Text(), "Zaměň");
        QCOMPARE(window.Command6->text(), "zaměnit &Vše");
    }

    void aFindTextWithALineBreakMatchesAcrossLines() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "|ab\r\ncd");
        startWith(window, "b\r\nc", "-");
        QCOMPARE(marked(editBox()), "a[b\r\nc]d");
        QCOMPARE(window.Label3->Caption(), "1");
        window.Command5->click();
        QCOMPARE(editBox().Text(), "a-d");
        QCOMPARE(window.ReplacedCount, 1);
        QVERIFY(ready(window)); // nothing further: the reset emptied both counters
        QCOMPARE(window.Chage->Text(), "-");
    }

    // The next step starts one character after the replaced match's start.
    void replacingALetterByTwoCopiesFindsTheSecondCopy() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "|a-a");
        startWith(window, "a", "aa");
        window.Command5->click();
        QCOMPARE(marked(editBox()), "a[a]-a");
        QCOMPARE(window.Label3->Caption(), "2");
        QCOMPARE(window.Label5->Caption(), "1");
    }

    void replaceTakesTheUsersSelection() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "|ab cd ab");
        startWith(window, "ab", "X");
        editBox().setSelStart(3);
        editBox().setSelLength(2);
        window.Command5->click();
        QCOMPARE(marked(editBox()), "ab X [ab]");
    }

    // In the selection only mode the range's end follows each replacement, so the second
    // match is still inside and the one behind the selection stays.
    void theRangeFollowsSingleReplacements() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "[a a] a");
        startWith(window, "a", "bbb", true);
        window.Command5->click();
        QCOMPARE(marked(editBox()), "bbb [a] a");
        window.Command5->click();
        QCOMPARE(editBox().Text(), "bbb bbb a");
        QVERIFY(ready(window));
    }

    void replaceAllIsOneEditAndOneUndoStep_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("selectionOnly");
        QTest::addColumn<QString>("result");
        QTest::newRow("whole text, case counts") << "|ab Ab ab"
                                                 << "ab" << true << false << "X Ab X";
        QTest::newRow("whole text, case ignored") << "|ab Ab AB"
                                                  << "ab" << false << false << "X X X";
        QTest::newRow("selection only") << "ab [ab\r\nab] ab"
                                        << "ab" << true << true << "ab X\r\nX ab";
        QTest::newRow("without overlap") << "|ababab"
                                         << "aba" << true << false << "Xbab";
    }
    void replaceAllIsOneEditAndOneUndoStep() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, matchCase);
        QFETCH(bool, selectionOnly);
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, text);
        const QString before = editBox().Text();
        window.Rozlisovat->setValue(matchCase ? 1 : 0);
        startWith(window, find, "X", selectionOnly);
        editBox().setSelStart(0); // the selection saved at Start counts, not this one
        QSignalSpy changes(&editBox(), &RichTextBox::Change);
        window.Command6->click();
        QTEST(editBox().Text(), "result");
        QCOMPARE(changes.count(), 1);
        QVERIFY(ready(window));
        editBox().undo();
        QCOMPARE(editBox().Text(), before);
    }

    void replaceAllAfterSingleReplacementsKeepsToTheSelection() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "[a a a] a");
        startWith(window, "a", "bbb", true);
        window.Command5->click();
        window.Command6->click();
        QCOMPARE(editBox().Text(), "bbb bbb bbb a");
    }

    void replaceAllWithNothingToReplaceLeavesTheDocument() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "|ab");
        startWith(window, "", "X");
        QSignalSpy changes(&editBox(), &RichTextBox::Change);
        window.Command6->click();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(editBox().Text(), "ab");
    }

    void theListsKeepFindAndReplacementTogether() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "|abc");
        startWith(window, "a", "1");
        window.Command4->click();
        startWith(window, "b", "2");
        window.Command4->click();
        window.History->setListIndex(0);
        QCOMPARE(window.List1->ListIndex(), 0);
        QCOMPARE(window.Find->Text(), "a");
        QCOMPARE(window.Chage->Text(), "1");
        window.List1->setListIndex(1);
        QCOMPARE(window.History->ListIndex(), 1);
        QCOMPARE(window.Find->Text(), "b");
        QCOMPARE(window.Chage->Text(), "2");
    }

    void escapeHidesAndKeepsTheState() {
        EditorSandbox sandbox;
        Zamena& window = shownWith<Zamena>(sandbox, "|ab ab");
        startWith(window, "ab", "X");
        QTest::keyClick(window.Chage->area(), Qt::Key_Escape);
        QVERIFY(window.isHidden());
        ShowBesideMain<Zamena>();
        QCOMPARE(window.Label3->Caption(), "1");
        QVERIFY(window.Command5->isEnabled());
    }
};

QZ_TEST(ZamenaTest)
#include "ZamenaTest.moc"
