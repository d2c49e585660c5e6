#include "MailTo.h"
#include "editor/core/Globals.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

MailTo::MailTo()
    : HtmlDialog("HTML Mailto", 4200, 1380) {
    Label1 = addControl<Label>(this, "E-mail :", {120, 150, 1320, 285});
    Text1 = addTextBox(this, {}, {1500, 120, 2520, 315});
    makeButtons(Command1, Command2, Enter::None);
    placeTwips(Command1, 1500, 600, 1215, 375);
    placeTwips(Command2, 2805, 600, 1215, 375);
}

void MailTo::Form_Load() {
    Text1->setText(Settings.UserEmail);
}

void MailTo::writeBack() {
    const QString address = Text1->Text();
    const QString selected = SelectedText();
    const QString text = selected.isEmpty() ? address : selected;
    ReplaceSelection("<A HREF=\"mailto:" + address + "\">" + text + "</A>");
}
