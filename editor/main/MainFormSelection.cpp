// The "Vybraný text" submenu: rewritings of the selection and its character count.
#include "MainForm.h"
#include "MenuCommands.h"
#include "editor/core/Progress.h"
#include "editor/core/TextTransforms.h"
#include "editor/core/WriteBack.h"
#include "editor/tools/CaseMask.h"
#include "editor/tools/Formatuj.h"
#include "editor/tools/MorseCode.h"
#include "editor/tools/Shift.h"
#include "platform/Prompts.h"
#include <optional>

namespace {
using menus::Handler;

using Pointer = Progress::Pointer;

// The selection replaced by its rewriting (one edit, so one undo step); nothing selected,
// nothing done.
Handler rewrite(QString (*transform)(const QString&), Pointer pointer = Pointer::Kept) {
    return [=](MainForm&) {
        const QString selected = SelectedText();
        if (selected.isEmpty()) return;
        std::optional<BusyPointer> busy;
        if (pointer == Pointer::Busy) busy.emplace();
        ReplaceSelection(transform(selected));
    };
}

void countCharacters(MainForm& main) {
    const int selected = main.Text1->SelLength();
    const QString text =
        selected != 0
            ? "Počet znaků je : " + QString::number(selected) + " celkem."
            : "Počet znaků v celém textu je : " + QString::number(main.Text1->TextLength()) +
                  " celkem.";
    prompts::msgBox(text, "Znaky");
}

std::vector<menus::Row> caseRows() {
    using namespace menus;
    return {
        item("Znaky na &malé", "mnusmall", "", rewrite(LowerCase), Rule::Selection),
        item("Znaky na &velké", "mnubig", "", rewrite(UpperCase), Rule::Selection),
        item("ChAoS SpEecH", "Mnu_Chaos", "", rewrite(AlternateCase)),
        item("Inverze case znaků", "mnu_CaseInvert", "", rewrite(InvertCase)),
        item("Rozhoď písmena", "mnu_untext", "", rewrite(RandomCase)),
        item("Slova na jména", "mnupropercase", "", rewrite(ProperCase), Rule::Selection),
        item("Maska Case", "Mnu_CaseMask", "", shows<CaseMask>),
    };
}
} // namespace

std::vector<menus::Row> MainForm::selectionMenuRows() {
    using namespace menus;
    const Pointer busy = Pointer::Busy;
    return {
        submenu("A/a", "Mnu_Aa", caseRows()),
        item("Převrať pořadí znaků", "mnuprevrat", "", rewrite(ReverseText), Rule::Selection),
        item("Posun", "MnuSelTextPosun", "",
             [](MainForm& main) { ShowShiftFor(main.Text1->SelText()); }),
        item("Dadaismus", "MnuSelTextDada", "", rewrite(ShuffleWords, busy)),
        item("Cenzura s*r*s*ý*h slov", "Mnu_Censore", "", rewrite(CensorText)),
        item("Rozdělení slov na řádky", "MnuSelTextDivideWordsToLines", "",
             rewrite(WordsToLines, busy)),
        item("&Seřadit řádky podle abedcedy", "Mnu_Sort_Lines", "", rewrite(SortLines, busy)),
        item("Vlož čísla řádků", "mnuEnterLineNumbers", "", rewrite(NumberLines, busy)),
        item(
            "Formátováni", "mnu_format", "",
            [](MainForm& main) { ShowFormatujFor(main.Text1->SelText()); }, Rule::Selection),
        separator("mnuline8"),
        item("Osdtraň háčky a čárky", "mnuHackyCarky", "", rewrite(RemoveDiacritics),
             Rule::Selection),
        item("Vytvoř morseovku", "mnuMakeMorse", "", rewrite(TextToMorse, busy), Rule::Selection),
        item("&Počet znaků", "mnucharcount", "", countCharacters),
    };
}
