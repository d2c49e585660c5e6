#pragma once
// "HTML - Řádek tabulky": a TR row of numbered placeholder cells that share one attribute
// text; for the table window (Tag kForTable) only the row's attributes, into its box.
#include "HtmlDialog.h"
#include "TableControls.h"

class TableRow : public HtmlDialog {
    Q_OBJECT
public:
    TableRow();

    Label* Label1;
    ScrollBar* VScroll1;
    Label* Label2;
    TableAlignment* Align; // Check1, Option1 to Option4, Text1, Check2, Option5 to Option7
    Label* Label3;
    TextBox* Text3;
    CommandButton* Command3;
    CommandButton* Command4;
    CommandButton* Command1;
    CommandButton* Command2;

    // The start tag as OK writes it.
    QString StartTag() const { return "<TR" + Align->Attributes() + ">"; }

    void Command3_Click();

protected:
    void writeBack() override;
};
