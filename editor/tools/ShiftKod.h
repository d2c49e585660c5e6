#pragma once
// "Posunová šifra": the letters A to Z of the document, or of the quick-text pane while its
// box is ticked, moved along the alphabet by the scroll bar's places; the shifted alphabet
// stands under the plain one.
#include "QuickTextPane.h"
#include "editor/core/ToolWindow.h"

class ShiftKod : public ToolWindow {
    Q_OBJECT
public:
    ShiftKod();

    Label* Label1;
    Label* Label2;
    Label* Label3;
    ScrollBar* HScroll1;
    Label* Label4;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command3;
    CommandButton* Command4;
    QuickTextPane* pane;
    CheckBox* Check1;
    TextBox* Text1;
    TextBox* Text2;

    void Command1_Click();
    void Command2_Click();
    // A shift from 0 to 26, each with equal chance.
    void Command4_Click();
    void HScroll1_Change();
    void Check1_Click();
    // Typing updates the preview whether the box is ticked or not.
    void Text1_Change();

private:
    void shiftBy(int n);
    void showPreview();
};
