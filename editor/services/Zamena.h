#pragma once
// "Záměna": finds the find text forward like the find window, replaces the current match on
// request and all occurrences at once, in the whole text or in the selection saved at Start.
#include "editor/core/TextSearch.h"
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"
#include <array>

class Zamena : public ToolWindow {
    Q_OBJECT
public:
    Zamena();

    Label* Label6;
    Label* Label7;
    ListBox* History;
    Label* Label8;
    ListBox* List1; // the replacement used with the same entry of History
    std::array<Label*, 2> Label1;
    TextBox* Find;
    TextBox* Chage;
    CheckBox* Rozlisovat;
    CheckBox* ChkSelection;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command5;
    CommandButton* Command6;
    CommandButton* Command4;
    CommandButton* Command3;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;

    ForwardSearch search;
    int SavedSelStart = 0;
    int SavedSelLength = 0;
    int ReplacedCount = 0;

    // Back to ready: the inputs enabled, both counters empty, the find box from the selection.
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    void History_Click();
    void List1_Click();

protected:
    void Form_Load() override { Command4_Click(); }

private:
    void setSearching(bool searching);
    bool selectionOnly() const { return ChkSelection->Value() == 1; }
    // A replacement inside the range moves the range's end by its change of length.
    void followReplacement(int start, int lengthChange);
};
