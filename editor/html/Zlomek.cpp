#include "Zlomek.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

Zlomek::Zlomek()
    : HtmlDialog("HTML Zlomek", 3780, 1740) {
    Label1 = addControl<Label>(this, "Čitatel", {120, 120, 1080, 285});
    Text1 = addTextBox(this, "A", {120, 420, 1080, 315});
    addControl<Label>(this, "/", {1260, 240, 240, 285});
    addControl<Label>(this, "/", {1380, 540, 240, 285});
    Label2 = addControl<Label>(this, "Jmenovatel", {1560, 720, 1080, 285});
    Text2 = addTextBox(this, "B", {1560, 1020, 1080, 315});
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2760, 120, 855, 375);
    placeTwips(Command2, 2760, 600, 855, 375);
}

void Zlomek::writeBack() {
    InsertAtSelectionStart("<SUP>" + Text1->Text() + "</SUP>/<SUB>" + Text2->Text() + "</SUB>");
}
