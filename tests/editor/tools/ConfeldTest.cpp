#include "editor/tools/Confeld.h"
#include "CipherWindows.h"
#include "TestMain.h"
#include "editor/tools/ConfeldCipher.h"
#include <QRegularExpression>

class ConfeldTest : public QObject {
    Q_OBJECT
private slots:
    void shiftsEachLetterByTheDigitOverIt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("encrypted");
        QTest::newRow("the key repeats") << "abc"
                                         << "12"
                                         << "bdd";
        QTest::newRow("a blank takes a digit") << " ab"
                                               << "12"
                                               << " cc";
        QTest::newRow("case stays, wraps after Z") << "Zz"
                                                   << "9"
                                                   << "Ii";
        QTest::newRow("key 0") << "Ahoj!"
                               << "0"
                               << "Ahoj!";
        QTest::newRow("a minus counts as 0") << "aaaaaa"
                                             << "-12"
                                             << "abcabc";
        QTest::newRow("empty key") << "abc"
                                   << ""
                                   << "abc";
        QTest::newRow("line ends take digits") << "a\r\nb"
                                               << "1234"
                                               << "b\r\nf";
        QTest::newRow("diacritics stay") << "čab"
                                         << "111"
                                         << "čbc";
        QTest::newRow("empty text") << ""
                                    << "5"
                                    << "";
    }
    void shiftsEachLetterByTheDigitOverIt() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, encrypted);
        QCOMPARE(CronfeldEncrypt(text, key), encrypted);
        QCOMPARE(CronfeldDecrypt(encrypted, key), text);
    }

    void theKeyBoxHoldsAWholeNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("emptied") << ""
                                 << "0";
        QTest::newRow("letters") << "12ab"
                                 << "12";
        QTest::newRow("a decimal point") << "7."
                                         << "7";
        QTest::newRow("a fraction") << "3.75"
                                    << "3";
        QTest::newRow("minus one and a half") << "-1.5"
                                              << "-2";
        QTest::newRow("blanks around") << "  42 "
                                       << "42";
        QTest::newRow("leading zeros") << "007"
                                       << "7";
        QTest::newRow("fifteen digits") << "123456789012345"
                                        << "123456789012345";
    }
    void theKeyBoxHoldsAWholeNumber() {
        QFETCH(QString, typed);
        EditorSandbox sandbox;
        Confeld& window = openedOn<Confeld>(sandbox, "");
        QCOMPARE(window.Text1->Text(), "0");
        window.Text1->setText(typed);
        QTEST(window.Text1->Text(), "shown");
    }

    void typingIntoTheKeyBox() {
        EditorSandbox sandbox;
        Confeld& window = openedOn<Confeld>(sandbox, "");
        typeInto(window.Text1, "1.5x2");
        QCOMPARE(window.Text1->Text(), "152");
        window.Text1->line()->selectAll();
        QTest::keyClick(window.Text1->line(), Qt::Key_Backspace);
        QCOMPARE(window.Text1->Text(), "0");
    }

    void encryptsAndDecryptsTheDocumentAsOneUndoStepEach() {
        EditorSandbox sandbox;
        const QString text = "Příliš žluťoučký kůň\r\nXYZ xyz 123";
        Confeld& window = openedOn<Confeld>(sandbox, text);
        window.Text1->setText("98765");
        window.Command1->click();
        const QString encrypted = CronfeldEncrypt(text, "98765");
        QCOMPARE(editBox().Text(), encrypted);
        QVERIFY(encrypted != text);
        QCOMPARE(windows::get<MainForm>().Status->maximum(), int(text.size()) + 1);
        QVERIFY(progressHidden());
        window.Command2->click();
        QCOMPARE(editBox().Text(), text);
        editBox().undo();
        QCOMPARE(editBox().Text(), encrypted);
    }

    // Typing and ticking change nothing; ticked, the buttons work on the pane alone.
    void thePaneChangesOnlyOnTheButtons() {
        EditorSandbox sandbox;
        Confeld& window = openedOn<Confeld>(sandbox, "doc");
        window.Text1->setText("12");
        typeInto(window.Text3, "abc\nd");
        window.Check1->setValue(1);
        QCOMPARE(window.pane->previewText(), "");
        window.Command1->click();
        QCOMPARE(window.pane->previewText(), "bdd\r\nf");
        QCOMPARE(editBox().Text(), "doc");
        window.Command2->click();
        QCOMPARE(window.pane->previewText(), "zzb\r\nb");
        window.Check1->setValue(0);
        window.Command1->click();
        QCOMPARE(editBox().Text(), "eqd");
        QCOMPARE(window.pane->previewText(), "zzb\r\nb");
    }

    void rndWritesFifteenDigitsAndEscHides() {
        EditorSandbox sandbox;
        Confeld& window = openedOn<Confeld>(sandbox, "");
        const QRegularExpression key("^[1-9][0-9]{14}$");
        for (int i = 0; i < 200; ++i) {
            window.Command4->click();
            QVERIFY2(key.match(window.Text1->Text()).hasMatch(), qPrintable(window.Text1->Text()));
        }
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isHidden());
    }
};

QZ_TEST(ConfeldTest)
#include "ConfeldTest.moc"
