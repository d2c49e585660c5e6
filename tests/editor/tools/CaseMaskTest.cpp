#include "editor/tools/CaseMask.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/tools/CaseMaskRule.h"
#include <QTest>

namespace {
// The window as the main window's "Maska Case" opens it, over the marked text.
CaseMask& openedOn(EditorSandbox& sandbox, const QString& markedText) {
    startEditorWith(sandbox, markedText);
    windows::get<MainForm>().menuItem("Mnu_CaseMask")->trigger();
    return windows::get<CaseMask>();
}

// The mask box's text with "|" at its caret.
QString markedMask(const CaseMask& window) {
    const QLineEdit* line = window.TxtMask->line();
    return line->text().insert(line->cursorPosition(), u'|');
}

void placeCaret(CaseMask& window, int position) {
    window.TxtMask->line()->setCursorPosition(position);
}
} // namespace

class CaseMaskTest : public QObject {
    Q_OBJECT
private slots:
    void masksTheCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("result");
        QTest::newRow("upper") << "Příliš žluťoučký"
                               << "U"
                               << "PŘÍLIŠ ŽLUŤOUČKÝ";
        QTest::newRow("lower") << "ABC Ďé"
                               << "L"
                               << "abc ďé";
        QTest::newRow("inverted") << "aBc Ďě"
                                  << "I"
                                  << "AbC ďĚ";
        QTest::newRow("present") << "aBc Ď"
                                 << "P"
                                 << "aBc Ď";
        QTest::newRow("repeated") << "abcdef"
                                  << "UL"
                                  << "AbCdEf";
        QTest::newRow("caseless characters use up letters") << "1abc"
                                                            << "UL"
                                                            << "1aBc";
        QTest::newRow("line ends too") << "x\r\ny"
                                       << "IU"
                                       << "X\r\nY";
        QTest::newRow("no mask") << "aBc"
                                 << ""
                                 << "aBc";
        QTest::newRow("no text") << ""
                                 << "ULRIP"
                                 << "";
    }
    void masksTheCase() {
        QFETCH(QString, text);
        QFETCH(QString, mask);
        QTEST(MaskCase(text, mask), "result");
    }

    void randomLettersTakeEitherCase() {
        const QString text = QString(100, u'q') + QString(100, u'Q');
        const QString masked = MaskCase(text, "R");
        QCOMPARE(masked.toLower(), text.toLower());
        QVERIFY(masked.contains(u'q') && masked.contains(u'Q'));
    }

    void theMaskBoxKeepsOnlyMaskLetters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("small letters") << "ulrip"
                                       << "ULRIP";
        QTest::newRow("digits and blanks") << "U1 L 2"
                                           << "UL";
        QTest::newRow("other letters") << "xyz"
                                       << "";
        QTest::newRow("accented") << "úÚí"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void theMaskBoxKeepsOnlyMaskLetters() {
        QFETCH(QString, typed);
        QTEST(CleanMask(typed), "kept");
    }

    void theWindowStartsWithItsDesign() {
        EditorSandbox sandbox;
        CaseMask& window = openedOn(sandbox, "[abc]");
        QVERIFY(window.isVisible());
        QCOMPARE(window.parentWidget(), &windows::get<MainForm>());
        QCOMPARE(window.Caption(), "Maska Case");
        QCOMPARE(window.Label1->text(), "Maska :");
        QCOMPARE(window.TxtMask->Text(), "ULRIP");
        QCOMPARE(window.TxtMask->line()->maxLength(), 30);
        QCOMPARE(window.TxtMask->toolTip(),
                 "Syntax : U-Uppercase L-Lowercase R-Randomcase I-Invertcase P-Presentcase");
        QCOMPARE(window.Label2->text(),
                 "U-Uppercase L-Lowercase R-Randomcase I-Invertcase P-Presentcase");
        QCOMPARE(window.CmndOK->text(), "&Ok");
        QCOMPARE(window.CmndOK->toolTip(), "OK!");
        QCOMPARE(window.CmndStorno->text(), "&Storno");
        QCOMPARE(window.CmndStorno->toolTip(), "Cancel!");
        QVERIFY(window.CmndOK->isEnabled());
    }

    // The caret stays after the letters it followed.
    void typingIsRewritten_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("small letter") << 2 << "l"
                                      << "ULL|RIP";
        QTest::newRow("digit") << 2 << "7"
                               << "UL|RIP";
        QTest::newRow("blank") << 5 << " "
                               << "ULRIP|";
        QTest::newRow("mixed") << 0 << "i-p"
                               << "IP|ULRIP";
    }
    void typingIsRewritten() {
        QFETCH(int, caret);
        QFETCH(QString, keys);
        EditorSandbox sandbox;
        CaseMask& window = openedOn(sandbox, "[abc]");
        placeCaret(window, caret);
        QTest::keyClicks(window.TxtMask->line(), keys);
        QTEST(markedMask(window), "shown");
    }

    void anEmptyMaskDisablesOk() {
        EditorSandbox sandbox;
        CaseMask& window = openedOn(sandbox, "[abc]");
        window.TxtMask->setText("");
        QVERIFY(!window.CmndOK->isEnabled());
        QTest::keyClick(window.TxtMask->line(), Qt::Key_Return);
        QCOMPARE(marked(editBox()), "[abc]");
        QTest::keyClicks(window.TxtMask->line(), "9");
        QVERIFY(!window.CmndOK->isEnabled());
        QTest::keyClicks(window.TxtMask->line(), "u");
        QVERIFY(window.CmndOK->isEnabled());
    }

    // The mask starts again at U for the sixth letter; the window stays open.
    void okMasksTheSelectionAsOneUndoStep() {
        EditorSandbox sandbox;
        CaseMask& window = openedOn(sandbox, "x[abcdef]y");
        QTest::keyClick(window.TxtMask->line(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        const QString text = editBox().Text();
        QCOMPARE(text.left(3), "xAb");
        QVERIFY(text[3] == u'c' || text[3] == u'C');
        QCOMPARE(text.mid(4), "DeFy");
        QCOMPARE(marked(editBox()), text.left(7) + "|y");
        editBox().undo();
        QCOMPARE(editBox().Text(), "xabcdefy");
    }

    void withNoSelectionOkChangesNothing() {
        EditorSandbox sandbox;
        CaseMask& window = openedOn(sandbox, "ab|c");
        window.CmndOK->click();
        QCOMPARE(marked(editBox()), "ab|c");
    }

    void stornoHidesButEscDoesNot() {
        EditorSandbox sandbox;
        CaseMask& window = openedOn(sandbox, "[abc]");
        QTest::keyClick(window.TxtMask->line(), Qt::Key_Escape);
        QVERIFY(window.isVisible());
        window.TxtMask->setText("PI");
        window.CmndStorno->click();
        QVERIFY(window.isHidden());
        QCOMPARE(marked(editBox()), "[abc]");
        windows::get<MainForm>().menuItem("Mnu_CaseMask")->trigger();
        QVERIFY(window.isVisible());
        QCOMPARE(window.TxtMask->Text(), "PI");
    }

    void theCloseBoxStartsTheNextOpeningAfresh() {
        EditorSandbox sandbox;
        CaseMask& window = openedOn(sandbox, "[abc]");
        window.TxtMask->setText("");
        window.close();
        QVERIFY(!windows::isLoaded<CaseMask>());
        windows::get<MainForm>().menuItem("Mnu_CaseMask")->trigger();
        QCOMPARE(windows::get<CaseMask>().TxtMask->Text(), "ULRIP");
        QVERIFY(windows::get<CaseMask>().CmndOK->isEnabled());
    }
};

QZ_TEST(CaseMaskTest)
#include "CaseMaskTest.moc"
