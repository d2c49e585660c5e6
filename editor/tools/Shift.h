#pragma once
// "Shift textu": the selection rotated to the left by the number of characters the scroll bar
// gives, shown as a preview; OK writes the preview over the selection.
#include "editor/core/DocumentDialog.h"
#include <array>

class Shift : public DocumentDialog {
    Q_OBJECT
public:
    Shift();

    std::array<Label*, 2> Label1;
    TextBox* Orig;
    TextBox* Text1;
    ScrollBar* HScroll1;
    Label* Label2;
    CommandButton* Command1;
    CommandButton* Command2;

    // The selection as the text to rotate and as the preview; the bar's value stays unless the
    // new length is below it. With no selection there is nothing to rotate or write back.
    void fill(const QString& selection);

    void HScroll1_Change();

protected:
    void writeBack() override;
};

// The text rotated left by v characters: its last L - v characters, then its first v.
QString RotateLeft(const QString& text, int v);

// Fills the window from the selection, then shows it beside the main window.
void ShowShiftFor(const QString& selection);
