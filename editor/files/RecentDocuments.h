#pragma once
// The desktop's list of recently used documents: recently-used.xbel in the user's data folder,
// shared with every other program of the desktop.
#include <QString>

// Adds the file to the list or, when it is there, marks it used again. Another program's
// entries stay as they were; a list that is no regular file, is oversized, cannot be read or
// is damaged is left alone.
void AddToRecentDocuments(const QString& path);
