#pragma once
// "HTML Frame": one FRAME tag in front of the selection, its source a chosen file, with
// optional name, alignment, border, spacing, scrolling, margins and the no-resize flag. OK
// waits for a file.
#include "HtmlControls.h"
#include "HtmlDialog.h"
#include <QGroupBox>

class Frame : public HtmlDialog {
    Q_OBJECT
public:
    Frame();

    QGroupBox* Frame1;
    FileChoice* Files; // FileChoose, PathText, RelativePathChk, Glimvan
    CheckBox* Check4;
    TextBox* Text1;
    CheckBox* Check6;
    ComboBox* Combo3;
    CheckBox* Check7;
    ScrollBar* VScroll1;
    Label* Label13;
    CheckBox* Check9;
    CommandButton* Command4;
    ColorSwatch* Picture3;
    Label* Label8;
    CheckBox* Check8;
    ScrollBar* VScroll2;
    Label* Label4;
    CheckBox* Check1;
    ComboBox* Combo2;
    CheckBox* Check3;
    ScrollBar* VScroll4;
    Label* Label11;
    ScrollBar* VScroll5;
    Label* Label12;
    CheckBox* Check2;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;

private:
    void buildNameAndBorder();
    void buildSpacingAndScrolling();
    void buildMargins();
    // A bar that works as a spin button, starting at its minimum, with its value label.
    ScrollBar* addBar(int top, int min, int max, Label*& label);
    QString attributes() const;
};
