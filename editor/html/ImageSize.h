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

// Where the reader takes a picture's bytes from.
class ImageBytes {
public:
    virtual ~ImageBytes() = default;
    virtual qint64 length() const = 0;
    // Up to `count` bytes from `offset` (within the length) into `into`: how many were read.
    virtual qint64 read(qint64 offset, char* into, qint64 count) = 0;
};

// hi × 256 + lo.
std::uint32_t MakeWord(std::uint8_t lo, std::uint8_t hi);

// The size that the bytes of a picture file give, only the bytes it needs read; bytes past
// their end, and bytes that could not be read, count as 0.
ImageSize ImageSizeOf(ImageBytes& bytes);
ImageSize ImageSizeOf(const QByteArray& bytes);

// The size of the picture in the file, read at the header's offsets whatever the file's size;
// 0 and 0 for a file that is missing, no regular file, unreadable or of another kind. Never
// shows a message.
ImageSize GetImageSize(const QString& path);
