#include "Kotva.h"
#include "Odkaz.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/Windows.h"

Kotva::Kotva()
    : HtmlDialog("HTML Kotva", 4200, 1380) {
    Label1 = addControl<Label>(this, "Jméno kotvy :", {120, 150, 1320, 285});
    Text1 = addTextBox(this, "Kotva1", {1500, 120, 2520, 315}, "ID kotvy (anchor)");
    makeButtons(Command1, Command2, Enter::None);
    placeTwips(Command1, 1500, 600, 1215, 375);
    placeTwips(Command2, 2805, 600, 1215, 375);
}

// The name joins the link dialog's list, which creates that dialog unseen when needed.
void Kotva::writeBack() {
    const QString name = Text1->Text();
    windows::get<Odkaz>().Combo1->AddItem(name);
    InsertAtSelectionStart("<A NAME=\"" + name + "\"></A>");
}
