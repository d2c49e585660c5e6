#pragma once
// The web-browser control: loading, rendering and history are the engine's; the window drives
// it through these operations and follows it through these events.
#include <QString>
#include <QWidget>

class QTimer;
class QWebEngineView;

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

class WebBrowser : public BrowserControl {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);

    void Navigate(const QString& address) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    QString LocationName() const override;
    QString LocationURL() const override;
    bool Busy() const override;

    QWebEngineView* view() const { return view_; }

private:
    void followThePage();
    void expectLoad();
    QWebEngineView* view_;
    // The engine reports a load only a moment after it was asked for one; until then the
    // request itself counts as busy, for a while at most.
    bool requested_ = false;
    QTimer* requestWatch_;
};

// Run before the QApplication exists. The engine refuses to start as root inside its sandbox,
// so only a process running as root turns the sandbox off.
void prepareWebEngine();
