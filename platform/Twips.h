#pragma once
// Geometry of the program is computed in twips: 15 twips to a logical pixel.
#include <cmath>

namespace twips {
constexpr int kPerPixel = 15;
inline int toPixels(double t) {
    return static_cast<int>(std::lround(t / kPerPixel));
}
inline int fromPixels(int px) {
    return px * kPerPixel;
}
} // namespace twips
