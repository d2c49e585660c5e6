#pragma once
// "HTML  - Vytvoření": wraps the current text into a whole HTML document with a title, an
// optional base address and font size, and a body whose picture, colours and margins the
// user chooses.
#include "HtmlControls.h"
#include "HtmlDialog.h"
#include <QTabBar>
#include <array>

class Vytvor : public HtmlDialog {
    Q_OBJECT
public:
    Vytvor();

    QTabBar* TabStrip1;
    QWidget* Hlavni;
    QWidget* Barvy;
    CommandButton* Command1;
    CommandButton* Command2;

    // "Hlavní"
    Label* Label8;
    TextBox* Text2;
    CheckBox* Check3;
    TextBox* Text3;
    CheckBox* Check8;
    ScrollBar* HScroll1;
    Label* Label14;
    CheckBox* ChkMargin;
    ScrollBar* HsMarginH;
    Label* LblMarginH;
    ScrollBar* VsMarginV;
    Label* LblMarginV;
    CheckBox* IsPicture;
    FileChoice* Files; // FileChoose, PathText, RelativePathChk, Glimvan
    CheckBox* ChkBGProp;

    // "Barvy": background, text, link, visited link and active link
    std::array<Label*, 5> Label3;
    CheckBox* Check1;
    CommandButton* Command4;
    ColorSwatch* Label1;
    Label* Label2;
    CheckBox* Check2;
    CommandButton* Command7;
    ColorSwatch* Picture1;
    Label* Label4;
    CheckBox* Check7;
    CommandButton* Command6;
    ColorSwatch* Picture4;
    Label* Label13;
    CheckBox* Check5;
    CommandButton* Command5;
    ColorSwatch* Picture2;
    Label* Label12;
    CheckBox* Check6;
    CommandButton* Command8;
    ColorSwatch* Picture3;
    Label* Label11;
    TextBox* Text1;
    Label* Label5;
    Label* Label6;
    Label* Label7;

    void TabStrip1_Click();

protected:
    void writeBack() override;

private:
    void buildMainPage();
    void buildMarginRows(int top);
    void buildColourPage();
    void buildColourPreviews();
    QString headPart() const;
    QString bodyTag();
};
