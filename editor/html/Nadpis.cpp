#include "Nadpis.h"
#include "editor/core/WriteBack.h"

Nadpis::Nadpis()
    : HtmlDialog("Html Nadpis", 4200, 2580) {
    Label2 = addControl<Label>(this, "Velikost :", {120, 270, 900, 285}, "1 až 6");
    VScroll1 = placed(makeScrollBar(this, Qt::Vertical, 1, 6, 1), {1080, 120, 255, 600});
    Label1 = placed(makeValueLabel(VScroll1, this), {1440, 270, 480, 285}, "Hx");
    Label3 = addControl<Label>(this, "Zarovnat :", {120, 900, 1800, 285});
    Options = addOptionColumn(
        this,
        {{"V&levo", "LEFT"}, {"Na &střed", "CENTER"}, {"V&pravo", "RIGHT"}, {"&Nezarovnat", ""}},
        {240, 1200, 1680, 285}, 3);
    Check1 = addControl<CheckBox>(this, "&Nezalamovat řádky", {2040, 900, 2040, 285}, "NOWRAP");
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2880, 1500, 1095, 375);
    placeTwips(Command2, 2880, 1980, 1095, 375);
}

// The level is the label's caption.
void Nadpis::writeBack() {
    const QString level = Label1->Caption();
    QString open = "<H" + level + chosenAttribute("ALIGN", Options);
    if (Check1->Value() == 1) open += " NOWRAP";
    ReplaceSelection(open + ">" + SelectedText() + "</H" + level + ">");
}
