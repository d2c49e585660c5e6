#pragma once
// The base of the windows beside the main window (the text tools, the dialogs): one kept
// instance each (windows::get), shown modeless and owned by the main window. The close button
// that the subclass names hides it, keeping its contents; the title bar's close box and
// "Uvolni paměť" unload it, so the next use starts from the designed state.
#include "MainWindow.h"
#include "platform/Windows.h"

class ToolWindow : public Form {
    Q_OBJECT
public:
    // A fixed window keeps its designed size; a sizable one starts with it.
    enum class Frame { Fixed, Sizable };

protected:
    ToolWindow(const QString& caption, int widthTwips, int heightTwips, Frame frame = Frame::Fixed);

    // How the close button puts the window away: hidden, keeping its contents.
    virtual void dismiss() { Hide(); }
    // The button runs dismiss(); Esc presses it.
    void setCloseButton(QAbstractButton* button);
    // A work that yields may be running in this window: the close box only hides it then.
    void Form_CloseBox() override;
};

// The window's instance, created on first use; shown again it is only activated.
template <class T> T& ShowBesideMain() {
    T& window = windows::get<T>();
    window.Show(&mainwindow::window());
    return window;
}
