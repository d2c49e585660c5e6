#pragma once
// "vložení ASCII kódu": the 255 characters of the code page in a 16 x 16 grid. Pointing at a
// cell shows its code in four notations with a large preview; releasing a button there
// inserts the character, its numeric reference, or adds it to the collecting box. With
// "Přímo vkládát" the keys typed in the window also go to the edit box.
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"

// The grid: the cell in row y and column x holds code 16 y + x; code 0 stays empty. It
// reports only positions inside it.
class CharGrid : public QWidget {
    Q_OBJECT
public:
    explicit CharGrid(QWidget* parent);
    // The cell under a point of the widget, or -1 outside the grid.
    int codeAt(QPointF point) const;

Q_SIGNALS:
    void pointed(int code);
    void released(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// One character, large, drawn 10 pixels in from the top-left corner.
class CharPreview : public QWidget {
    Q_OBJECT
public:
    explicit CharPreview(QWidget* parent);
    void setCode(int code);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int code_ = -1;
};

class AsciiKod : public ToolWindow {
    Q_OBJECT
public:
    AsciiKod();

    CharGrid* Picture1;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* LblBin;
    CharPreview* Picture2;
    ComboBox* Combo1;
    ScrollBar* HScroll1;
    Label* Label3;
    Label* Label1;
    Label* Label4;
    Label* Label2;
    CommandButton* Command3;
    Label* Label5;
    TextBox* Text1;
    CommandButton* Command4;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    CommandButton* Command2;

    void ShowCharCode(int code);
    void Combo1_Click();
    void Picture1_MouseUp(int code);
    void HScroll1_Change();
    void Command3_Click();
    void Command4_Click();
    void Form_KeyPress(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildReadouts();
    void buildCollecting();
    void buildOptions();
    void previewKeys();
};
