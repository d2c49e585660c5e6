#pragma once
// The editor started for an HTML dialog test, and the edit box's text written with its
// selection marked: "[" and "]" around selected text, "|" at the caret when nothing is selected.
#include "EditorSandbox.h"
#include "editor/main/MainForm.h"
#include "editor/services/ColorDialog.h"
#include "platform/Windows.h"
#include <QTimer>
#include <optional>

inline RichTextBox& editBox() {
    return *windows::get<MainForm>().Text1;
}

inline QString marked(const RichTextBox& box) {
    QString text = box.Text();
    if (box.SelLength() == 0) return text.insert(box.SelStart(), u'|');
    return text.insert(box.SelStart() + box.SelLength(), u']').insert(box.SelStart(), u'[');
}

// Puts the marked text into the edit box of a freshly started editor.
inline void startEditorWith(EditorSandbox& sandbox, QString text) {
    sandbox.writeSettings();
    Main("-NOMSG");
    const qsizetype caret = text.indexOf(u'|');
    const qsizetype open = caret < 0 ? text.indexOf(u'[') : caret;
    text.remove(open, 1);
    const qsizetype close = caret < 0 ? text.indexOf(u']') : open;
    if (caret < 0) text.remove(close, 1);
    editBox().setText(text);
    editBox().setSelStart(int(open));
    editBox().setSelLength(int(close - open));
}

// Answers the colour picker that opens next: OK with the colour, or Storno with none. The
// colour the picker opened with goes into opened.
inline void answerColorPicker(std::optional<Rgb> chosen, Rgb* opened = nullptr) {
    QTimer::singleShot(0, [chosen, opened] {
        ColorDialog& picker = windows::get<ColorDialog>();
        if (opened) *opened = colourOf(picker.channels());
        if (!chosen) return picker.Command2->click();
        picker.setChannels(bytesOf(*chosen));
        picker.Command1->click();
    });
}
