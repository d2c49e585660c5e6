#pragma once
// The byte cases that a copy and paste inside the program must give back exactly: line ends
// of every kind, NUL, and the code page's high half.
#include "platform/Cp1250.h"
#include <QByteArray>
#include <QString>
#include <QTest>

inline QByteArray highCodePageBytes() {
    QByteArray bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        bytes += char(byte);
    return bytes;
}

// One column "text", the bytes as the program holds them; NUL only where the box keeps it.
inline void addExactByteRows(bool withNul = true) {
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const QByteArray& bytes) {
        QTest::newRow(name) << cp1250::decode(bytes);
    };
    row("61 0A 62", QByteArray("a\nb"));
    row("0D 0D 0A", QByteArray("\r\r\n"));
    row("0A 0D", QByteArray("\n\r"));
    row("lone CR", QByteArray("a\rb"));
    row("CR LF", QByteArray("a\r\nb"));
    row("high code-page bytes", highCodePageBytes());
    row("no-break space", QByteArray("a\xA0 b"));
    if (withNul) row("NUL", QByteArray("a\0b\n", 4));
}
