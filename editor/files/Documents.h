#pragma once
// Moving documents between files and the edit box. Documents are Windows-1250 bytes, read
// and written whole and unchanged.
#include <QString>
#include <QtGlobal>
#include <functional>

// The most a file inserted into the text may hold; the edit box copes with this much.
constexpr qint64 kMaxInsertBytes = 64 << 20;

// The filter of every file dialog that picks a document.
extern const QString kDocumentFilter;

// Opens a file of at most 1,442,401 bytes into the current tab, every byte of it. Once the file
// was read, `mayReplace` (when given) decides whether it replaces the text; false keeps
// everything as it was.
void OpenDocument(const QString& path, const std::function<bool()>& mayReplace = {});
// Asks before a file replaces a text of the current tab that is modified or was never saved
// (brought back by the autosave); true when there is nothing to lose or the user agreed.
bool MayReplaceCurrentText(const QString& path);
// Writes the text as the file (asking before it replaces one) and binds the current tab to it.
void SaveDocument(const QString& path, const QString& text);
// Writes the selection to a file chosen in the save dialog; the document stays as it was.
void SaveSelectionAs();
// Writes the text as the file, asking before it replaces one; the document stays as it was.
void SaveTextAs(const QString& path, const QString& text);
// Clears the current tab when the user confirms; true when it was cleared.
bool NewDocument();
// Puts the whole of a file chosen in the open dialog, of at most kMaxInsertBytes, in place of
// the selection.
void InsertFromFile();
