#include "OdkazNaJiny.h"
#include "editor/core/WriteBack.h"
#include "editor/files/Documents.h"
#include "platform/ControlLayout.h"

OdkazNaJiny::OdkazNaJiny()
    : HtmlDialog("HTML Odkaz", 5460, 3900) {
    Option1 = addControl<OptionButton>(this, "Existující &soubor", {120, 120, 2400, 285}, "HREF=");
    Option1->setValue(true);
    Files = placed(new FileChoice(kDocumentFilter, this),
                   {360, 450, FileChoice::kWidthTwips, FileChoice::kHeightTwips});
    Option2 = addControl<OptionButton>(this, "&Adresa :", {120, 1530, 1200, 285}, "HREF=");
    Text1 = addTextBox(this, "http://www.", {1380, 1500, 3780, 315}, "URL");
    Text1->setEnabled(false);
    buildTarget();
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2640, 3300, 1215, 375);
    placeTwips(Command2, 3945, 3300, 1215, 375);
    Command1->setToolTip("OK!");
    Command2->setToolTip("Cancel!");
    waitForFile(Files, Command1);
    connect(Option1, &OptionButton::Click, this, &OdkazNaJiny::Option1_Click);
    connect(Option2, &OptionButton::Click, this, &OdkazNaJiny::Option2_Click);
    connect(Text1, &TextBox::Change, this, &OdkazNaJiny::Text1_Change);
}

void OdkazNaJiny::buildTarget() {
    Check1 = addControl<CheckBox>(this, "&Kotva : #", {120, 1950, 1200, 285}, "ANCHOR");
    Text2 = addTextBox(this, "Kotva1", {1380, 1920, 3780, 315}, "Kotva");
    governInputs(Check1, {Text2});
    Check3 = addControl<CheckBox>(this, "&Target :", {120, 2370, 1200, 285}, "TARGET=");
    Combo2 = addEditCombo(this, "_blank", {"_blank", "_self", "_parent", "_top"},
                          {1380, 2340, 3780, 315}, "Jméno cíle");
    governInputs(Check3, {Combo2});
    Check2 = addControl<CheckBox>(this, "T&itulek :", {120, 2790, 1200, 285}, "TITLE=");
    Text3 = addTextBox(this, "Odkaz", {1380, 2760, 3780, 315}, "TEXT");
}

void OdkazNaJiny::useFile(bool file) {
    Text1->setEnabled(!file);
    for (QWidget* control : Files->controls())
        control->setEnabled(file);
}

void OdkazNaJiny::Option1_Click() {
    useFile(true);
}

void OdkazNaJiny::Option2_Click() {
    useFile(false);
}

void OdkazNaJiny::Text1_Change() {
    Command1->setEnabled(!Text1->Text().isEmpty());
}

void OdkazNaJiny::writeBack() {
    QString url;
    if (Option1->Value()) url = Files->Address();
    if (Option2->Value()) url = Text1->Text();
    if (Check1->Value() == 1 && !Text2->Text().isEmpty()) url += "#" + Text2->Text();
    QString tag = "<A HREF=\"" + url + "\"";
    if (Check3->Value() == 1) tag += attribute("TARGET", Combo2->Text());
    if (Check2->Value() == 1) tag += attribute("TITLE", Text3->Text());
    const QString selected = SelectedText();
    ReplaceSelection(tag + ">" + (selected.isEmpty() ? url : selected) + "</A>");
}
