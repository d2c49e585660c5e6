/*
 * Runs the browser window on the real web engine, against pages written to a temporary folder and
 * a small loopback server. A test writes its files first, because a standalone window starts
 * loading its command line as soon as sandbox.window() makes it. Loading goes on in the event
 * loop, so the tests poll the caption, the page title or a status panel until the expected text is
 * there. The temporary folder is declared before the sandbox and so outlives the window that reads
 * from it.
 */
#include "BrowserSandbox.h"
#include "HeadlessWebEngine.h"
#include "TestMain.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Milliseconds. The QTRY macros go on as soon as their condition holds, so only a failing load
// waits this long.
constexpr int kLoadTimeout = 20000;

// A page in Windows-1250 that says so; its title is "Příliš žluťoučký kůň" and a suffix.
QByteArray czechPage(const QByteArray& suffix) {
    // The escapes are single Windows-1250 bytes, such as \xf8 for ř and \x9a for š. Read as UTF-8
    // they would not give the title that czechTitle expects, so a matching caption also proves the
    // decoding.
    return "<html><head><meta charset=windows-1250><title>P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd "
           "k\xf9\xf2" +
           suffix + "</title></head><body><p>\xe8\xe1st</p></body></html>";
}

QString czechTitle(const QString& suffix) {
    // Takes the same suffix as czechPage: " B" gives "HTML testovací browser (Příliš žluťoučký kůň
    // B)".
    return "HTML testovací browser (Příliš žluťoučký kůň" + suffix + ")";
}

// Returns the path of the written file, or an empty string when it can't be opened or takes fewer
// bytes than given. The file is closed on return, so the engine finds it complete.
QString writePage(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return file.fileName();
}

const QByteArray kSecret = "PasswordHash=7f3a9c";
const QByteArray kRemotePage =
    "<html><head><title>Remote</title></head><body>RemoteSecret</body></html>";

// Answers every request on the loopback with one page that any origin may read.
class OnePageServer {
public:
    explicit OnePageServer(const QByteArray& page) {
        // No port is given, so the system picks a free one and address() has to ask for it.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, page] {
            // One signal can stand for several waiting connections, hence the loop.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                answer(socket, page);
        });
    }
    QString address() const { return QString("http://127.0.0.1:%1/").arg(server_.serverPort()); }

private:
    static void answer(QTcpSocket* socket, const QByteArray& page) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, page] {
            // A request may come in pieces. Peeking leaves them in the buffer until the blank line
            // that ends the headers is there; only then is the request taken out and answered.
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
            socket->readAll();
            // The header admits any origin, so a page that fails to read this answer was not
            // turned away by the server's own policy.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                          "Access-Control-Allow-Origin: *\r\nConnection: close\r\n"
                          "Content-Length: " +
                          QByteArray::number(page.size()) + "\r\n\r\n" + page);
            // Closes only after the pending bytes are written; the disconnected signal then
            // deletes the socket.
            socket->disconnectFromHost();
        });
    }
    QTcpServer server_;
};

// A page that tries to read heslo.txt beside it by fetch, XHR and an iframe, and a remote page
// by fetch, and puts what each got, or "blocked", into its title.
QByteArray pryingPage(const QString& remote) {
    // Each function settles with a text and turns its failures into 'blocked', so Promise.all gets
    // four results and the title is set once, when the last one is in. A frame whose document is
    // out of reach has a null contentDocument, which throws and counts as blocked too.
    return "<html><head><script>const remote = '" + remote.toUtf8() + "';" + R"(
function viaFetch() {
    return fetch('heslo.txt').then(r => r.text()).catch(() => 'blocked');
}
function viaXhr() {
    return new Promise(done => {
        const x = new XMLHttpRequest();
        x.onload = () => done(x.responseText);
        x.onerror = () => done('blocked');
        try { x.open('GET', 'heslo.txt'); x.send(); } catch (e) { done('blocked'); }
    });
}
function viaFrame() {
    return new Promise(done => {
        const f = document.createElement('iframe');
        f.onload = () => { try { done(f.contentDocument.body.textContent); } catch (e) { done('blocked'); } };
        f.src = 'heslo.txt';
        document.body.appendChild(f);
    });
}
function viaRemote() {
    return fetch(remote).then(r => r.text()).catch(() => 'blocked');
}
window.onload = () => Promise.all([viaFetch(), viaXhr(), viaFrame(), viaRemote()]).then(r => {
    document.title = 'fetch=' + r[0] + ' xhr=' + r[1] + ' frame=' + r[2] + ' remote=' + r[3];
});
</script></head><body></body></html>)";
}

// The engine's view, which takes the mouse through its focus proxy.
QWidget* viewOf(frmBrowser& window) {
    // Matches by class name, so the engine's widget header isn't needed. With the fake control
    // there is no such child and the result is null.
    for (auto* child : window.brwWebBrowser->findChildren<QWidget*>())
        if (child->inherits("QWebEngineView")) return child;
    return nullptr;
}
} // namespace

class WebBrowserTest : public QObject {
    Q_OBJECT
private slots:
    // When this fails, Qt Test skips the other tests of the class.
    void initTestCase() { QVERIFY(headlessWebEngineReady); }

    void commandLinePageShowsItsTitle() {
        QTemporaryDir dir;
        const QString path = writePage(dir, "stránka 1.html", czechPage(""));
        QVERIFY(!path.isEmpty());
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, path,
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        QVERIFY(window.brwWebBrowser->Busy()); // from the request on, before the engine reports
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(""), kLoadTimeout);
        // The caption can change before the timer's next tick, and it is an idle tick that writes
        // "Idle" and stops the timer, so this needs a wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(window.StatusBar1->Panel(2)->text(), "Idle", kLoadTimeout);
        QVERIFY(!window.timTimer->Enabled());
        QCOMPARE_NE(window.Picture1->pixmap().toImage(), // the moon has replaced the globe
                    QPixmap::fromImage(globePicture()).toImage());
        // The path entered at the start and the address the engine reports are different strings,
        // so both stay, the shown one on top.
        QCOMPARE(sandbox.list(), (QStringList{PathToURL(path), path}));
        QCOMPARE(window.brwWebBrowser->LocationURL(), PathToURL(path));
    }

    void mistypedNameShowsANotFoundPage() {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // Locals go in reverse order: the sandbox first, then the current folder is set back, and
        // only then is the temporary folder removed.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
        QDir::setCurrent(dir.path());
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, "stranka.htm",
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        QTRY_COMPARE_WITH_TIMEOUT(window.StatusBar1->Panel(3)->text(), "Stránku nelze zobrazit",
                                  kLoadTimeout);
        // A failed load still reports the address that was asked for.
        QCOMPARE(window.brwWebBrowser->LocationURL(), PathToURL(dir.filePath("stranka.htm")));
    }

    void openedFileWithSpecialCharactersIsListedOnce() {
        QTemporaryDir dir;
        writePage(dir, "a.html", czechPage(" A"));
        // Left as they are, "#" and "?" would end the path and "%" would start an escape, so the
        // page loads only if the address escapes them.
        const QString path = writePage(dir, "100% #1?.html", czechPage(" B"));
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, {}, BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        sandbox.prompts->answerFile(path);
        window.Button("Open")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" B"), kLoadTimeout);
        QCOMPARE(sandbox.list(), QStringList{PathToURL(path)});
    }

    void editorWindowShowsAPreviewOverItsOwner() {
        QTemporaryDir dir;
        const QString path = writePage(dir, "náhled.html", czechPage(""));
        BrowserSandbox sandbox(BrowserHost::Variant::Editor, {}, BrowserSandbox::Engine::Real);
        Form owner;
        owner.show();
        frmBrowser& window = sandbox.window();
        window.showAddress(PathToURL(path));
        window.Show(&owner);
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(""), kLoadTimeout);
        QCOMPARE(window.parentWidget(), &owner);
        window.Button("Close")->trigger();
        QVERIFY(!window.isVisible());
        // The close button only hid the window, so showing it again finds the same page and the
        // same single entry.
        window.Show(&owner);
        QCOMPARE(window.brwWebBrowser->LocationURL(), PathToURL(path));
        QCOMPARE(sandbox.list(), QStringList{PathToURL(path)});
    }

    void backAndForwardMoveThroughTheHistory() {
        QTemporaryDir dir;
        const QString first = writePage(dir, "a.html", czechPage(" A"));
        writePage(dir, "b.html", czechPage(" B"));
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, first,
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" A"), kLoadTimeout);
        window.cboAddress->lineEdit()->setText(PathToURL(dir.filePath("b.html")));
        // 13 is the carriage return code, which Enter sends.
        window.cboAddress_KeyPress(13);
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" B"), kLoadTimeout);
        window.Button("Back")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" A"), kLoadTimeout);
        QCOMPARE(window.cboAddress->Text(), PathToURL(first));
        window.Button("Forward")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" B"), kLoadTimeout);
    }

    void pagesCannotReadOtherLocalFiles_data() { addBrowserVariants(); }
    void pagesCannotReadOtherLocalFiles() {
        QFETCH(BrowserHost::Variant, variant);
        QTemporaryDir dir;
        OnePageServer remote(kRemotePage);
        writePage(dir, "heslo.txt", kSecret);
        const QString page = writePage(dir, "page.html", pryingPage(remote.address()));
        BrowserSandbox sandbox(variant, {}, BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        window.showAddress(PathToURL(page));
        // The title gets this prefix only after all four attempts have ended. The comparison below
        // takes the whole title, so a failure prints what the page managed to read.
        QTRY_VERIFY_WITH_TIMEOUT(window.brwWebBrowser->LocationName().startsWith("fetch="),
                                 kLoadTimeout);
        QCOMPARE(window.brwWebBrowser->LocationName(),
                 "fetch=blocked xhr=blocked frame=blocked remote=blocked");
    }

    void clickedLinkFromALocalPageStillNavigates_data() {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("caption");
        QTest::newRow("local page") << false << czechTitle(" B");
        QTest::newRow("remote page") << true << "HTML testovací browser (Remote)";
    }
    // The counterpart of the test above: scripts in a local page are kept from other files and
    // servers, but a link the user clicks must still lead to both.
    void clickedLinkFromALocalPageStillNavigates() {
        QFETCH(bool, remote);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        OnePageServer server(kRemotePage);
        writePage(dir, "b.html", czechPage(" B"));
        const QString target = remote ? server.address() : PathToURL(dir.filePath("b.html"));
        // Without a margin and as high as the view, the link lies under any point of the page, so
        // the click at (10, 10) hits it.
        const QString first = writePage(
            dir, "a.html",
            "<html><head><title>A</title></head><body style='margin:0'><a href='" +
                target.toUtf8() + "' style='display:block;height:100vh'>dál</a></body></html>");
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, first,
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        QTRY_COMPARE_WITH_TIMEOUT(window.brwWebBrowser->LocationName(), "A", kLoadTimeout);
        QTest::mouseClick(viewOf(window)->focusProxy(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), caption, kLoadTimeout);
        QCOMPARE(window.brwWebBrowser->LocationURL(), target);
        window.Button("Back")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.brwWebBrowser->LocationName(), "A", kLoadTimeout);
    }
};

// Defines a static object that enters the class in the registry before main runs. The moc file has
// to follow the class, as its code needs the full definition.
QZ_TEST(WebBrowserTest)
#include "WebBrowserTest.moc"
