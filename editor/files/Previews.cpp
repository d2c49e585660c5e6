#include "Previews.h"
#include "Documents.h"
#include "browser/frmBrowser.h"
#include "editor/core/FileBytes.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/PathHelpers.h"
#include "editor/core/Program.h"
#include "platform/Cp1250.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"
#include "platform/Shell.h"
#include "platform/Windows.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

void showInBrowser(const QString& address) {
    frmBrowser& browser = windows::get<frmBrowser>();
    browser.showAddress(address);
    browser.Show(&mainwindow::window());
}

// A new temporary page holding the bytes; "" (after a message) when it cannot be made.
QString temporaryPage(const QByteArray& bytes) {
    const QString path = TempFileName("html");
    if (!path.isEmpty() && writeFileSafely(path, bytes) == 0) return path;
    prompts::msgBox("Dočasný soubor pro náhled nelze vytvořit.", "Soubor", prompts::Buttons::Ok,
                    prompts::Icon::Exclamation);
    return {};
}

// A copy of a saved document stands in the temporary folder; its page's relative names go on
// meaning the document's folder, unless the page names a base of its own. The base goes into the
// head, else after a document type: before one, it would turn the page to quirks mode.
QByteArray besideDocument(const QByteArray& page) {
    if (CurrentFile.isEmpty()) return page;
    const QString text = QString::fromLatin1(page); // one character a byte
    const auto find = [&](const char* pattern) {
        return QRegularExpression(QLatin1String(pattern), QRegularExpression::CaseInsensitiveOption)
            .match(text);
    };
    if (find("<base[\\s>]").hasMatch()) return page;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(CurrentFile).absolutePath() + '/');
    const QByteArray base = "<BASE HREF=\"" + folder.toEncoded() + "\">";
    QRegularExpressionMatch before = find("<head(\\s[^>]*)?>");
    if (!before.hasMatch()) before = find("^\\s*<!doctype[^>]*>");
    return QByteArray(page).insert(before.hasMatch() ? before.capturedEnd() : 0, base);
}

QByteArray editedText() {
    return cp1250::encode(mainwindow::editBox().Text());
}

bool isHtmlFile(const QString& path) {
    return path.endsWith(".html", Qt::CaseInsensitive) ||
           path.endsWith(".htm", Qt::CaseInsensitive);
}

void openInDefaultProgram(const QString& page) {
    if (page.isEmpty()) return;
    if (!openWithDefaultProgram(page))
        prompts::msgBox("Soubor " + page + " se nepodařilo otevřít.", "Soubor",
                        prompts::Buttons::Ok, prompts::Icon::Exclamation);
}

// Only pages go to the default program as they are; any other file goes as a page copy, ""
// (after a message) when it cannot be read. The saved file holds what the edit box held,
// which an insert can make larger than any opened file.
QString pageOf(const QString& path) {
    if (isHtmlFile(path)) return path;
    const FileRead read = readFileBounded(path, kMaxInsertBytes);
    if (read.ok()) return temporaryPage(besideDocument(read.bytes));
    prompts::msgBox("Soubor " + path + " nelze přečíst!", "Soubor", prompts::Buttons::Ok,
                    prompts::Icon::Exclamation);
    return {};
}

} // namespace

void PreviewFile(const QString& path) {
    if (!path.isEmpty()) showInBrowser(FilePathToURL(path));
}

void PreviewUrl(const QString& address) {
    if (!address.isEmpty()) showInBrowser(address);
}

void ShowInInternalBrowser() {
    if (!CurrentFile.isEmpty()) return PreviewFile(CurrentFile);
    PreviewFile(temporaryPage(editedText()));
}

void TestHtml() {
    if (!CurrentFile.isEmpty() &&
        prompts::msgBox("Soubor je uložen, zobrazit uloženou verzi ?", "Nový",
                        prompts::Buttons::YesNo,
                        prompts::Icon::Exclamation) == prompts::Answer::Yes)
        return openInDefaultProgram(pageOf(CurrentFile));
    openInDefaultProgram(temporaryPage(besideDocument(editedText())));
}

void setUpEditorBrowser() {
    BrowserHost host;
    host.variant = BrowserHost::Variant::Editor;
    host.quitQuestionNeeded = [] { return RunMode == "B"; };
    host.endProgram = EndProgram;
    host.showOpenDialog = ShowOpenDialog;
    host.owner = []() -> QWidget* { return RunMode == "B" ? nullptr : &mainwindow::window(); };
    setBrowserHost(std::move(host));
}
