#pragma once
// The colouring rule manager "Správa barevného zvýraznění": edits the program's colouring
// scheme (its rules, colours, description and author) and moves it to and from colour-definition
// files. The scheme lives outside the window, so hiding or releasing the window keeps it.
#include "ColorList.h"
#include "ColorPictures.h"
#include "ColorScheme.h"
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"
#include <QGroupBox>

class ColorControl : public ToolWindow {
    Q_OBJECT
public:
    ColorControl();

    ColorList* ListView1;
    ColorLabel* Picture1; // colour of the rule being entered
    TextBox* Text1;       // its start text
    TextBox* Text2;       // its end text
    ColorLabel* Picture2; // default text colour
    ColorLabel* Picture3; // default background
    TextBox* Text3;       // description
    TextBox* Text4;       // author
    CommandButton* CmndAdd;
    CommandButton* Command1;  // update
    CommandButton* Command4;  // delete
    CommandButton* Command6;  // up
    CommandButton* Command11; // to the start
    CommandButton* Command7;  // down
    CommandButton* Command10; // to the end
    CommandButton* Command12; // remove all
    QGroupBox* Frame1;
    CommandButton* Command3; // load
    CommandButton* Command2; // save
    CommandButton* Command8; // save as
    Label* Label1;           // the current file
    CheckBox* ChkDifferCase;
    CheckBox* ChkSelection;
    CommandButton* Command5; // colour the text
    CommandButton* Command9; // close

    // Shows the scheme as it now is; a selected row still in range stays selected unless the
    // rules were replaced.
    void showScheme(bool keepSelection = true);
    // The nine buttons that act on the list's rows or the whole scheme.
    void EnableColorListButtons(bool enabled);

    void CmndAdd_Click();
    void Command1_Click();
    void Command4_Click();
    void Command12_Click();
    void moveSelected(int to);
    void Command3_Click();
    void Command2_Click();
    void Command8_Click();
    void ListView1_ItemClick(int row);

protected:
    // The close box hides the window like "Za&vři".
    void Form_CloseBox() override { Hide(); }

private:
    void buildRuleEntry();
    void buildSchemeBoxes();
    void buildListButtons();
    void buildFileFrame();
    void buildBottomRow();
    void connectControls();
    void pickInto(ColorLabel* swatch);
    // The entered rule, once its start text is checked and its end text filled in.
    bool enteredRule(ColorRule& rule);
    void showRules(int selected);
};
