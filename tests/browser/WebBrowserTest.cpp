/*
 * Drives the browser window with the real web engine on pages written into a temporary folder, and
 * checks what the window shows of them: caption, status, address list and history. Other tests
 * check which files a local page may load and which its scripts may not read. Loads are
 * asynchronous, so each test opens a page through a BrowserSandbox and then waits for a visible
 * result. Pages that examine themselves put their findings into their title, which the test reads
 * through LocationName().
 */
#include "BrowserSandbox.h"
#include "HeadlessWebEngine.h"
#include "TestMain.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>

namespace {
// Milliseconds for one wait on the engine. The QTRY macros poll and go on as soon as their
// condition holds, so the long limit costs time only when a test fails.
constexpr int kLoadTimeout = 20000;

// A page in Windows-1250 that says so; its title is "Příliš žluťoučký kůň" and a suffix.
QByteArray czechPage(const QByteArray& suffix) {
    // The letters outside ASCII are written as single bytes, because typed as letters they would
    // be stored in the encoding of this source. The suffix is inserted as raw bytes too, so it has
    // to be in the page's code page; plain ASCII such as " B" is.
    return "<html><head><meta charset=windows-1250><title>P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd "
           "k\xf9\xf2" +
           suffix + "</title></head><body><p>\xe8\xe1st</p></body></html>";
}

// The window's caption for a czechPage() with the same suffix: " B" gives "HTML testovací browser
// (Příliš žluťoučký kůň B)". It matches only if the engine read the title's bytes in the right
// code page.
QString czechTitle(const QString& suffix) {
    return "HTML testovací browser (Příliš žluťoučký kůň" + suffix + ")";
}

// Returns the full path, or an empty string when the file could not be opened or written
// completely. The bytes go out unchanged, without line-end conversion, and the file is closed on
// return, before a page load can ask for it.
QString writePage(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return file.fileName();
}

// Marker text for the private files: a route that did read one of them would put this into the
// page's title in place of "blocked".
const QByteArray kSecret = "PasswordHash=7f3a9c";
const QByteArray kRemotePage =
    "<html><head><title>Remote</title></head><body>RemoteSecret</body></html>";

// Answers every request on the loopback with one page that any origin may read.
class OnePageServer {
public:
    // No port is given, so the system picks a free one and address() reports it. The page is
    // captured by value and may be a temporary. One newConnection signal can stand for several
    // waiting connections, hence the inner loop.
    explicit OnePageServer(const QByteArray& page) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, page] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                answer(socket, page);
        });
    }
    QString address() const { return QString("http://127.0.0.1:%1/").arg(server_.serverPort()); }

private:
    // A request may arrive in pieces. peek() leaves the bytes in the socket, so each readyRead
    // looks at everything received so far, and the answer goes out only after the blank line that
    // ends the header.
    static void answer(QTcpSocket* socket, const QByteArray& page) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, page] {
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
            socket->readAll();
            // The Allow-Origin header lets a page of any origin read the answer, so a "blocked" in
            // the prying page's title cannot be put down to the server withholding it.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                          "Access-Control-Allow-Origin: *\r\nConnection: close\r\n"
                          "Content-Length: " +
                          QByteArray::number(page.size()) + "\r\n\r\n" + page);
            // Closes only after the pending answer has been written; the disconnected signal then
            // deletes the socket.
            socket->disconnectFromHost();
        });
    }
    QTcpServer server_;
};

// The files a prying page tries to read: a secret in a text file, the program's settings, and
// a text that would give itself away when run as a script.
const QList<std::pair<QString, QByteArray>> kPrivateFiles = {
    {"heslo.txt", kSecret},
    {"qovrix.ini", "[Settings]\r\n" + kSecret + "\r\n"},
    {"klic", "leaked = 'PasswordHash=7f3a9c';"},
};

// A page that tries to read those files by fetch, XHR, the document of a frame or an object,
// and by running one as a script, and a remote page by fetch; it puts what each got, or "blocked",
// into its title.
QByteArray pryingPage(const QString& remote) {
    // The address goes into a script string in single quotes, so it must hold no such quote. Each
    // helper resolves with a text or "blocked" and does not reject, so one refused route does not
    // hide the others. Promise.all keeps the order of its list, which is why r[0] is fetch and
    // r[6] the remote page. A script that ran without leaving a value reports "ran", which fails
    // the test as well. The title is set once, after all seven have finished.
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
function viaFrame(tag, name) {
    return new Promise(done => {
        const f = document.createElement(tag);
        const read = () => { try { done(f.contentDocument.body.textContent.trim() || 'blocked'); } catch (e) { done('blocked'); } };
        f.onload = read;
        f.onerror = read;
        if (tag === 'object') f.data = name; else f.src = name;
        document.body.appendChild(f);
    });
}
function viaScript() {
    return new Promise(done => {
        const s = document.createElement('script');
        s.onload = () => done(window.leaked || 'ran');
        s.onerror = () => done('blocked');
        s.src = 'klic';
        document.head.appendChild(s);
    });
}
function viaRemote() {
    return fetch(remote).then(r => r.text()).catch(() => 'blocked');
}
window.onload = () => Promise.all([viaFetch(), viaXhr(), viaFrame('iframe', 'heslo.txt'),
    viaFrame('iframe', 'qovrix.ini'), viaFrame('object', 'heslo.txt'), viaScript(), viaRemote()]).then(r => {
    document.title = 'fetch=' + r[0] + ' xhr=' + r[1] + ' frame=' + r[2] + ' settings=' + r[3] +
        ' object=' + r[4] + ' script=' + r[5] + ' remote=' + r[6];
});
</script></head><body></body></html>)";
}

// What a page and its frame found of their own resources, put into the page's title: a
// picture's and a background's width, a style's colour, a script's mark, a font's state and
// the frame's own picture's width.
const QByteArray kResourceReport = R"(<script>
const framed = new Promise(done => window.addEventListener('message', e => done(e.data)));
const background = () => new Promise(done => {
    const url = getComputedStyle(document.getElementById('bg')).backgroundImage.slice(5, -2);
    const probe = new Image();
    probe.onload = () => done(probe.naturalWidth);
    probe.onerror = () => done(0);
    probe.src = url;
});
window.onload = () => Promise.all([framed, document.fonts.load('12px Pismo'), background()]).then(r => {
    const face = [...document.fonts].find(f => f.family === 'Pismo');
    document.title = 'img=' + document.getElementById('img').naturalWidth + ' bg=' + r[2] +
        ' css=' + getComputedStyle(document.getElementById('p')).color + ' js=' + window.skript +
        ' font=' + (face ? face.status : 'none') + ' ' + r[0];
});
</script>)";
// The title when every resource arrived. 7 is the width of the picture that PageResources::write()
// draws, the colour comes from its style sheet and js=1 from its script. A picture that fails
// would report 0 and a script that did not run "undefined". If the frame's page does not load, no
// message comes from it, the title stays unset and the wait times out.
const QString kAllLoaded = "img=7 bg=7 css=rgb(1, 2, 3) js=1 font=loaded frame=7";

// The resources of a page in a folder, each named with the suffix.
struct PageResources {
    QString folder;
    QString suffix;
    // With the suffix " č 2", path("obr", "png") is the folder's "obr č 2.png", so every resource
    // name carries the letters and blanks under test.
    QString path(const QString& name, const QString& extension) const {
        return folder + '/' + name + suffix + '.' + extension;
    }
    // Stops at the first file that cannot be made and returns false. The font is copied from the
    // system, so on a machine without it the test fails here and not later in the page. The copy
    // does not replace an existing file, so the folder has to be a fresh one.
    bool write() const {
        QDir().mkpath(folder);
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The folder's creation is not checked above; if it failed, saving the picture fails here.
        return picture.save(path("obr", "png")) &&
               writeTo(path("styl", "css"), "#p { color: rgb(1, 2, 3) }") &&
               writeTo(path("skript", "js"), "window.skript = 1;") &&
               QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           path("pismo", "ttf")) &&
               writeTo(
                   path("ramecek", "html"),
                   "<html><body><img id=img src='obr" + suffix.toUtf8() +
                       ".png'><script>onload = () => parent.postMessage('frame=' + "
                       "document.getElementById('img').naturalWidth, '*');</script></body></html>");
    }
    // Creates the file but not its folder, which has to exist already.
    static bool writeTo(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

// A page that names each resource as the reference gives it.
QByteArray resourcePage(const std::function<QString(const QString&)>& reference,
                        const PageResources& resources) {
    // Builds the resource's full path and lets the caller's function turn it into what the page
    // will say, either a relative name or a file: address. The bytes are UTF-8, as the page
    // declares.
    const auto ref = [&](const QString& name, const QString& extension) {
        return reference(resources.path(name, extension)).toUtf8();
    };
    // The references stand in single quotes, so a name with an apostrophe would break the page.
    // The report script comes last. For the background it takes the computed value, cuts the five
    // characters url(" from the front and the two characters ") from the end, and loads that
    // address as a picture, since a style does not tell whether its picture arrived.
    return "<html><head><meta charset=utf-8><link rel=stylesheet href='" + ref("styl", "css") +
           "'><script src='" + ref("skript", "js") +
           "'></script><style>@font-face { font-family: Pismo; src: url('" + ref("pismo", "ttf") +
           "') }</style></head><body><p id=p>text</p><img id=img src='" + ref("obr", "png") +
           "'><div id=bg style=\"background-image: url('" + ref("obr", "png") +
           "')\">pozadí</div><iframe src='" + ref("ramecek", "html") + "'></iframe>" +
           kResourceReport + "</body></html>";
}

// The engine's view, which takes the mouse through its focus proxy.
QWidget* viewOf(frmBrowser& window) {
    // The view is found by its class name, so the test needs no header of the engine; nullptr when
    // the control holds no such view.
    for (auto* child : window.brwWebBrowser->findChildren<QWidget*>())
        if (child->inherits("QWebEngineView")) return child;
    return nullptr;
}
} // namespace

// In each test the temporary folder, and the server where there is one, is declared before the
// sandbox. Locals are destroyed in reverse order, so the sandbox unloads the window while the
// files and the server it uses are still there. A slot with the ending _data supplies the rows for
// the slot of the same name.
class WebBrowserTest : public QObject {
    Q_OBJECT
private slots:
    // When this fails, Qt Test runs none of the tests below, which need the real engine.
    void initTestCase() { QVERIFY(headlessWebEngineReady); }

    void commandLinePageShowsItsTitle() {
        QTemporaryDir dir;
        const QString path = writePage(dir, "stránka 1.html", czechPage(""));
        QVERIFY(!path.isEmpty());
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, path,
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        QVERIFY(window.brwWebBrowser->Busy()); // from the request on, before the engine reports
        // The caption and the status panel are waited for one after the other, so that the test
        // does not depend on both settling at once. The timer and the picture are compared only
        // after "Idle".
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(""), kLoadTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(window.StatusBar1->Panel(2)->text(), "Idle", kLoadTimeout);
        QVERIFY(!window.timTimer->Enabled());
        QCOMPARE_NE(window.Picture1->pixmap().toImage(), // the moon has replaced the globe
                    QPixmap::fromImage(globePicture()).toImage());
        // The page is listed twice, as a URL and as the path given on the command line; the order
        // counts in this comparison.
        QCOMPARE(sandbox.list(), (QStringList{PathToURL(path), path}));
        QCOMPARE(window.brwWebBrowser->LocationURL(), PathToURL(path));
    }

    void mistypedNameShowsANotFoundPage() {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // A failed check returns from the test at once; the guard puts the old folder back in that
        // case too. It runs after the sandbox is gone and before the temporary folder is removed.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
        QDir::setCurrent(dir.path());
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, "stranka.htm",
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        // The text that WebBrowser sends when the engine reports a failed load.
        QTRY_COMPARE_WITH_TIMEOUT(window.StatusBar1->Panel(3)->text(), "Stránku nelze zobrazit",
                                  kLoadTimeout);
        // The relative name has been completed with the current folder, and the address stays that
        // of the missing file.
        QCOMPARE(window.brwWebBrowser->LocationURL(), PathToURL(dir.filePath("stranka.htm")));
    }

    void openedFileWithSpecialCharactersIsListedOnce() {
        QTemporaryDir dir;
        writePage(dir, "a.html", czechPage(" A"));
        // Each of the three signs means something in a URL: % starts an escape, # a fragment and ?
        // a query. The page is found only if they are escaped. It is listed once only if the
        // address from the dialog and the one the engine reports are the same text.
        const QString path = writePage(dir, "100% #1?.html", czechPage(" B"));
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, {}, BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        // The answer has to be ready before the button is triggered, as the file prompt comes up
        // while the trigger is being handled.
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
        // The address is given while the window is still hidden; the load goes on when Show() puts
        // the window over its owner.
        window.showAddress(PathToURL(path));
        window.Show(&owner);
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(""), kLoadTimeout);
        QCOMPARE(window.parentWidget(), &owner);
        // In the editor's variant Close hides the window and does not unload it, so the reference
        // stays good for the second Show().
        window.Button("Close")->trigger();
        QVERIFY(!window.isVisible());
        window.Show(&owner);
        // There is no wait here: the page has to be still there from the first showing, not loaded
        // again.
        QCOMPARE(window.brwWebBrowser->LocationURL(), PathToURL(path));
        QCOMPARE(sandbox.list(), QStringList{PathToURL(path)});
    }

    // The two titles differ only in " A" and " B", which tells which page is shown. Each step
    // waits for its page, because GoBack() and GoForward() do nothing while the engine's history
    // has no entry in that direction.
    void backAndForwardMoveThroughTheHistory() {
        QTemporaryDir dir;
        const QString first = writePage(dir, "a.html", czechPage(" A"));
        writePage(dir, "b.html", czechPage(" B"));
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, first,
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" A"), kLoadTimeout);
        window.cboAddress->lineEdit()->setText(PathToURL(dir.filePath("b.html")));
        // The key handler is called directly, with the address already in the edit field, so no
        // real key event or focus is needed.
        window.cboAddress_KeyPress(13);
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" B"), kLoadTimeout);
        window.Button("Back")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" A"), kLoadTimeout);
        // The address field has to follow the history as well, not only the caption.
        QCOMPARE(window.cboAddress->Text(), PathToURL(first));
        window.Button("Forward")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" B"), kLoadTimeout);
    }

    // Both folders lie inside the temporary one, and the page refers to its resources by the way
    // from the first to the second. From "web/stránky" to "web" the style sheet becomes
    // "../styl.css"; with " č 3" and the folder "web/Obrázky a styly" the picture becomes
    // "../Obrázky a styly/obr č 3.png".
    void localPagesLoadTheirOwnResources_data() {
        QTest::addColumn<BrowserHost::Variant>("variant");
        QTest::addColumn<QString>("pageFolder");
        QTest::addColumn<QString>("resourceFolder");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("absolute");
        const auto standalone = BrowserHost::Variant::Standalone;
        QTest::newRow("relative name") << standalone << "web"
                                       << "web"
                                       << "" << false;
        QTest::newRow("../ name") << standalone << "web/stránky"
                                  << "web"
                                  << "" << false;
        QTest::newRow("Czech letters and blanks") << standalone << "web"
                                                  << "web/Obrázky a styly"
                                                  << " žluťoučký kůň" << false;
        // The resources lie outside the page's folder tree and are named by a complete file:
        // address, the only row with absolute set to true.
        QTest::newRow("absolute file: address") << standalone << "web"
                                                << "jinde/Obrázky"
                                                << " č 2" << true;
        QTest::newRow("editor window") << BrowserHost::Variant::Editor << "web/stránky"
                                       << "web/Obrázky a styly"
                                       << " č 3" << false;
    }
    void localPagesLoadTheirOwnResources() {
        QFETCH(BrowserHost::Variant, variant);
        QFETCH(QString, pageFolder);
        QFETCH(QString, resourceFolder);
        QFETCH(QString, suffix);
        QFETCH(bool, absolute);
        QTemporaryDir dir;
        const PageResources resources{dir.filePath(resourceFolder), suffix};
        QVERIFY(resources.write());
        const QDir pages(dir.filePath(pageFolder));
        // The page's folder may be missing, as write() made only the resources' one; when both are
        // the same, mkpath() still succeeds.
        QVERIFY(pages.mkpath("."));
        const auto reference = [&](const QString& path) {
            return absolute ? QUrl::fromLocalFile(path).toString() : pages.relativeFilePath(path);
        };
        const QString page = pages.filePath("stránka.html");
        QVERIFY(PageResources::writeTo(page, resourcePage(reference, resources)));
        BrowserSandbox sandbox(variant, {}, BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        window.showAddress(PathToURL(page));
        // The page sets this title only when its whole report is ready, so the wait looks for the
        // beginning alone. The full comparison follows separately, and a failure then shows at
        // once which resource is wrong instead of running into the time limit.
        QTRY_VERIFY_WITH_TIMEOUT(window.brwWebBrowser->LocationName().startsWith("img="),
                                 kLoadTimeout);
        QCOMPARE(window.brwWebBrowser->LocationName(), kAllLoaded);
    }

    // Both frames show the same page, whose script posts the width of its own picture to the
    // parent. The frameset collects two messages and joins them into the title, so "frame=7
    // frame=7" stands for two loaded frames with their pictures. Until then the title is "Titulek"
    // and the wait goes on.
    void framesetFramesLoadByTheirNames() {
        QTemporaryDir dir;
        const PageResources resources{dir.filePath("Obrázky a styly"), " č"};
        QVERIFY(resources.write());
        QVERIFY(QDir(dir.path()).mkpath("web"));
        const QString page = dir.filePath("web/rámy.html");
        // The name is written with its letters and blanks as they are, not escaped. The page
        // declares UTF-8, which the bytes of this literal have to match.
        const QByteArray frame = "<FRAME SRC=\"../Obrázky a styly/ramecek č.html\">";
        QVERIFY(PageResources::writeTo(
            page,
            "<HTML>\r\n <HEAD>\r\n  <META charset=utf-8>\r\n  <TITLE>Titulek</TITLE>\r\n"
            "  <SCRIPT>let seen = [];\r\n  addEventListener('message', e => { seen.push(e.data);"
            " if (seen.length == 2) document.title = seen.join(' '); });</SCRIPT>\r\n"
            " </HEAD>\r\n <FRAMESET COLS=\"50%,50%\">\r\n  " +
                frame + "\r\n  " + frame + "\r\n </FRAMESET>\r\n</HTML>\r\n"));
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, page,
                               BrowserSandbox::Engine::Real);
        QTRY_COMPARE_WITH_TIMEOUT(sandbox.window().brwWebBrowser->LocationName(), "frame=7 frame=7",
                                  kLoadTimeout);
    }

    // A page that names no code page is in the documents' one, Windows-1250.
    void pagesReadInTheirCodePage_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("title");
        // The same bytes as in the last row. With no code page named, \xec has to come out as "ě",
        // the Windows-1250 letter; there, with Latin-1 named, it is "ì". Together the rows show
        // that the default applies and that it gives way to a page's own statement.
        QTest::newRow("none named") << QByteArray() << QByteArray("tun\xec") << "tuně";
        QTest::newRow("none named, longer text")
            << QByteArray() << QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2")
            << "Příliš žluťoučký kůň";
        // Here "ě" takes two bytes, which the default code page would read as two separate
        // characters.
        QTest::newRow("UTF-8 named")
            << QByteArray("<meta charset=utf-8>") << QByteArray("tun\xc4\x9b") << "tuně";
        QTest::newRow("Latin-1 named")
            << QByteArray("<meta http-equiv=Content-Type content='text/html; charset=iso-8859-1'>")
            << QByteArray("tun\xec") << "tunì";
    }
    void pagesReadInTheirCodePage() {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, word);
        QFETCH(QString, title);
        QTemporaryDir dir;
        const QString page =
            writePage(dir, "kód.html",
                      "<html><head>" + head + "<title>" + word + "</title></head><body>Ahoj <b>" +
                          word + "</b></body></html>");
        // The sandbox's constructor sets the Czech locale, so the English one can be set only
        // after it. The expected titles stay the same, which shows that the default code page does
        // not follow the locale. The sandbox's destructor sets the locale again, so the change
        // does not reach the next test.
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, {}, BrowserSandbox::Engine::Real);
        // The user's language is not the program's.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        sandbox.window().showAddress(PathToURL(page));
        QTRY_COMPARE_WITH_TIMEOUT(sandbox.window().brwWebBrowser->LocationName(), title,
                                  kLoadTimeout);
    }

    void pagesCannotReadOtherLocalFiles_data() { addBrowserVariants(); }
    // Run for both variants of the window, since the same limits have to hold in each.
    void pagesCannotReadOtherLocalFiles() {
        QFETCH(BrowserHost::Variant, variant);
        QTemporaryDir dir;
        // The server really answers, so the remote route is not "blocked" merely because nobody
        // listens. It is started before the page is written, because the page's text contains its
        // port.
        OnePageServer remote(kRemotePage);
        // The files lie in the page's own folder, where the script looks for them by their bare
        // names; being neighbours must not make them readable.
        for (const auto& [name, bytes] : kPrivateFiles)
            writePage(dir, name, bytes);
        const QString page = writePage(dir, "page.html", pryingPage(remote.address()));
        BrowserSandbox sandbox(variant, {}, BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        window.showAddress(PathToURL(page));
        QTRY_VERIFY_WITH_TIMEOUT(window.brwWebBrowser->LocationName().startsWith("fetch="),
                                 kLoadTimeout);
        // Compared as a whole, so a failure names the route that got through and shows what it
        // read.
        QCOMPARE(window.brwWebBrowser->LocationName(),
                 "fetch=blocked xhr=blocked frame=blocked settings=blocked object=blocked "
                 "script=blocked remote=blocked");
    }

    // The counterpart of the test above: what the page's scripts may not read, the user may still
    // open by clicking a link, be it another local file or a remote page.
    void clickedLinkFromALocalPageStillNavigates_data() {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("caption");
        QTest::newRow("local page") << false << czechTitle(" B");
        QTest::newRow("remote page") << true << "HTML testovací browser (Remote)";
    }
    void clickedLinkFromALocalPageStillNavigates() {
        QFETCH(bool, remote);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        OnePageServer server(kRemotePage);
        writePage(dir, "b.html", czechPage(" B"));
        // The server's address ends in a slash and the local one comes from PathToURL, so both can
        // be compared below with the address the engine reports, character by character.
        const QString target = remote ? server.address() : PathToURL(dir.filePath("b.html"));
        // The link is a block as high as the view, on a page without margins, so the click near
        // the top left corner hits it whatever the window's size or font.
        const QString first = writePage(
            dir, "a.html",
            "<html><head><title>A</title></head><body style='margin:0'><a href='" +
                target.toUtf8() + "' style='display:block;height:100vh'>dál</a></body></html>");
        BrowserSandbox sandbox(BrowserHost::Variant::Standalone, first,
                               BrowserSandbox::Engine::Real);
        frmBrowser& window = sandbox.window();
        // The click has to wait for the page; before that there is no link under the mouse.
        QTRY_COMPARE_WITH_TIMEOUT(window.brwWebBrowser->LocationName(), "A", kLoadTimeout);
        QTest::mouseClick(viewOf(window)->focusProxy(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), caption, kLoadTimeout);
        QCOMPARE(window.brwWebBrowser->LocationURL(), target);
        // Going back shows that the click made an entry in the history and that the local page
        // still loads after a visit to the target.
        window.Button("Back")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.brwWebBrowser->LocationName(), "A", kLoadTimeout);
    }
};

// Enters the class in the runner's map before main() starts, under the name "WebBrowserTest",
// which is also the argument that runs it alone. The moc file is included below because a class
// with Q_OBJECT is defined in this source and not in a header.
QZ_TEST(WebBrowserTest)
#include "WebBrowserTest.moc"
