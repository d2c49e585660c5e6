#include "CHT.h"
#include "CHTTranscription.h"
#include "editor/core/Progress.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"

CHT::CHT()
    : ToolWindow("C.H.T: (common hacker transcription)", 4695, 2205) {
    Text1 = placed(new LockedBox(this), {120, 120, 4335, 1455});
    QFont font("Courier New");
    font.setPointSize(10);
    Text1->setFont(font);
    Text1->setPlainText(LookAlikeChart());
    Command1 = addControl<CommandButton>(this, "&Přepsat", {1980, 1680, 1215, 375});
    Command2 = addControl<CommandButton>(this, "&Storno", {3240, 1680, 1215, 375});
    connect(Command1, &QAbstractButton::clicked, this, &CHT::Command1_Click);
    setCloseButton(Command2);
}

void CHT::Command1_Click() {
    // The bar is hidden again before the result goes in.
    RewriteWholeText(
        RewriteShowingProgress(mainwindow::editBox().Text(), [](QStringView chunk, qsizetype) {
            return HackerTranscription(chunk.toString(), Random::clocked());
        }));
}
