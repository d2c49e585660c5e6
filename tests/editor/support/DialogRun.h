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

// The picture /w/img/bg.png chosen in the dialog's file-choice group, switched on by its
// IsPicture box, for a document at /w/index.html; shown relative or in full.
template <class Dialog> void choosePicture(Dialog& dialog, EditorSandbox& sandbox, bool relative) {
    CurrentFile = "/w/index.html";
    dialog.IsPicture->setValue(1);
    dialog.Files->RelativePathChk->setValue(relative ? 1 : 0);
    chooseFile(sandbox, *dialog.Files, "/w/img/bg.png");
}
