// The five documents behind the main window's file tabs, and the exit that keeps them.
#include "MainForm.h"
#include "editor/core/Closing.h"
#include "editor/core/Globals.h"
#include "editor/core/Program.h"
#include "editor/core/TextFormat.h"
#include "editor/files/Uloz.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"

bool MainForm::isModified() const {
    return Caption().endsWith('*');
}

void MainForm::markModified() {
    if (!isModified()) setCaption(Caption() + "*");
}

void MainForm::FileTab_BeforeClick(int leaving) {
    DocumentSlot& slot = Docs[leaving];
    slot.DocText = Text1->Text();
    currentTextStale_ = false;
    slot.DocPath = CurrentFile;
    slot.DocSelStart = Text1->SelStart();
    if (isModified()) slot.DocModified = true;
}

void MainForm::FileTab_Click(int entering) {
    const DocumentSlot& slot = Docs[entering];
    Text1->setText(slot.DocText);
    CurrentFile = FileTab->ToolTipText(entering);
    Text1->setSelStart(slot.DocSelStart);
    setCaption("Qovrix Zul (" + CurrentFile + ")");
    if (!CurrentFile.isEmpty()) windows::get<Uloz>().pointAt(CurrentFile);
    if (slot.DocModified) markModified();
    Text1->setFocus();
}

// The current slot's text is taken from the edit box when it is needed, not at every key.
void MainForm::Text1_Change() {
    markModified();
    currentTextStale_ = true;
    Docs[currentSlot()].DocPath = CurrentFile;
    if (Text1->Tag == "_0") {
        Text1->Tag.clear();
        ApplyTextFormat(CurrentFormat.FormatColor, CurrentFormat.FormatBold,
                        CurrentFormat.FormatItalic, CurrentFormat.FormatFontName);
    }
    if (Text1->TextLength() == 0) Text1->Tag = "_0";
}

const DocumentSlot& MainForm::slot(int index) {
    if (index == currentSlot() && currentTextStale_) {
        Docs[index].DocText = Text1->Text();
        currentTextStale_ = false;
    }
    return Docs[index];
}

// The exit: every document is kept in its autosave file before the question.
void MainForm::Form_CloseBox() {
    const QString problems = KeepDocuments().text();
    if (!problems.isEmpty())
        prompts::msgBox(problems, "Konec", prompts::Buttons::Ok, prompts::Icon::Exclamation);
    int unsaved = 0;
    for (int slot = 1; slot <= 5; ++slot)
        unsaved += Docs[slot].DocModified ? 1 : 0;
    if (isModified() && !Docs[currentSlot()].DocModified) ++unsaved;
    if (unsaved != 0 &&
        prompts::msgBox(QString::number(unsaved) + " neuložené zněněné soubory! Opravdu konec?",
                        "Konec", prompts::Buttons::YesNo,
                        prompts::Icon::Exclamation) != prompts::Answer::Yes)
        return;
    EndProgram();
}
