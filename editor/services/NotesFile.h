#pragma once
// The notes file "notes.dat": the five note pages in order, each a 16-bit little-endian byte
// count followed by that many Windows-1250 bytes, no terminator. Bytes after the fifth page
// are no part of it.
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

constexpr int kNotePages = 5;
// The most a page's count can say.
constexpr qsizetype kMaxNotePageBytes = 0xFFFF;
// The five pages are at most 327,685 bytes; a file far beyond that is no notes file.
constexpr qint64 kMaxNotesFileBytes = 1 << 20;

using NotePageTexts = std::array<QString, kNotePages>; // pages 1 to 5 at 0 to 4

struct DecodedNotes {
    NotePageTexts pages;
    int cutPage = 0; // the page (1 to 5) whose count runs past the end of the bytes; 0 none
};
// Pages the bytes lack stay empty; a page that the bytes end inside gets what there is of it.
DecodedNotes decodeNotes(const QByteArray& bytes);

struct EncodedNotes {
    QByteArray bytes;
    std::vector<int> cutPages; // pages (1 to 5) too long for their count: their first bytes only
};
EncodedNotes encodeNotes(const NotePageTexts& pages);

// AppDir + "notes.dat".
QString NotesFilePath();
// Where the pages go when the notes file exists but could not be read: beside it, named by
// this process.
QString NotesAsidePath();
