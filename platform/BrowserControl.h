#pragma once
// The web-browser control as a window sees it: loading, rendering and history are the
// engine's; the window drives it through these operations and follows it through these events.
#include <QString>
#include <QWidget>

// What a browser window relies on of its control, so that a window can also run on another one.
class BrowserControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString Tag;

    // An address as the user gave it: a URL, or a path to a local file.
    virtual void Navigate(const QString& address) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;
    virtual QString LocationName() const = 0; // the page's title
    virtual QString LocationURL() const = 0;  // the top-level page's address
    virtual bool Busy() const = 0;            // true while loading

Q_SIGNALS:
    void StatusTextChange(const QString& text); // hovered links and load messages
    void ProgressChange(int progress, int progressMax);
    void DownloadComplete();
    void NavigateComplete2(const QString& url);
};

// The engine's control, brought in with the first page, so that a start that shows no page
// loads neither the engine nor OpenGL. Without the engine the control says why it has none.
BrowserControl* makeWebBrowser(QWidget* parent);
