#pragma once
// A known primary screen for geometry tests: 15,360 by 11,520 twips (1024 x 768 pixels),
// pinned while the object lives.
#include "platform/Form.h"
#include "platform/Screen.h"
#include <QList>

constexpr int kScreenWidth = 15360;
constexpr int kScreenHeight = 11520;

using Geometry = QList<int>; // left, top, width, height in twips

inline Geometry geometryOf(const Form& form) {
    return {form.Left(), form.Top(), form.Width(), form.Height()};
}

struct PinnedScreen {
    PinnedScreen() { screen::pinSizeTwips(kScreenWidth, kScreenHeight); }
    ~PinnedScreen() { screen::unpinSize(); }
    PinnedScreen(const PinnedScreen&) = delete;
    PinnedScreen& operator=(const PinnedScreen&) = delete;
};
