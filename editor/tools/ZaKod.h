#pragma once
// "Kódovat": the whole document enciphered or deciphered by the XOR stream cipher with the
// key box's number. The run yields to the event loop, so the main window is busy meanwhile,
// and the result goes into the document the text was taken from.
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"

class ZaKod : public ToolWindow {
    Q_OBJECT
public:
    ZaKod();

    Label* Label2;
    TextBox* Text1;
    CommandButton* Command1;
    CommandButton* Command2;

    // The key box always holds the text of the number read from it.
    void Text1_Change();
    // A press while a run is in progress starts nothing.
    void Command1_Click();
};
