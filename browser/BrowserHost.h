#pragma once
// What the program around the browser window decides for it. The standalone program and the
// editor each set one before the window is first used; every hook left empty does the standard
// thing named beside it.
#include <QString>
#include <functional>

class BrowserControl;
class QWidget;

struct BrowserHost {
    enum class Variant { Standalone, Editor };
    Variant variant = Variant::Editor;

    // Standalone: the whole command line, the first address.
    QString commandLine;
    // Editor: whether closing the window asks to quit the program (the browser-only run mode).
    // The standalone window always asks. Empty: never.
    std::function<bool()> quitQuestionNeeded;
    // A Yes to the quit question. Empty: leave the event loop.
    std::function<void()> endProgram;
    // The open dialog of the "Open" button with its filter; the chosen path or "" when cancelled.
    // Empty: the open dialog of the prompts.
    std::function<QString(const QString& filter, QWidget* owner)> showOpenDialog;
    // Standalone "Newwindow": starts another instance, false when it did not start.
    // Empty: this program's own file, started directly.
    std::function<bool()> startNewInstance;
    // Editor: the window that owns the browser window, given to it before its control exists.
    // Qt composes a window through OpenGL once it has been given a window holding the engine's
    // view, and without a compositor such a window no longer repaints. Empty: none.
    std::function<QWidget*()> owner;
    // The control that shows the pages. Empty: WebBrowser.
    std::function<BrowserControl*(QWidget* parent)> makeControl;
};

// Taken by each browser window when it is created.
void setBrowserHost(BrowserHost host);
const BrowserHost& browserHost();

// The hooks of a host with the empty ones filled in.
BrowserHost completed(BrowserHost host);
