#pragma once
// "HTML Obrázek": one IMG tag in front of the selection, its picture chosen with the
// file-choice group; the picture's own width and height pre-set the size bars.
#include "HtmlControls.h"
#include "HtmlDialog.h"
#include <QGroupBox>

class Obrazek : public HtmlDialog {
    Q_OBJECT
public:
    Obrazek();

    QGroupBox* Frame1; // "Umístění obrázku"
    FileChoice* Files; // FileChoose, PathText, RelativePathChk, Glimvan
    CheckBox* Check4;
    TextBox* Text1;
    CheckBox* Check6;
    TextBox* Text2;
    CheckBox* Check7;
    TextBox* Text3;
    CheckBox* Check8;
    QList<OptionButton*> Options; // Option1 to Option5
    CheckBox* Check1;
    CheckBox* chkPercent;
    ScrollBar* VScroll1;
    PercentLabel* Label3;
    ScrollBar* VScroll2;
    PercentLabel* Label4;
    CheckBox* Check2;
    ScrollBar* VScroll3;
    Label* Label8;
    CheckBox* Check3;
    ScrollBar* VScroll4;
    Label* Label11;
    ScrollBar* VScroll5;
    Label* Label12;
    CommandButton* Command1;
    CommandButton* Command2;

    void chkPercent_Click();

protected:
    void writeBack() override;

private:
    void buildTextRows();
    void buildAlignment();
    void buildSizeBars();
    void buildSpacing();
    void readPictureSize();
};
