// The Text menu of the main window: the one text format of the edit box.
#include "MainForm.h"
#include "MenuItems.h"
#include "TextLook.h"
#include "editor/core/Globals.h"
#include "editor/core/TextFormat.h"
#include "editor/services/Visual.h"
#include "platform/Windows.h"

using namespace menus;

namespace {
// A selection that mixes values carries the value last applied to the whole text.
Rgb selectionColour(const RichTextBox& box) {
    return box.SelColor().value_or(CurrentFormat.FormatColor);
}
QString selectionFont(const RichTextBox& box) {
    return box.SelFontName().value_or(CurrentFormat.FormatFontName);
}
} // namespace

void MainForm::buildTextMenu() {
    mnutext = menuBar->addMenu("&Text");
    mnubasic = addItem(mnutext, "&Základní");
    mnuitalic = addCheckItem(mnutext, "&Kurzíva");
    mnuEditBold = addCheckItem(mnutext, "&Tučný");
    mnusize = mnutext->addMenu("&Velikost");
    mnu08 = addCheckItem(mnusize, "8", true, Qt::Key_F8);
    mnu10 = addCheckItem(mnusize, "10");
    mnu12 = addCheckItem(mnusize, "12", false, Qt::Key_F12);
    mnu14 = addCheckItem(mnusize, "14");
    mnu17 = addCheckItem(mnusize, "17");
    mnu24 = addCheckItem(mnusize, "24");
    mnuinvert = addItem(mnutext, "&Invertovat Barvu");
    mnu_Text_Dos = addItem(mnutext, "DOS");
    mnumore = addItem(mnutext, "Více . . .");

    connect(mnubasic, &QAction::triggered, this, &MainForm::mnubasic_Click);
    connect(mnuitalic, &QAction::triggered, this, &MainForm::mnuitalic_Click);
    connect(mnuEditBold, &QAction::triggered, this, &MainForm::mnuEditBold_Click);
    for (auto [item, size] : sizeItems())
        connect(item, &QAction::triggered, this, [size = size] { SetFontSize(size); });
    connect(mnuinvert, &QAction::triggered, this, &MainForm::mnuinvert_Click);
    connect(mnu_Text_Dos, &QAction::triggered, this, [] { ApplyDosLook(); });
    connect(mnumore, &QAction::triggered, this, &MainForm::mnumore_Click);
}

std::vector<std::pair<QAction*, int>> MainForm::sizeItems() const {
    return {{mnu08, 8}, {mnu10, 10}, {mnu12, 12}, {mnu14, 14}, {mnu17, 17}, {mnu24, 24}};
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
