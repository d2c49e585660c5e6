#include "TextLook.h"
#include "MainForm.h"
#include "editor/core/Globals.h"
#include "editor/core/TextFormat.h"
#include "editor/services/Visual.h"
#include "platform/Windows.h"
#include <algorithm>

namespace {
constexpr Rgb kDosGrey = 194 | 194 << 8 | 194 << 16;

// The size's place among the size items, which the settings window's size list follows.
int sizeEntry(const MainForm& main, int size) {
    const auto items = main.sizeItems();
    const auto found = std::ranges::find(items, size, &std::pair<QAction*, int>::second);
    return found == items.end() ? -1 : int(found - items.begin());
}
} // namespace

void SetFontSize(int size) {
    MainForm& main = windows::get<MainForm>();
    const int points = sizeEntry(main, size) < 0 ? 8 : size;
    main.Text1->setSelFontSize(points);
    for (auto [item, itemSize] : main.sizeItems())
        item->setChecked(itemSize == points);
    const std::optional<double> got = main.Text1->SelFontSize();
    const int entry = got && *got == int(*got) ? sizeEntry(main, int(*got)) : -1;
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
