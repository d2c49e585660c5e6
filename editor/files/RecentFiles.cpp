#include "RecentFiles.h"
#include "Documents.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "platform/Toolbar.h"
#include "platform/Windows.h"
#include <algorithm>

void AddRecentFile(const QString& path) {
    if (path.isEmpty()) return;
    auto& list = Settings.RecentFiles;
    const auto found = std::find(list.begin(), list.end(), path);
    // The path moves to the top; the entries above its old place move one down.
    const auto last = found == list.end() ? list.end() - 1 : found;
    std::rotate(list.begin(), last, last + 1);
    list.front() = path;
    RefreshRecentMenu();
}

void RefreshRecentMenu() {
    const Toolbar& toolbar = *mainwindow::parts().Toolbar1;
    for (int i = 1; i <= 10; ++i)
        if (QAction* entry = toolbar.ButtonMenu("Recent", i))
            entry->setText("&" + QString::number(i - 1) + " " + Settings.RecentFiles[i - 1]);
}

void OpenRecentFile(int index) {
    const QString path = Settings.RecentFiles.at(index - 1);
    OpenDocument(path, [&path] { return MayReplaceCurrentText(path); });
}
