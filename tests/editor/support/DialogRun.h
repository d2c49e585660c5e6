#pragma once
// Drives an HTML dialog as the user does: the editor started with a marked text (HtmlEditor.h),
// the dialog shown beside the main window, set up by the test case, then OK pressed.
#include "HtmlEditor.h"
#include "editor/html/HtmlControls.h"
#include <functional>

template <class Dialog> using DialogSetup = std::function<void(Dialog&, EditorSandbox&)>;

template <class Dialog> Dialog& shownWith(EditorSandbox& sandbox, const QString& before) {
    startEditorWith(sandbox, before);
    Dialog& dialog = windows::get<Dialog>();
    dialog.Show(&windows::get<MainForm>());
    return dialog;
}

// The edit box's marked text after OK, or a note that OK left the dialog open.
template <class Dialog>
QString afterOk(EditorSandbox& sandbox, const QString& before, const DialogSetup<Dialog>& setup,
                CommandButton* Dialog::*ok = &Dialog::Command1) {
    Dialog& dialog = shownWith<Dialog>(sandbox, before);
    if (setup) setup(dialog, sandbox);
    (dialog.*ok)->click();
    return dialog.isHidden() ? marked(editBox()) : "(still shown)";
}

// The file that the open dialog answers with next, chosen in a file-choice group.
inline void chooseFile(EditorSandbox& sandbox, FileChoice& files, const QString& path) {
    sandbox.prompts->answerFile(path);
    files.FileChoose->click();
}
