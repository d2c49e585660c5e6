#include "editor/tools/CHT.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/tools/CHTTranscription.h"
#include "platform/Cp1250.h"
#include <QTest>

namespace {
// The window as the main window's "C.H.T." opens it, over the text.
CHT& openedOn(EditorSandbox& sandbox, const QString& text) {
    MainForm& main = sandbox.startEditor(text);
    main.menuItem("Mnu_Hack_cry")->trigger();
    return windows::get<CHT>();
}

// Whether every character of the transcription is one its original may become.
bool isTranscriptionOf(const QString& transcribed, const QString& text) {
    if (transcribed.size() != text.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t upper = text[i].toUpper().unicode();
        const bool letter = upper >= u'A' && upper <= u'Z';
        if (letter ? !LookAlikes()[upper - u'A'].contains(transcribed[i])
                   : transcribed[i] != text[i])
            return false;
    }
    return true;
}
} // namespace

class CHTTest : public QObject {
    Q_OBJECT
private slots:
    void theTableHoldsEachLetterAndItsLookAlikes() {
        for (int i = 0; i < 26; ++i) {
            const QString& alternatives = LookAlikes()[i];
            QVERIFY(alternatives.size() >= 2 && alternatives.size() <= 5);
            QCOMPARE(alternatives[0], QChar(u'A' + i));
            QCOMPARE(alternatives[1], QChar(u'a' + i));
            QCOMPARE(cp1250::fit(alternatives), alternatives);
        }
    }

    void theChartShowsTheLookAlikesInTheirLettersColumns() {
        QCOMPARE(LookAlikeChart(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n"
                                   "abcdefghijklmnopqrstuvwxyz\r\n"
                                   "48(Đ3 6#1  |  0 9®57µ  × 2\r\n"
                                   "@ß<)€ 9 !  Ł  °   $+      \r\n"
                                   "^ ©     |         §       ");
    }

    void charactersOtherThanTheLettersStay() {
        Random random(7);
        const QString text = "0129 .,;!?-\t\r\nÁčřŽéßäô\"";
        QCOMPARE(HackerTranscription(text, random), text);
        QCOMPARE(HackerTranscription("", random), "");
    }

    // Over many draws every alternative turns up, the last ones too, and nothing else does.
    void lettersBecomeEachOfTheirAlternatives_data() {
        QTest::addColumn<QString>("letter");
        QTest::newRow("capital with look-alikes") << "A";
        QTest::newRow("small with look-alikes") << "s";
        QTest::newRow("without look-alikes") << "F";
        QTest::newRow("last letter") << "z";
    }
    void lettersBecomeEachOfTheirAlternatives() {
        QFETCH(QString, letter);
        const QString& alternatives = LookAlikes()[letter.toUpper()[0].unicode() - u'A'];
        Random random(11);
        const QString transcribed = HackerTranscription(QString(400, letter[0]), random);
        for (const QChar ch : transcribed)
            QVERIFY(alternatives.contains(ch));
        for (const QChar alternative : alternatives)
            QVERIFY(transcribed.contains(alternative));
    }

    void theDocumentIsTranscribedAsOneUndoStep() {
        EditorSandbox sandbox;
        const QString text = "Ahoj, světe 123!\r\nQuick brown fox";
        CHT& window = openedOn(sandbox, text);
        window.Command1->click();
        QVERIFY(window.isVisible());
        QVERIFY(isTranscriptionOf(editBox().Text(), text));
        QVERIFY(windows::get<MainForm>().Status->isHidden());
        editBox().undo();
        QCOMPARE(editBox().Text(), text);
    }

    // The generator goes on from its last use, so a second press gives another transcription.
    void eachPressTranscribesAnew() {
        EditorSandbox sandbox;
        const QString text = QString(200, u'a');
        CHT& window = openedOn(sandbox, text);
        window.Command1->click();
        const QString first = editBox().Text();
        editBox().setText(text);
        window.Command1->click();
        QVERIFY(isTranscriptionOf(editBox().Text(), text));
        QVERIFY(editBox().Text() != first);
    }

    void anEmptyDocumentStaysEmpty() {
        EditorSandbox sandbox;
        CHT& window = openedOn(sandbox, "");
        window.Command1->click();
        QCOMPARE(editBox().Text(), "");
        QVERIFY(windows::get<MainForm>().Status->isHidden());
    }

    void theWindowShowsTheChartBesideTheMainWindow() {
        EditorSandbox sandbox;
        CHT& window = openedOn(sandbox, "abc");
        QVERIFY(window.isVisible());
        QCOMPARE(window.parentWidget(), &windows::get<MainForm>());
        QCOMPARE(window.Caption(), "C.H.T: (common hacker transcription)");
        QCOMPARE(window.Text1->Text(), LookAlikeChart());
        QVERIFY(window.Text1->isReadOnly());
        QCOMPARE(window.Command1->text(), "&Přepsat");
        QCOMPARE(window.Command2->text(), "&Storno");
    }

    void stornoAndEscHideWritingNothing() {
        EditorSandbox sandbox;
        CHT& window = openedOn(sandbox, "abc");
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isHidden());
        windows::get<MainForm>().menuItem("Mnu_Hack_cry")->trigger();
        QCOMPARE(&windows::get<CHT>(), &window);
        QVERIFY(window.isVisible());
        window.Command2->click();
        QVERIFY(window.isHidden());
        QCOMPARE(editBox().Text(), "abc");
    }
};

QZ_TEST(CHTTest)
#include "CHTTest.moc"
