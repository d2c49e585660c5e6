#pragma once
// The screens: the primary one's size in twips, and whether a stored window placement fits them.
namespace screen {
int widthTwips();
int heightTwips();
// Tests pin the primary screen's size in twips, so that geometry rules see a known screen;
// unpinning returns to the real one.
void pinSizeTwips(int width, int height);
void unpinSize();
// Whether a window's outer placement in twips is worth restoring: at least 200 x 150 pixels,
// no larger than all screens together, and at least 100 x 50 pixels of it on one screen's
// available area, enough to see it and drag it back.
bool isUsablePlacement(int left, int top, int width, int height);
} // namespace screen
