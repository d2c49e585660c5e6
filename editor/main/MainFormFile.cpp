// The File menu of the main window.
#include "MainForm.h"
#include "MenuCommands.h"
#include "editor/core/Checksums.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Globals.h"
#include "editor/core/PrintText.h"
#include "editor/core/Program.h"
#include "editor/files/DialogFolder.h"
#include "editor/files/Documents.h"
#include "editor/files/Otevri.h"
#include "editor/files/Uloz.h"
#include "editor/html/Frames.h"
#include "editor/html/Template.h"
#include "editor/html/Vytvor.h"
#include "editor/services/Pass.h"
#include "editor/services/Poznamka.h"
#include "editor/tools/Analytic.h"
#include "editor/tools/CharsetConv.h"
#include "editor/tools/Dos_Unix_conv.h"
#include "editor/tools/Kalkul.h"
#include "editor/tools/Klavesnice.h"
#include "platform/Clipboard.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"

namespace {
bool confirmed(const QString& question, const QString& title) {
    return prompts::msgBox(question, title, prompts::Buttons::YesNo, prompts::Icon::Exclamation) ==
           prompts::Answer::Yes;
}

void newDocument(MainForm&) {
    NewDocument();
}

void saveSelection(MainForm&) {
    SaveSelectionAs();
}

void printText(MainForm&) {
    PrintText();
}

} // namespace

std::vector<menus::Row> MainForm::fileMenuRows() {
    using namespace menus;
    return {
        item("&Nový", "mnuclean", "Ctrl+N", newDocument, Rule::Text),
        item("Nový ze schránky", "mnunewclip", "", &MainForm::mnunewclip_Click,
             Rule::ClipboardText),
        item("&Vytvoř Html", "mnucreate", "", shows<Vytvor>),
        item("Frameset", "mnuHTML_fset", "", shows<Frames>),
        item("Vzorky", "mnutemplate", "F9", shows<Template>),
        separator("mnuline2"),
        item("&Otevři", "mnuopen", "Ctrl+O", shows<Otevri>),
        item("Otevři standartně", "mnu_open_st", "", &MainForm::mnu_open_st_Click),
        item("&Reload souboru", "Mnu_Reload_File", "Ctrl+R", &MainForm::Mnu_Reload_File_Click,
             Rule::FileName),
        separator("mnu07"),
        item("&Ulož jako ...", "mnusave", "Ctrl+S", shows<Uloz>, Rule::Text),
        item("Ulož jako (standartně)", "mnu_save_st", "", &MainForm::mnu_save_st_Click, Rule::Text),
        item("Ulož rychle", "Mnu_SaveFast", "", &MainForm::Mnu_SaveFast_Click, Rule::FileName),
        item("Ulož výběr", "mnuulvyb", "", saveSelection, Rule::Selection),
        separator("mnuline6"),
        submenu("Úpravy okna", "MnuPopUp", windowOptionRows()),
        item("Adresář...", "mnudir", "", [](MainForm& main) { ChooseDialogFolder(&main); }),
        item("Kalkulačka", "mnucalk", "", shows<Kalkul>),
        item("Poznámky", "mnupozn", "F7", [](MainForm&) { windows::get<Poznamka>().Show(); }),
        item("Klávesnice", "mnuklavesnice", "", shows<Klavesnice>),
        item("Konverze dos - unix", "mnu_utiliti_dos_unix", "", shows<Dos_Unix_conv>),
        item("Konverze znakové sady", "Mnu_Conv_Charset", "", shows<CharsetConv>),
        item("&Analýza", "mnu_analysis", "F4", shows<Analytic>),
        item("CRC", "mnu_crc", "", [](MainForm&) { ShowTextChecksums(); }),
        item("Zamknout program", "Mnu_Lock", "", [](MainForm&) { LockProgram(); }),
        item("Otevřít další okno", "Mnu_Open_Next_Window", "F6",
             &MainForm::Mnu_Open_Next_Window_Click),
        item("Uvolni &paměť", "Mnu_FreeMen", "", &MainForm::Mnu_FreeMen_Click),
        item("&Tiskni", "mnuprint", "Ctrl+P", printText, Rule::Text),
        separator("mnuline10"),
        item("&Konec", "mnuquit", "Ctrl+Q", [](MainForm& main) { main.close(); }),
    };
}

void MainForm::mnunewclip_Click() {
    if (!NewDocument()) return;
    Text1->setText(clipboard::hasText() ? clipboard::text() : QString());
}

void MainForm::mnu_open_st_Click() {
    const QString path = ShowOpenDialog(kDocumentFilter, this);
    if (!path.isEmpty()) OpenDocument(path, [&path] { return MayReplaceCurrentText(path); });
}

void MainForm::mnu_save_st_Click() {
    const QString path = ShowSaveDialog(kDocumentFilter, this);
    if (!path.isEmpty()) SaveDocument(path, Text1->Text());
}

void MainForm::Mnu_Reload_File_Click() {
    if (confirmed("Opravdu reload souboru ?\r\nZměny od posledního uložení \"" + CurrentFile +
                      "\" Budou ztraceny!",
                  "Reload"))
        OpenDocument(CurrentFile);
}

void MainForm::Mnu_SaveFast_Click() {
    if (confirmed("Opravdu uložit soubor?\r\n\"" + CurrentFile + "\"", "Soubor"))
        SaveDocument(CurrentFile, Text1->Text());
}

// Another instance of this very program, started by its exact path without a shell.
void MainForm::Mnu_Open_Next_Window_Click() {
    if (!StartAnotherInstance(AppDir))
        prompts::msgBox("Další okno programu se nepodařilo spustit.", "Soubor");
}

void MainForm::Mnu_FreeMen_Click() {
    windows::unloadAllExcept(this);
}
