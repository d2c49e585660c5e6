#pragma once
// The colour picker "Výběr barvy": red, green and blue on three bars with their gradient
// strips, nine one-click tools, two swatches of the 16-colour palette and the colours
// confirmed since the window was loaded. "&Ok" and "&Storno" only hide it, so all of that
// carries over to the next use.
#include "ColorList.h"
#include "ColorPictures.h"
#include "ColorTools.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include <optional>

// The result of the last use of the picker: the chosen colour, or the opening one on cancel.
extern Rgb PickedColor;

// Shows the picker modally, seeded with the colour, and returns the chosen colour after
// "&Ok", the colour it was given after "&Storno", Esc or the close box.
Rgb PickColor(Rgb initial);
// The same, telling a cancel apart: the colour confirmed with "&Ok", or nothing.
std::optional<Rgb> PickConfirmedColor(Rgb initial);

class ColorDialog : public Form {
    Q_OBJECT
public:
    ColorDialog();

    ColorLabel* Label5; // column headings R, G, B
    ColorLabel* Label6;
    ColorLabel* Label7;
    ColorGradient* Picture1; // gradient strips
    ColorGradient* Picture2;
    ColorGradient* Picture4;
    ScrollBar* VScroll10; // red, green, blue
    ScrollBar* VScroll11;
    ScrollBar* VScroll12;
    ColorLabel* Label1; // the values in decimal
    ColorLabel* Label2;
    ColorLabel* Label3;

    CommandButton* Command3;  // invert
    CommandButton* Command4;  // grey
    CommandButton* Command5;  // random
    CommandButton* Command6;  // darker
    CommandButton* Command7;  // brighter
    CommandButton* Command8;  // rotate the channels
    CommandButton* Command9;  // down to the darkest
    CommandButton* Command11; // to a mean of 128
    CommandButton* Command10; // up to the brightest

    CommandButton* Command13; // palette index down
    ColorLabel* Label4;       // palette colour n; its Tag holds n
    ColorLabel* Label8;       // palette colour n + 1
    CommandButton* Command12; // palette index up

    ColorLabel* Label11;     // the colour text
    ColorPicture* Picture3;  // the chosen colour
    ColorPicture* Picture13; // the colour the picker was opened with
    ColorList* ListView1;    // confirmed colours
    CommandButton* Command1; // Ok
    CommandButton* Command2; // Storno

    Channels channels() const;
    // Red, green and blue in that order; each bar that really changes runs its change handling.
    void setChannels(const Channels& channels);

    void Command1_Click();
    void Command2_Click();
    void Command12_Click();
    void Command13_Click();
    void Label4_Click();
    void Label8_Click();
    void ListView1_ItemClick(int row);

protected:
    void Form_CloseBox() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildChannels();
    void buildTools();
    void buildPalette();
    void buildResult();
    void UpdatePreview();
    void showPalette();
    int paletteIndex() const;
};
