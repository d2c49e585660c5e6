#include "Autosave.h"
#include "FileBytes.h"
#include "Globals.h"
#include "ProgramState.h"
#include "platform/Cp1250.h"
#include <QCoreApplication>
#include <QHash>

std::array<AutosaveSlot, 6> Autosaves;

namespace {
const FreshState fresh([] { Autosaves = {}; });

size_t digestOf(const QByteArray& bytes) {
    return qHash(bytes, size_t(bytes.size()));
}

struct FileNow {
    bool readable = false;
    bool tooLong = false;         // more than start-up reads: someone's text all the same
    std::optional<size_t> digest; // nothing when there is no file
};

// What the file holds now, as the slot would remember it.
FileNow fileNow(int slot) {
    const FileRead read = readFileBounded(AutosavePath(slot), kMaxDocumentBytes);
    if (read.outcome == ReadOutcome::Missing) return {true, false, std::nullopt};
    if (read.outcome == ReadOutcome::TooLarge) return {false, true, std::nullopt};
    if (!read.ok()) return {};
    return {true, false, digestOf(read.bytes)};
}

void writeSlot(int slot, const QByteArray& bytes, AutosaveOutcome& outcome) {
    if (writeFileSafely(AutosavePath(slot), bytes) != 0)
        outcome.failed << AutosavePath(slot);
    else
        Autosaves[slot].digest = digestOf(bytes);
}

void keepAside(int slot, const QByteArray& bytes, AutosaveOutcome& outcome) {
    const QString aside = AutosaveAsidePath(slot);
    if (writeFileSafely(aside, bytes) != 0)
        outcome.failed << aside;
    else
        outcome.keptAside << AutosavePath(slot) + " → " + aside;
}

void keepSlot(int slot, const QString& text, AutosaveOutcome& outcome) {
    AutosaveSlot& saved = Autosaves[slot];
    const QByteArray bytes = cp1250::encode(text);
    const size_t mine = digestOf(bytes);
    const FileNow now = fileNow(slot);
    if (now.readable && now.digest == mine) {
        saved.digest = mine;
        return;
    }
    // A file that is no readable regular file is written over: the write says what failed.
    if ((!now.readable && !now.tooLong) || (now.readable && now.digest == saved.digest))
        return writeSlot(slot, bytes, outcome);
    // Another instance wrote the file since (a text too long to load, too); this one's text goes
    // beside it, if it is new.
    const bool unchangedHere = mine == saved.digest || (text.isEmpty() && !saved.digest);
    if (!unchangedHere) keepAside(slot, bytes, outcome);
}

} // namespace

QString AutosavePath(int slot) {
    return AppDir + "autosave_qovrix_zul" + QString::number(slot) + ".txt";
}

QString AutosaveAsidePath(int slot) {
    return AppDir + "autosave_qovrix_zul" + QString::number(slot) + "." +
           QString::number(QCoreApplication::applicationPid()) + ".txt";
}

bool ReadAutosaveFile(int slot) {
    AutosaveSlot& saved = Autosaves[slot];
    const FileRead read = readFileBounded(AutosavePath(slot), kMaxDocumentBytes);
    saved.digest.reset();
    switch (read.outcome) {
    case ReadOutcome::Read:
        Docs[slot].DocText = cp1250::decode(read.bytes);
        saved.digest = digestOf(read.bytes);
        saved.state = AutosaveSlot::State::Read;
        return true;
    case ReadOutcome::Missing:
        saved.state = AutosaveSlot::State::Read;
        return true;
    case ReadOutcome::TooLarge:
        saved.state = AutosaveSlot::State::TooLong;
        return false;
    default:
        saved.state = AutosaveSlot::State::Unreadable;
        return false;
    }
}

AutosaveOutcome WriteAutosaveFiles(const std::function<QString(int)>& textOf) {
    AutosaveOutcome outcome;
    for (int slot = 1; slot <= 5; ++slot) {
        const AutosaveSlot::State state = Autosaves[slot].state;
        // Start-up has not filled the slot yet: its file holds the only copy.
        if (state == AutosaveSlot::State::NotRead) continue;
        const QString text = textOf(slot);
        // A file that could not be read is never replaced by nothing, nor by a new text.
        if (state != AutosaveSlot::State::Read && text.isEmpty()) continue;
        if (state != AutosaveSlot::State::Read)
            keepAside(slot, cp1250::encode(text), outcome);
        else
            keepSlot(slot, text, outcome);
    }
    return outcome;
}
