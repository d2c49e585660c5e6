#include "VisualViewPage.h"
#include "Visual.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/files/DialogFolder.h"
#include "platform/Toolbar.h"
#include "platform/Twips.h"
#include <QPainter>

namespace {
constexpr int kResetDistance = 240;
} // namespace

DistancePicture::DistancePicture(QWidget* parent)
    : QWidget(parent) {}

void DistancePicture::setBarTwips(int twips) {
    bar_ = twips;
    update();
}

void DistancePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(0, 0, twips::toPixels(bar_), height(), Qt::black);
}

void Visual::buildViewPage() {
    const struct {
        CommandButton** button;
        const char* caption;
        const char* item;
    } toggles[] = {{&Command12, "Zobraz/Skryj &Toolbar", "MnuTS"},
                   {&Command13, "Zobraz/Skryj &Statusbar", "MnuSBS"},
                   {&Command14, "Zobraz/Skryj &Filetab", "mnuFTS"}};
    int top = 120;
    // A bar toggle is the menu item's own click: the mark is inverted and the bar follows it.
    for (const auto& toggle : toggles) {
        *toggle.button = addControl<CommandButton>(Frame1, toggle.caption, {120, top, 2600, 375});
        top += 420;
        connect(*toggle.button, &QPushButton::clicked, this,
                [item = toggle.item] { triggerMainMenuItem(item); });
    }
    Command15 = addControl<CommandButton>(Frame1, "&Uprav Toolbar", {3000, 120, 2600, 375});
    connect(Command15, &QPushButton::clicked, this,
            [] { mainwindow::parts().Toolbar1->Customize(&mainwindow::window()); });
    getDir = addControl<CommandButton>(Frame1, "Vybrat adresář", {3000, 540, 2600, 375});
    connect(getDir, &QPushButton::clicked, this, [this] { ChooseDialogFolder(this); });
    addControl<Label>(Frame1, "Přichytávání k obrazovce:", {120, 1560, 3000, 285});
    VScroll7 = placed(new ScrollBar(Qt::Horizontal, Frame1), {120, 1900, 1455, 255});
    VScroll7->setMin(10);
    VScroll7->setMax(1450);
    VScroll7->setSmallChange(1);
    VScroll7->setLargeChange(100);
    VScroll7->setValue(10);
    connect(VScroll7, &QScrollBar::valueChanged, this, &Visual::VScroll7_Change);
    Picture1 = placed(new DistancePicture(Frame1), {120, 2250, 1455, 255}, "Jak to bude vypadat");
    Label12 = addControl<Label>(Frame1, "0", {1700, 2250, 800, 255}, "Hodnota");
    Command5 = addControl<CommandButton>(Frame1, "OK", {2600, 1900, 600, 375}, "OK autosnap");
    connect(Command5, &QPushButton::clicked, this,
            [this] { Settings.SnapDistance = VScroll7->Value(); });
    Command6 = addControl<CommandButton>(Frame1, "R", {3300, 1900, 600, 375}, "Reset Autosnapu");
    connect(Command6, &QPushButton::clicked, this, [this] { VScroll7->setValue(kResetDistance); });
    Command18 = addSaveButton(Frame1, {120, 3600, 2200, 375});
    Command17 = addCloseButton(Frame1, {4800, 3600, 1215, 375});
}

void Visual::VScroll7_Change() {
    Picture1->setBarTwips(VScroll7->Value());
    Label12->setCaption(QString::number(VScroll7->Value()));
}
