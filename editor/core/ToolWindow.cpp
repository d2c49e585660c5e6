#include "ToolWindow.h"
#include "Progress.h"
#include "platform/Twips.h"

ToolWindow::ToolWindow(const QString& caption, int widthTwips, int heightTwips, Frame frame) {
    setCaption(caption);
    const QSize size(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (frame == Frame::Fixed) {
        setFixedSize(size);
    } else {
        flags |= Qt::WindowMinMaxButtonsHint;
        resize(size);
    }
    setWindowFlags(flags);
}

void ToolWindow::setCloseButton(QAbstractButton* button) {
    connect(button, &QAbstractButton::clicked, this, [this] { dismiss(); });
    setCancelButton(button);
}

void ToolWindow::Form_CloseBox() {
    if (YieldingWork::running())
        Hide();
    else
        Unload();
}
