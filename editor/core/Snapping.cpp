#include "Snapping.h"
#include "Globals.h"
#include "MainWindow.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/Windows.h"

namespace snapping {
namespace {
constexpr int kNormal = 0;
constexpr int kMinimised = 1;
constexpr int kMaximised = 2;

// Each rule reads the geometry afresh, so that it sees what the rules before it set.
void snap(Form& form) {
    const int s = Settings.SnapDistance;
    const int sw = screen::widthTwips(), sh = screen::heightTwips();
    if (form.Left() < s && form.Left() + form.Width() - sw > -s) form.setWidth(sw);
    if (form.Top() < s && form.Top() + form.Height() - sh > -s) form.setHeight(sh);
    if (form.Left() < s) form.setLeft(0);
    if (form.Top() < s) form.setTop(0);
    if (form.Left() + form.Width() - sw > -s) form.setLeft(sw - form.Width());
    if (form.Top() + form.Height() - sh > -s) form.setTop(sh - form.Height());
}

void toCorner(Form& form) {
    form.setLeft(screen::widthTwips() - form.Width());
    form.setTop(screen::heightTwips() - form.Height());
}

void besideMain(Form& form, const Form& main) {
    form.setTop(main.Top());
    form.setLeft(main.Left() + main.Width());
    form.setHeight(main.Height());
    const int rest = screen::widthTwips() - form.Left();
    if (rest > 0) form.setWidth(rest);
}

// The window system raises the one-twip width to its smallest window width.
void alongRightEdge(Form& form) {
    form.setTop(0);
    form.setWidth(1);
    form.setLeft(screen::widthTwips() - form.Width());
    form.setHeight(screen::heightTwips());
}

void dock(Form& form) {
    if (!mainwindow::isLoaded() || !RunMode.isEmpty()) return toCorner(form);
    const Form& main = mainwindow::window();
    if (main.WindowState() == kMinimised) return toCorner(form);
    if (main.WindowState() == kNormal) return besideMain(form, main);
    if (main.WindowState() == kMaximised) alongRightEdge(form);
}
} // namespace

void placeTaggedWindows() {
    for (Form* form : windows::loaded()) {
        if (!form->isVisible() || form->WindowState() != kNormal) continue;
        if (form->Tag == QLatin1String("_AUTOSNAP"))
            snap(*form);
        else if (form->Tag == QLatin1String("_AUTODOCK"))
            dock(*form);
    }
}

} // namespace snapping
