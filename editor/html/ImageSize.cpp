#include "ImageSize.h"
#include "editor/core/FileBytes.h"
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace {
// The picture's bytes by offset, read a block at a time; past the end every byte reads 0.
class Bytes {
public:
    explicit Bytes(ImageBytes& source)
        : source_(source)
        , length_(source.length()) {}
    qint64 length() const { return length_; }
    std::uint8_t at(qint64 offset) {
        if (offset < 0 || offset >= length_) return 0;
        if (offset < blockStart_ || offset >= blockStart_ + blockLength_) load(offset);
        return offset < blockStart_ + blockLength_ ? std::uint8_t(block_[offset - blockStart_]) : 0;
    }
    std::uint32_t bigEndian32(qint64 offset) {
        return std::uint32_t(at(offset)) << 24 | std::uint32_t(at(offset + 1)) << 16 |
               std::uint32_t(at(offset + 2)) << 8 | at(offset + 3);
    }

private:
    static constexpr qint64 kBlock = 4096;
    void load(qint64 offset) {
        blockStart_ = offset;
        blockLength_ = std::max<qint64>(
            source_.read(offset, block_.data(), std::min(kBlock, length_ - offset)), 0);
    }
    ImageBytes& source_;
    qint64 length_;
    std::array<char, kBlock> block_{};
    qint64 blockStart_ = 0;
    qint64 blockLength_ = 0;
};

class BufferBytes : public ImageBytes {
public:
    explicit BufferBytes(const QByteArray& bytes)
        : bytes_(bytes) {}
    qint64 length() const override { return bytes_.size(); }
    qint64 read(qint64 offset, char* into, qint64 count) override {
        std::memcpy(into, bytes_.constData() + offset, static_cast<std::size_t>(count));
        return count;
    }

private:
    const QByteArray& bytes_;
};

class OpenedFileBytes : public ImageBytes {
public:
    explicit OpenedFileBytes(const RegularFile& file)
        : file_(file) {}
    qint64 length() const override { return file_.size; }
    qint64 read(qint64 offset, char* into, qint64 count) override {
        return file_.readAt(offset, into, count);
    }

private:
    const RegularFile& file_;
};

bool startsWith(Bytes& b, std::initializer_list<std::uint8_t> signature) {
    qint64 offset = 0;
    for (const std::uint8_t byte : signature)
        if (b.at(offset++) != byte) return false;
    return true;
}

// The IHDR chunk's width and height, without looking at the chunk's length and type.
ImageSize pngSize(Bytes& b) {
    return {b.bigEndian32(16), b.bigEndian32(20)};
}

// The logical screen's width and height.
ImageSize gifSize(Bytes& b) {
    return {MakeWord(b.at(6), b.at(7)), MakeWord(b.at(8), b.at(9))};
}

// The offset of the next marker's code byte from `from`, fill bytes 0xFF passed over.
qint64 nextMarker(Bytes& b, qint64 from) {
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
ImageSize jpegSize(Bytes& b) {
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

ImageSize ImageSizeOf(ImageBytes& bytes) {
    Bytes b(bytes);
    // Only four bytes of the PNG signature are compared; both GIF versions pass.
    if (startsWith(b, {0x89, 'P', 'N', 'G'})) return pngSize(b);
    if (startsWith(b, {'G', 'I', 'F', '8'})) return gifSize(b);
    if (startsWith(b, {0xFF, 0xD8, 0xFF})) return jpegSize(b);
    return {};
}

ImageSize ImageSizeOf(const QByteArray& bytes) {
    BufferBytes source(bytes);
    return ImageSizeOf(source);
}

ImageSize GetImageSize(const QString& path) {
    const RegularFile file(path);
    if (!file.isOpen()) return {};
    OpenedFileBytes source(file);
    return ImageSizeOf(source);
}
