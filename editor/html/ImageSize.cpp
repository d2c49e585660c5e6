#include "ImageSize.h"
#include "editor/core/FileBytes.h"
#include <initializer_list>

namespace {
// The file's bytes by offset; past the end every byte reads 0.
class Bytes {
public:
    explicit Bytes(const QByteArray& bytes)
        : bytes_(bytes) {}
    qint64 length() const { return bytes_.size(); }
    std::uint8_t at(qint64 offset) const {
        return offset >= 0 && offset < bytes_.size() ? std::uint8_t(bytes_[offset]) : 0;
    }
    std::uint32_t bigEndian32(qint64 offset) const {
        return std::uint32_t(at(offset)) << 24 | std::uint32_t(at(offset + 1)) << 16 |
               std::uint32_t(at(offset + 2)) << 8 | at(offset + 3);
    }

private:
    const QByteArray& bytes_;
};

bool startsWith(const Bytes& b, std::initializer_list<std::uint8_t> signature) {
    qint64 offset = 0;
    for (const std::uint8_t byte : signature)
        if (b.at(offset++) != byte) return false;
    return true;
}

// The IHDR chunk's width and height, without looking at the chunk's length and type.
ImageSize pngSize(const Bytes& b) {
    return {b.bigEndian32(16), b.bigEndian32(20)};
}

// The logical screen's width and height.
ImageSize gifSize(const Bytes& b) {
    return {MakeWord(b.at(6), b.at(7)), MakeWord(b.at(8), b.at(9))};
}

// The offset of the next marker's code byte from `from`, fill bytes 0xFF passed over.
qint64 nextMarker(const Bytes& b, qint64 from) {
    qint64 p = from;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    do {
        x = b.at(p);
        y = b.at(p + 1);
        ++p;
    } while ((x != 0xFF || y == 0xFF) && p < b.length());
    return p;
}

// Walks the segments, each taken to have a length, up to the first frame header of SOF0 to
// SOF3; a header that would pass the end of the file ends the walk.
ImageSize jpegSize(const Bytes& b) {
    constexpr qint64 kHeaderBytes = 8; // code, length, precision, height, width
    qint64 p = 2;
    for (;;) {
        p = nextMarker(b, p);
        if (p + kHeaderBytes > b.length()) return {};
        const std::uint8_t code = b.at(p);
        if (code >= 0xC0 && code <= 0xC3)
            return {MakeWord(b.at(p + 7), b.at(p + 6)), MakeWord(b.at(p + 5), b.at(p + 4))};
        p += MakeWord(b.at(p + 2), b.at(p + 1)) + 1;
        if (p >= b.length() - 1) return {};
    }
}
} // namespace

std::uint32_t MakeWord(std::uint8_t lo, std::uint8_t hi) {
    return std::uint32_t(hi) * 256 + lo;
}

ImageSize ImageSizeOf(const QByteArray& bytes) {
    const Bytes b(bytes);
    // Only four bytes of the PNG signature are compared; both GIF versions pass.
    if (startsWith(b, {0x89, 'P', 'N', 'G'})) return pngSize(b);
    if (startsWith(b, {'G', 'I', 'F', '8'})) return gifSize(b);
    if (startsWith(b, {0xFF, 0xD8, 0xFF})) return jpegSize(b);
    return {};
}

ImageSize GetImageSize(const QString& path) {
    const FileRead read = readFileBounded(path, kMostImageBytes);
    return read.ok() ? ImageSizeOf(read.bytes) : ImageSize{};
}
