#include "editor/tools/Klavesnice.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include <QTest>

namespace {
Klavesnice& openedOn(EditorSandbox& sandbox, const QString& markedText) {
    startEditorWith(sandbox, markedText);
    windows::get<MainForm>().menuItem("mnuklavesnice")->trigger();
    return windows::get<Klavesnice>();
}

// The array's key with the caption.
CommandButton* key(Klavesnice& window, const QString& caption) {
    for (CommandButton* button : window.CmnChar)
        if (button->text() == caption) return button;
    return nullptr;
}

// A character typed on the real keyboard while the widget has the focus.
void typeOn(QWidget* widget, const QString& characters) {
    for (const QChar ch : characters) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &event);
    }
}

void press(Klavesnice& window, const QStringList& captions) {
    for (const QString& caption : captions)
        key(window, caption)->click();
}
} // namespace

class KlavesniceTest : public QObject {
    Q_OBJECT
private slots:
    // Sixty-four keys of one character each: the letters of a Czech keyboard, digits, signs.
    void everyKeyTypesItsOneCharacter() {
        EditorSandbox sandbox;
        Klavesnice& window = openedOn(sandbox, "|");
        QString all;
        for (CommandButton* button : window.CmnChar) {
            QCOMPARE(button->text().size(), 1);
            all += button->text();
        }
        QCOMPARE(all.left(10), "qwertzuiop");
        QCOMPARE(all.mid(62), " %");
        for (CommandButton* button : window.CmnChar)
            button->click();
        QCOMPARE(editBox().Text(), all);
    }

    void shiftGivesTheNextCapitalOnly() {
        EditorSandbox sandbox;
        Klavesnice& window = openedOn(sandbox, "|");
        window.Check2->click();
        QCOMPARE(window.Check1->Value(), 1);
        press(window, {"á", "á"});
        window.Check1->click();
        press(window, {"1"});
        QCOMPARE(editBox().Text(), "Áá1");
        QCOMPARE(window.Check1->Value(), 0);
        QCOMPARE(window.Check2->Value(), 0);
    }

    void capsKeepsShiftTickedUntilItIsUnticked() {
        EditorSandbox sandbox;
        Klavesnice& window = openedOn(sandbox, "|");
        window.chkCaps->click();
        press(window, {"č", "ř"});
        QCOMPARE(editBox().Text(), "ČŘ");
        QCOMPARE(window.Check2->Value(), 1);
        window.chkCaps->click();
        QCOMPARE(window.Check1->Value(), 0);
        QCOMPARE(window.Check2->Value(), 0);
    }

    // The key goes in before the selection, which stays in the text.
    void aSelectionIsKept() {
        EditorSandbox sandbox;
        Klavesnice& window = openedOn(sandbox, "a[bc]d");
        press(window, {"x"});
        QCOMPARE(marked(editBox()), "ax|bcd");
    }

    void enterAndTabKeysInsertTheirCodes() {
        EditorSandbox sandbox;
        Klavesnice& window = openedOn(sandbox, "|");
        window.Command1->click();
        window.Command51->click();
        window.Command2->click();
        QCOMPARE(editBox().Text(), "\r\n\r\n\t");
        QVERIFY(window.isVisible());
    }

    // Typed keys go in (Shift counts and stays), whichever key has the focus, and that key is
    // not pressed; Enter is a line end, Backspace nothing, Esc closes.
    void theRealKeyboardTypesIntoTheDocument() {
        EditorSandbox sandbox;
        Klavesnice& window = openedOn(sandbox, "|");
        CommandButton* q = key(window, "q");
        typeOn(q, "ž");
        QTest::keyClick(q, Qt::Key_Space);
        QTest::keyClicks(q, "1");
        QTest::keyClick(q, Qt::Key_Return);
        QTest::keyClick(q, Qt::Key_Backspace);
        window.Check1->click();
        QTest::keyClicks(window.Check1, "ab");
        QCOMPARE(editBox().Text(), "ž 1\r\nAB");
        QCOMPARE(window.Check1->Value(), 1);
        QTest::keyClick(q, Qt::Key_Escape);
        QVERIFY(window.isHidden());
        QCOMPARE(editBox().Text(), "ž 1\r\nAB");
    }

    // Shift and Caps stay while hidden; closing with the close box starts afresh.
    void shiftAndCapsSurviveHidingButNotUnloading() {
        EditorSandbox sandbox;
        Klavesnice& window = openedOn(sandbox, "|");
        window.chkCaps->click();
        window.Command50->click();
        QVERIFY(window.isHidden());
        windows::get<MainForm>().menuItem("mnuklavesnice")->trigger();
        QCOMPARE(window.chkCaps->Value(), 1);
        window.close();
        windows::get<MainForm>().menuItem("mnuklavesnice")->trigger();
        QCOMPARE(windows::get<Klavesnice>().chkCaps->Value(), 0);
        QCOMPARE(windows::get<Klavesnice>().Check1->Value(), 0);
    }
};

QZ_TEST(KlavesniceTest)
#include "KlavesniceTest.moc"
