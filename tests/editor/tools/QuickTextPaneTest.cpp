#include "editor/tools/QuickTextPane.h"
#include "CipherWindows.h"
#include "TestMain.h"

class QuickTextPaneTest : public QObject {
    Q_OBJECT
private slots:
    // Enter gives CR LF, a no-break space stays, and a character the code page lacks becomes
    // "?".
    void theInputIsCodePageTextWithCrLf() {
        QuickTextPane pane("Rychlotext ----->", nullptr);
        typeInto(pane.input, "ab\n\n");
        pane.input->area()->insertPlainText(QString::fromUtf8("č€\u00A0→"));
        QCOMPARE(pane.inputText(), QString::fromUtf8("ab\r\n\r\nč€\u00A0?"));
    }

    void thePreviewKeepsItsLineEndsAndTakesNoTyping() {
        QuickTextPane pane("Rychlotext ----->", nullptr);
        QCOMPARE(pane.check->text(), "Rychlotext ----->");
        QVERIFY(!pane.ticked());
        pane.showResult("x\r\ny");
        QCOMPARE(pane.previewText(), "x\r\ny");
        typeInto(pane.preview, "z");
        QCOMPARE(pane.previewText(), "x\r\ny");
        pane.check->setValue(1);
        QVERIFY(pane.ticked());
    }
};

QZ_TEST(QuickTextPaneTest)
#include "QuickTextPaneTest.moc"
