#pragma once
// "Konverze UNIX <-> DOS": a file chosen on disk gets a copy beside it with Unix or DOS line
// ends. The document is never touched.
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"

class Dos_Unix_conv : public ToolWindow {
    Q_OBJECT
public:
    Dos_Unix_conv();

    Label* Label1;
    TextBox* Text1;
    CommandButton* Command4;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command3;

    // A chosen file goes into the box and enables the conversions; cancelling changes nothing.
    void Command4_Click();
};
