#include "platform/RichTextBox.h"
#include "ExactBytes.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "platform/Cp1250.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

using Action = std::function<void(RichTextBox&)>;
using Reading = std::function<QVariant(const RichTextBox&)>;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Reading)

namespace {

QString bytes(const char* text, int size = -1) {
    return cp1250::decode(QByteArray(text, size));
}

template <class T> QVariant variant(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

void select(RichTextBox& box, int start, int length) {
    box.setSelStart(start);
    box.setSelLength(length);
}

// The box's own drag data, as it makes it when the user drags a selection.
class DraggingBox : public RichTextBox {
public:
    QMimeData* dragged(const QString& text) const { return toMimeData(text.toUtf8(), false); }
};

// A drag from elsewhere entering the shown box and dropped at its first character; whether
// the box took it.
bool dropAtTheStart(RichTextBox& box, const QMimeData& data) {
    box.resize(300, 200);
    box.show();
    const QPoint start(1, 1);
    QDragEnterEvent enter(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &enter);
    QDropEvent drop(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &drop);
    return drop.isAccepted();
}

void type(RichTextBox& box, const QString& text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&box, &key);
}

// Runs to colour: a two-byte character in its own size, a blank, a digit and a bold pair,
// with characters 4 and 5 selected.
void fillWithRuns(RichTextBox& box, double firstSize) {
    box.setText("ž 1bcdef");
    select(box, 3, 2);
    box.setSelBold(true);
    select(box, 0, 1);
    box.setSelFontSize(firstSize);
    select(box, 4, 2);
}

// Overlapping ranges, the later winning, and one past the end.
const std::vector<ColourRange> kRanges = {{0, 3, 0x0000FF}, {2, 2, 0x00FF00}, {7, 100, 0x0000FF}};
const QList<Rgb> kRangeColours = {0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00,
                                  0xFF0000, 0xFF0000, 0xFF0000, 0x0000FF};

// Colours the runs, which raises no Change and keeps characters 4 and 5 selected.
template <class Colour> void colourRuns(RichTextBox& box, Colour colour) {
    QSignalSpy changes(&box, &RichTextBox::Change);
    colour();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(box.SelStart(), 4);
    QCOMPARE(box.SelLength(), 2);
}

// A text of 300 characters, each with a colour range of its own: more than there are styles.
std::vector<ColourRange> colourPerCharacter(RichTextBox& box) {
    box.setText(QString(300, 'a'));
    std::vector<ColourRange> ranges;
    for (int i = 0; i < 300; ++i)
        ranges.push_back({i, 1, Rgb(i + 1)});
    return ranges;
}

} // namespace

class RichTextBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textRoundTripsEveryByte_data() {
        QTest::addColumn<QByteArray>("file");
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        QTest::newRow("all 256 bytes") << all;
        QTest::newRow("mixed line ends and NUL") << QByteArray("a\r\nb\rc\nd\0e\r\r\n\n\r", 16);
        QTest::newRow("Czech") << QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2");
        QTest::newRow("empty") << QByteArray();
    }
    void textRoundTripsEveryByte() {
        QFETCH(QByteArray, file);
        RichTextBox box;
        box.setText(cp1250::decode(file));
        QCOMPARE(cp1250::encode(box.Text()), file);
        QCOMPARE(box.TextLength(), file.size());
        for (int i = 0; i < file.size(); ++i) {
            select(box, i, 1);
            QCOMPARE(cp1250::encode(box.SelText()), file.mid(i, 1));
            QCOMPARE(box.SelStart(), i);
        }
    }

    void selection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<QString>("selText");
        const QString czech = QStringLiteral("Žluťoučký kůň");
        QTest::newRow("plain") << "abcdef" << 2 << 3 << 2 << "cde";
        QTest::newRow("accented") << czech << 5 << 4 << 5 << QStringLiteral("učký");
        QTest::newRow("negative start") << "abcdef" << -5 << 2 << 0 << "ab";
        QTest::newRow("start past end") << "abcdef" << 100 << 3 << 6 << "";
        QTest::newRow("length past end") << "abcdef" << 4 << 100 << 4 << "ef";
        QTest::newRow("negative length") << "abcdef" << 2 << -1 << 2 << "";
        QTest::newRow("over CR LF") << "ab\r\ncd" << 1 << 3 << 1 << "b\r\n";
        QTest::newRow("between CR and LF") << "ab\r\ncd" << 3 << 2 << 3 << "\nc";
        QTest::newRow("NUL") << bytes("a\0b", 3) << 1 << 1 << 1 << bytes("\0", 1);
    }
    void selection() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, selStart);
        QFETCH(QString, selText);
        RichTextBox box;
        box.setText(text);
        select(box, start, length);
        QCOMPARE(box.SelStart(), selStart);
        QCOMPARE(box.SelLength(), selText.size());
        QCOMPARE(box.SelText(), selText);
        box.setSelLength(0);
        QCOMPARE(box.SelStart(), selStart);
        QCOMPARE(box.SelText(), QString());
        select(box, start, length);
        box.setSelStart(selStart);
        QCOMPARE(box.SelStart(), selStart);
        QCOMPARE(box.SelLength(), 0);
    }

    void setSelText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("replace") << "abcdef" << 1 << 2 << "XYZ"
                                 << "aXYZdef";
        QTest::newRow("insert at end") << "abc" << 3 << 0 << "de"
                                       << "abcde";
        QTest::newRow("delete") << "abc" << 0 << 2 << ""
                                << "c";
        QTest::newRow("line ends and NUL kept")
            << "ab" << 1 << 0 << bytes("x\r\ny\rz\n\0", 8) << bytes("ax\r\ny\rz\n\0b", 10);
        QTest::newRow("between CR and LF") << "a\r\nb" << 2 << 0 << "x"
                                           << "a\rx\nb";
        QTest::newRow("unmappable")
            << "ab" << 1 << 0 << QStringLiteral("中ñ€") << QStringLiteral("a??€b");
    }
    void setSelText() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        RichTextBox box;
        box.setText(text);
        select(box, start, length);
        box.setSelText(replacement);
        QCOMPARE(box.Text(), result);
        QCOMPARE(box.SelStart(), start + replacement.size());
        QCOMPARE(box.SelLength(), 0);
    }

    void changeIsRaisedOncePerChange_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("changes");
        QTest::newRow("setText") << Action([](RichTextBox& b) { b.setText("x"); }) << 1;
        QTest::newRow("setText, same text")
            << Action([](RichTextBox& b) { b.setText(b.Text()); }) << 1;
        QTest::newRow("setSelText over a selection") << Action([](RichTextBox& b) {
            select(b, 1, 2);
            b.setSelText("xyz");
        }) << 1;
        QTest::newRow("typed key") << Action([](RichTextBox& b) { QTest::keyClick(&b, 'x'); }) << 1;
        QTest::newRow("typed over a selection") << Action([](RichTextBox& b) {
            select(b, 0, 3);
            QTest::keyClick(&b, 'x');
        }) << 1;
        QTest::newRow("Enter") << Action([](RichTextBox& b) {
            QTest::keyClick(&b, Qt::Key_Return);
        }) << 1;
        QTest::newRow("Backspace")
            << Action([](RichTextBox& b) { QTest::keyClick(&b, Qt::Key_Backspace); }) << 1;
        QTest::newRow("paste over a selection") << Action([](RichTextBox& b) {
            QGuiApplication::clipboard()->setText("p\nq");
            select(b, 0, 2);
            QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
        }) << 1;
        QTest::newRow("cut") << Action([](RichTextBox& b) {
            select(b, 0, 2);
            QTest::keyClick(&b, Qt::Key_X, Qt::ControlModifier);
        }) << 1;
        QTest::newRow("typed over a selection, then undone") << Action([](RichTextBox& b) {
            select(b, 0, 3);
            QTest::keyClick(&b, 'x');
            b.undo();
        }) << 2;
        QTest::newRow("Ctrl+Z") << Action([](RichTextBox& b) {
            QTest::keyClick(&b, 'x');
            QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier);
        }) << 2;
        QTest::newRow("colour of a range") << Action([](RichTextBox& b) {
            select(b, 0, 4);
            b.setSelColor(0x0000FF);
            b.setSelFontName("Arial");
            b.setSelFontSize(14);
        }) << 0;
        QTest::newRow("bold with nothing selected")
            << Action([](RichTextBox& b) { b.setSelBold(true); }) << 0;
        QTest::newRow("back colour") << Action([](RichTextBox& b) { b.setBackColor(0xFF); }) << 0;
        QTest::newRow("copy and caret moves") << Action([](RichTextBox& b) {
            select(b, 0, 2);
            QTest::keyClick(&b, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(&b, Qt::Key_Right);
        }) << 0;
    }
    void changeIsRaisedOncePerChange() {
        QFETCH(Action, action);
        QFETCH(int, changes);
        RichTextBox box;
        box.setText("ab\r\ncd");
        box.setSelStart(1);
        QStringList seen;
        connect(&box, &RichTextBox::Change, this, [&] { seen << box.Text(); });
        action(box);
        QCOMPARE(seen.size(), changes);
        if (changes > 0) QCOMPARE(seen.last(), box.Text());
    }

    void undoGroupIsOneStep_data() {
        QTest::addColumn<Action>("edits");
        QTest::newRow("edits in a group") << Action([](RichTextBox& b) {
            UndoGroup group(b);
            select(b, 0, 1);
            b.setSelText("X");
            select(b, 6, 0);
            b.setSelText("Y");
            type(b, "z");
        });
        QTest::newRow("nested groups") << Action([](RichTextBox& b) {
            UndoGroup outer(b);
            b.setSelText("X");
            {
                UndoGroup inner(b);
                b.setSelText("Y");
                b.setSelText("Z");
            }
            b.setSelText("W");
        });
    }
    void undoGroupIsOneStep() {
        QFETCH(Action, edits);
        RichTextBox box;
        box.setText("ab\r\ncd");
        box.setSelStart(1);
        box.setSelText("1");
        edits(box);
        QVERIFY(box.Text() != "a1b\r\ncd");
        box.undo();
        QCOMPARE(box.Text(), "a1b\r\ncd");
        box.undo();
        QCOMPARE(box.Text(), "ab\r\ncd");
    }

    void enterTypesCrLf() {
        RichTextBox box;
        box.setText("ab");
        box.setSelStart(1);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.Text(), "a\r\nb");
        QCOMPARE(box.SelStart(), 3);
    }

    void typedCharacterFitsTheCodePage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<QString>("result");
        QTest::newRow("Czech letter") << QStringLiteral("č") << false << QStringLiteral("ačb");
        QTest::newRow("letter the code page lacks") << QStringLiteral("ñ") << false << "a?b";
        QTest::newRow("CJK") << QStringLiteral("中") << false << "a?b";
        QTest::newRow("composed, Czech") << QStringLiteral("ř") << true << QStringLiteral("ařb");
        QTest::newRow("composed, lacking") << QStringLiteral("ñ") << true << "a?b";
    }
    void typedCharacterFitsTheCodePage() {
        QFETCH(QString, typed);
        QFETCH(bool, inputMethod);
        QFETCH(QString, result);
        RichTextBox box;
        box.setText("ab");
        box.setSelStart(1);
        int changes = 0;
        connect(&box, &RichTextBox::Change, this, [&] { ++changes; });
        if (inputMethod) {
            QInputMethodEvent composed;
            composed.setCommitString(typed);
            QCoreApplication::sendEvent(&box, &composed);
        } else {
            type(box, typed);
        }
        QCOMPARE(box.Text(), result);
        QCOMPARE(box.SelStart(), 2);
        QCOMPARE(changes, 1);
    }

    void pasteFromOutsideGetsCrLf() {
        RichTextBox box;
        box.setText("ab");
        box.setSelStart(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("x\ny\r\nz中\r"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.Text(), "ax\r\ny\r\nz?\rb");
        QCOMPARE(box.SelStart(), 10);
    }

    void dropFromOutsideGetsCrLf() {
        RichTextBox box;
        box.setText("ab");
        int changes = 0;
        connect(&box, &RichTextBox::Change, this, [&] { ++changes; });
        QMimeData dropped;
        dropped.setText(QStringLiteral("x\ny中"));
        QVERIFY(dropAtTheStart(box, dropped));
        QCOMPARE(box.Text(), "x\r\ny?ab");
        QCOMPARE(changes, 1);
    }

    void copyAndPasteInsideGiveBackTheBytes_data() { addExactByteRows(); }
    void copyAndPasteInsideGiveBackTheBytes() {
        QFETCH(QString, text);
        RichTextBox box;
        box.setText(text);
        select(box, 0, int(text.size()));
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard::toOutside(text));
        box.setSelStart(int(text.size()));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.Text(), text + text);
        select(box, 0, int(text.size()) * 2);
        QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box.Text(), QString());
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.Text(), text + text);
    }

    // A drag carries what a copy does.
    void aDragCarriesTheBytes_data() { addExactByteRows(); }
    void aDragCarriesTheBytes() {
        QFETCH(QString, text);
        DraggingBox box;
        const std::unique_ptr<QMimeData> dragged(box.dragged(text));
        QCOMPARE(dragged->data(clipboard::kCodePageFormat), cp1250::encode(text));
        QCOMPARE(dragged->text(), clipboard::toOutside(text));
    }

    // A drop of the program's own data keeps its bytes, as one change, the text selected.
    void aDropOfTheProgramsBytesKeepsThem_data() { addExactByteRows(); }
    void aDropOfTheProgramsBytesKeepsThem() {
        QFETCH(QString, text);
        DraggingBox box;
        box.setText("ab");
        int changes = 0;
        connect(&box, &RichTextBox::Change, this, [&] { ++changes; });
        const std::unique_ptr<QMimeData> dragged(box.dragged(text));
        QVERIFY(dropAtTheStart(box, *dragged));
        QCOMPARE(box.Text(), text + "ab");
        QCOMPARE(box.SelText(), text);
        QCOMPARE(changes, 1);
        box.undo();
        QCOMPARE(box.Text(), "ab");
    }

    void formatOfRanges_data() {
        QTest::addColumn<Action>("set");
        QTest::addColumn<Reading>("read");
        QTest::addColumn<QVariant>("inside");
        QTest::addColumn<QVariant>("outside");
        QTest::newRow("bold") << Action([](RichTextBox& b) { b.setSelBold(true); })
                              << Reading([](const RichTextBox& b) { return variant(b.SelBold()); })
                              << QVariant(true) << QVariant(false);
        QTest::newRow("italic") << Action([](RichTextBox& b) {
            b.setSelItalic(true);
        }) << Reading([](const RichTextBox& b) { return variant(b.SelItalic()); })
                                << QVariant(true) << QVariant(false);
        QTest::newRow("colour") << Action([](RichTextBox& b) {
            b.setSelColor(0x0000FF);
        }) << Reading([](const RichTextBox& b) { return variant(b.SelColor()); })
                                << QVariant(Rgb(0x0000FF)) << QVariant(Rgb(0));
        QTest::newRow("size") << Action([](RichTextBox& b) {
            b.setSelFontSize(14.5);
        }) << Reading([](const RichTextBox& b) { return variant(b.SelFontSize()); })
                              << QVariant(14.5) << QVariant(8.25);
        QTest::newRow("font Linux lacks")
            << Action([](RichTextBox& b) { b.setSelFontName("Qovrix Missing Sans"); })
            << Reading([](const RichTextBox& b) { return variant(b.SelFontName()); })
            << QVariant("Qovrix Missing Sans") << QVariant("Courier New");
    }
    void formatOfRanges() {
        QFETCH(Action, set);
        QFETCH(Reading, read);
        QFETCH(QVariant, inside);
        QFETCH(QVariant, outside);
        RichTextBox box;
        box.show();
        box.setText("abcdef");
        select(box, 1, 2);
        set(box);
        QCOMPARE(read(box), inside);
        select(box, 3, 3);
        QCOMPARE(read(box), outside);
        select(box, 0, 2);
        QCOMPARE(read(box), QVariant());
        box.setSelStart(3);
        QCOMPARE(read(box), inside);
        QTest::keyClick(&box, 'x');
        select(box, 3, 1);
        QCOMPARE(read(box), inside);
        box.setSelStart(1);
        QCOMPARE(read(box), outside);
        QTest::keyClick(&box, 'y');
        select(box, 1, 1);
        QCOMPARE(read(box), outside);
        QCOMPARE(box.Text(), "aybcxdef");
        box.grab();
    }

    void formatAtTheCaretIsTypedNext() {
        RichTextBox box;
        box.setText("ab");
        box.setSelStart(2);
        box.setSelBold(true);
        QCOMPARE(box.SelBold(), true);
        QCOMPARE(box.Text(), "ab");
        QTest::keyClick(&box, 'c');
        select(box, 2, 1);
        QCOMPARE(box.SelBold(), true);
        select(box, 0, 2);
        QCOMPARE(box.SelBold(), false);

        box.setSelStart(0);
        box.setSelItalic(true);
        box.setSelStart(1);
        box.setSelStart(0);
        QCOMPARE(box.SelItalic(), false);
        box.setSelItalic(true);
        box.setSelText("Z");
        select(box, 0, 1);
        QCOMPARE(box.SelItalic(), true);
        box.setSelText("Y");
        select(box, 0, 1);
        QCOMPARE(box.SelItalic(), true);
    }

    void textKeepsTheFormatOfItsStart() {
        RichTextBox box;
        box.setText("ab");
        select(box, 0, 1);
        box.setSelColor(0xFF0000);
        box.setText("new");
        select(box, 0, 3);
        QCOMPARE(box.SelColor(), Rgb(0xFF0000));
        box.setText("");
        box.setText("again");
        select(box, 0, 5);
        QCOMPARE(box.SelColor(), Rgb(0xFF0000));

        RichTextBox empty;
        empty.setSelColor(0x00FF00);
        empty.setSelStart(0);
        empty.setText("first");
        select(empty, 0, 5);
        QCOMPARE(empty.SelColor(), Rgb(0x00FF00));
    }

    void wholeTextFormatKeepsSizesAndSelection() {
        RichTextBox box;
        box.setText("abcd");
        select(box, 2, 2);
        box.setSelFontSize(20);
        box.setSelBold(true);
        select(box, 1, 2);
        box.setTextFormat(0x112233, false, true, "Arial");
        QCOMPARE(box.SelStart(), 1);
        QCOMPARE(box.SelLength(), 2);
        select(box, 0, 4);
        QCOMPARE(box.SelColor(), Rgb(0x112233));
        QCOMPARE(box.SelBold(), false);
        QCOMPARE(box.SelItalic(), true);
        QCOMPARE(box.SelFontName(), "Arial");
        QCOMPARE(box.SelFontSize(), std::nullopt);
        select(box, 3, 1);
        QCOMPARE(box.SelFontSize(), 20.0);

        RichTextBox empty;
        empty.setTextFormat(0x00FF00, true, false, "Arial");
        empty.setText("first");
        select(empty, 0, 5);
        QCOMPARE(empty.SelColor(), Rgb(0x00FF00));
        QCOMPARE(empty.SelBold(), true);
    }

    // Scintilla claims the X11 primary selection where it reports a selection change; a
    // selection made by code is not reported, one made by the user is.
    void onlyTheUsersSelectionIsPrimary() {
        RichTextBox box;
        box.setText("abcdef");
        QSignalSpy claims(&box, &QsciScintillaBase::QSCN_SELCHANGED);
        select(box, 1, 3);
        box.setSelLength(0);
        select(box, 0, 6);
        QVERIFY(!claims.contains(QVariantList{true}));
        QCOMPARE(box.SelText(), "abcdef");
        box.setSelStart(2);
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box.SelText(), "c");
        QVERIFY(claims.contains(QVariantList{true}));
    }

    // Blanks and digits are styled apart from their neighbours for faster wrapping; they still
    // read and take the format like any character.
    void blanksAndDigitsCarryTheirRunsFormat() {
        RichTextBox box;
        box.setText("ab 12 ef");
        select(box, 1, 5);
        box.setSelBold(true);
        for (int at : {2, 3, 4}) {
            select(box, at, 1);
            QCOMPARE(box.SelBold(), true);
        }
        select(box, 0, 3);
        QCOMPARE(box.SelBold(), std::nullopt);
        box.setSelStart(8);
        type(box, " ");
        select(box, 8, 1);
        QCOMPARE(box.SelBold(), false);
        box.setTextFormat(0x0000FF, false, false, "Arial");
        select(box, 0, 9);
        QCOMPARE(box.SelBold(), false);
        QCOMPARE(box.SelColor(), Rgb(0x0000FF));
    }

    // A key typed into a number changes the cut of that number only: the styles of the text
    // after it stay as they were, so that it is neither re-laid out nor re-wrapped.
    void aTypedDigitLeavesTheStylesAfterItsNumber() {
        RichTextBox box;
        QString text;
        for (int line = 0; line < 40; ++line)
            text += QString("radek %1, 12 345\r\n").arg(1000 + line);
        box.setText(text);
        const auto styles = [&](long from) {
            box.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
            QByteArray cells(2 * (box.TextLength() - from) + 2, 0);
            box.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, from, box.TextLength(),
                              cells.data());
            QByteArray each;
            for (qsizetype i = 1; i < cells.size() - 2; i += 2)
                each += cells[i];
            return each;
        };
        const int afterNumber = 10;
        const QByteArray before = styles(afterNumber);
        QCOMPARE(before.size(), text.size() - afterNumber);
        QVERIFY(before.count(before[0]) < before.size()); // the blanks and digits are cut
        box.setSelStart(8);
        type(box, "7");
        QCOMPARE(box.Text().left(12), "radek 10700,");
        QCOMPARE(styles(afterNumber + 1), before);
    }

    // Ranges are characters (a two-byte one among them), later ones win, blanks and digits go
    // with their runs, and each run keeps its other attributes.
    void colourRangesKeepTheOtherAttributes() {
        RichTextBox box;
        fillWithRuns(box, 20);
        colourRuns(box, [&] { box.colourRanges(kRanges, 0xFF0000); });
        for (int at = 0; at < box.TextLength(); ++at) {
            select(box, at, 1);
            QCOMPARE(box.SelColor(), kRangeColours[at]);
            QCOMPARE(box.SelBold(), at == 3 || at == 4);
            QCOMPARE(box.SelFontSize(), at == 0 ? 20.0 : 8.25);
        }
        RichTextBox empty;
        empty.colourRanges({{0, 5, 0x0000FF}}, 0x00FF00);
        QCOMPARE(empty.Text(), "");
    }

    // The whole text in one look and coloured by ranges, whether it had one size (taken
    // through) or several (each run keeping its own).
    void colourTextPutsOneLookOnTheText() {
        for (const double firstSize : {8.25, 20.0}) {
            RichTextBox box;
            fillWithRuns(box, firstSize);
            colourRuns(box, [&] { box.colourText(kRanges, 0xFF0000, false, true, "Arial"); });
            for (int at = 0; at < box.TextLength(); ++at) {
                select(box, at, 1);
                QCOMPARE(box.SelColor(), kRangeColours[at]);
                QCOMPARE(box.SelBold(), false);
                QCOMPARE(box.SelItalic(), true);
                QCOMPARE(box.SelFontName(), "Arial");
                QCOMPARE(box.SelFontSize(), at == 0 ? firstSize : 8.25);
            }
        }
    }

    // More colours than styles: the look and the colours go as far as the styles do, the
    // rest of the text keeps its format.
    void colourTextOutOfStylesKeepsTheOldFormat() {
        RichTextBox box;
        box.colourText(colourPerCharacter(box), 0, true, false, "Arial");
        select(box, 0, 1);
        QCOMPARE(box.SelColor(), Rgb(1));
        QCOMPARE(box.SelBold(), true);
        select(box, 299, 1);
        QCOMPARE(box.SelColor(), Rgb(0));
        QCOMPARE(box.SelBold(), false);
    }

    void colourRangesOutOfStylesKeepTheOldColour() {
        RichTextBox box;
        box.colourRanges(colourPerCharacter(box), 0);
        select(box, 0, 1);
        QCOMPARE(box.SelColor(), Rgb(1));
        select(box, 299, 1);
        QCOMPARE(box.SelColor(), Rgb(0));
    }

    void runningOutOfStylesKeepsTheOldFormat() {
        RichTextBox box;
        box.setText(QString(300, 'a'));
        for (int i = 0; i < 300; ++i) {
            select(box, i, 1);
            box.setSelColor(Rgb(i + 1));
        }
        select(box, 0, 1);
        QCOMPARE(box.SelColor(), Rgb(1));
        select(box, 299, 1);
        QCOMPARE(box.SelColor(), Rgb(0));
        box.setText(QString(10, 'b'));
        select(box, 0, 10);
        box.setSelColor(0x123456);
        QCOMPARE(box.SelColor(), Rgb(0x123456));
    }

    void linesAreDisplayedLines() {
        RichTextBox box;
        box.resize(200, 300);
        box.show();
        box.setText("x\r\n" + QString("word ").repeated(60) + "\r\nend");
        const int lines = box.LineCount();
        QVERIFY(lines > 4);
        QCOMPARE(box.LineFromChar(0), 0);
        QCOMPARE(box.LineFromChar(3), 1);
        QCOMPARE(box.LineFromChar(box.TextLength()), lines - 1);
        QCOMPARE(box.LineFromChar(box.TextLength() - 4), lines - 2);
        box.resize(4000, 300);
        QCOMPARE(box.LineCount(), 3);
    }

    // A large text is not wrapped whole at a line query; its count grows to the displayed
    // lines as the background wrapping goes on.
    void largeTextLinesFollowTheBackgroundWrapping() {
        RichTextBox box;
        box.resize(200, 300);
        box.show();
        const QString line = QString("slovo ").repeated(40) + "\r\n";
        box.setText(line.repeated(2000));
        QVERIFY(box.LineCount() >= 2001);
        QTRY_VERIFY_WITH_TIMEOUT(box.LineCount() > 2 * 2001, 20000);
    }
};

QZ_TEST(RichTextBoxTest)
#include "RichTextBoxTest.moc"
