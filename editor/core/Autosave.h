#pragma once
// The five autosave files that keep the documents of the file tabs between runs. Each slot
// remembers what this instance read from its file or last wrote to it, so that the exit never
// overwrites a file that it could not read, nor one that another running instance wrote since.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

struct AutosaveSlot {
    enum class State { NotRead, Read, Unreadable, TooLong };
    State state = State::NotRead;
    // The digest of the file's bytes as read or last written; nothing when there was no file.
    // Only this instance compares it, so a fast seeded hash serves.
    std::optional<size_t> digest;
};
extern std::array<AutosaveSlot, 6> Autosaves; // slots 1 to 5; 0 unused

QString AutosavePath(int slot);
// Where a slot's text goes when its file changed under this instance.
QString AutosaveAsidePath(int slot);

// Reads the slot's file into its document; false when the file exists but could not be read
// or is longer than a document.
bool ReadAutosaveFile(int slot);

struct AutosaveOutcome {
    QStringList failed;    // files that could not be written
    QStringList keptAside; // one line per slot whose text went beside its changed file
    bool ok() const { return failed.isEmpty() && keptAside.isEmpty(); }
};
// Writes every slot that start-up read, with the text that `textOf` gives for it.
AutosaveOutcome WriteAutosaveFiles(const std::function<QString(int slot)>& textOf);
