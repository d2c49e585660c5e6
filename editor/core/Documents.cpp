/*
 * Loads a file into the main window's edit box and ties the selected tab to it. Both refusals
 * return before CurrentFile changes, so the open document stays as it was.
 */
#include "Documents.h"
#include "Globals.h"
#include "MainForm.h"
#include "PathHelpers.h"
#include "platform/Cp1250.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include <QFile>

namespace {

// Expects CurrentFile to be set already; the selected tab's index also picks the Docs entry.
void bindCurrentTab() {
    MainForm& main = windows::get<MainForm>();
    main.setCaption("Qovrix Zul (" + CurrentFile + ")");
    const int tab = main.FileTab->SelectedIndex();
    main.FileTab->setToolTipText(tab, CurrentFile);
    main.FileTab->setCaption(tab, SplitPath(CurrentFile, 2) + "." + SplitPath(CurrentFile, 3));
    Docs[tab].DocPath = CurrentFile;
    Docs[tab].DocModified = false;
}

} // namespace

void OpenDocument(const QString& path) {
    QFile file(path);
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly)) {
        prompts::msgBox("Soubor " + path + " nenalezen!", "Soubor");
        return;
    }
    // Reading one byte past the limit tells a too large file without trusting its size.
    const QByteArray bytes = file.read(kMaxDocumentBytes + 1);
    if (bytes.size() > kMaxDocumentBytes) {
        prompts::msgBox("Nelze otevřít " + path + ", Soubor příliš velký", "Soubor");
        return;
    }
    CurrentFile = path;
    windows::get<MainForm>().Text1->setText(cp1250::decode(bytes));
    // Binding follows setText so that clearing DocModified comes after the text has been replaced.
    bindCurrentTab();
}
