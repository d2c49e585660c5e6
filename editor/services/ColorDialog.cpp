#include "ColorDialog.h"
#include "ColorText.h"
#include "editor/core/ProgramState.h"
#include "platform/ControlLayout.h"
#include "platform/Twips.h"
#include "platform/Windows.h"
#include <QPainter>

Rgb PickedColor = 0;

namespace {
bool pickConfirmed = false; // whether the picker's last use ended with "&Ok"
const FreshState fresh([] {
    PickedColor = 0;
    pickConfirmed = false;
});

struct ChannelDesign {
    ColorLabel* ColorDialog::*heading;
    const char* caption;
    Rgb ink;
    const char* name;
    ColorGradient* ColorDialog::*strip;
    ScrollBar* ColorDialog::*bar;
    ColorLabel* ColorDialog::*value;
    int left;
};

const ChannelDesign kChannels[] = {
    {&ColorDialog::Label5, "R", 0x0000FF, "Červená", &ColorDialog::Picture1,
     &ColorDialog::VScroll10, &ColorDialog::Label1, 120},
    {&ColorDialog::Label6, "G", 0x008000, "Zelená", &ColorDialog::Picture2, &ColorDialog::VScroll11,
     &ColorDialog::Label2, 480},
    {&ColorDialog::Label7, "B", 0xFF0000, "Modrá", &ColorDialog::Picture4, &ColorDialog::VScroll12,
     &ColorDialog::Label3, 840},
};

// Reseeded from the clock at every click.
Channels randomFromClock(const Channels&) {
    Random& random = Random::clocked();
    random.reseedFromClock();
    return randomChannels(random);
}

struct ToolDesign {
    CommandButton* ColorDialog::*button;
    const char* caption;
    const char* tip;
    int left, top, width, height;
    Channels (*apply)(const Channels&);
};

const ToolDesign kTools[] = {
    {&ColorDialog::Command3, "&Invetrovat", "", 1320, 120, 975, 255, invertedChannels},
    {&ColorDialog::Command4, "&Do šedi", "", 1320, 360, 975, 255, greyChannels},
    {&ColorDialog::Command5, "&Nádodná", "", 1320, 600, 975, 255, randomFromClock},
    {&ColorDialog::Command6, "G -", "Gamma - 0.1", 1320, 840, 495, 255, darkerChannels},
    {&ColorDialog::Command7, "G +", "Gamma - 0.1", 1800, 840, 495, 255, brighterChannels},
    {&ColorDialog::Command8, "&Chanel shift", "", 1320, 1080, 975, 255, rotatedChannels},
    {&ColorDialog::Command9, "&Dn", "", 1320, 1320, 375, 375, channelsShiftedDown},
    {&ColorDialog::Command11, "&Mid", "", 1320, 1680, 375, 375, channelsShiftedToMid},
    {&ColorDialog::Command10, "&Up", "", 1320, 2040, 375, 375, channelsShiftedUp},
};

QIcon arrow(bool up) {
    QPixmap picture(9, 5);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPolygon triangle = up ? QPolygon({QPoint(4, 0), QPoint(0, 4), QPoint(8, 4)})
                                 : QPolygon({QPoint(0, 0), QPoint(8, 0), QPoint(4, 4)});
    painter.drawPolygon(triangle);
    return QIcon(picture);
}

CommandButton* arrowButton(bool up, const QString& tip, int top, QWidget* parent) {
    auto* button = addControl<CommandButton>(parent, {}, {1800, top, 495, 255}, tip);
    button->setIcon(arrow(up));
    button->setIconSize(QSize(9, 5));
    return button;
}

QPoint pointAt(int left, int top) {
    return {twips::toPixels(left), twips::toPixels(top)};
}
} // namespace

Rgb PickColor(Rgb initial) {
    ColorDialog& picker = windows::get<ColorDialog>();
    picker.Picture13->setBackColor(initial);
    picker.setChannels(openingChannelsOf(initial));
    pickConfirmed = false;
    picker.ShowModal();
    return PickedColor;
}

std::optional<Rgb> PickConfirmedColor(Rgb initial) {
    const Rgb colour = PickColor(initial);
    if (!pickConfirmed) return std::nullopt;
    return colour;
}

ColorDialog::ColorDialog() {
    setCaption("Výběr barvy");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips::toPixels(3735), twips::toPixels(2655));
    QFont small = font(); // the captions fit their twip-sized controls at 8 points
    small.setPointSize(8);
    setFont(small);
    centreOnFirstShow = true;
    buildChannels();
    buildTools();
    buildPalette();
    buildResult();
    setDefaultButton(Command1);
    setCancelButton(Command2);
    Command1->setFocus(); // Enter answers "&Ok" until the user moves the focus
}

// While a thumb is dragged nothing changes; the bar's Change comes when it is let go.
void ColorDialog::buildChannels() {
    for (int channel = 0; channel < 3; ++channel) {
        const ChannelDesign& design = kChannels[channel];
        ColorLabel* heading = this->*design.heading = addControl<ColorLabel>(
                                  this, design.caption, {design.left, 120, 375, 255}, design.name);
        heading->setForeColor(design.ink);
        this->*design.strip =
            placed(new ColorGradient(channel, this), {design.left, 360, 135, 1935});
        ScrollBar* bar = this->*design.bar = placed(new ScrollBar(Qt::Vertical, this),
                                                    {design.left + 120, 360, 255, 1935});
        bar->setMin(0);
        bar->setMax(255);
        bar->setSmallChange(1);
        bar->setLargeChange(10);
        bar->setTracking(false);
        ColorLabel* value =
            this->*design.value = addControl<ColorLabel>(
                this, QString::number(bar->Value()), {design.left, 2280, 375, 255}, design.caption);
        connect(bar, &ScrollBar::Change, this, [this, bar, value] {
            UpdatePreview();
            value->setCaption(QString::number(bar->Value()));
        });
    }
}

void ColorDialog::buildTools() {
    for (const ToolDesign& tool : kTools) {
        auto* button =
            this->*tool.button = addControl<CommandButton>(
                this, tool.caption, {tool.left, tool.top, tool.width, tool.height}, tool.tip);
        connect(button, &QPushButton::clicked, this,
                [this, apply = tool.apply] { setChannels(apply(channels())); });
    }
}

void ColorDialog::buildPalette() {
    Command13 = arrowButton(true, "Posun výběru nahoru", 1560, this);
    Label4 = addControl<ColorLabel>(this, {}, {1800, 1800, 495, 255});
    Label4->Tag = "0";
    Label8 = addControl<ColorLabel>(this, {}, {1800, 2040, 495, 255});
    Command12 = arrowButton(false, "Posun výběru dolu", 2280, this);
    showPalette();
    connect(Command13, &QPushButton::clicked, this, &ColorDialog::Command13_Click);
    connect(Command12, &QPushButton::clicked, this, &ColorDialog::Command12_Click);
    connect(Label4, &Label::Click, this, &ColorDialog::Label4_Click);
    connect(Label8, &Label::Click, this, &ColorDialog::Label8_Click);
}

void ColorDialog::buildResult() {
    Picture3 = placed(new ColorPicture(0x000000, this), {2400, 360, 1215, 495}, "Vybraná barva");
    Picture13 = placed(new ColorPicture(0xFFFFFF, this), {3240, 480, 255, 255}, "Předchozí barva");
    Label11 = addControl<ColorLabel>(this, ColorToHex(Picture3->BackColor()),
                                     {2400, 120, 1215, 255}, "Hexa zobrazení");
    QFont fixedPitch("Courier New", 8);
    fixedPitch.setStyleHint(QFont::TypeWriter);
    Label11->setFont(fixedPitch);
    ListView1 = placed(new ColorList({"R", "G", "B"}, this), {2400, 960, 1215, 975});
    Command1 = addControl<CommandButton>(this, "&Ok", {2400, 2040, 1215, 255}, "Barva vybraná ...");
    Command2 =
        addControl<CommandButton>(this, "&Storno", {2400, 2280, 1215, 255}, "Bez výběru ...");
    connect(ListView1, &ColorList::ItemClick, this, &ColorDialog::ListView1_ItemClick);
    connect(Command1, &QPushButton::clicked, this, &ColorDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ColorDialog::Command2_Click);
}

Channels ColorDialog::channels() const {
    return {VScroll10->Value(), VScroll11->Value(), VScroll12->Value()};
}

void ColorDialog::setChannels(const Channels& channels) {
    VScroll10->setValue(channels.red);
    VScroll11->setValue(channels.green);
    VScroll12->setValue(channels.blue);
}

void ColorDialog::UpdatePreview() {
    const Rgb colour = colourOf(channels());
    Picture3->setBackColor(colour);
    for (ColorGradient* strip : {Picture1, Picture2, Picture4})
        strip->setCurrent(colour);
    Label11->setCaption(ColorToHex(colour));
}

int ColorDialog::paletteIndex() const {
    return Label4->Tag.toInt();
}

void ColorDialog::showPalette() {
    const int n = paletteIndex();
    Label4->setBackColor(paletteColour(n));
    Label4->setForeColor(paletteColour(15 - n));
    Label4->setCaption(QString::number(n));
    Label8->setBackColor(paletteColour(n + 1));
    Label8->setForeColor(paletteColour(14 - n));
    Label8->setCaption(QString::number(n + 1));
}

void ColorDialog::Command13_Click() {
    if (paletteIndex() > 0) Label4->Tag = QString::number(paletteIndex() - 1);
    showPalette();
}

void ColorDialog::Command12_Click() {
    if (paletteIndex() < kPaletteSize - 2) Label4->Tag = QString::number(paletteIndex() + 1);
    showPalette();
}

void ColorDialog::Label4_Click() {
    setChannels(bytesOf(Label4->BackColor()));
}

void ColorDialog::Label8_Click() {
    setChannels(bytesOf(Label8->BackColor()));
}

void ColorDialog::ListView1_ItemClick(int row) {
    setChannels({ListView1->Item(row, 0).toInt(), ListView1->Item(row, 1).toInt(),
                 ListView1->Item(row, 2).toInt()});
}

void ColorDialog::Command1_Click() {
    const Channels chosen = channels();
    ListView1->AddRow(
        {QString::number(chosen.red), QString::number(chosen.green), QString::number(chosen.blue)});
    PickedColor = colourOf(chosen);
    pickConfirmed = true;
    Hide();
}

void ColorDialog::Command2_Click() {
    PickedColor = Picture13->BackColor();
    Hide();
}

// The close box cancels like "&Storno", but unloads the window with all it held.
void ColorDialog::Form_CloseBox() {
    PickedColor = Picture13->BackColor();
    Unload();
}

void ColorDialog::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(pointAt(2280, 1440), pointAt(1800, 1440));
    painter.drawLine(pointAt(1680, 2520), pointAt(1320, 2520));
}
