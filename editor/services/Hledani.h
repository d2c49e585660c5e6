#pragma once
// "Hledání": finds the find text forward in the edit box's text or selection, selecting each
// match and counting them; the counter and the selection are its only output.
#include "editor/core/TextSearch.h"
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"

class Hledani : public ToolWindow {
    Q_OBJECT
public:
    Hledani();

    Label* Label1;
    TextBox* Find;
    CheckBox* Rozlisovat;
    CheckBox* ChkSelection;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command4;
    CommandButton* Command3;
    Label* Label2;
    Label* Label3;
    Label* Label6;
    ListBox* History;

    ForwardSearch search; // kept while the window lives, the reset included

    // Back to ready: the inputs enabled, the counter empty, the find box from the selection.
    void ResetSearch();
    void Command1_Click();
    void Command2_Click();
    void History_Click();

protected:
    void Form_Load() override { ResetSearch(); }
    // Return typed in the find box starts the search instead of pressing the default button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSearching(bool searching);
};
