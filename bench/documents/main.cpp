// Measures the editor's documents on the largest file it opens: opening it and switching
// between two tabs that each hold it, beside a word-wrapped bare QScintilla widget given the same
// text; one state tick over it, beside the same queries and updates on a bare widget set up as the
// edit box is. Prints medians; exits 1 when an operation costs 3x the bare widget (the tick 5x),
// or when the tick's counts differ from the bare widget's.
#include "bench/support/EditorBench.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/files/Documents.h"
#include "editor/main/MainForm.h"
#include "platform/RichTextBox.h"
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <cstdio>
#include <memory>
#include <vector>

using namespace bench;

namespace {
// The tick has fixed costs beside its queries (the tool windows' placement, the panel picture
// looked up by its number, the menu table walked once per state), some microseconds; what the
// budget guards is that no query grows with the text.
constexpr double kTickBudget = 5.0;

bool report(const char* name, double editor, double bare) {
    const double ratio = editor / bare;
    std::printf("%-36s %12.3f %12.3f %7.2f %s\n", name, editor, bare, ratio,
                ratio < 3.0 ? "" : "OVER BUDGET");
    return budgetMet(ratio, 3.0);
}

// The state tick's work on a bare widget set up as the edit box is (word wrap, character index):
// the clipboard read, the menu items switched by text, selection and clipboard, the three
// counting panels and the clipboard's panel with its picture. Gives the character count and
// caret panels, which wrapping leaves alone.
class BareTick {
public:
    BareTick() {
        for (int i = 0; i < kItems; ++i)
            items_.push_back({std::make_unique<QAction>(nullptr), i % 4});
        bare.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        bare.SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF32);
        bare.SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
        bare.resize(800, 600);
        bare.show();
    }
    // The text in, the caret at its start.
    void load(const QString& text) {
        bareSetText(bare, text);
        bare.SendScintilla(Sci::SCI_GOTOPOS, 0L);
    }
    QString operator()() {
        const QString clipboard = QGuiApplication::clipboard()->text();
        const long caret = bare.SendScintilla(Sci::SCI_GETCURRENTPOS);
        const long line = bare.SendScintilla(Sci::SCI_LINEFROMPOSITION, caret);
        const long lines = bare.SendScintilla(Sci::SCI_GETLINECOUNT);
        const long characters = index(lines);
        const long caretCharacter =
            index(line) + bare.SendScintilla(Sci::SCI_COUNTCHARACTERS,
                                             bare.SendScintilla(Sci::SCI_POSITIONFROMLINE, line),
                                             caret);
        const long shownLine = bare.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, line);
        const long shownLines = bare.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, lines - 1) +
                                bare.SendScintilla(Sci::SCI_WRAPCOUNT, lines - 1);
        const bool selected = bare.SendScintilla(Sci::SCI_GETSELECTIONEMPTY) == 0;
        const bool states[] = {false, !clipboard.isEmpty(), characters != 0, selected};
        for (int rule = 0; rule < 4; ++rule)
            for (const auto& [item, itemRule] : items_)
                if (itemRule == rule) item->setEnabled(states[rule]);
        panels_[0].setText("Počet znaků : " + QString::number(characters));
        panels_[1].setText("Pozice kurzoru : " + QString::number(caretCharacter));
        panels_[2].setText("Řádek " + QString::number(shownLine + 1) + " z " +
                           QString::number(shownLines));
        panels_[3].setText(clipboard);
        panels_[3].setToolTip("Schránka");
        picture_.setPixmap(QIcon::fromTheme("edit-paste").pixmap(16, 16));
        return panels_[0].text() + panels_[1].text();
    }

    QsciScintilla bare;

private:
    long index(long line) {
        return bare.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line,
                                  Sci::SC_LINECHARACTERINDEX_UTF32);
    }
    // The editor's menu items that follow a state, each with its state's number.
    static constexpr int kItems = 31;
    std::vector<std::pair<std::unique_ptr<QAction>, int>> items_;
    QLabel panels_[4];
    QLabel picture_;
};

// The editor's tick, giving the same two panels.
QString editorTick(MainForm& main) {
    main.Timer1_Timer();
    return main.Bar1->Panel(1)->text() + main.Bar1->Panel(2)->text();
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
    std::printf("%-36s %12s %12s %7s\n", "operation (median, ms)", "editor", "bare", "ratio");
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
    main.Text1->setSelStart(0);
    BareTick tick;
    tick.load(document);
    settle();
    ok &= reportRow({"one state tick", [&] { return editorTick(main); }, std::ref(tick)}, 101,
                    kTickBudget);
    ok &= reportRow({"first state tick after a switch", [&] { return editorTick(main); },
                     std::ref(tick), [&] { switchTab(main); }, [&] { tick.load(document); }},
                    7, kTickBudget);
    return ok ? 0 : 1;
}
