// The Text menu of the main window: the one text format of the edit box.
#include "MainForm.h"
#include "MenuCommands.h"
#include "TextLook.h"
#include "editor/core/Globals.h"
#include "editor/core/TextFormat.h"
#include "editor/services/ColorControl.h"
#include "editor/services/ColorFile.h"
#include "editor/services/ColorPass.h"
#include "editor/services/Visual.h"
#include "platform/Windows.h"

namespace {
struct SizeItem {
    const char* name;
    int size;
    const char* shortcut;
    bool ticked; // at start
};

constexpr SizeItem kSizeItems[] = {{"mnu08", 8, "F8", true},    {"mnu10", 10, "", false},
                                   {"mnu12", 12, "F12", false}, {"mnu14", 14, "", false},
                                   {"mnu17", 17, "", false},    {"mnu24", 24, "", false}};

std::vector<menus::Row> sizeRows() {
    std::vector<menus::Row> rows;
    for (const SizeItem& entry : kSizeItems)
        rows.push_back(menus::check(QString::number(entry.size), entry.name, entry.shortcut,
                                    entry.ticked,
                                    [size = entry.size](MainForm&) { SetFontSize(size); }));
    return rows;
}

// A selection that mixes values carries the value last applied to the whole text.
Rgb selectionColour(const RichTextBox& box) {
    return box.SelColor().value_or(CurrentFormat.FormatColor);
}
QString selectionFont(const RichTextBox& box) {
    return box.SelFontName().value_or(CurrentFormat.FormatFontName);
}

std::vector<menus::Row> colourRows() {
    using namespace menus;
    return {
        item("Editor", "MnuColorEdit", "Ctrl+D", shows<ColorControl>),
        item("Zvýrazni", "MnuColorMakeIt", "", [](MainForm&) { ApplyColorHighlighting(); }),
        item("Nahraj nastavení", "MnuColorOpenSet", "",
             [](MainForm&) { LoadColorDefinitions(""); }),
    };
}
} // namespace

std::vector<menus::Row> MainForm::textMenuRows() {
    using namespace menus;
    return {
        item("&Základní", "mnubasic", "", &MainForm::mnubasic_Click),
        check("&Kurzíva", "mnuitalic", "", false, &MainForm::mnuitalic_Click),
        check("&Tučný", "mnuEditBold", "", false, &MainForm::mnuEditBold_Click),
        submenu("&Velikost", "mnusize", sizeRows()),
        item("&Invertovat Barvu", "mnuinvert", "", &MainForm::mnuinvert_Click),
        item("DOS", "mnu_Text_Dos", "", [](MainForm&) { ApplyDosLook(); }),
        submenu("Barevné zvýraznění", "MnuColor", colourRows()),
        item("Více . . .", "mnumore", "", &MainForm::mnumore_Click),
    };
}

std::vector<std::pair<QAction*, int>> MainForm::sizeItems() const {
    std::vector<std::pair<QAction*, int>> items;
    for (const SizeItem& entry : kSizeItems)
        items.emplace_back(menuItem(entry.name), entry.size);
    return items;
}

// SetFontSize ticks exactly one item; 8 points, the first item's, stand for none.
int MainForm::shownFontSize() const {
    for (auto [item, size] : sizeItems())
        if (item->isChecked()) return size;
    return kSizeItems[0].size;
}

void MainForm::mnubasic_Click() {
    ApplyTextFormat(0x000000, false, false, "MS Sans Serif");
    mnuitalic->setChecked(false);
    windows::get<Visual>().Check2->setValue(0);
    mnuEditBold->setChecked(false);
    windows::get<Visual>().Check3->setValue(0);
    SetFontSize(8);
    Text1->setBackColor(0xFFFFFF);
}

// Bold and italic take their state from the edit box, not from the check mark.
void MainForm::mnuEditBold_Click() {
    const bool bold = !Text1->SelBold().value_or(false);
    ApplyTextFormat(selectionColour(*Text1), bold,
                    Text1->SelItalic().value_or(CurrentFormat.FormatItalic), selectionFont(*Text1));
    mnuEditBold->setChecked(bold);
    windows::get<Visual>().Check2->setValue(bold ? 1 : 0);
}

void MainForm::mnuitalic_Click() {
    const bool italic = !Text1->SelItalic().value_or(false);
    ApplyTextFormat(selectionColour(*Text1), Text1->SelBold().value_or(CurrentFormat.FormatBold),
                    italic, selectionFont(*Text1));
    mnuitalic->setChecked(italic);
    windows::get<Visual>().Check3->setValue(italic ? 1 : 0);
}

void MainForm::mnuinvert_Click() {
    Text1->setBackColor(0xFFFFFF - (Text1->BackColor() & 0xFFFFFF));
    ApplyTextFormat(0xFFFFFF - (selectionColour(*Text1) & 0xFFFFFF),
                    Text1->SelBold().value_or(CurrentFormat.FormatBold),
                    Text1->SelItalic().value_or(CurrentFormat.FormatItalic), selectionFont(*Text1));
}
