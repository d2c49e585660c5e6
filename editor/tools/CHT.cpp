#include "CHT.h"
#include "CHTTranscription.h"
#include "editor/core/Progress.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"

namespace {
// Characters transcribed between two steps of the progress bar.
constexpr qsizetype kChunk = 64 * 1024;

// The bar is hidden again before the result goes in.
QString transcribedWithProgress(const QString& text) {
    QString transcribed;
    transcribed.reserve(text.size());
    Progress progress(int(text.size()) + 1);
    for (qsizetype done = 0; done < text.size(); done += kChunk) {
        progress.step(int(done) + 1);
        transcribed += HackerTranscription(text.mid(done, kChunk), Random::clocked());
    }
    return transcribed;
}
} // namespace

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
    RewriteWholeText(transcribedWithProgress(mainwindow::editBox().Text()));
}
