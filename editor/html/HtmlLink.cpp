#include "HtmlLink.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

HtmlLink::HtmlLink()
    : HtmlDialog("HTML link (css)", 5340, 2940) {
    Frame1 = placed(new QGroupBox("Soubor", this), {120, 60, 5100, 1320});
    Files = placed(new FileChoice(kStyleSheetFilter, Frame1),
                   {150, 270, FileChoice::kWidthTwips, FileChoice::kHeightTwips});
    Check1 = addControl<CheckBox>(this, "&Rel", {120, 1530, 900, 285});
    Text1 = addTextBox(this, "StyleSheet", {1080, 1500, 4140, 315});
    governInputs(Check1, {Text1});
    Check3 = addControl<CheckBox>(this, "&Type", {120, 1950, 900, 285});
    Text2 = addTextBox(this, "text/css", {1080, 1920, 4140, 315});
    governInputs(Check3, {Text2});
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2700, 2400, 1215, 375);
    placeTwips(Command2, 4005, 2400, 1215, 375);
    waitForFile(Files, Command1);
}

void HtmlLink::writeBack() {
    QString tag = "<LINK" + attribute("HREF", Files->Address());
    if (Check1->Value() == 1) tag += attribute("REL", Text1->Text());
    if (Check3->Value() == 1) tag += attribute("TYPE", Text2->Text());
    InsertAtSelectionStart(tag + ">");
}
