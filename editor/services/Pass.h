#pragma once
// The lock window "Heslo !": the document stays out of sight until the lock password is typed.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/HeldSelections.h"
#include <QPointer>
#include <vector>

class StatusBar;

class Pass : public Form {
    Q_OBJECT
public:
    Pass();

    Label* Label1;
    Label* Label2;
    TextBox* Text1;
    CommandButton* Command1;

    void Command1_Click();

    // The panels that show counts, positions or text stay blank while the program is locked.
    static void blankStatusPanels(StatusBar& bar);

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

private:
    void hideDocumentViews();
    std::vector<QPointer<Form>> hiddenWindows_;
    HeldSelections selections_;
    int selStart_ = 0;
    int selLength_ = 0;
};

// Shows the lock window modally; returns once the right password was typed.
void LockProgram();
// At start-up: while another instance is locked, this one shows the lock first.
void LockWhileAnotherIsLocked();
