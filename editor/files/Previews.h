#pragma once
// Showing documents rendered: in the editor's own browser window or in the desktop's default
// program.
#include <QString>

// Shows a file in the own browser window; "" does nothing.
void PreviewFile(const QString& path);
// Shows an address in the own browser window; "" does nothing.
void PreviewUrl(const QString& address);
// "Interní browser": the saved file, or the text through a temporary page.
void ShowInInternalBrowser();
// "Testuj html": the default program on the saved file or on a temporary copy of the text.
void TestHtml();
// Makes the editor's browser window ask before quitting in the browser-only run mode and end
// the program through the editor; called once before the window is first used.
void setUpEditorBrowser();
