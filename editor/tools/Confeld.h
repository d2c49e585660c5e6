#pragma once
// "Cronfeldův systém": the letters of the document, or of the quick-text pane while its box
// is ticked, moved along the alphabet by the digits of a key laid over the text again and
// again. The key box only ever holds a whole number; the pane changes only on the buttons.
#include "QuickTextPane.h"
#include "editor/core/ToolWindow.h"

class Confeld : public ToolWindow {
    Q_OBJECT
public:
    Confeld();

    Label* Label1;
    TextBox* Text1;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command3;
    CommandButton* Command4;
    QuickTextPane* pane;
    CheckBox* Check1;
    TextBox* Text3;
    TextBox* Text2;

    void Command1_Click();
    void Command2_Click();
    // A new key of 15 digits, the first of them not 0.
    void Command4_Click();
    void Text1_Change();

private:
    using Cipher = QString (*)(const QString&, const QString&);
    void apply(Cipher cipher);
};
