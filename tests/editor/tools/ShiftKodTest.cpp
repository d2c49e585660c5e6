/*
 * Checks a cipher that moves the letters A to Z and a to z along the alphabet, first as the
 * function ShiftLetters and then through the window that applies it. HScroll1 holds the shift,
 * Command1 encodes and Command2 decodes, and Check1 decides whether they work on the document or
 * on the preview pane. The last test covers the window's lifetime, which differs between hiding it
 * and closing it.
 */
#include "editor/tools/ShiftKod.h"
#include "CipherWindows.h"
#include "TestMain.h"
#include "editor/tools/ShiftKodCipher.h"
#include <QSet>

class ShiftKodTest : public QObject {
    Q_OBJECT
private slots:
    void shiftsTheLettersKeepingTheirCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("shifted");
        QTest::newRow("by three") << "Ax, 5!" << 3 << "Da, 5!";
        // Each case wraps within its own alphabet: X is followed by Y, Z and then A, so three
        // steps land on A and never on a lower-case letter.
        QTest::newRow("wraps after Z") << "XYZ xyz" << 3 << "ABC abc";
        // Only the 26 plain letters move; á and Č, the blank and the line end pass through
        // unchanged.
        QTest::newRow("diacritics stay") << "áa Čc\r\n" << 1 << "áb Čd\r\n";
        QTest::newRow("by none") << "Ahoj" << 0 << "Ahoj";
        QTest::newRow("by 26") << "Ahoj" << 26 << "Ahoj";
        QTest::newRow("empty") << "" << 5 << "";
    }
    void shiftsTheLettersKeepingTheirCase() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QTEST(ShiftLetters(text, n), "shifted");
    }

    void shiftingBackRestoresTheText() {
        const QString text = "Příliš žluťoučký kůň úpěl ďábelské ódy, ABCXYZ abcxyz 0129\r\n";
        // The shifts add up to 26, one whole alphabet. Both ends of the range, 0 and 26, leave the
        // text as it is.
        for (int n = 0; n <= 26; ++n)
            QCOMPARE(ShiftLetters(ShiftLetters(text, n), 26 - n), text);
    }

    void theShiftedAlphabetStandsUnderThePlainOne() {
        EditorSandbox sandbox;
        ShiftKod& window = openedOn<ShiftKod>(sandbox, "");
        QCOMPARE(window.Label2->Caption(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        window.HScroll1->setValue(3);
        QCOMPARE(window.Label4->Caption(), "3");
        QCOMPARE(window.Label2->Caption(), "DEFGHIJKLMNOPQRSTUVWXYZABC");
        QCOMPARE(window.Label1->Caption(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QVERIFY(progressHidden());
    }

    void encodesAndDecodesTheDocument() {
        EditorSandbox sandbox;
        ShiftKod& window = openedOn<ShiftKod>(sandbox, "Ahoj, Xavere!\r\n");
        window.HScroll1->setValue(3);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(editBox().Text(), "Dkrm, Adyhuh!\r\n");
        // The text has 15 characters, CR and LF included, and the progress bar's maximum is
        // expected to be one more.
        QCOMPARE(windows::get<MainForm>().Status->maximum(), 16);
        QVERIFY(progressHidden());
        window.Command2->click();
        QCOMPARE(editBox().Text(), "Ahoj, Xavere!\r\n");
        editBox().undo();
        // Decoding was an undo step of its own, so one undo brings back the encoded text.
        QCOMPARE(editBox().Text(), "Dkrm, Adyhuh!\r\n");
    }

    // Typing updates it always, the scroll bar only while ticked; ticked, the buttons work
    // on the pane and leave the document alone.
    void thePreviewAndThePane() {
        EditorSandbox sandbox;
        ShiftKod& window = openedOn<ShiftKod>(sandbox, "doc");
        window.HScroll1->setValue(1);
        typeInto(window.Text1, "ab\nz");
        QCOMPARE(window.pane->previewText(), "bc\r\na");
        window.HScroll1->setValue(2);
        QCOMPARE(window.pane->previewText(), "bc\r\na");
        window.Check1->setValue(1);
        QCOMPARE(window.pane->previewText(), "cd\r\nb");
        window.HScroll1->setValue(3);
        QCOMPARE(window.pane->previewText(), "de\r\nc");
        window.Command2->click();
        // Decoding starts from the input box and not from the pane: a, b and z go back three to x,
        // y and w. Decoding the pane's "de" and "c" would have given the input again.
        QCOMPARE(window.pane->previewText(), "xy\r\nw");
        window.Command1->click();
        // Encoding also starts from the input; applied to the pane's "xy" and "w" it would give
        // "ab" and "z".
        QCOMPARE(window.pane->previewText(), "de\r\nc");
        QCOMPARE(editBox().Text(), "doc");
    }

    void rndDrawsEveryShiftFrom0To26() {
        EditorSandbox sandbox;
        ShiftKod& window = openedOn<ShiftKod>(sandbox, "");
        QSet<int> drawn;
        // With even draws, the chance that 2000 of them miss one of the 27 values is negligible,
        // so a failure points to the range.
        for (int i = 0; i < 2000; ++i) {
            window.Command4->click();
            drawn.insert(window.HScroll1->Value());
            QCOMPARE(window.Label4->Caption(), QString::number(window.HScroll1->Value()));
        }
        QCOMPARE(drawn.size(), 27);
        QCOMPARE(*std::max_element(drawn.begin(), drawn.end()), 26);
    }

    void theCloseButtonKeepsTheContentsAndTheCloseBoxDropsThem() {
        EditorSandbox sandbox;
        ShiftKod& window = openedOn<ShiftKod>(sandbox, "");
        window.HScroll1->setValue(4);
        window.Check1->setValue(1);
        typeInto(window.Text1, "abc");
        window.Command3->click();
        QVERIFY(window.isHidden());
        ShiftKod& again = ShowBesideMain<ShiftKod>();
        // The button only hid the window, so showing it gives the same object with its contents.
        QCOMPARE(&again, &window);
        QCOMPARE(again.Text1->Text(), "abc");
        QCOMPARE(again.pane->previewText(), "efg");
        QCOMPARE(again.Check1->Value(), 1);
        again.close();
        // The close box unloads the window, so the next showing has to build a new one with the
        // starting values.
        QVERIFY(!windows::isLoaded<ShiftKod>());
        ShiftKod& fresh = ShowBesideMain<ShiftKod>();
        QCOMPARE(fresh.HScroll1->Value(), 0);
        QCOMPARE(fresh.Text1->Text(), "");
        QCOMPARE(fresh.Check1->Value(), 0);
    }
};

QZ_TEST(ShiftKodTest)
#include "ShiftKodTest.moc"
