#include "ToolWindow.h"
#include "Progress.h"
#include "platform/Twips.h"

ToolWindow::ToolWindow(const QString& caption, int widthTwips, int heightTwips) {
    setCaption(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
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
