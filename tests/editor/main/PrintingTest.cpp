#include "EditorSandbox.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/TextFormat.h"
#include "editor/main/TextLook.h"
#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

namespace {
struct PrintedWord {
    int page; // 0-based
    double x;
    double y;
    double height;
    QString text;
};

// What one of poppler's tools says of a PDF file; nothing, with the test failed, when it
// could not read it.
QByteArray popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess reader;
    reader.start(tool, arguments);
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + " could not read the printed file"), __FILE__, __LINE__);
        return {};
    }
    return reader.readAllStandardOutput();
}

// The words of a PDF file with their places, as poppler's pdftotext reads them.
std::vector<PrintedWord> printedWords(const QString& pdf) {
    std::vector<PrintedWord> words;
    QXmlStreamReader xml(popplerOutput("pdftotext", {"-bbox", pdf, "-"}));
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") ++page;
        if (xml.name() != u"word") continue;
        const auto attributes = xml.attributes();
        const double x = attributes.value("xMin").toDouble();
        const double y = attributes.value("yMin").toDouble();
        const double height = attributes.value("yMax").toDouble() - y;
        words.push_back({page, x, y, height, xml.readElementText()});
    }
    return words;
}

// Each printed page as its lines, the words of a line joined by one blank.
QList<QStringList> printedPages(const QString& pdf) {
    std::map<std::pair<int, qint64>, QStringList> lines;
    for (const PrintedWord& word : printedWords(pdf))
        lines[{word.page, qRound64(word.y * 10)}] << word.text;
    QList<QStringList> pages;
    for (const auto& [place, words] : lines) {
        while (pages.size() <= place.first)
            pages.append(QStringList());
        pages[place.first] << words.join(' ');
    }
    return pages;
}

QStringList printedLines(const QString& pdf) {
    const QList<QStringList> pages = printedPages(pdf);
    return pages.size() == 1 ? pages[0] : QStringList{"pages: " + QString::number(pages.size())};
}

// The names of the fonts in a PDF file, as poppler's pdffonts lists them.
QStringList printedFonts(const QString& pdf) {
    QStringList names;
    const QStringList lines = QString::fromUtf8(popplerOutput("pdffonts", {pdf})).split('\n');
    for (const QString& line : lines.mid(2))
        if (!line.isEmpty()) names << line.section(' ', 0, 0);
    return names;
}

const PrintedWord* findWord(const std::vector<PrintedWord>& words, const QString& text) {
    for (const PrintedWord& word : words)
        if (word.text == text) return &word;
    return nullptr;
}

// A text of so many lines that it takes several pages.
QString manyLines() {
    QStringList lines;
    for (int i = 1; i <= 250; ++i)
        lines << "r" + QString::number(i);
    return lines.join("\r\n");
}

class Printing {
public:
    explicit Printing(EditorSandbox& sandbox)
        : sandbox_(sandbox) {}
    QString pdf(const QString& name = "out.pdf") const { return sandbox_.dir.filePath(name); }
    // Prints through the menu item into the PDF file with the dialog's choices.
    QString print(const QString& name = "out.pdf", ScriptedPrompts::PrintChoices choices = {}) {
        sandbox_.prompts->answerPrintWith(pdf(name), std::move(choices));
        windows::get<MainForm>().menuItem("mnuprint")->trigger();
        return pdf(name);
    }

private:
    EditorSandbox& sandbox_;
};
} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void printsTheSelectionOrTheWholeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("selection") << "one two [three four] five" << QStringList{"three four"};
        QTest::newRow("whole text") << "one two| three" << QStringList{"one two three"};
        QTest::newRow("line ends inside words")
            << "|a\r\nb c\rd\ne" << QStringList{"a", "b c", "d", "e"};
        QTest::newRow("tab as a blank") << "|a\tb" << QStringList{"a b"};
        QTest::newRow("ends in a blank") << "|a b " << QStringList{"a b"};
    }
    void printsTheSelectionOrTheWholeText() {
        QFETCH(QString, text);
        EditorSandbox sandbox;
        startEditorWith(sandbox, text);
        const QString before = marked(editBox());
        QTEST(printedLines(Printing(sandbox).print()), "lines");
        QVERIFY(sandbox.prompts.done());
        QCOMPARE(marked(editBox()), before);
    }

    // A selection that mixes weights prints in the format last given to the whole text.
    void printsInTheEditBoxsFont_data() {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<QString>("font");
        QTest::newRow("plain") << false << false << false << "LiberationMono";
        QTest::newRow("bold") << true << false << false << "LiberationMono-Bold";
        QTest::newRow("bold italic") << true << true << false << "LiberationMono-BoldItalic";
        QTest::newRow("mixed weights") << false << true << true << "LiberationMono-Italic";
    }
    void printsInTheEditBoxsFont() {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, mixed);
        EditorSandbox sandbox;
        sandbox.startEditor("a b");
        ApplyTextFormat(0x000000, bold, italic, "Courier New");
        if (mixed) {
            editBox().setSelLength(1);
            editBox().setSelBold(!bold);
            editBox().setSelLength(3);
        }
        QTEST(printedFonts(Printing(sandbox).print()).join(' '), "font");
    }

    // A selection that mixes sizes prints in the size the text is shown in, as a whole text
    // of that size would.
    void aSelectionOfMixedSizesPrintsInTheShownSize() {
        EditorSandbox sandbox;
        sandbox.startEditor("a b");
        editBox().setSelStart(0);
        editBox().setSelLength(3);
        SetFontSize(17);
        Printing printing(sandbox);
        const double shown = findWord(printedWords(printing.print("shown.pdf")), "a")->height;
        editBox().setSelStart(2);
        editBox().setSelLength(1);
        editBox().setSelFontSize(24);
        editBox().setSelStart(0);
        editBox().setSelLength(3);
        QVERIFY(!editBox().SelFontSize());
        const double mixed = findWord(printedWords(printing.print("mixed.pdf")), "a")->height;
        QCOMPARE(mixed, shown);
    }

    void lineBreaksComeAtBlanksBeforeTheMargin() {
        EditorSandbox sandbox;
        QStringList words;
        for (int i = 1; i <= 120; ++i)
            words << "w" + QString::number(i);
        sandbox.startEditor(words.join(' '));
        const QStringList lines = printedLines(Printing(sandbox).print());
        QVERIFY2(lines.size() > 2, qPrintable(lines.join('/')));
        QCOMPARE(lines.join(' '), words.join(' '));
    }

    // A word too wide for a line gets one of its own, after an empty line when it comes first.
    void aWideWordTakesALineOfItsOwn() {
        EditorSandbox sandbox;
        const QString wide(100, u'x');
        sandbox.startEditor("a " + wide + " b");
        Printing printing(sandbox);
        const auto second = printedWords(printing.print("second.pdf"));
        QCOMPARE(printedLines(printing.pdf("second.pdf")).size(), 3);
        QCOMPARE(printedLines(printing.pdf("second.pdf")).first(), "a");
        editBox().setText(wide + " b");
        const auto first = printedWords(printing.print("first.pdf"));
        QCOMPARE(first.front().y, second.at(1).y);
    }

    void everyBlankOfTheTextIsPrinted() {
        EditorSandbox sandbox;
        sandbox.startEditor("a b");
        Printing printing(sandbox);
        const auto single = printedWords(printing.print("single.pdf"));
        editBox().setText("a  b");
        const auto doubled = printedWords(printing.print("double.pdf"));
        QVERIFY(findWord(doubled, "b")->x > findWord(single, "b")->x);
        QCOMPARE(findWord(doubled, "a")->x, findWord(single, "a")->x);
    }

    // The pages of the whole text, by their index, in the order the dialog's choices send them.
    void copiesAndPageRangeFromTheDialog_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("three copies, collated")
            << 3 << true << 1 << 2 << QList<int>{0, 1, 0, 1, 0, 1};
        QTest::newRow("two copies, not collated") << 2 << false << 1 << 2 << QList<int>{0, 0, 1, 1};
        QTest::newRow("page 2") << 1 << true << 2 << 2 << QList<int>{1};
        QTest::newRow("pages 2 to 3") << 1 << true << 2 << 3 << QList<int>{1, 2};
        QTest::newRow("past the end") << 1 << true << 7 << 9 << QList<int>{};
    }
    void copiesAndPageRangeFromTheDialog() {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, pages);
        EditorSandbox sandbox;
        sandbox.startEditor(manyLines());
        Printing printing(sandbox);
        const QList<QStringList> whole = printedPages(printing.print("whole.pdf"));
        QVERIFY2(whole.size() >= 3 && whole.size() < 7, qPrintable(QString::number(whole.size())));
        const QString chosen = printing.print("chosen.pdf", [=](QPrinter& printer) {
            printer.setCopyCount(copies);
            printer.setCollateCopies(collate);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        });
        QList<QStringList> expected;
        for (int page : pages)
            expected << whole.at(page);
        QCOMPARE(QFileInfo::exists(chosen), !pages.isEmpty());
        if (!pages.isEmpty()) QCOMPARE(printedPages(chosen), expected);
    }

    void cancelPrintsNothing() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("a");
        sandbox.prompts->answerPrint(false);
        main.menuItem("mnuprint")->trigger();
        QVERIFY(sandbox.prompts.done());
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
    }

    void progressRunsToItsEndAndHides() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("ab cd");
        int last = -1;
        int maximum = -1;
        connect(main.Status, &QProgressBar::valueChanged, main.Status, [&](int value) {
            last = value;
            maximum = main.Status->maximum();
        });
        Printing(sandbox).print();
        QCOMPARE(maximum, 6);
        QCOMPARE(last, 6);
        QVERIFY(main.Status->isHidden());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void aPrinterFailureIsReported() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("a");
        sandbox.prompts->answerPrintWith(sandbox.dir.filePath("missing/out.pdf"), {});
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.menuItem("mnuprint")->trigger();
        QVERIFY(sandbox.prompts.done());
        const ScriptedPrompts::Asked& box = sandbox.prompts->asked.back();
        QCOMPARE(box.title, "Chyba");
        QVERIFY2(box.text.contains("Kód: 482\r\nPopis: Chyba tiskárny"), qPrintable(box.text));
        QVERIFY(main.Status->isHidden());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The toolbar's key is never greyed.
    void theItemFollowsTheText() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        QVERIFY(!main.menuItem("mnuprint")->isEnabled());
        QVERIFY(main.Toolbar1->Button("Print")->isEnabled());
        QCOMPARE(main.menuItem("mnuprint")->shortcut(), QKeySequence("Ctrl+P"));
        main.Text1->setText("key");
        main.Timer1_Timer();
        Printing printing(sandbox);
        sandbox.prompts->answerPrintWith(printing.pdf(), {});
        main.Toolbar1->Button("Print")->trigger();
        QCOMPARE(printedLines(printing.pdf()), QStringList{"key"});
    }
};

QZ_TEST(PrintingTest)
#include "PrintingTest.moc"
