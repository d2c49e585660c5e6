#include "Odkaz.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

Odkaz::Odkaz()
    : HtmlDialog("HTML odkaz na kotvu", 4200, 1380) {
    Label1 = addControl<Label>(this, "Odkaz na kotvu :", {120, 150, 1320, 285});
    Combo1 = addEditCombo(this, "NováKotva", {}, {1500, 120, 2520, 315});
    makeButtons(Command1, Command2);
    placeTwips(Command1, 1500, 600, 1215, 375);
    placeTwips(Command2, 2805, 600, 1215, 375);
}

void Odkaz::writeBack() {
    const QString name = Combo1->Text();
    ReplaceSelection("<A HREF=\"#" + name + "\">" + SelectedText() + "</A>");
    Combo1->AddItem(name);
}
