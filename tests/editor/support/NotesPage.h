#pragma once
// What the notes file holds of one page, written out by hand for comparing bytes, and typing
// into the notes window.
#include "editor/services/Poznamka.h"
#include "platform/Cp1250.h"
#include <QByteArray>
#include <QString>
#include <QTest>

// The little-endian byte count, then the code-page bytes.
inline QByteArray notesPage(const QString& text) {
    const QByteArray bytes = cp1250::encode(text);
    return QByteArray(1, char(bytes.size() & 0xFF)) + char(bytes.size() >> 8) + bytes;
}

inline void typeInto(Poznamka& notes, const QString& text) {
    notes.Text1->setFocus();
    QTest::keyClicks(notes.Text1, text);
}
