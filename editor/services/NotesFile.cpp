#include "NotesFile.h"
#include "editor/core/Globals.h"
#include "platform/Cp1250.h"
#include <QCoreApplication>
#include <algorithm>

DecodedNotes decodeNotes(const QByteArray& bytes) {
    DecodedNotes notes;
    qsizetype at = 0;
    for (int page = 0; page < kNotePages && at < bytes.size(); ++page) {
        if (bytes.size() - at < 2) {
            notes.cutPage = page + 1;
            break;
        }
        const qsizetype count = qsizetype(uchar(bytes[at])) | qsizetype(uchar(bytes[at + 1])) << 8;
        at += 2;
        const qsizetype present = std::min(count, bytes.size() - at);
        notes.pages[page] = cp1250::decode(bytes.mid(at, present));
        at += present;
        if (present < count) {
            notes.cutPage = page + 1;
            break;
        }
    }
    return notes;
}

EncodedNotes encodeNotes(const NotePageTexts& pages) {
    EncodedNotes notes;
    for (int page = 0; page < kNotePages; ++page) {
        QByteArray text = cp1250::encode(pages[page]);
        if (text.size() > kMaxNotePageBytes) {
            text.truncate(kMaxNotePageBytes);
            notes.cutPages.push_back(page + 1);
        }
        notes.bytes.append(char(text.size() & 0xFF));
        notes.bytes.append(char(text.size() >> 8));
        notes.bytes.append(text);
    }
    return notes;
}

QString NotesFilePath() {
    return AppDir + "notes.dat";
}

QString NotesAsidePath() {
    return AppDir + "notes." + QString::number(QCoreApplication::applicationPid()) + ".dat";
}
