#pragma once
// The colour picker's arithmetic: channels of a colour, the one-click tools and the palette.
#include "platform/Random.h"
#include "platform/RichTextBox.h"

struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Channels&, const Channels&) = default;
};

// red + 256 × green + 65536 × blue
Rgb colourOf(const Channels& channels);
// The three low bytes, red the lowest.
Channels bytesOf(Rgb colour);
// The channels the picker opens with: those of the colour's absolute value as a signed 32-bit
// number; beyond &HFFFFFF blue takes all the higher bytes and exceeds 255.
Channels openingChannelsOf(Rgb colour);

// The tools; each keeps every channel within 0 to 255.
Channels invertedChannels(const Channels& c);
Channels greyChannels(const Channels& c);
Channels randomChannels(Random& random);
Channels darkerChannels(const Channels& c);
Channels brighterChannels(const Channels& c);
Channels rotatedChannels(const Channels& c);
Channels channelsShiftedUp(const Channels& c);
Channels channelsShiftedToMid(const Channels& c);
Channels channelsShiftedDown(const Channels& c);

constexpr int kPaletteSize = 16;
Rgb paletteColour(int index);
