#include "Documents.h"
#include "RecentDocuments.h"
#include "RecentFiles.h"
#include "Uloz.h"
#include "editor/core/ErrorBox.h"
#include "editor/core/FileBytes.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/PathHelpers.h"
#include "platform/Bars.h"
#include "platform/Cp1250.h"
#include "platform/Form.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"
#include "platform/Windows.h"

const QString kDocumentFilter =
    "Všechno (*.*)|*.*|jen text (*.txt)|*.txt|dávky (*.bat)|*.bat|Html dokument (*.html)|*.html|"
    "htm dokument (*.htm)|*.htm|ini soubor (*.ini)|*.ini|Php stránky (*.php)|*.php|"
    "Php3 stránky (*.php3)|*.php3|Include soubory (*.inc)|*.inc";

namespace {

void recordUse(const QString& path) {
    AddToRecentDocuments(path);
    AddRecentFile(path);
}

void bindCurrentTab() {
    const MainWindowParts& main = mainwindow::parts();
    windows::get<Uloz>().pointAt(CurrentFile);
    main.window->setCaption("Qovrix Zul (" + CurrentFile + ")");
    recordUse(CurrentFile);
    const int tab = main.FileTab->SelectedIndex();
    main.FileTab->setToolTipText(tab, CurrentFile);
    main.FileTab->setCaption(tab, SplitPath(CurrentFile, 2) + "." + SplitPath(CurrentFile, 3));
    Docs[tab].DocPath = CurrentFile;
    Docs[tab].DocModified = false;
}

void showNotFound(const QString& path) {
    prompts::msgBox("Soubor " + path + " nenalezen!", "Soubor");
}

// True when there is no file at the path or the user agreed to replace it.
bool mayWrite(const QString& path) {
    if (!FileExists(path)) return true;
    return prompts::msgBox("Opravdu uložit " + path + "?\r\nSoubor již existuje a bude přepsán!",
                           "Soubor", prompts::Buttons::YesNo,
                           prompts::Icon::Exclamation) == prompts::Answer::Yes;
}

// Writes the text whole; a failure is shown in the error box and gives false.
bool writeText(const QString& path, const QString& text, const QString& source) {
    const int error = writeFileSafely(path, cp1250::encode(text), FileOwner::User);
    if (error == 0) return true;
    ShowSystemError(error, source);
    return false;
}

} // namespace

bool MayReplaceCurrentText(const QString& path) {
    const MainWindowParts& main = mainwindow::parts();
    const bool modified = main.window->Caption().endsWith('*');
    const bool neverSaved = CurrentFile.isEmpty() && main.Text1->TextLength() != 0;
    if (!modified && !neverSaved) return true;
    return prompts::msgBox("Text v této záložce není uložen a soubor " + path +
                               " ho nahradí!\r\nOpravdu otevřít soubor ?",
                           "Soubor", prompts::Buttons::YesNo,
                           prompts::Icon::Exclamation) == prompts::Answer::Yes;
}

void OpenDocument(const QString& path, const std::function<bool()>& mayReplace) {
    const FileRead read = readFileBounded(path, kMaxDocumentBytes);
    if (read.outcome == ReadOutcome::TooLarge) {
        prompts::msgBox("Nelze otevřít " + path + ", Soubor příliš velký", "Soubor");
        return;
    }
    if (!read.ok()) {
        showNotFound(path);
        return;
    }
    if (mayReplace && !mayReplace()) return;
    CurrentFile = path;
    mainwindow::editBox().setText(cp1250::decode(read.bytes));
    bindCurrentTab();
}

void SaveDocument(const QString& path, const QString& text) {
    if (!mayWrite(path) || !writeText(path, text, "SaveDocument")) return;
    CurrentFile = path;
    bindCurrentTab();
}

void SaveSelectionAs() {
    const MainWindowParts& main = mainwindow::parts();
    const QString selection = main.Text1->SelText();
    if (selection.isEmpty()) return;
    const QString path = ShowSaveDialog(kDocumentFilter, main.window);
    if (!path.isEmpty()) SaveTextAs(path, selection);
}

void SaveTextAs(const QString& path, const QString& text) {
    if (!mayWrite(path) || !writeText(path, text, "SaveTextAs")) return;
    recordUse(path);
}

// The current file is forgotten before the text is cleared, so that the text change leaves
// the slot without a path.
bool NewDocument() {
    if (prompts::msgBox("Opravdu nový soubor ?", "Nový", prompts::Buttons::YesNo,
                        prompts::Icon::Exclamation) != prompts::Answer::Yes)
        return false;
    const MainWindowParts& main = mainwindow::parts();
    const int tab = main.FileTab->SelectedIndex();
    main.FileTab->setToolTipText(tab, {});
    main.FileTab->setCaption(tab, {});
    Docs[tab].DocText.clear();
    Docs[tab].DocPath.clear();
    Docs[tab].DocModified = false;
    CurrentFile.clear();
    main.Text1->setText({});
    main.window->setCaption("Qovrix Zul ()");
    return true;
}

void InsertFromFile() {
    const MainWindowParts& main = mainwindow::parts();
    const QString path = ShowOpenDialog(kDocumentFilter, main.window);
    if (path.isEmpty()) return;
    const FileRead read = readFileBounded(path, kMaxInsertBytes);
    if (!read.ok()) {
        const bool tooLarge = read.outcome == ReadOutcome::TooLarge;
        prompts::msgBox("Soubor " + path + (tooLarge ? " příliš velký!" : " nelze přečíst!"),
                        "Soubor");
        return;
    }
    main.Text1->setSelText(cp1250::decode(read.bytes));
    recordUse(path);
}
