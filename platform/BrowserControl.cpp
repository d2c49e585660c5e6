#include "BrowserControl.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <unistd.h>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {
using MakeControl = BrowserControl* (*)(QWidget*);
constexpr auto kModule = "libqzwebengine.so";

// The program's folder holds the module in the build tree; an installed program finds it in
// its library folder.
QString modulePath() {
    const QString beside = QCoreApplication::applicationDirPath() + '/' + kModule;
    return QFileInfo::exists(beside) ? beside : QStringLiteral(QZ_MODULE_DIR "/") + kModule;
}

QOpenGLContext* sharedContext = nullptr;

void dropSharedContext() {
    if (qt_gl_global_share_context() == sharedContext) qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

// The engine draws in OpenGL contexts shared with the windows'. Qt makes the shared context at
// start-up only when asked before the application exists, which would load OpenGL at every
// start; made here, before the engine's first page, it serves the engine the same.
void shareOpenGLContexts() {
    if (qt_gl_global_share_context()) return;
    sharedContext = new QOpenGLContext;
    sharedContext->create();
    qt_gl_set_global_share_context(sharedContext);
    qAddPostRoutine(dropSharedContext);
}

struct Engine {
    MakeControl make = nullptr;
    QString failure;
};

// The engine guesses the code page of a page that names none from its language; the program's
// is Czech, whatever the user's is.
void speakCzech() {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.append(" --lang=cs").trimmed());
}

Engine loadEngine() {
    // The engine refuses to start as root inside its sandbox, so only root turns it off.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    speakCzech();
    shareOpenGLContexts();
    QLibrary module(modulePath());
    Engine engine;
    engine.make = reinterpret_cast<MakeControl>(module.resolve("qzMakeWebBrowser"));
    if (!engine.make) engine.failure = module.errorString();
    return engine;
}

// Stands in for the engine's control when the engine cannot be loaded: it shows why.
class MissingEngine : public BrowserControl {
public:
    MissingEngine(QWidget* parent, const QString& failure)
        : BrowserControl(parent) {
        auto* layout = new QVBoxLayout(this);
        auto* reason =
            new QLabel(QStringLiteral("Stránky nelze zobrazit, prohlížeč chybí: ") + failure);
        reason->setWordWrap(true);
        layout->addWidget(reason);
    }
    void Navigate(const QString&) override {}
    void GoBack() override {}
    void GoForward() override {}
    void Refresh() override {}
    void Stop() override {}
    QString LocationName() const override { return {}; }
    QString LocationURL() const override { return {}; }
    bool Busy() const override { return false; }
};
} // namespace

BrowserControl* makeWebBrowser(QWidget* parent) {
    static const Engine engine = loadEngine();
    if (!engine.make) return new MissingEngine(parent, engine.failure);
    return engine.make(parent);
}
