#pragma once
// The base of the HTML dialogs: one kept instance each (windows::get), an OK button that
// writes into the edit box and then hides the dialog, and a cancel button that only hides it.
// Hidden, a dialog keeps its choices; the title bar's close box destroys it, so the next use
// starts from the designed state.
#include "platform/Controls.h"
#include "platform/Form.h"

// The line end of every text the dialogs write.
inline const QString kCrLf = "\r\n";
// A blank, the attribute's name, "=" and the value in double quotes, the value exactly as the
// control holds it: nothing trimmed or escaped.
QString attribute(const QString& name, const QString& value);

class HtmlDialog : public Form {
    Q_OBJECT
public:
    // Whether Enter presses OK; the dialogs with multi-line inputs take no Enter.
    enum class Enter { PressesOk, None };

protected:
    HtmlDialog(const QString& caption, int widthTwips, int heightTwips);

    // The dialog's output, written by OK before the dialog is put away.
    virtual void writeBack() = 0;
    // How OK and cancel put the dialog away: hidden, keeping its choices.
    virtual void dismiss() { Hide(); }

    // The usual pair "&Ok" and "&Storno", wired as connectButtons does.
    void makeButtons(CommandButton*& ok, CommandButton*& cancel, Enter enter = Enter::PressesOk);
    // OK runs writeBack() and then dismiss(); cancel only dismiss(). Esc presses cancel.
    void connectButtons(CommandButton* ok, CommandButton* cancel, Enter enter = Enter::PressesOk);
};
