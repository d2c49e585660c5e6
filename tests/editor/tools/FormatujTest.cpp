#include "editor/tools/Formatuj.h"
#include "HtmlEditor.h"
#include "ListedRows.h"
#include "TestMain.h"
#include "editor/core/WriteBack.h"
#include <QTest>

namespace {
// The window as the main window fills it from the edit box's marked selection.
Formatuj& openedOn(EditorSandbox& sandbox, const QString& markedText) {
    startEditorWith(sandbox, markedText);
    ShowFormatujFor(SelectedText());
    return windows::get<Formatuj>();
}
} // namespace

class FormatujTest : public QObject {
    Q_OBJECT
private slots:
    void filledFromTheSelection_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("shortest");
        QTest::newRow("two lines") << "[abc\r\nde]"
                                   << "abc,de"
                                   << "2"
                                   << "2";
        QTest::newRow("shortest first") << "[d\r\nabc]"
                                        << "d,abc"
                                        << "2"
                                        << "1";
        QTest::newRow("ends with a line end") << "[abc\r\n]"
                                              << "abc,"
                                              << "2"
                                              << "0";
        QTest::newRow("lone CR and LF split nothing") << "[a\rb\nc]"
                                                      << "a\rb\nc"
                                                      << "1"
                                                      << "5";
    }
    void filledFromTheSelection() {
        QFETCH(QString, before);
        QFETCH(QString, shortest);
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, before);
        QVERIFY(window.isVisible());
        QCOMPARE(window.parentWidget(), &windows::get<MainForm>());
        QTEST(listed(window.List1), "lines");
        QTEST(window.Label2->Caption(), "count");
        QCOMPARE(window.Label4->Caption(), shortest);
        QCOMPARE(QString::number(window.Hz->Max()), shortest);
        QVERIFY(window.CmndOK->isEnabled());
        QVERIFY(window.Hz->isEnabled());
    }

    void columnOperations_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shortest");
        QTest::newRow("insert from the start") << "abc\r\nde" << false << 1 << "|"
                                               << "CmndAdd"
                                               << "a|bc,d|e"
                                               << "3";
        QTest::newRow("insert from the end") << "abc\r\nde" << true << 1 << "--"
                                             << "CmndAdd"
                                             << "ab--c,d--e"
                                             << "4";
        QTest::newRow("delete from the start") << "abc\r\nde" << false << 1 << ""
                                               << "CmndDelete"
                                               << "ac,d"
                                               << "1";
        QTest::newRow("delete from the end") << "abc\r\nde" << true << 1 << ""
                                             << "CmndDelete"
                                             << "ac,e"
                                             << "1";
        QTest::newRow("delete at the shortest length") << "abc\r\nde" << false << 2 << ""
                                                       << "CmndDelete"
                                                       << "abc,de"
                                                       << "2";
        QTest::newRow("delete with an empty last line") << "abc\r\n"
                                                        << false << 0 << ""
                                                        << "CmndDelete"
                                                        << "abc,"
                                                        << "0";
        QTest::newRow("pad from the end aligns left") << "abc\r\nde" << true << 0 << "."
                                                      << "CmndFill"
                                                      << "abc,de."
                                                      << "3";
        QTest::newRow("pad from the start aligns right") << "abc\r\nde" << false << 0 << "."
                                                         << "CmndFill"
                                                         << "abc,.de"
                                                         << "3";
        QTest::newRow("pad inside with the first character") << "abcd\r\nab" << false << 1 << "xy"
                                                             << "CmndFill"
                                                             << "abcd,axxb"
                                                             << "4";
        QTest::newRow("pad with blanks") << "abc\r\nde" << true << 0 << ""
                                         << "CmndFill"
                                         << "abc,de "
                                         << "3";
    }
    void columnOperations() {
        QFETCH(QString, lines);
        QFETCH(bool, fromEnd);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, shortest);
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, "[" + lines + "]");
        window.ChkEnd->setValue(fromEnd ? 1 : 0);
        window.Hz->setValue(position);
        window.Text1->setText(text);
        CommandButton* pressed = button == "CmndAdd"      ? window.CmndAdd
                                 : button == "CmndDelete" ? window.CmndDelete
                                                          : window.CmndFill;
        pressed->click();
        QTEST(listed(window.List1), "after");
        QCOMPARE(window.Label4->Caption(), shortest);
        QCOMPARE(QString::number(window.Hz->Max()), shortest);
        QCOMPARE(editBox().Text(), lines);
    }

    void theDirectionBoxesHoldOppositeValues() {
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, "[abc]");
        QCOMPARE(window.ChkStart->Value(), 1);
        QCOMPARE(window.ChkEnd->Value(), 0);
        window.ChkEnd->setValue(1);
        QCOMPARE(window.ChkStart->Value(), 0);
        window.ChkEnd->setValue(0);
        QCOMPARE(window.ChkStart->Value(), 1);
        window.ChkStart->setValue(0);
        QCOMPARE(window.ChkEnd->Value(), 1);
    }

    void theScrollBarShowsThePosition() {
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, "[abcd\r\nabc]");
        window.Hz->setValue(2);
        QCOMPARE(window.Label7->Caption(), "2");
        ShowFormatujFor("a");
        QCOMPARE(window.Hz->Value(), 1);
        QCOMPARE(window.Label7->Caption(), "1");
    }

    void aChosenLineIsEditedInItsBox() {
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, "[abc\r\nde]");
        window.List1->setListIndex(1);
        QCOMPARE(window.Text3->Text(), "de");
        window.Text3->setText("d");
        QCOMPARE(listed(window.List1), "abc,d");
        QCOMPARE(window.Label4->Caption(), "1");
        QCOMPARE(window.Hz->Max(), 1);
    }

    void okWritesTheLinesOverTheSelectionAsOneUndoStep_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("inserted column") << "x[abc\r\nde]y"
                                         << "|"
                                         << "xa|bc\r\nd|e|y";
        QTest::newRow("unchanged lines with a line end") << "[abc\r\n]z"
                                                         << ""
                                                         << "abc\r\n|z";
    }
    void okWritesTheLinesOverTheSelectionAsOneUndoStep() {
        QFETCH(QString, before);
        QFETCH(QString, text);
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, before);
        const QString original = editBox().Text();
        window.Hz->setValue(1);
        if (!text.isEmpty()) {
            window.Text1->setText(text);
            window.CmndAdd->click();
        }
        QTest::keyClick(window.Text1->line(), Qt::Key_Return);
        QVERIFY(window.isHidden());
        QTEST(marked(editBox()), "after");
        editBox().undo();
        QCOMPARE(editBox().Text(), original);
    }

    void stornoHidesAndWritesNothing() {
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, "[abc]");
        window.Text1->setText("|");
        window.CmndAdd->click();
        QTest::keyClick(window.Text1->line(), Qt::Key_Escape);
        QVERIFY(window.isHidden());
        QCOMPARE(marked(editBox()), "[abc]");
    }

    void anEmptySelectionOffersNothingToWrite() {
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, "ab|c");
        QCOMPARE(window.List1->ListCount(), 0);
        QCOMPARE(window.Label2->Caption(), "0");
        QCOMPARE(window.Label4->Caption(), "0");
        QVERIFY(!window.CmndOK->isEnabled());
        QVERIFY(!window.Hz->isEnabled());
        window.CmndFill->click();
        QTest::keyClick(window.Text1->line(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(marked(editBox()), "ab|c");
        ShowFormatujFor("de");
        QVERIFY(window.CmndOK->isEnabled());
        QVERIFY(window.Hz->isEnabled());
    }

    void linesLongerThanSixteenBits() {
        EditorSandbox sandbox;
        const QString first = QString(40000, u'a'), second = QString(35000, u'b');
        Formatuj& window = openedOn(sandbox, "[" + first + "\r\n" + second + "]");
        QCOMPARE(window.Hz->Max(), 35000);
        QCOMPARE(window.Label4->Caption(), "35000");
        window.Hz->setValue(34000);
        window.Text1->setText("|");
        window.CmndAdd->click();
        window.List1->setListIndex(0);
        QCOMPARE(window.Text3->Text().size(), 40001);
        window.CmndOK->click();
        QCOMPARE(editBox().Text(),
                 QString(first).insert(34000, u'|') + "\r\n" + QString(second).insert(34000, u'|'));
    }

    void theWindowKeepsItsChoicesUntilItIsClosed() {
        EditorSandbox sandbox;
        Formatuj& window = openedOn(sandbox, "[abc]");
        window.Text1->setText("-");
        window.ChkEnd->setValue(1);
        window.Hz->setValue(2);
        window.CmndStorno->click();
        ShowFormatujFor("abcd");
        QCOMPARE(&windows::get<Formatuj>(), &window);
        QCOMPARE(window.Text1->Text(), "-");
        QCOMPARE(window.ChkEnd->Value(), 1);
        QCOMPARE(window.Hz->Value(), 2);
        window.close();
        QVERIFY(!windows::isLoaded<Formatuj>());
        ShowFormatujFor("abcd");
        Formatuj& fresh = windows::get<Formatuj>();
        QCOMPARE(fresh.Text1->Text(), "");
        QCOMPARE(fresh.ChkStart->Value(), 1);
        QCOMPARE(fresh.Hz->Value(), 0);
        QCOMPARE(fresh.Label7->Caption(), "0");
    }
};

QZ_TEST(FormatujTest)
#include "FormatujTest.moc"
