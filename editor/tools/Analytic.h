#pragma once
// "Analýza textu": how often each character occurs in the document or in the window's quick
// box, as a chart and as a list ranked by frequency; the chart tells which character lies under
// the mouse, and a timer can keep the analysis of the document current.
#include "CharChart.h"
#include "editor/core/ToolWindow.h"
#include "editor/services/ColorList.h"
#include "platform/Controls.h"

class Analytic : public ToolWindow {
    Q_OBJECT
public:
    Analytic();

    Label* Picture2;
    CharChart* Pic;
    Label* Label2;
    ColorList* AnaList;
    Label* Label4;
    OptionButton* Option1;
    OptionButton* Option2;
    Label* Label3;
    TextBox* Text1;
    CheckBox* Check1;
    CheckBox* Check2;
    CheckBox* ChkAlternate;
    CheckBox* Check3;
    Timer* Timer1;
    TextBox* Text2;
    CommandButton* Command3;
    CommandButton* Command1;
    CommandButton* Command2;

    // Counts the text's characters, draws them and lists them; an empty text erases the chart
    // and leaves the list as it was.
    void DrawCharChart(const QString& text);
    // The chosen source analysed anew.
    void refresh();
    void Text1_Change();
    void Command3_Click();
    void Pic_MouseMove(double units);

protected:
    void Form_Load() override;

private:
    void buildChart();
    void buildSource();
    void buildOptions();
    void buildButtons();
    void listRanking(const CodeCounts& counts, qint64 length);
};
