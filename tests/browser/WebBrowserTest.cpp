#include "BrowserSandbox.h"
#include "HeadlessWebEngine.h"
#include "TestMain.h"
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kLoadTimeout = 20000;

// A page in Windows-1250 that says so; its title is "Příliš žluťoučký kůň" and a suffix.
QByteArray czechPage(const QByteArray& suffix) {
    return "<html><head><meta charset=windows-1250><title>P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd "
           "k\xf9\xf2" +
           suffix + "</title></head><body><p>\xe8\xe1st</p></body></html>";
}

QString czechTitle(const QString& suffix) {
    return "HTML testovací browser (Příliš žluťoučký kůň" + suffix + ")";
}

QString writePage(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return file.fileName();
}
} // namespace

class WebBrowserTest : public QObject {
    Q_OBJECT
private slots:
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
        QTRY_COMPARE_WITH_TIMEOUT(window.StatusBar1->Panel(2)->text(), "Idle", kLoadTimeout);
        QVERIFY(!window.timTimer->Enabled());
        QCOMPARE_NE(window.Picture1->pixmap().toImage(), // the moon has replaced the globe
                    QPixmap::fromImage(globePicture()).toImage());
        QCOMPARE(sandbox.list(), (QStringList{PathToURL(path), path}));
        QCOMPARE(window.brwWebBrowser->LocationURL(), PathToURL(path));
    }

    void openedFileWithSpecialCharactersIsListedOnce() {
        QTemporaryDir dir;
        writePage(dir, "a.html", czechPage(" A"));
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
        window.cboAddress_KeyPress(13);
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" B"), kLoadTimeout);
        window.Button("Back")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" A"), kLoadTimeout);
        QCOMPARE(window.cboAddress->Text(), PathToURL(first));
        window.Button("Forward")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window.Caption(), czechTitle(" B"), kLoadTimeout);
    }
};

QZ_TEST(WebBrowserTest)
#include "WebBrowserTest.moc"
