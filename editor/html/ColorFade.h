#pragma once
// "HTML barevný přechod": colours the selection from one colour to another with FONT elements,
// character by character or line by line, with a strip that previews the gradient.
#include "HtmlControls.h"
#include "HtmlDialog.h"

// The strip, painted whole at every repaint so that it survives being covered.
class GradientStrip : public QWidget {
    Q_OBJECT
public:
    explicit GradientStrip(QWidget* parent);
    void setColours(Rgb from, Rgb to);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Rgb from_ = 0;
    Rgb to_ = 0;
};

class ColorFade : public HtmlDialog {
    Q_OBJECT
public:
    ColorFade();

    Label* Label3;
    ColorSwatch* Pic1;
    Label* L1;
    CommandButton* Cmnd1;
    Label* Label5;
    ColorSwatch* Pic2;
    Label* L2;
    CommandButton* Cmnd2;
    GradientStrip* CF;
    CheckBox* ChkLines;
    CommandButton* Command1;
    CommandButton* Command2;

    void DrawPreview();

protected:
    void writeBack() override;
};
