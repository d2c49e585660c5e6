#include "Odstavec.h"
#include "editor/core/WriteBack.h"

Odstavec::Odstavec()
    : HtmlDialog("Html Odstavec", 3300, 2340) {
    Label1 = addControl<Label>(this, "Zarovnat odstavec :", {120, 120, 1800, 285});
    Options = addOptionColumn(this,
                              {{"V&levo", "LEFT"},
                               {"Na &střed", "CENTER"},
                               {"V&pravo", "RIGHT"},
                               {"Do &bloku", "JUSTIFY"},
                               {"&Nezarovnávat", ""}},
                              {240, 420, 1680, 285}, 3);
    makeButtons(Command1, Command2);
    placeTwips(Command1, 1980, 420, 1095, 375);
    placeTwips(Command2, 1980, 900, 1095, 375);
}

void Odstavec::writeBack() {
    ReplaceSelection("<P" + chosenAttribute("ALIGN", Options) + ">" + SelectedText() + "</P>");
}
