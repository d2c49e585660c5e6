// The File menu of the main window.
#include "MainForm.h"
#include "MenuItems.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Globals.h"
#include "editor/core/Program.h"
#include "editor/files/DialogFolder.h"
#include "editor/files/Documents.h"
#include "editor/files/Otevri.h"
#include "editor/files/Uloz.h"
#include "editor/html/Vytvor.h"
#include "platform/Clipboard.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"

using namespace menus;

namespace {
// Items whose windows come later stand in the menu, disabled until then.
QAction* addWaitingItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* item = addItem(menu, caption, shortcut);
    item->setEnabled(false);
    return item;
}

bool confirmed(const QString& question, const QString& title) {
    return prompts::msgBox(question, title, prompts::Buttons::YesNo, prompts::Icon::Exclamation) ==
           prompts::Answer::Yes;
}
} // namespace

void MainForm::buildFileMenu() {
    mnufile = menuBar->addMenu("&Soubor");
    mnuclean = addItem(mnufile, "&Nový", QKeySequence("Ctrl+N"));
    mnunewclip = addItem(mnufile, "Nový ze schránky");
    mnucreate = addItem(mnufile, "&Vytvoř Html");
    mnuHTML_fset = addWaitingItem(mnufile, "Frameset");
    mnutemplate = addWaitingItem(mnufile, "Vzorky", Qt::Key_F9);
    mnufile->addSeparator();
    mnuopen = addItem(mnufile, "&Otevři", QKeySequence("Ctrl+O"));
    mnu_open_st = addItem(mnufile, "Otevři standartně");
    Mnu_Reload_File = addItem(mnufile, "&Reload souboru", QKeySequence("Ctrl+R"));
    mnufile->addSeparator();
    mnusave = addItem(mnufile, "&Ulož jako ...", QKeySequence("Ctrl+S"));
    mnu_save_st = addItem(mnufile, "Ulož jako (standartně)");
    Mnu_SaveFast = addItem(mnufile, "Ulož rychle");
    mnuulvyb = addItem(mnufile, "Ulož výběr");
    mnufile->addSeparator();
    buildWindowOptions();
    mnudir = addItem(mnufile, "Adresář...");
    mnucalk = addWaitingItem(mnufile, "Kalkulačka");
    mnupozn = addWaitingItem(mnufile, "Poznámky", Qt::Key_F7);
    mnuklavesnice = addWaitingItem(mnufile, "Klávesnice");
    mnu_utiliti_dos_unix = addWaitingItem(mnufile, "Konverze dos - unix");
    Mnu_Conv_Charset = addWaitingItem(mnufile, "Konverze znakové sady");
    mnu_analysis = addWaitingItem(mnufile, "&Analýza", Qt::Key_F4);
    mnu_crc = addWaitingItem(mnufile, "CRC");
    Mnu_Lock = addWaitingItem(mnufile, "Zamknout program");
    Mnu_Open_Next_Window = addItem(mnufile, "Otevřít další okno", Qt::Key_F6);
    Mnu_FreeMen = addItem(mnufile, "Uvolni &paměť");
    mnuprint = addWaitingItem(mnufile, "&Tiskni", QKeySequence("Ctrl+P"));
    mnufile->addSeparator();
    mnuquit = addItem(mnufile, "&Konec", QKeySequence("Ctrl+Q"));

    fileItems = {Mnu_Reload_File, Mnu_SaveFast};
    clipboardItems = {mnunewclip};
    textItems = {mnuclean, mnusave, mnu_save_st};
    selectionItems = {mnuulvyb};

    connect(mnuclean, &QAction::triggered, this, [] { NewDocument(); });
    connect(mnunewclip, &QAction::triggered, this, &MainForm::mnunewclip_Click);
    connect(mnucreate, &QAction::triggered, this, [this] { windows::get<Vytvor>().Show(this); });
    connect(mnuopen, &QAction::triggered, this, [this] { windows::get<Otevri>().Show(this); });
    connect(mnu_open_st, &QAction::triggered, this, &MainForm::mnu_open_st_Click);
    connect(Mnu_Reload_File, &QAction::triggered, this, &MainForm::Mnu_Reload_File_Click);
    connect(mnusave, &QAction::triggered, this, [this] { windows::get<Uloz>().Show(this); });
    connect(mnu_save_st, &QAction::triggered, this, &MainForm::mnu_save_st_Click);
    connect(Mnu_SaveFast, &QAction::triggered, this, &MainForm::Mnu_SaveFast_Click);
    connect(mnuulvyb, &QAction::triggered, this, [] { SaveSelectionAs(); });
    connect(mnudir, &QAction::triggered, this, [this] { ChooseDialogFolder(this); });
    connect(Mnu_Open_Next_Window, &QAction::triggered, this, &MainForm::Mnu_Open_Next_Window_Click);
    connect(Mnu_FreeMen, &QAction::triggered, this, &MainForm::Mnu_FreeMen_Click);
    connect(mnuquit, &QAction::triggered, this, &QWidget::close);
}

void MainForm::mnunewclip_Click() {
    if (!NewDocument()) return;
    Text1->setText(clipboard::hasText() ? clipboard::text() : QString());
}

void MainForm::mnu_open_st_Click() {
    const QString path = ShowOpenDialog(kDocumentFilter, this);
    if (!path.isEmpty()) OpenDocument(path);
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
