#pragma once
// The width and height of a PNG, GIF or JPEG picture, read from its header without decoding
// the picture. Whatever cannot be read comes back as 0.
#include <QByteArray>
#include <QString>
#include <cstdint>

struct ImageSize {
    // PNG keeps 32-bit sizes, GIF and JPEG 16-bit ones; 0 when the file gives none.
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};

// The largest picture file whose header is read.
constexpr qint64 kMostImageBytes = 64 * 1024 * 1024;

// hi × 256 + lo.
std::uint32_t MakeWord(std::uint8_t lo, std::uint8_t hi);

// The size that the bytes of a picture file give; bytes past their end count as 0.
ImageSize ImageSizeOf(const QByteArray& bytes);

// The size of the picture in the file; 0 and 0 for a file that is missing, no regular file,
// unreadable, larger than kMostImageBytes or of another kind. Never shows a message.
ImageSize GetImageSize(const QString& path);
