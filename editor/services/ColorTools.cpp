#include "ColorTools.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
// Scaled in whole tenths, so that an exact half stays exact and goes to the even neighbour.
int scaledByTenths(int value, int tenths) {
    return static_cast<int>(std::nearbyint(value * tenths / 10.0));
}

int brighter(int value) {
    return value * 11 > 2550 ? 255 : scaledByTenths(value, 11);
}

int mean(const Channels& c) {
    return (c.red + c.green + c.blue) / 3;
}

Channels each(const Channels& c, int (*change)(int)) {
    return {change(c.red), change(c.green), change(c.blue)};
}

Channels offsetBy(const Channels& c, int offset) {
    auto clamped = [offset](int value) { return std::clamp(value + offset, 0, 255); };
    return {clamped(c.red), clamped(c.green), clamped(c.blue)};
}

int randomByte(Random& random) {
    return static_cast<int>(random.next() * 256);
}
} // namespace

Rgb colourOf(const Channels& channels) {
    return Rgb(channels.red) + 256 * Rgb(channels.green) + 65536 * Rgb(channels.blue);
}

Channels bytesOf(Rgb colour) {
    return {int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)};
}

Channels openingChannelsOf(Rgb colour) {
    const std::int64_t value = std::abs(std::int64_t(static_cast<std::int32_t>(colour)));
    return {int(value % 256), int(value / 256 % 256), int(value / 65536)};
}

Channels invertedChannels(const Channels& c) {
    return each(c, [](int value) { return 255 - value; });
}

Channels greyChannels(const Channels& c) {
    const int grey = mean(c);
    return {grey, grey, grey};
}

Channels randomChannels(Random& random) {
    const int red = randomByte(random);
    const int green = randomByte(random);
    return {red, green, randomByte(random)};
}

Channels darkerChannels(const Channels& c) {
    return each(c, [](int value) { return scaledByTenths(value, 9); });
}

Channels brighterChannels(const Channels& c) {
    return each(c, brighter);
}

Channels rotatedChannels(const Channels& c) {
    return {c.green, c.blue, c.red};
}

Channels channelsShiftedUp(const Channels& c) {
    return offsetBy(c, 255 - std::max({c.red, c.green, c.blue}));
}

Channels channelsShiftedToMid(const Channels& c) {
    return offsetBy(c, 128 - mean(c));
}

Channels channelsShiftedDown(const Channels& c) {
    return offsetBy(c, -std::min({c.red, c.green, c.blue}));
}

Rgb paletteColour(int index) {
    static constexpr Rgb kPalette[kPaletteSize] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return kPalette[std::clamp(index, 0, kPaletteSize - 1)];
}
