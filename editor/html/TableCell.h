#pragma once
// "HTML - Buňka tabulky": one TD or TH cell with its attributes, around the selection or with
// a placeholder text; for the table window or the row editor (Tag kForTable, kForRow) only
// the attributes, into their attribute box.
#include "HtmlControls.h"
#include "HtmlDialog.h"
#include "TableControls.h"
#include <QGroupBox>

class TableCell : public HtmlDialog {
    Q_OBJECT
public:
    TableCell();

    CheckBox* Check9;
    CheckBox* IsPicture;
    FileChoice* Files;     // FileChoose, PathText, RelativePathChk, Glimvan
    TableAlignment* Align; // Check1, Option1 to Option4, Text1, Check2, Option5 to Option7
    CheckBox* Check3;
    CommandButton* Command3;
    ColorSwatch* Label1;
    Label* Label2;
    QGroupBox* Frame1;
    CheckBox* Check4;
    ScrollBar* VScroll4;
    Label* Label3;
    CheckBox* Check5;
    ScrollBar* VScroll5;
    Label* Label4;
    CheckBox* Check6;
    CheckBox* Check7;
    ScrollBar* VScroll6;
    CheckBox* Check8;
    Label* Label8;
    CommandButton* Command1;
    CommandButton* Command2;

    // The start tag as OK writes it.
    QString StartTag() const;

protected:
    void writeBack() override;

private:
    void buildSpans();
    void buildWidth();
};
