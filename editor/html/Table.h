#pragma once
// "HTML Tabulka": a whole table from a column and a row count, with the TABLE tag's
// attributes, a caption, and each cell's content and attributes and each row's attributes
// kept in the table grid (TableGrid.h); the attributes come from the cell and row editors.
#include "HtmlDialog.h"
#include "TableGrid.h"
#include <QGroupBox>
#include <QTabBar>

class Table : public HtmlDialog {
    Q_OBJECT
public:
    Table();

    QTabBar* TabStrip1;
    QWidget* Frame1;
    QWidget* Frame8;
    CommandButton* Command1;
    CommandButton* Command2;

    // "Celá tabulka"
    QGroupBox* Frame2;
    ScrollBar* VScroll1; // columns
    Label* Label3;
    ScrollBar* VScroll2; // rows
    Label* Label4;
    CheckBox* Check1;
    CheckBox* ChkPercentWidth;
    ScrollBar* VScroll3;
    Label* Label5;
    CheckBox* Check9;
    CheckBox* Check3;
    TextBox* Text1;
    CheckBox* Check2;
    OptionButton* Option3;
    OptionButton* Option4;
    OptionButton* Option5;
    CheckBox* Check4;
    OptionButton* Option6;
    OptionButton* Option7;
    OptionButton* Option8;
    OptionButton* Option9;
    OptionButton* Option10;
    OptionButton* Option11;
    OptionButton* Option12;
    OptionButton* Option13;
    ScrollBar* VScroll4;
    Label* Label7;
    CheckBox* Check5;
    OptionButton* Option14;
    OptionButton* Option15;
    OptionButton* Option16;
    OptionButton* Option17;
    CheckBox* Check6;
    ScrollBar* VScroll5;
    Label* Label8;
    CheckBox* Check7;
    ScrollBar* VScroll6;
    Label* Label9;
    CheckBox* Check8;
    TextBox* Text2;
    OptionButton* Option18;
    OptionButton* Option19;
    OptionButton* Option20;
    OptionButton* Option21;

    // "Buňka / Řádek"
    QGroupBox* Frame9;
    ScrollBar* HScroll1; // the current cell's column
    Label* Label12;
    ScrollBar* VScroll7; // the current cell's row
    Label* Label13;
    TextBox* Text4;
    TextBox* Text3;
    CommandButton* Command3;
    CommandButton* Command4;
    QGroupBox* Frame10;
    ScrollBar* VScroll8; // the current row
    Label* Label16;
    TextBox* Text5;
    CommandButton* Command6;
    CommandButton* Command5;

    void TabStrip1_Click();
    void VScroll1_Change();
    void VScroll2_Change();
    void HScroll1_Change();
    void VScroll7_Change();
    void CHxy();
    void VScroll8_Change();
    void Command3_Click();
    void Command6_Click();

protected:
    void writeBack() override;

private:
    void buildTablePage();
    void buildCounts();
    void buildWidthAndColumns();
    void buildAlignment();
    void buildOutline();
    void buildRulesAndSpacing();
    void buildCaption();
    void buildCellPage();
    void buildCellFrame();
    void buildRowFrame();
    GridCellRecord& currentCell() const;
    QString& currentRow() const;
    QString tableTag() const;
    QString captionLine() const;
    QString rowLines() const;
};
