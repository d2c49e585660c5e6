// Typing as the user types it: the editor's main window holding the start-up benchmark's page,
// key presses posted through the event loop, each key's CPU time counted until the box has
// painted and finished its background work (wrapping). Beside it a bare QScintilla box with the
// same text, font, size and wrap mode, and under an X display FeatherPad typing into the same
// page. Then a 50 MB "Vlož ze souboru" with the caret left at its end against the same insert
// with the caret moved to 0. Prints medians; exits 1 when a key costs twice the bare box's at
// any caret position, the insert with the caret at its end 1.5x the one at 0, or the typed or
// inserted text is not what the document holds.
#include "FeatherPad.h"
#include "bench/support/EditorBench.h"
#include "editor/core/MainWindow.h"
#include "editor/files/Documents.h"
#include "platform/Cp1250.h"
#include "platform/RichTextBox.h"
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <cstdio>
#include <limits>
#include <numeric>

using namespace bench;

namespace {

// A smoke run types a few keys and inserts a small text, only to check the results.
const int kKeys = smokeRun() ? 5 : 200;
const qsizetype kInsertChars = smokeRun() ? 200'000 : 50'000'000;

// The page bench/startup opens, made by the generator they share; empty when it failed.
QString startupPage(const QString& path) {
    QProcess generator;
    generator.start(QStringLiteral(QZ_BENCH_DIR "/support/startup-page"), {path});
    if (!generator.waitForFinished(60000) || generator.exitCode() != 0) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return cp1250::decode(file.readAll());
}

void postKey(QWidget& box) {
    const QString x = QStringLiteral("x");
    QApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, x));
    QApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, x));
}

// The CPU time of each key, each settled before the next.
std::vector<double> typeKeys(QWidget& box) {
    std::vector<double> each;
    for (int key = 0; key < kKeys; ++key) {
        const double before = cpuMs();
        postKey(box);
        settleUntilIdle();
        each.push_back(cpuMs() - before);
    }
    return each;
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// A bare box as the document view sets it up: the same font, line ends and wrap mode, no margin.
void setUpBare(QsciScintilla& bare, const QString& text, QSize size) {
    bare.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    // Told of edits only before they happen, as the document view is: after them, QScintilla
    // counts characters from the start of the document for accessibility.
    bare.SendScintilla(Sci::SCI_SETMODEVENTMASK,
                       Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    bare.SendScintilla(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
    bare.SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
    bare.SendScintilla(Sci::SCI_STYLESETFONT, static_cast<unsigned long>(Sci::STYLE_DEFAULT),
                       "Courier New");
    bare.SendScintilla(Sci::SCI_STYLESETSIZEFRACTIONAL, Sci::STYLE_DEFAULT,
                       long(8.25 * double(Sci::SC_FONT_SIZE_MULTIPLIER)));
    bare.SendScintilla(Sci::SCI_STYLECLEARALL);
    for (long margin = 0; margin < bare.SendScintilla(Sci::SCI_GETMARGINS); ++margin)
        bare.SendScintilla(Sci::SCI_SETMARGINWIDTHN, margin, 0L);
    bareSetText(bare, text);
    bare.resize(size);
    bare.show();
}

void placeBareCaret(QsciScintilla& bare, int position) {
    const long pos = bare.SendScintilla(Sci::SCI_POSITIONRELATIVE, 0UL, long(position));
    bare.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos));
}

bool report(const char* name, double ours, double reference, double budget) {
    const double ratio = ours / reference;
    std::printf("%-44s %10.3f %10.3f %7.2f %s\n", name, ours, reference, ratio,
                ratio <= budget ? "" : "OVER BUDGET");
    return budgetMet(ratio, budget);
}

struct Typed {
    bool ok = true;
    double startMean = 0; // ours, a key at the start and at the end
    double endMean = 0;
};

// Typing at the start, in the middle and at the end of the page, ours and the bare box's.
Typed typingRows(RichTextBox& box, QsciScintilla& bare, QString& expected) {
    const struct {
        const char* name;
        double where; // of the text's length
    } places[] = {{"key typed, caret at the start (CPU ms)", 0.0},
                  {"key typed, caret in the middle (CPU ms)", 0.5},
                  {"key typed, caret at the end (CPU ms)", 1.0}};
    Typed typed;
    for (const auto& place : places) {
        const int position = int(double(expected.size()) * place.where);
        box.setSelStart(position);
        settleUntilIdle();
        const std::vector<double> ours = typeKeys(box);
        placeBareCaret(bare, position);
        settleUntilIdle();
        const std::vector<double> reference = typeKeys(bare);
        expected.insert(position, QString(kKeys, QLatin1Char('x')));
        typed.ok &= report(place.name, median(ours), median(reference), 2.0);
        (place.where == 0.0 ? typed.startMean : typed.endMean) = mean(ours);
    }
    return typed;
}

// FeatherPad on the same page, where there is an X display to drive it on: the mean of its
// keys against ours (no budget).
void featherPadRows(const QString& page, const QString& home, const Typed& typed) {
    for (const bool atEnd : {false, true}) {
        const std::optional<double> theirs = featherPadKeyMs(page, home, atEnd, kKeys);
        if (!theirs) return;
        report(atEnd ? "FeatherPad, caret at the end (CPU ms, mean)"
                     : "FeatherPad, caret at the start (CPU ms, mean)",
               atEnd ? typed.endMean : typed.startMean, *theirs,
               std::numeric_limits<double>::infinity());
    }
}

// The CPU time of a large insert into an empty document until the box is idle.
double insertLarge(RichTextBox& box, const QString& text, bool caretToStart) {
    box.setText(QString());
    settleUntilIdle();
    const double before = cpuMs();
    box.setSelText(text);
    if (caretToStart) box.setSelStart(0);
    settleUntilIdle();
    return cpuMs() - before;
}

// The benchmarks' largest document with its lines joined into paragraphs of 25, as a text
// written in paragraphs comes: its background wrapping takes many steps.
QString paragraphs() {
    const QStringList lines = makeDocument().split(QStringLiteral("\r\n"));
    QString text;
    for (qsizetype line = 0; line < lines.size(); ++line)
        text += lines[line] + (line % 25 == 24 ? QStringLiteral("\r\n") : QStringLiteral(" "));
    return text;
}

bool insertRow(RichTextBox& box) {
    const QString piece = paragraphs();
    QString text;
    text.reserve(kInsertChars + piece.size());
    while (text.size() < kInsertChars)
        text += piece;
    text.truncate(kInsertChars);
    std::vector<double> atEnd;
    std::vector<double> atStart;
    for (int run = 0; run < (smokeRun() ? 1 : 3); ++run) {
        atEnd.push_back(insertLarge(box, text, false));
        atStart.push_back(insertLarge(box, text, true));
    }
    if (box.TextLength() != text.size()) {
        std::printf("the inserted text is not in the document\n");
        return false;
    }
    return report("50 MB insert, caret at its end vs at 0 (CPU ms)", median(atEnd), median(atStart),
                  1.5);
}

} // namespace

int main(int argc, char** argv) {
    const bench::EditorBench run(argc, argv);
    const QString path = run.filePath(QStringLiteral("stranka.html"));
    const QString page = startupPage(path);
    if (page.size() != 1442401) {
        std::printf("the start-up page could not be made\n");
        return 1;
    }
    bench::EditorBench::showMainWindow();
    OpenDocument(path);
    RichTextBox& box = mainwindow::editBox();
    settleUntilIdle();
    QsciScintilla bare;
    setUpBare(bare, page, box.size());
    settleUntilIdle();

    std::printf("%-44s %10s %10s %7s\n", "operation (median)", "ours", "reference", "ratio");
    QString expected = page;
    const Typed typed = typingRows(box, bare, expected);
    if (box.Text() != expected || bareText(bare) != expected) {
        std::printf("the typed text is not what the document holds\n");
        return 1;
    }
    if (!smokeRun()) featherPadRows(path, run.filePath(QStringLiteral("featherpad")), typed);
    const bool inserted = insertRow(box);
    return typed.ok && inserted ? 0 : 1;
}
