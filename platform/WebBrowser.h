#pragma once
// The control on the web engine. It is built into a module of its own, which the program
// loads with the first page (BrowserControl.h).
#include "BrowserControl.h"

class QTimer;
class QWebEngineView;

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

private:
    void followThePage();
    void expectLoad();
    QWebEngineView* view_;
    // The engine reports a load only a moment after it was asked for one; until then the
    // request itself counts as busy, for a while at most.
    bool requested_ = false;
    QTimer* requestWatch_;
};
