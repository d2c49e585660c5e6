// Measures the editor's documents on the largest file it opens: opening it, switching between
// two tabs that each hold it, and one state tick over it, beside setting the same text on a
// bare QScintilla widget. Prints medians; exits 1 when an operation costs 3x the bare widget.
#include "bench/support/EditorBench.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/files/Documents.h"
#include "editor/main/MainForm.h"
#include "platform/RichTextBox.h"
#include <cstdio>

using namespace bench;

namespace {
bool report(const char* name, double editor, double bare) {
    const double ratio = editor / bare;
    std::printf("%-36s %12.3f %12.3f %7.2f %s\n", name, editor, bare, ratio,
                ratio < 3.0 ? "" : "OVER BUDGET");
    return ratio < 3.0;
}

// The user's click on the other tab: the old one is left, the new one entered.
void switchTab(MainForm& main) {
    main.FileTab_BeforeClick(main.currentSlot());
    main.FileTab->setSelectedIndex(main.currentSlot() == 1 ? 2 : 1);
}
} // namespace

int main(int argc, char** argv) {
    const bench::EditorBench run(argc, argv);
    const QString document = makeDocument();
    const QString path = run.writeDocument("velky.txt", document);
    if (path.isEmpty()) return 1;

    MainForm& main = bench::EditorBench::showMainWindow();
    QsciScintilla bare;
    bare.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    bare.resize(800, 600);
    bare.show();

    std::printf("%-36s %12s %12s %7s\n", "operation (median, ms)", "editor", "bare", "ratio");
    const double bareSet = medianMs(
        7, [&] { bareSetText(bare, document); }, settle);
    // The open and the switch count until the box has painted and wrapped the text; the bare
    // box, word-wrapped too, is given the text and settles the same way.
    RichTextBox& box = mainwindow::editBox();
    QsciScintilla wrapped;
    wrapped.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    wrapped.SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
    wrapped.resize(box.size());
    wrapped.show();
    const double bareShown = medianMs(
        7,
        [&] {
            bareSetText(wrapped, document);
            settleUntilIdle();
        },
        settle);
    bool ok = report("open a 1,442,401-byte file, painted",
                     medianMs(
                         7,
                         [&] {
                             OpenDocument(path);
                             settleUntilIdle();
                         },
                         settle),
                     bareShown);
    switchTab(main);
    OpenDocument(path);
    settleUntilIdle();
    ok &= report("switch between two such tabs, painted",
                 medianMs(
                     7,
                     [&] {
                         switchTab(main);
                         settleUntilIdle();
                     },
                     settle),
                 bareShown);
    ok &= report("one state tick",
                 medianMs(
                     7, [&] { main.Timer1_Timer(); }, settle),
                 bareSet);
    ok &= report("first state tick after a switch",
                 medianMs(
                     7, [&] { main.Timer1_Timer(); }, [&] { switchTab(main); }),
                 bareSet);
    return ok ? 0 : 1;
}
