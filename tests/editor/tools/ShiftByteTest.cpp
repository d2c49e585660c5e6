/*
 * Checks a cipher that rotates the eight bits of each character's cp1250 code to the left, first
 * through the bare function RotateCharBits and then through its window. The window tests set
 * HScroll1 to choose the rotation, then click Command1 to encode or Command2 to decode, and mostly
 * compare the edit box with what the function gives for the same text. Each of them makes its own
 * EditorSandbox first, because openedOn needs one.
 */
#include "editor/tools/ShiftByte.h"
#include "CipherWindows.h"
#include "TestMain.h"
#include "editor/tools/ShiftByteCipher.h"
#include "platform/Cp1250.h"

namespace {
QString codes(std::initializer_list<int> list) {
    QString text;
    for (const int code : list)
        text += cp1250::toUnicode(static_cast<unsigned char>(code));
    return text;
}

// LF at 10 and CR at 13 stand apart here, so a step that tidied line ends on the way would show up
// as a mismatch.
QString everyCode() {
    QString text;
    for (int code = 0; code < 256; ++code)
        text += cp1250::toUnicode(static_cast<unsigned char>(code));
    return text;
}
} // namespace

class ShiftByteTest : public QObject {
    Q_OBJECT
private slots:
    void rotatesTheBitsOfEachCode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("rotated");
        // 65 is 01000001; one place to the left gives 10000010, which is 130.
        QTest::newRow("A by one") << "A" << 1 << codes({130});
        // Line ends are not spared: CR 13 doubles to 26 and LF 10 to 20.
        QTest::newRow("line ends by one") << "\r\n" << 1 << codes({26, 20});
        QTest::newRow("0 and 255 stay") << codes({0, 255}) << 5 << codes({0, 255});
        // The high half moves round into the low half, so 0x41 becomes 0x14, which is 20.
        QTest::newRow("A by four") << "A" << 4 << codes({20});
        QTest::newRow("by none") << "Ahoj" << 0 << "Ahoj";
        QTest::newRow("by eight") << "Ahoj" << 8 << "Ahoj";
        QTest::newRow("empty") << "" << 3 << "";
    }
    void rotatesTheBitsOfEachCode() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QTEST(RotateCharBits(text, n), "rotated");
    }

    void rotatingBackRestoresEveryCode() {
        // The two rotations add up to 8, a full turn: 3 to the left and then 5 to the left gives
        // back each code.
        for (int n = 0; n <= 8; ++n)
            QCOMPARE(RotateCharBits(RotateCharBits(everyCode(), n), 8 - n), everyCode());
    }

    void encodesAndDecodesTheDocumentAsOneUndoStepEach() {
        EditorSandbox sandbox;
        const QString text = "Žluťoučký kůň\r\n" + everyCode();
        ShiftByte& window = openedOn<ShiftByte>(sandbox, text);
        window.HScroll1->setValue(3);
        QCOMPARE(window.Label4->Caption(), "3");
        window.Command1->click();
        QCOMPARE(editBox().Text(), RotateCharBits(text, 3));
        window.Command2->click();
        QCOMPARE(editBox().Text(), text);
        // Takes back the decoding alone, so the encoded text returns; the second undo takes back
        // the encoding.
        editBox().undo();
        QCOMPARE(editBox().Text(), RotateCharBits(text, 3));
        editBox().undo();
        QCOMPARE(editBox().Text(), text);
    }

    void enterEncodesAndEscHides() {
        EditorSandbox sandbox;
        ShiftByte& window = openedOn<ShiftByte>(sandbox, "A");
        window.HScroll1->setValue(1);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(editBox().Text(), codes({130}));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isHidden());
    }

    void anEmptyDocumentStaysEmpty() {
        EditorSandbox sandbox;
        ShiftByte& window = openedOn<ShiftByte>(sandbox, "");
        window.HScroll1->setValue(2);
        window.Command1->click();
        QCOMPARE(editBox().Text(), "");
    }

    // The input box, the check box and the scroll bar update it only while ticked.
    void thePreviewShowsTheInputRotated() {
        EditorSandbox sandbox;
        ShiftByte& window = openedOn<ShiftByte>(sandbox, "doc");
        window.HScroll1->setValue(1);
        typeInto(window.Text1, "A\nB");
        QCOMPARE(window.pane->previewText(), "");
        window.ChkFast->setValue(1);
        QCOMPARE(window.pane->previewText(), RotateCharBits("A\r\nB", 1));
        window.HScroll1->setValue(2);
        QCOMPARE(window.pane->previewText(), RotateCharBits("A\r\nB", 2));
        typeInto(window.Text1, "D");
        QCOMPARE(window.pane->previewText(), RotateCharBits("A\r\nBD", 2));
        window.Command1->click(); // the buttons work on the document even while ticked
        QCOMPARE(editBox().Text(), RotateCharBits("doc", 2));
        window.ChkFast->setValue(0);
        window.HScroll1->setValue(3);
        // Unticking keeps the last preview: it still shows the rotation by 2 although the bar now
        // stands at 3.
        QCOMPARE(window.pane->previewText(), RotateCharBits("A\r\nBD", 2));
    }
};

QZ_TEST(ShiftByteTest)
#include "ShiftByteTest.moc"
