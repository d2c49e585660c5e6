#pragma once
// "Bitový posun": the bits of every character of the document rotated to the left by the
// scroll bar's places, or back by the complement to eight. The quick-text pane shows the
// rotation of its own text; the buttons always work on the document.
#include "QuickTextPane.h"
#include "editor/core/ToolWindow.h"

class ShiftByte : public ToolWindow {
    Q_OBJECT
public:
    ShiftByte();

    Label* Label3;
    ScrollBar* HScroll1;
    Label* Label4;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command3;
    QuickTextPane* pane;
    CheckBox* ChkFast;
    TextBox* Text1;
    TextBox* Text2;

    void Command1_Click();
    void Command2_Click();
    void HScroll1_Change();
    // While the box is ticked the preview shows the input rotated as "Zakóduj" rotates.
    void refreshPreview();
};
