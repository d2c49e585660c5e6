/*
 * Checks a stream cipher keyed by a number, from reading the key to writing the result. ReadNumber
 * turns the key text into a double, XorStreamCipher applies it, and a second pass with the same
 * key restores the text. The window tests press Return in the key box, which returns only when the
 * run is over. The run lets the event loop work in between, so zero-length timers started
 * beforehand act in the middle of it.
 */
#include "editor/tools/ZaKod.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/tools/KeyNumber.h"
#include "editor/tools/ZaKodCipher.h"
#include "platform/Bars.h"
#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {
// Every code-page character once, NUL included.
QString everyCode() {
    QString text;
    for (int code = 0; code < 256; ++code)
        text += cp1250::toUnicode(static_cast<unsigned char>(code));
    return text;
}

ZaKod& openedWithKey(EditorSandbox& sandbox, const QString& text, const QString& key) {
    sandbox.startEditor(text);
    ZaKod& window = ShowBesideMain<ZaKod>();
    window.Text1->setText(key);
    return window;
}

void pressApply(ZaKod& window) {
    QTest::keyClick(window.Text1->line(), Qt::Key_Return);
}
} // namespace

class ZaKodTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheKeyNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters after digits") << "12ab" << 12.0;
        QTest::newRow("leading zeros") << "007" << 7.0;
        // Blanks, tabs and line feeds are skipped even between digits, so the four digits join
        // into one number.
        QTest::newRow("blanks, tabs and line feeds anywhere") << " 1 2\t3\n4" << 1234.0;
        QTest::newRow("a point only") << "1." << 1.0;
        // Reading stops at the first character that cannot go on with the number, here the x; -1.5
        // times 100 is -150.
        QTest::newRow("fraction and exponent") << "-1.5e2x" << -150.0;
        QTest::newRow("D exponent") << "2D3" << 2000.0;
        // An exponent sign without digits is dropped and the 3 before it still counts.
        QTest::newRow("exponent without digits") << "3E+" << 3.0;
        QTest::newRow("hexadecimal") << "&H1fz" << 31.0;
        // 8 is no octal digit, so only 17 is read: 8 + 7 = 15.
        QTest::newRow("octal") << "&o178" << 15.0;
        QTest::newRow("no number") << "abc" << 0.0;
        // The comma ends the number whatever the locale; the key box test with the Czech locale
        // depends on this.
        QTest::newRow("the comma form of a fraction") << "1,5" << 1.0;
        // A value too large for a double reads as 0, not as infinity.
        QTest::newRow("beyond a double") << "1e999" << 0.0;
    }
    void readsTheKeyNumber() {
        QFETCH(QString, text);
        QTEST(ReadNumber(text), "number");
    }

    // The box rewrites itself on every change until its text is a number's.
    void theKeyBoxHoldsOnlyNumbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("pasted"); // else typed key by key
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter into the empty box") << "C" << false << "x"
                                                     << "0";
        QTest::newRow("letters after digits") << "C" << true << "12ab"
                                              << "12";
        QTest::newRow("leading zeros") << "C" << false << "007"
                                       << "7";
        // Typed key by key, the point is lost: "1." is rewritten to "1" before the 5 arrives,
        // which leaves "15". Pasting brings the whole fraction in at once.
        QTest::newRow("a typed fraction") << "C" << false << "1.5"
                                          << "15";
        QTest::newRow("a pasted fraction") << "C" << true << "1.5"
                                           << "1.5";
        // Two rewrites in a row: 1.5 is shown as "1,5", that change is read again, and reading
        // stops at the comma, leaving "1".
        QTest::newRow("a fraction where the comma is the separator") << "cs_CZ" << true << "1.5"
                                                                     << "1";
        QTest::newRow("a large number") << "C" << true << "1e20"
                                        << "1E+20";
        QTest::newRow("minus zero") << "C" << true << "-0"
                                    << "0";
    }
    void theKeyBoxHoldsOnlyNumbers() {
        QFETCH(QString, locale);
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        // Set before the window opens, as the box writes its number with the locale's decimal
        // separator.
        QLocale::setDefault(QLocale(locale));
        EditorSandbox sandbox;
        ZaKod& window = openedWithKey(sandbox, "", "5");
        window.Text1->line()->clear();
        // An empty box reads as 0 and is rewritten at once.
        QCOMPARE(window.Text1->Text(), "0");
        // The 0 must be replaced by the input; otherwise the text would be added behind it.
        window.Text1->line()->selectAll();
        if (pasted)
            window.Text1->line()->insert(text);
        else
            QTest::keyClicks(window.Text1->line(), text);
        const QString shown = window.Text1->Text();
        // Put back before the check, because a failed QTEST leaves the function at once and would
        // let the locale reach the next row.
        QLocale::setDefault(QLocale::c());
        QTEST(shown, "shown");
    }

    // The stream is pinned in the code: a text enciphered on one machine deciphers on any.
    void theStreamIsPinned() {
        // Eight equal letters, so differences within the result come from the stream alone.
        QCOMPARE(cp1250::encode(XorStreamCipher("AAAAAAAA", 1)).toHex(), "6821f2fec0894368");
    }

    void decipheringRestoresEveryCode() {
        const QString text = everyCode();
        // The key has a fraction on purpose: it need not be a whole number.
        const QString cipher = XorStreamCipher(text, 4711.5);
        // With this key no character may stay as it was, not even NUL.
        for (qsizetype i = 0; i < text.size(); ++i)
            QVERIFY(cipher[i] != text[i]);
        QCOMPARE(XorStreamCipher(cipher, 4711.5), text);
        // A nearby key must give another cipher text.
        QVERIFY(XorStreamCipher(text, 4712) != cipher);
    }

    void otherUsesOfTheGeneratorsChangeNothing() {
        const QString first = XorStreamCipher("tajná zpráva", 99);
        // Stirs both shared generators; the cipher may not take its stream from their state, or
        // the second run would differ from the first.
        Random::seeded().reseedFromClock();
        Random::clocked().next();
        QCOMPARE(XorStreamCipher("tajná zpráva", 99), first);
    }

    // One press enciphers, a second one with the same key restores; each is one undo step.
    void applyEnciphersAndDeciphersTheDocument() {
        EditorSandbox sandbox;
        // 256 codes and 40000 letters make 40256 characters, enough for a long run in which every
        // code also occurs.
        const QString text = everyCode() + QString(40000, u'x');
        ZaKod& window = openedWithKey(sandbox, text, "123");
        pressApply(window);
        QCOMPARE(editBox().Text(), XorStreamCipher(text, 123));
        QVERIFY(!mainwindow::parts().Status->isVisible());
        pressApply(window);
        QCOMPARE(editBox().Text(), text);
        editBox().undo();
        // Undoing the second press brings back the enciphered text, which shows that the presses
        // were recorded apart.
        QCOMPARE(editBox().Text(), XorStreamCipher(text, 123));
        QVERIFY(window.isVisible());
    }

    void anEmptyDocumentStaysEmpty() {
        EditorSandbox sandbox;
        ZaKod& window = openedWithKey(sandbox, "", "1");
        pressApply(window);
        QCOMPARE(editBox().Text(), "");
        QVERIFY(!mainwindow::parts().Status->isVisible());
    }

    // While the run yields the main window is busy and a second press starts nothing.
    void theMainWindowIsBusyDuringTheRun() {
        EditorSandbox sandbox;
        const QString text(20000, u'a');
        ZaKod& window = openedWithKey(sandbox, text, "8");
        MainForm& main = windows::get<MainForm>();
        QStringList seen;
        // Fires once, when the run first yields. If the run did not yield, the list would still be
        // empty when it is compared.
        QTimer::singleShot(0, [&] {
            if (main.Text1->isReadOnly()) seen << "read-only";
            if (!main.FileTab->isEnabled()) seen << "tabs";
            if (!main.menuItem("mnuquit")->isEnabled()) seen << "quit";
            if (!main.menuItem("Mnu_FreeMen")->isEnabled()) seen << "free";
            if (main.Status->isVisible()) seen << "progress";
            // If this press did start a run, the text would be enciphered twice and come out
            // plain, so the comparison with a single pass below would fail.
            window.Command1->click();
            // Closing during the run hides the window, but the run still goes on to write its
            // result.
            window.Command2->click();
        });
        pressApply(window);
        QCOMPARE(seen, (QStringList{"read-only", "tabs", "quit", "free", "progress"}));
        QCOMPARE(editBox().Text(), XorStreamCipher(text, 8));
        QVERIFY(window.isHidden());
        QVERIFY(!main.Text1->isReadOnly());
        QVERIFY(main.FileTab->isEnabled());
        QVERIFY(main.menuItem("mnuquit")->isEnabled());
        QVERIFY(main.menuItem("Mnu_FreeMen")->isEnabled());
    }

    void theResultGoesIntoTheDocumentItCameFrom() {
        EditorSandbox sandbox;
        ZaKod& window = openedWithKey(sandbox, "první dokument", "3");
        MainForm& main = windows::get<MainForm>();
        QTimer::singleShot(0, [&] {
            // The tabs are disabled during the run, so the test switches by code: first the step
            // that precedes a tab change, with the old slot, then the new index.
            main.FileTab_BeforeClick(main.currentSlot());
            main.FileTab->setSelectedIndex(2);
        });
        pressApply(window);
        QCOMPARE(main.currentSlot(), 2);
        // Slot 2 is now on show and must not receive the text of slot 1, which is found in Docs
        // instead, marked as modified.
        QCOMPARE(editBox().Text(), "");
        QCOMPARE(Docs[1].DocText, XorStreamCipher("první dokument", 3));
        QVERIFY(Docs[1].DocModified);
    }

    void theCloseButtonKeepsTheKey() {
        EditorSandbox sandbox;
        ZaKod& window = openedWithKey(sandbox, "", "42");
        QTest::keyClick(window.Text1->line(), Qt::Key_Escape);
        QVERIFY(window.isHidden());
        // The window was hidden and not unloaded, so showing it again finds the old key.
        QCOMPARE(ShowBesideMain<ZaKod>().Text1->Text(), "42");
    }

    void theMenuItemOpensTheWindow() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("text");
        main.menuItem("mnucode")->trigger();
        QVERIFY(windows::get<ZaKod>().isVisible());
        QCOMPARE(windows::get<ZaKod>().Caption(), "Kódovat");
    }
};

QZ_TEST(ZaKodTest)
#include "ZaKodTest.moc"
