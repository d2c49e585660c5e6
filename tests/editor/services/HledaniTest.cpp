#include "editor/services/Hledani.h"
#include "DialogRun.h"
#include "TestMain.h"
#include <QTest>

namespace {
bool ready(const Hledani& window) {
    return window.Command1->isEnabled() && window.Find->isEnabled() &&
           window.History->isEnabled() && window.Rozlisovat->isEnabled() &&
           window.ChkSelection->isEnabled() && !window.Command2->isEnabled() &&
           window.Label3->Caption().isEmpty();
}

// Start, then Next until the search ends: the edit box as each match left it.
QStringList matches(Hledani& window, const QString& find) {
    window.Find->setText(find);
    QStringList seen;
    window.Command1->click();
    while (window.Command2->isEnabled()) {
        seen << marked(editBox()) + " " + window.Label3->Caption();
        window.Command2->click();
    }
    return seen;
}
} // namespace

class HledaniTest : public QObject {
    Q_OBJECT
private slots:
    void firstShowingIsReadyWithTheSelection() {
        EditorSandbox sandbox;
        Hledani& window = shownWith<Hledani>(sandbox, "x[ab]y");
        QCOMPARE(window.Caption(), "Hledání");
        QCOMPARE(window.parentWidget(), &windows::get<MainForm>());
        QVERIFY(ready(window));
        QCOMPARE(window.Find->Text(), "ab");
        QCOMPARE(window.Rozlisovat->Value(), 1);
        QCOMPARE(window.ChkSelection->Value(), 0);
        QCOMPARE(window.Command4->text(), "&Nové hledání");
        QCOMPARE(window.Command3->toolTip(), "Ctrl+F pro znouotevření ...");
    }

    void findsEachMatchForward_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("selectionOnly");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("overlapping")
            << "|aaaa"
            << "aa" << true << false << QStringList{"[aa]aa 1", "a[aa]a 2", "aa[aa] 3"};
        QTest::newRow("across a line end")
            << "|ab\r\ncd"
            << "b\r\nc" << true << false << QStringList{"a[b\r\nc]d 1"};
        QTest::newRow("case counts") << "|x ABC"
                                     << "abc" << true << false << QStringList{};
        QTest::newRow("case ignored, the document's case selected")
            << "|ŽLUŤ žluť"
            << "žluť" << false << false << QStringList{"[ŽLUŤ] žluť 1", "ŽLUŤ [žluť] 2"};
        QTest::newRow("empty find, one step per character")
            << "|abc"
            << "" << true << false << QStringList{"|abc 1", "a|bc 2", "ab|c 3"};
        QTest::newRow("selection only, the match behind it left out")
            << "ab [ab ]ab ab"
            << "ab" << true << true << QStringList{"ab [ab] ab ab 1"};
        QTest::newRow("selection only, a match that only begins inside")
            << "[a]bc"
            << "abc" << true << true << QStringList{"[abc] 1"};
        QTest::newRow("selection only, empty selection") << "ab|ab"
                                                         << "ab" << true << true << QStringList{};
    }
    void findsEachMatchForward() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, matchCase);
        QFETCH(bool, selectionOnly);
        EditorSandbox sandbox;
        Hledani& window = shownWith<Hledani>(sandbox, text);
        window.Rozlisovat->setValue(matchCase ? 1 : 0);
        window.ChkSelection->setValue(selectionOnly ? 1 : 0);
        QTEST(matches(window, find), "seen");
        QVERIFY(ready(window));
    }

    // The reset refills the find box from the last match, in the document's case.
    void theEndResetsWithTheLastMatch() {
        EditorSandbox sandbox;
        Hledani& window = shownWith<Hledani>(sandbox, "|x ABC");
        window.Rozlisovat->setValue(0);
        window.Find->setText("abc");
        window.Command1->click();
        QCOMPARE(window.Label3->Caption(), "1");
        QVERIFY(!window.Find->isEnabled());
        window.Command2->click();
        QVERIFY(ready(window));
        QCOMPARE(window.Find->Text(), "ABC");
        QCOMPARE(marked(editBox()), "x [ABC]");
        QCOMPARE(window.search.FoundCount, 1);
    }

    void nothingFoundEmptiesTheFindBoxAndKeepsTheHistory() {
        EditorSandbox sandbox;
        Hledani& window = shownWith<Hledani>(sandbox, "ab|c");
        QCOMPARE(matches(window, "z"), QStringList{});
        QCOMPARE(window.Find->Text(), "");
        QCOMPARE(window.History->ListCount(), 1);
        QCOMPARE(window.History->List(0), "z");
        matches(window, "z");
        QCOMPARE(window.History->ListCount(), 2);
        window.History->setListIndex(0);
        QCOMPARE(window.Find->Text(), "z");
    }

    void eachStepSearchesTheCurrentText() {
        EditorSandbox sandbox;
        Hledani& window = shownWith<Hledani>(sandbox, "|ab ab");
        window.Find->setText("ab");
        window.Command1->click();
        editBox().setText("xab");
        window.Command2->click();
        QCOMPARE(marked(editBox()), "x[ab]");
    }

    void keysStartResetAndHide() {
        EditorSandbox sandbox;
        Hledani& window = shownWith<Hledani>(sandbox, "|ab ab");
        window.Find->setText("ab");
        QTest::keyClick(window.Find->line(), Qt::Key_Return);
        QCOMPARE(window.Label3->Caption(), "1");
        QTest::keyClick(window.Rozlisovat, Qt::Key_Return);
        QVERIFY(ready(window));
        QTest::keyClick(window.History, Qt::Key_Escape);
        QVERIFY(window.isHidden());
        window.Find->setText("kept");
        ShowBesideMain<Hledani>();
        QCOMPARE(window.Find->Text(), "kept");
        QCOMPARE(window.History->ListCount(), 1);
    }
};

QZ_TEST(HledaniTest)
#include "HledaniTest.moc"
