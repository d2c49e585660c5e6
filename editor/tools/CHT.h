#pragma once
// "C.H.T: (common hacker transcription)": the whole document rewritten with look-alike
// letters, the table of look-alikes shown in the window. The window stays open.
#include "LockedBox.h"
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"

class CHT : public ToolWindow {
    Q_OBJECT
public:
    CHT();

    CommandButton* Command1;
    CommandButton* Command2;
    LockedBox* Text1;

    // The document transcribed anew; the generator goes on from its last use.
    void Command1_Click();
};
