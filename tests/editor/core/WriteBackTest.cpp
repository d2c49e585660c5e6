#include "editor/core/WriteBack.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include <QTest>

class WriteBackTest : public QObject {
    Q_OBJECT
private slots:
    void writesIntoTheEditBox_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("wrap") << "replace"
                              << "a[bc]d"
                              << "<B>bc</B>"
                              << "a<B>bc</B>|d";
        QTest::newRow("wrap at caret") << "replace"
                                       << "ab|c"
                                       << "<BR>"
                                       << "ab<BR>|c";
        QTest::newRow("insert") << "insert"
                                << "a[bc]d"
                                << "<HR>"
                                << "a<HR>|bcd";
        QTest::newRow("insert at caret") << "insert"
                                         << "a|b"
                                         << "<HR>"
                                         << "a<HR>|b";
        QTest::newRow("code page lacks ж") << "replace"
                                           << "[x]"
                                           << "ж€"
                                           << "?€|";
    }
    void writesIntoTheEditBox() {
        QFETCH(QString, operation);
        QFETCH(QString, before);
        QFETCH(QString, text);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        if (operation == "replace")
            ReplaceSelection(text);
        else
            InsertAtSelectionStart(text);
        QTEST(marked(editBox()), "after");
        editBox().undo();
        QCOMPARE(editBox().Text(), before.remove(u'[').remove(u']').remove(u'|'));
    }

    void wholeTextSelectsThePartGiven() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "st[ar]é");
        ReplaceWholeText("<P>\r\nnové</P>", 5, 4);
        QCOMPARE(marked(editBox()), "<P>\r\n[nové]</P>");
    }

    void rangeFormatKeepsTextAndSelection() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "a[bcd]ef");
        FormatRange(2, 3, 0x0000FF, "Serif");
        QCOMPARE(marked(editBox()), "a[bcd]ef");
        editBox().setSelStart(2);
        editBox().setSelLength(3);
        QCOMPARE(editBox().SelColor(), std::optional<Rgb>(0x0000FF));
        QCOMPARE(editBox().SelFontName(), std::optional<QString>("Serif"));
        editBox().setSelStart(0);
        editBox().setSelLength(2);
        QCOMPARE(editBox().SelColor(), std::optional<Rgb>(0));
    }
};

QZ_TEST(WriteBackTest)
#include "WriteBackTest.moc"
