// Arbitrary bytes for the picture header reader: it must read nothing outside them, and a
// size made of two bytes stays within 16 bits.
#include "editor/html/ImageSize.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Not copied, so that the address sanitizer sees a read past the end.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const ImageSize found = ImageSizeOf(bytes);
    const bool png =
        size >= 4 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G';
    if (!png && (found.Width > 0xFFFF || found.Height > 0xFFFF)) __builtin_trap();
    return 0;
}
