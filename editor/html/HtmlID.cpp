#include "HtmlID.h"
#include "editor/core/MainWindow.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"

HtmlID::HtmlID()
    : HtmlDialog("HTML - oficiální identifikace", 8160, 1380) {
    Label1 = addControl<Label>(this, "Identifikace :", {120, 150, 1200, 285});
    Combo1 = addComboBox(this,
                         {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">",
                          "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
                          "<!DOCTYPE HTML PUBLIC \"-//IETF/DTD HTML v.m//EN\">",
                          "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">"},
                         {1380, 120, 6660, 315}, "Vyber ID");
    makeButtons(Command1, Command2);
    placeTwips(Command1, 5520, 600, 1215, 375);
    placeTwips(Command2, 6825, 600, 1215, 375);
}

void HtmlID::Form_Load() {
    Combo1->setListIndex(0);
}

void HtmlID::writeBack() {
    const QString old = mainwindow::editBox().Text();
    ReplaceWholeText(Combo1->Text() + kCrLf + old, 0, 0);
}
