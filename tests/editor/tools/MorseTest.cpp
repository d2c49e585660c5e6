#include "editor/tools/Morse.h"
#include "EditorSandbox.h"
#include "ExactBytes.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextCursor>

namespace {
// The window as the main window's "Morseovku . . ." opens it.
Morse& openMorse(EditorSandbox& sandbox) {
    MainForm& main = sandbox.startEditor();
    main.menuItem("mnumorse")->trigger();
    return windows::get<Morse>();
}

// The box's text written with "[" and "]" around the selection, "|" at a bare caret, and
// its line ends as CR LF.
QString marked(const LockedBox& box) {
    const QTextCursor cursor = box.textCursor();
    QString text = box.toPlainText();
    if (!cursor.hasSelection())
        text.insert(cursor.position(), u'|');
    else
        text.insert(cursor.selectionEnd(), u']').insert(cursor.selectionStart(), u'[');
    return text.replace("\n", "\r\n");
}

// Puts text into the box as the program does, then selects from start for length characters
// (a line end counting one).
void fillBox(LockedBox& box, const QString& text, int start, int length) {
    box.setSelText(text);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

void type(QWidget* widget, const QString& text, Qt::Key key = Qt::Key_unknown,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
}

void trigger(Morse& morse, const QString& name) {
    auto* item = morse.findChild<QAction*>(name);
    QVERIFY2(item, qPrintable(name));
    item->trigger();
}
} // namespace

class MorseTest : public QObject {
    Q_OBJECT
private slots:
    void codeItemsInsertTheirCodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        const char* const rows[][3] = {
            {"mnua", "A", ".-/"},
            {"mnub", "B", "-.../"},
            {"mnuc", "C", "-.-./"},
            {"mnud", "D", "-../"},
            {"mnue", "E", "./"},
            {"mnuf", "F", "..-./"},
            {"mnuG", "G", "--./"},
            {"mnuH", "H", "..../"},
            {"mnuCH", "CH", "----/"},
            {"mnui", "I", "../"},
            {"mnuJ", "J", ".---/"},
            {"mnuk", "K", "-.-/"},
            {"mnul", "L", ".-../"},
            {"mnum", "M", "--/"},
            {"mnuN", "N", "-./"},
            {"mnuo", "O", "---/"},
            {"mnup", "P", ".--./"},
            {"mnuQ", "Q", "--.-/"},
            {"mnur", "R", ".-./"},
            {"MnuS", "S", ".../"},
            {"mnuT", "T", "-/"},
            {"mnuU", "U", "..-/"},
            {"mnuv", "V", "...-/"},
            {"mnuW", "W", ".--/"},
            {"mnux", "X", "-..-/"},
            {"mnuY", "Y", "-.--/"},
            {"mnuz", "Z", "--../"},
            {"mnu1", "1", ".----/"},
            {"mnu2", "2", "..---/"},
            {"mnu3", "3", "...--/"},
            {"Mnu4", "4", "....-/"},
            {"mnu5", "5", "...../"},
            {"mnu6", "6", "-..../"},
            {"mnu7", "7", "--.../"},
            {"mnu8", "8", "---../"},
            {"mnu9", "9", "----./"},
            {"mnu0", "0", "-----/"},
            {"mnumorcz1", "1", ".-/"},
            {"mnumorcz2", "2", "..-/"},
            {"mnumorcz3", "3", "...-/"},
            {"mnumorcz7", "7", "-.../"},
            {"mnumorcz8", "8", "-../"},
            {"mnumorcz9", "9", "-./"},
            {"mnumorcz0", "0", "-/"},
            {"mnumotec", "Tečka (.)", "....../"},
            {"mnumocar", "Čárka (,)", ".-.-.-/"},
            {"mnumoapo", "Apostrof (\")", ".---./"},
            {"mnumodvo", "Dvojtečka (:)", "---.../"},
            {"mnumopom", "Pomlčka (-)", "-....-/"},
            {"mnumoota", "Otazník (?)", "..--../"},
            {"mnumozlom", "Zlomková čára (/)", "-..-./"},
            {"mnumokri", "Kříž (+)", ".-.-./"},
            {"mnumorzavor", "Závorka ) (", "-.--.-/"},
            {"mnusos", "S.O.S.", "...---.../"},
            {"mnuend", "Konec", "...-.-/"},
            {"mnupozor", "Pozor !", "-.-.-./"},
            {"mnurorumím", "Rozumím", "...-./"},
            {"mnunerorum", "Nerozumím", "...../"},
            {"mnumorsemiscPoma", "Pomaleji !", "-.-.-../"},
            {"mnumorsemiscOpak", "Opakuj !", "..--../"},
            {"mnumorsemiscCekej", "Čekej !", ".-.../"},
            {"mnumorsemiscOddel", "Oddělovač", "-...-/"},
            {"mnumorsemiscPoZpra", "Podávej zprávu !", "-.-/"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                                  << QString(row[2]);
    }
    // All in one window: each code goes in at the caret, after the codes before it.
    void codeItemsInsertTheirCodes() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        fillBox(*morse.Text1, "x", 1, 0);
        auto* item = morse.findChild<QAction*>(name);
        QVERIFY(item);
        QTEST(item->text(), "caption");
        item->trigger();
        QCOMPARE(marked(*morse.Text1), "x" + code + "|");
    }

    void menusStandInTheirOrder() {
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        QStringList captions;
        for (const QAction* menu : morse.menuBar->actions())
            captions << menu->text();
        QCOMPARE(captions, QStringList({"&Text", "&Písmeno", "&Ćíslo", "&Znak", "Z&práva"}));
        const QList<QAction*> digits =
            morse.findChild<QAction*>("mnumorsenumber")->menu()->actions();
        QCOMPARE(digits.last()->text(), "Číslo - Zkráceně");
        QCOMPARE(digits.at(digits.size() - 2)->objectName(), "mnu0");
    }

    void aCodeGoesInFrontOfTheSelectedWord() {
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        fillBox(*morse.Text1, "ab slovo", 3, 5);
        trigger(morse, "mnua");
        QCOMPARE(marked(*morse.Text1), "ab .-/|slovo");
    }

    void typedKeysInsertOnlyTheirCodes_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("letter") << QStringList{"a"} << "x.-/|";
        QTest::newRow("blank") << QStringList{" "} << "x/|";
        QTest::newRow("no code") << QStringList{"!"} << "x|";
        QTest::newRow("C then H are two signs") << QStringList{"c", "h"} << "x-.-./..../|";
        QTest::newRow("Czech letter") << QStringList{"č"} << "x-.-./|";
        QTest::newRow("letter the code page lacks is a question mark")
            << QStringList{"ж"} << "x..--../|";
        QTest::newRow("Backspace") << QStringList{"\b"} << "x|";
        QTest::newRow("Enter") << QStringList{"\r"} << "x|";
    }
    void typedKeysInsertOnlyTheirCodes() {
        QFETCH(QStringList, keys);
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        fillBox(*morse.Text1, "x", 1, 0);
        for (const QString& key : keys)
            type(morse.Text1, key);
        QTEST(marked(*morse.Text1), "after");
    }

    void aTypedCodeReplacesTheSelection() {
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        fillBox(*morse.Text1, "ab cd", 0, 2);
        QTest::keyClick(morse.Text1, Qt::Key_E);
        QCOMPARE(marked(*morse.Text1), "./| cd");
    }

    // Each key as the window system delivers it, with its control character.
    void editingKeysLeaveTheBoxUnchanged_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "\x7f";
        QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16";
        QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier) << "\x18";
    }
    void editingKeysLeaveTheBoxUnchanged() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        clipboard::setText("pasted");
        fillBox(*morse.Text1, ".-/-.../", 3, 5);
        type(morse.Text1, text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(morse.Text1->Text(), ".-/-.../");
        QCOMPARE(clipboard::text(), "pasted");
    }

    void theSelectionCanBeCopied() {
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        fillBox(*morse.Text1, ".-/\r\n-.../", 0, 7);
        type(morse.Text1, "\x03", Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard::text(), ".-/\r\n-..");
        QCOMPARE(morse.Text1->Text(), ".-/\r\n-.../");
    }

    // The box's text, whatever the clipboard brought into it, is copied out byte for byte.
    void aCopyOfTheBoxHoldsItsBytes_data() { addExactByteRows(false); }
    void aCopyOfTheBoxHoldsItsBytes() {
        QFETCH(QString, text);
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        clipboard::setText(text);
        trigger(morse, "mnu_clipmorse");
        morse.Text1->selectAll();
        type(morse.Text1, "\x03", Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard::text(), morse.Text1->Text());
    }

    void clipboardTextBecomesMorse_data() {
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("after");
        QTest::newRow("over the selection") << true << "x.-/\r\n-.../|z";
        QTest::newRow("no text on the clipboard") << false << "x[y]z";
    }
    void clipboardTextBecomesMorse() {
        QFETCH(bool, hasText);
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        if (hasText) clipboard::setText("a\r\nb");
        fillBox(*morse.Text1, "xyz", 1, 1);
        trigger(morse, "mnu_clipmorse");
        QTEST(marked(*morse.Text1), "after");
        QCOMPARE(clipboard::hasText(), hasText);
        if (hasText) QCOMPARE(clipboard::text(), "a\r\nb");
    }

    void theSelectionBecomesMorse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("after");
        QTest::newRow("selected word") << "x sos y" << 2 << 3 << "x .../---/.../| y";
        QTest::newRow("across a line end") << "x \r\nsos" << 0 << 3 << "-..-//\r\n|sos";
        QTest::newRow("nothing selected") << "x sos" << 2 << 0 << "x |sos";
    }
    void theSelectionBecomesMorse() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        fillBox(*morse.Text1, text, start, length);
        trigger(morse, "mnuMakeMorse");
        QTEST(marked(*morse.Text1), "after");
    }

    void theWindowKeepsItsTextUntilItIsClosed() {
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        QCOMPARE(morse.parentWidget(), &windows::get<MainForm>());
        QCOMPARE(morse.Tag, "_AUTOSNAP");
        trigger(morse, "mnusos");
        morse.Hide();
        windows::get<MainForm>().menuItem("mnumorse")->trigger();
        QCOMPARE(&windows::get<Morse>(), &morse);
        QVERIFY(morse.isVisible());
        QCOMPARE(morse.Text1->Text(), "...---.../");
        morse.close();
        QVERIFY(!windows::isLoaded<Morse>());
        windows::get<MainForm>().menuItem("mnumorse")->trigger();
        QCOMPARE(windows::get<Morse>().Text1->Text(), "");
    }

    void theBoxFillsTheSizableWindow() {
        EditorSandbox sandbox;
        Morse& morse = openMorse(sandbox);
        morse.resize(500, 400);
        QCoreApplication::processEvents();
        QCOMPARE(morse.size(), QSize(500, 400));
        QCOMPARE(morse.Text1->width(), 500);
        QCOMPARE(morse.Text1->geometry().bottom(), 399);
    }
};

QZ_TEST(MorseTest)
#include "MorseTest.moc"
