#pragma once
// A browser window for one test: a host of the chosen variant whose program ending and new
// instances are only counted, scripted prompts, a pinned clock and the Czech locale. With the
// fake control the test plays the engine's part itself.
#include "ScriptedPrompts.h"
#include "browser/BrowserHost.h"
#include "browser/frmBrowser.h"
#include "platform/Clock.h"
#include "platform/Windows.h"
#include <QCoreApplication>
#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(BrowserHost::Variant)

// A "variant" column with a row for each variant.
inline void addBrowserVariants() {
    QTest::addColumn<BrowserHost::Variant>("variant");
    QTest::newRow("standalone") << BrowserHost::Variant::Standalone;
    QTest::newRow("editor") << BrowserHost::Variant::Editor;
}

class FakeBrowser : public BrowserControl {
public:
    using BrowserControl::BrowserControl;
    QStringList calls; // "Navigate <address>", "GoBack", ...
    QString name;
    QString url;
    bool busy = false;

    void Navigate(const QString& address) override { calls << "Navigate " + address; }
    void GoBack() override { calls << "GoBack"; }
    void GoForward() override { calls << "GoForward"; }
    void Refresh() override { calls << "Refresh"; }
    void Stop() override { calls << "Stop"; }
    QString LocationName() const override { return name; }
    QString LocationURL() const override { return url; }
    bool Busy() const override { return busy; }

    // The engine has shown a page at an address.
    void arrive(const QString& address, const QString& title = {}) {
        url = address;
        name = title;
        busy = false;
        Q_EMIT NavigateComplete2(address);
        Q_EMIT DownloadComplete();
    }
};

class BrowserSandbox {
public:
    enum class Engine { Fake, Real };

    explicit BrowserSandbox(BrowserHost::Variant variant, const QString& commandLine = {},
                            Engine engine = Engine::Fake) {
        wallclock::pin(QDateTime(QDate(2026, 12, 21), QTime(9, 5, 7)));
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        BrowserHost host;
        host.variant = variant;
        host.commandLine = commandLine;
        host.quitQuestionNeeded = [this] { return browserOnly; };
        host.endProgram = [this] { ++endings; };
        host.startNewInstance = [this] {
            ++starts;
            return startSucceeds;
        };
        if (engine == Engine::Fake)
            host.makeControl = [](QWidget* parent) { return new FakeBrowser(parent); };
        setBrowserHost(std::move(host));
    }
    ~BrowserSandbox() {
        windows::unloadAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setBrowserHost({});
        QLocale::setDefault(QLocale::c());
        wallclock::pin({});
    }
    BrowserSandbox(const BrowserSandbox&) = delete;
    BrowserSandbox& operator=(const BrowserSandbox&) = delete;

    frmBrowser& window() { return windows::get<frmBrowser>(); }
    FakeBrowser& control() { return static_cast<FakeBrowser&>(*window().brwWebBrowser); }
    QStringList list() {
        QStringList entries;
        for (int i = 0; i < window().cboAddress->ListCount(); ++i)
            entries << window().cboAddress->List(i);
        return entries;
    }

    ScriptedScope prompts;
    bool browserOnly = false; // the editor runs as the browser alone
    bool startSucceeds = true;
    int endings = 0;
    int starts = 0;
};
