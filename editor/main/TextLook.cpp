#include "TextLook.h"
#include "MainForm.h"
#include "editor/core/Globals.h"
#include "editor/core/TextFormat.h"
#include "editor/services/Visual.h"
#include "platform/Windows.h"
#include <algorithm>

namespace {
constexpr int kSizes[] = {8, 10, 12, 14, 17, 24};
constexpr Rgb kDosGrey = 194 | 194 << 8 | 194 << 16;

int sizeEntry(int size) {
    const auto* found = std::find(std::begin(kSizes), std::end(kSizes), size);
    return found == std::end(kSizes) ? -1 : int(found - std::begin(kSizes));
}
} // namespace

void SetFontSize(int size) {
    const int points = sizeEntry(size) < 0 ? 8 : size;
    MainForm& main = windows::get<MainForm>();
    main.Text1->setSelFontSize(points);
    for (auto [item, itemSize] : main.sizeItems())
        item->setChecked(itemSize == points);
    const std::optional<double> got = main.Text1->SelFontSize();
    const int entry = got && *got == int(*got) ? sizeEntry(int(*got)) : -1;
    if (entry >= 0) windows::get<Visual>().Combo1->setListIndex(entry);
}

void ApplyDosLook() {
    MainForm& main = windows::get<MainForm>();
    main.setWindowState(0);
    main.setWidth(9210);
    main.setHeight(6675);
    main.Text1->setBackColor(0x000000);
    SetFontSize(8);
    main.mnuEditBold->setChecked(false);
    main.mnuitalic->setChecked(false);
    Visual& settings = windows::get<Visual>();
    settings.Label1->setForeColor(kDosGrey);
    settings.Label1->setBackColor(0x000000);
    ApplyTextFormat(kDosGrey, false, false, "Courier New CE");
}
