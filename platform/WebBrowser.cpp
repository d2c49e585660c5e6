#include "WebBrowser.h"
#include "FileReadGuard.h"
#include <QDir>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
constexpr int kRequestWatch = 5000; // ms

// Local pages show their local resources, but their scripts read no local file but pages and
// pictures (FileReadGuard) and no remote address. A page that names no code page is in the
// documents' one.
class KeptPage : public QWebEnginePage {
public:
    explicit KeptPage(QObject* parent)
        : QWebEnginePage(parent) {
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings()->setDefaultTextEncoding(QStringLiteral("windows-1250"));
        // A child, so that it outlives the page's own ending.
        setUrlRequestInterceptor(new FileReadGuard(this));
    }
};
} // namespace

WebBrowser::WebBrowser(QWidget* parent)
    : BrowserControl(parent)
    , view_(new QWebEngineView(this))
    , requestWatch_(new QTimer(this)) {
    requestWatch_->setSingleShot(true);
    requestWatch_->setInterval(kRequestWatch);
    connect(requestWatch_, &QTimer::timeout, this, [this] { requested_ = false; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setPage(new KeptPage(view_));
    followThePage();
}

void WebBrowser::followThePage() {
    QWebEnginePage* page = view_->page();
    connect(page, &QWebEnginePage::linkHovered, this, &BrowserControl::StatusTextChange);
    connect(page, &QWebEnginePage::loadProgress, this,
            [this](int progress) { Q_EMIT ProgressChange(progress, 100); });
    // A jump within the page changes the address without a load.
    connect(page, &QWebEnginePage::urlChanged, this,
            [this](const QUrl& url) { Q_EMIT NavigateComplete2(url.toString()); });
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        requested_ = false;
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            Q_EMIT StatusTextChange(QStringLiteral("Otevírání stránky ") + info.url().toString());
            return;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            Q_EMIT StatusTextChange(QStringLiteral("Hotovo"));
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            Q_EMIT StatusTextChange(QStringLiteral("Stránku nelze zobrazit"));
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            Q_EMIT StatusTextChange(QString());
            Q_EMIT DownloadComplete();
            return;
        }
        // Also a load of the address already shown (a second visit, a reload) completes one.
        Q_EMIT NavigateComplete2(info.url().toString());
        Q_EMIT DownloadComplete();
    });
    // Pages may ask to save files; nothing is saved or opened.
    connect(page->profile(), &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { download->cancel(); });
}

void WebBrowser::expectLoad() {
    requested_ = true;
    requestWatch_->start();
}

void WebBrowser::Navigate(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address, QDir::currentPath());
    if (!url.isValid()) return;
    expectLoad();
    view_->load(url);
}

void WebBrowser::GoBack() {
    if (!view_->history()->canGoBack()) return;
    expectLoad();
    view_->back();
}

void WebBrowser::GoForward() {
    if (!view_->history()->canGoForward()) return;
    expectLoad();
    view_->forward();
}

void WebBrowser::Refresh() {
    if (view_->url().isEmpty()) return;
    expectLoad();
    view_->reload();
}

void WebBrowser::Stop() {
    requested_ = false;
    view_->stop();
}

QString WebBrowser::LocationName() const {
    return view_->title();
}
QString WebBrowser::LocationURL() const {
    return view_->url().toString();
}
bool WebBrowser::Busy() const {
    return requested_ || view_->page()->isLoading();
}

// The module's entry point, found by its name when the program loads the module.
extern "C" Q_DECL_EXPORT BrowserControl* qzMakeWebBrowser(QWidget* parent) {
    return new WebBrowser(parent);
}
