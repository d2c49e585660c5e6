#include "Hr.h"
#include "editor/core/WriteBack.h"

Hr::Hr()
    : HtmlDialog("Html horizontální čára", 4200, 2700) {
    Label2 = addControl<Label>(this, "Zarovnání čáry :", {120, 120, 1800, 285});
    Options = addOptionColumn(
        this,
        {{"Na &střed", "CENTER"}, {"V&levo", "LEFT"}, {"V&pravo", "RIGHT"}, {"&Nezarovnávat", ""}},
        {240, 420, 1680, 285}, 3);
    Check1 = addControl<CheckBox>(this, "&Šířka", {2040, 120, 900, 285});
    Check2 = addControl<CheckBox>(this, "%", {2040, 1140, 600, 285});
    Check2->setValue(1);
    VScroll1 = placed(makeScrollBar(this, Qt::Vertical, 1, 100, 1, 10), {2160, 420, 255, 600});
    Label1 = placed(makePercentWidth(VScroll1, Check2, this), {2520, 570, 720, 285});
    governInputs(Check1, {Check2, VScroll1});
    Shader = addControl<CheckBox>(this, "Bez &stínu", {240, 1740, 1680, 285});
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2880, 1620, 1095, 375);
    placeTwips(Command2, 2880, 2100, 1095, 375);
}

void Hr::writeBack() {
    QString tag = "<HR" + chosenAttribute("ALIGN", Options);
    // The one attribute name written in mixed case.
    if (Check1->Value() == 1) tag += attribute("Width", Label1->Caption());
    if (Shader->Value() == 1) tag += " NOSHADE";
    InsertAtSelectionStart(tag + ">");
}
