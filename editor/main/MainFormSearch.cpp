// The Search menu: the find and replace dialogs and the quick search. The whole menu follows
// the text (the state tick), its keys and the toolbar's Find key with it.
#include "MainForm.h"
#include "MenuCommands.h"
#include "editor/core/TextSearch.h"
#include "editor/services/Hledani.h"
#include "editor/services/Zamena.h"
#include "platform/Prompts.h"

namespace {
using prompts::Answer;

// Each match is offered in turn, one character after the previous match's start; the last
// one asked about stays selected.
void QuickSearch(RichTextBox& box) {
    const QString proposal = box.SelLength() != 0 ? box.SelText() : QStringLiteral("Text");
    const std::optional<QString> needle =
        prompts::current().input("Vložte prosím text na hledání.", "Hledání", proposal);
    if (!needle || needle->isEmpty()) return;
    const QString text = box.Text();
    int count = 0;
    for (int pos = FindForward(text, *needle, 1);; pos = FindForward(text, *needle, pos + 1)) {
        if (pos == 0) {
            prompts::msgBox("Nenalezeno !", "Hledání");
            break;
        }
        ++count;
        box.setSelStart(pos - 1);
        box.setSelLength(int(needle->size()));
        const Answer answer =
            prompts::msgBox("Nalezeno na " + QString::number(pos) + " místě, pokračovat ?",
                            "hledání", prompts::Buttons::YesNo, prompts::Icon::Question);
        if (answer != Answer::Yes) break;
    }
    prompts::msgBox("Nalezeno " + QString::number(count) + " krát.", "Hledání");
}
} // namespace

std::vector<menus::Row> MainForm::searchMenuRows() {
    using namespace menus;
    return {item("Hledání ...", "mnufind", "Ctrl+F", shows<Hledani>, Rule::Text),
            item(
                "&Najdi primitivně", "mnusearch", "F3",
                [](MainForm& main) { QuickSearch(*main.Text1); }, Rule::Text),
            item("&Zaměň ...", "mnuchange", "Ctrl+H", shows<Zamena>, Rule::Text)};
}
