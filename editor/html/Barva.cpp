#include "Barva.h"
#include "editor/core/WriteBack.h"

// The check boxes are only as wide as their boxes; their texts are labels beside them.
Barva::Barva()
    : HtmlDialog("HTML font (barva)", 4380, 2100) {
    Check3 = addControl<CheckBox>(this, {}, {120, 150, 255, 285});
    addControl<Label>(this, "Barva :", {420, 150, 900, 285});
    Command3 = addControl<CommandButton>(this, "&Vyber", {1320, 120, 900, 345});
    Label1 = placed(new ColorSwatch(0, this), {2280, 120, 480, 345});
    Label2 = placed(makeHexLabel(this), {2820, 150, 1080, 285});
    governInputs(Check3, {Command3});
    connectColorChoice(Command3, Label1, Label2);
    Check1 = addControl<CheckBox>(this, {}, {120, 630, 255, 285});
    addControl<Label>(this, "Velikost", {420, 630, 900, 285});
    VScroll4 = placed(makeScrollBar(this, Qt::Vertical, 1, 7, 1), {1320, 570, 255, 420});
    Label4 = placed(makeValueLabel(VScroll4, this), {1680, 630, 480, 285});
    governInputs(Check1, {VScroll4});
    Check2 = addControl<CheckBox>(this, {}, {120, 1140, 255, 285});
    addControl<Label>(this, "Font :", {420, 1140, 900, 285});
    // The face box starts empty, not with a name no one chose.
    Combo1 = addEditCombo(this, {}, {"Arial", "Times", "Courier", "Tahoma", "Serif"},
                          {1320, 1110, 1800, 315});
    governInputs(Check2, {Combo1});
    makeButtons(Command1, Command2);
    placeTwips(Command1, 3180, 1080, 1095, 375);
    placeTwips(Command2, 3180, 1500, 1095, 375);
}

// The size comes from the bar itself, not from its label.
void Barva::writeBack() {
    QString open = "<FONT";
    if (Check1->Value() == 1) open += attribute("SIZE", QString::number(VScroll4->Value()));
    if (Check2->Value() == 1) open += attribute("FACE", Combo1->Text());
    if (Check3->Value() == 1) open += attribute("COLOR", Label2->Caption());
    ReplaceSelection(open + ">" + SelectedText() + "</FONT>");
}
