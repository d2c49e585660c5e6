#pragma once
// The base of the modeless windows whose OK writes into the document: OK writes and then puts
// the window away, cancel only puts it away (hidden, keeping the choices; see ToolWindow).
#include "ToolWindow.h"
#include "platform/Controls.h"

class DocumentDialog : public ToolWindow {
    Q_OBJECT
public:
    // Whether Enter presses OK; the dialogs with multi-line inputs take no Enter.
    enum class Enter { PressesOk, None };

protected:
    using ToolWindow::ToolWindow;

    // The dialog's output, written by OK before the dialog is put away.
    virtual void writeBack() = 0;

    // The usual pair "&Ok" and "&Storno", wired as connectButtons does.
    void makeButtons(CommandButton*& ok, CommandButton*& cancel, Enter enter = Enter::PressesOk);
    // OK runs writeBack() and then dismiss(); cancel only dismiss(). Esc presses cancel.
    void connectButtons(CommandButton* ok, CommandButton* cancel, Enter enter = Enter::PressesOk);
};
