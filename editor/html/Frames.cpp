#include "Frames.h"
#include "HtmlControls.h"
#include "HtmlHeader.h"
#include "editor/core/MainWindow.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Cp1250.h"
#include "platform/RichTextBox.h"

namespace {
// What an empty document shows to browsers without frames.
const QString kNoFramesText = "Tento Prohlížeč nepodporuje Framesy";
} // namespace

Frames::Frames()
    : HtmlDialog("HTML Frameset", 4500, 1980) {
    Check1 = addControl<CheckBox>(this, "Rows", {120, 150, 1080, 285});
    Text1 = addTextBox(this, "*,50%,50", {1260, 120, 3060, 315});
    governInputs(Check1, {Text1});
    Check2 = addControl<CheckBox>(this, "Cols", {120, 570, 1080, 285});
    Text2 = addTextBox(this, "*,50%,50", {1260, 540, 3060, 315});
    governInputs(Check2, {Text2});
    Label1 = addControl<Label>(this, "Nadpis", {120, 990, 1080, 285});
    Text3 = addTextBox(this, "Titulek", {1260, 960, 3060, 315});
    makeButtons(Command1, Command2);
    placeTwips(Command1, 1800, 1440, 1215, 375);
    placeTwips(Command2, 3105, 1440, 1215, 375);
}

QString Frames::front() const {
    QString text = HtmlHeader() + "  <TITLE>" + Text3->Text() + "</TITLE>" + kCrLf + " </HEAD>" +
                   kCrLf + " <FRAMESET";
    if (Check1->Value() == 1) text += attribute("ROWS", Text1->Text());
    if (Check2->Value() == 1) text += attribute("COLS", Text2->Text());
    return text + ">" + kCrLf + " </FRAMESET>" + kCrLf + " <NOFRAMES>" + kCrLf;
}

// The old text, or the message in an empty document, is selected in the no-frames part.
void Frames::writeBack() {
    // Fitted to the code page first, so that its length is the one the edit box counts.
    const QString head = cp1250::fit(front());
    const QString old = mainwindow::editBox().Text();
    const QString shown = old.isEmpty() ? kNoFramesText : old;
    ReplaceWholeText(head + shown + kCrLf + " </NOFRAMES>" + kCrLf + "</HTML>", int(head.size()),
                     int(shown.size()));
}
