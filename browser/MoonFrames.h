#pragma once
// The pictures of the browser window's busy animation: eight phases of the moon, from new moon
// through full moon to a thin waning crescent, so that the last leads back to the first.
#include <QImage>

constexpr int kMoonFrames = 8;

// Frame 1 to 8, 32 x 32 pixels on a transparent ground.
QImage moonFrame(int frame);
// The standalone window's picture until the first frame is drawn: a small globe.
QImage globePicture();
