#pragma once
// Moving documents between files and the edit box.
#include <QString>

// Opens a file of at most 1,442,401 bytes into the current tab, every byte of it.
void OpenDocument(const QString& path);
