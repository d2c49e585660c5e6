#pragma once
// The ten files most recently opened, saved or inserted, most recent first, kept in the
// settings record and offered in the toolbar's "Recent" drop-down.
#include <QString>

void AddRecentFile(const QString& path);
void RefreshRecentMenu();
// Opens entry 1 to 10 of the list.
void OpenRecentFile(int index);
