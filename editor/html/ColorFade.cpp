#include "ColorFade.h"
#include "GradientText.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include <QPainter>

GradientStrip::GradientStrip(QWidget* parent)
    : QWidget(parent) {}

void GradientStrip::setColours(Rgb from, Rgb to) {
    from_ = from;
    to_ = to;
    update();
}

// Column x of w shows the colour x steps of w on; a strip of no width shows nothing.
void GradientStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int x = 0; x < width(); ++x)
        painter.fillRect(x, 0, 1, height(), toQColor(BlendColour(from_, to_, x, width())));
}

ColorFade::ColorFade()
    : HtmlDialog("HTML barevný přechod", 3615, 2520) {
    Label3 = addControl<Label>(this, "Z barvy :", {120, 120, 1000, 255});
    Pic1 = placed(new ColorSwatch(0xFFFFFF, this), {120, 375, 855, 495});
    L1 = placed(makeHexLabel(this), {1080, 495, 1000, 255});
    Cmnd1 = addControl<CommandButton>(this, "&Vyber", {2280, 435, 1215, 375});
    Label5 = addControl<Label>(this, "Do barvy :", {120, 990, 1000, 255});
    Pic2 = placed(new ColorSwatch(0x000000, this), {120, 1245, 855, 495});
    L2 = placed(makeHexLabel(this), {1080, 1365, 1000, 255});
    Cmnd2 = addControl<CommandButton>(this, "&Vyber", {2280, 1305, 1215, 375});
    CF = placed(new GradientStrip(this), {120, 1800, 3375, 255});
    ChkLines = addControl<CheckBox>(this, "&Po řádcích", {120, 2160, 1200, 255});
    Command1 = addControl<CommandButton>(this, "&Ok", {1320, 2100, 1035, 375});
    Command2 = addControl<CommandButton>(this, "&Storno", {2460, 2100, 1035, 375});
    connectColorChoice(Cmnd1, Pic1, L1, [this](Rgb) { DrawPreview(); });
    connectColorChoice(Cmnd2, Pic2, L2, [this](Rgb) { DrawPreview(); });
    connectButtons(Command1, Command2);
    DrawPreview();
}

void ColorFade::DrawPreview() {
    CF->setColours(Pic1->BackColor(), Pic2->BackColor());
}

// With nothing selected there is nothing to colour.
void ColorFade::writeBack() {
    const QString selected = SelectedText();
    if (selected.isEmpty()) return;
    ReplaceSelection(
        ColorFadeText(selected, Pic1->BackColor(), Pic2->BackColor(), ChkLines->Value() == 1));
}
