// The Edit menu: checkpoints, the clipboard, select all, the selected-text submenu (also on
// the edit box's middle button) and the ciphers.
#include "MainForm.h"
#include "MenuCommands.h"
#include "editor/core/Progress.h"
#include "editor/core/TextTransforms.h"
#include "editor/core/WriteBack.h"
#include "editor/files/Documents.h"
#include "editor/tools/CHT.h"
#include "editor/tools/Confeld.h"
#include "editor/tools/RND_Sifra.h"
#include "editor/tools/ShiftByte.h"
#include "editor/tools/ShiftKod.h"
#include "editor/tools/ZaKod.h"
#include "platform/Clipboard.h"
#include "platform/Prompts.h"
#include <algorithm>
#include <iterator>

namespace {
void copySelection(MainForm& main) {
    clipboard::setText(main.Text1->SelText());
}

// The clipboard is not emptied first.
void cutSelection(MainForm& main) {
    copySelection(main);
    main.Text1->setSelText({});
}

void copyAll(MainForm& main) {
    clipboard::setText(main.Text1->Text());
}

// The clipboard's text goes in front of the selection, which stays unselected after it.
void paste(MainForm& main) {
    main.Text1->setSelLength(0);
    if (clipboard::hasText()) main.Text1->setSelText(clipboard::text());
}

void replaceAllByClipboard(MainForm&) {
    if (prompts::msgBox("Opravdu vše nahradit textem ze schránky ?", "Vložení",
                        prompts::Buttons::YesNo,
                        prompts::Icon::Exclamation) != prompts::Answer::Yes)
        return;
    RewriteWholeText(clipboard::hasText() ? clipboard::text() : QString());
}

void selectAll(MainForm& main) {
    main.Text1->setSelStart(0);
    main.Text1->setSelLength(main.Text1->TextLength());
}

void primitiveCipher(MainForm& main) {
    RewriteWholeText(RewriteShowingProgress(
        main.Text1->Text(),
        [](QStringView chunk, qsizetype) { return PrimitiveCipher(chunk.toString()); },
        Progress::Pointer::Busy));
}

std::vector<menus::Row> cipherRows() {
    using namespace menus;
    return {
        item("Zakóduj / Odkóduj (proudová XOR)", "mnucode", "", shows<ZaKod>, Rule::Text),
        item("Zakóduj / Odkóduj primitivně (XOR)", "mnuZaKodPrim", "", primitiveCipher, Rule::Text),
        item("Posunová Šifra", "mnu_encrypt_shift", "", shows<ShiftKod>),
        item("Cronfeldův systém", "Mnu_Encrypt_Confeld", "", shows<Confeld>),
        item("Bitový posun ", "Mnu_Encrypt_ByteShift", "", shows<ShiftByte>),
        item("RND Šifra (nejbezpečnější)", "mnu_rnd_encrypt", "", shows<RND_Sifra>),
        item("C.H.T.", "Mnu_Hack_cry", "", shows<CHT>),
    };
}
} // namespace

std::vector<menus::Row> MainForm::editMenuRows() {
    using namespace menus;
    std::vector<Row> rows = checkpointRows();
    const auto append = [&rows](std::vector<Row> more) {
        std::move(more.begin(), more.end(), std::back_inserter(rows));
    };
    append({
        separator("mnuline15"),
        item("V&yjmout", "mnucut", "Ctrl+X", cutSelection, Rule::Selection),
        item("&Kopírovat", "mnucopysel", "Ctrl+C", copySelection, Rule::Selection),
        item("K&opíruj vše", "mnucopy", "", copyAll, Rule::Text),
        item(
            "Kopíruj do souboru", "mnukopsoub", "", [](MainForm&) { SaveSelectionAs(); },
            Rule::Selection),
        separator("mnuline7"),
        item("&Vložit", "MnuAdd", "Ctrl+V", paste, Rule::ClipboardText),
        item("&Nahraď vše vloženým", "mnuinsert", "", replaceAllByClipboard, Rule::ClipboardText),
        item("Vlož ze souboru", "mnuzesouboru", "", [](MainForm&) { InsertFromFile(); }),
        separator("mnuline5"),
        item("&Vyber vše", "mnuallselect", "Ctrl+A", selectAll, Rule::Text),
        submenu("Vybraný text", "MnuSel", selectionMenuRows()),
        item(
            "Vyčisti &schránku", "mnuclearclip", "", [](MainForm&) { clipboard::clear(); },
            Rule::ClipboardText),
        separator("mnux3"),
    });
    append(cipherRows());
    return rows;
}

void MainForm::Form_Load() {
    connect(Text1, &RichTextBox::MouseDown, this, &MainForm::Text1_MouseDown);
}

// The middle button pops up the selected-text submenu; the other buttons do nothing here.
void MainForm::Text1_MouseDown(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::MiddleButton) menuItem("MnuSel")->menu()->popup(globalPos);
}
