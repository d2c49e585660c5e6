#pragma once
// "Maska Case": the case of the selection changed by a mask of the letters U, L, R, I and P.
// The mask box keeps only those letters, in upper case; OK is offered only with a mask and
// leaves the window open.
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"

class CaseMask : public ToolWindow {
    Q_OBJECT
public:
    CaseMask();

    Label* Label1;
    TextBox* TxtMask;
    Label* Label2;
    CommandButton* CmndOK;
    CommandButton* CmndStorno;

    // The box rewritten to its mask letters, the caret staying after the same letters.
    void TxtMask_Change();
    // With nothing selected nothing changes.
    void CmndOK_Click();
};
