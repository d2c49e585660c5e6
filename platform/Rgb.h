#pragma once
// Colours are 32-bit values with red in the low byte (&H00BBGGRR).
#include <QColor>
#include <cstdint>

using Rgb = std::uint32_t;

inline QColor toQColor(Rgb colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline Rgb fromQColor(const QColor& colour) {
    return Rgb(colour.red()) | Rgb(colour.green()) << 8 | Rgb(colour.blue()) << 16;
}
