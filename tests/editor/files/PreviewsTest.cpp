#include "editor/files/Previews.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "browser/frmBrowser.h"
#include "editor/files/Documents.h"
#include "editor/main/MainForm.h"
#include <QDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray baseOf(const QString& folder) {
    return "<BASE HREF=\"" + QUrl::fromLocalFile(folder).toEncoded() + "\">";
}

QStringList addresses(const frmBrowser& browser) {
    QStringList list;
    for (int i = 0; i < browser.cboAddress->ListCount(); ++i)
        list << browser.cboAddress->List(i);
    return list;
}
} // namespace

class PreviewsTest : public QObject {
    Q_OBJECT
private slots:
    void emptyPathOrAddressDoesNothing() {
        EditorSandbox sandbox;
        sandbox.startEditor("");
        PreviewFile("");
        PreviewUrl("");
        QVERIFY(!windows::isLoaded<frmBrowser>());
    }

    void previewFileShowsItsAddressOwnedByTheEditor() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        sandbox.write("a b#1.html", "<html><title>x</title></html>");
        PreviewFile(sandbox.path("a b#1.html"));
        PreviewFile(sandbox.path("a b#1.html"));
        frmBrowser& browser = windows::get<frmBrowser>();
        QVERIFY(browser.isVisible());
        QCOMPARE(browser.parentWidget(), &main);
        const QString address = "file://" + AppDir + "a b%231.html";
        QCOMPARE(browser.cboAddress->Text(), address);
        QCOMPARE(addresses(browser).count(address), 2);
    }

    // A window that has held the engine's page and is then given to the main window would make
    // the main window stop repainting, so the browser window is the main window's from the start.
    void theBrowserWindowIsOwnedBeforeItHoldsAPage() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        QCOMPARE(windows::get<frmBrowser>().parentWidget(), &main);
    }

    void internalBrowserShowsTheSavedFileOrATemporaryPage() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Text1->setText("neuložený <b>text</b>\r\n");
        main.menuItem("Mnu_Internal_Browser")->trigger();
        const QString temporary = QUrl(windows::get<frmBrowser>().cboAddress->Text()).toLocalFile();
        QVERIFY(QFileInfo(temporary).fileName().startsWith("qtx"));
        QVERIFY(temporary.endsWith(".html"));
        QCOMPARE(bytesOf(temporary), cp1250::encode(main.Text1->Text()));
        QCOMPARE(int(QFile::permissions(temporary) & 0x0077), 0);

        sandbox.write("saved.html", "uloženo");
        OpenDocument(sandbox.path("saved.html"));
        main.Text1->setText("změna");
        main.menuItem("Mnu_Internal_Browser")->trigger();
        QCOMPARE(windows::get<frmBrowser>().cboAddress->Text(), "file://" + AppDir + "saved.html");
    }

    void testHtmlHandsOnlyPagesToTheDesktop_data() {
        QTest::addColumn<QString>("file"); // "" for a never saved document
        QTest::addColumn<int>("answer");   // 0: no question
        QTest::addColumn<bool>("direct");  // the saved file itself goes to the desktop
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("never saved") << "" << 0 << false << QByteArray("text v okně");
        QTest::newRow("saved page, Yes")
            << "p.html" << int(prompts::Answer::Yes) << true << QByteArray("na disku");
        QTest::newRow("saved page, No")
            << "p.html" << int(prompts::Answer::No) << false << QByteArray("text v okně");
        QTest::newRow("saved text file, Yes goes through a page")
            << "p.txt" << int(prompts::Answer::Yes) << false << QByteArray("na disku");
    }
    void testHtmlHandsOnlyPagesToTheDesktop() {
        QFETCH(QString, file);
        QFETCH(int, answer);
        QFETCH(bool, direct);
        QFETCH(QByteArray, shown);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        if (!file.isEmpty()) {
            sandbox.write(file, "na disku");
            OpenDocument(sandbox.path(file));
        }
        main.Text1->setText("text v okně");
        if (answer) sandbox.prompts->answer(prompts::Answer(answer));
        main.menuItem("mnutest")->trigger();
        if (answer)
            QCOMPARE(sandbox.prompts->asked.at(0).text,
                     "Soubor je uložen, zobrazit uloženou verzi ?");
        QCOMPARE(sandbox.openedByDesktop.size(), 1);
        const QString opened = sandbox.openedByDesktop.at(0);
        QVERIFY(opened.endsWith(".html"));
        QCOMPARE(opened == sandbox.path(file), direct);
        const QByteArray base = file.isEmpty() ? QByteArray() : baseOf(AppDir);
        QCOMPARE(bytesOf(opened), direct ? shown : base + cp1250::encode(QString::fromUtf8(shown)));
    }

    // The copy of a saved document names the document's folder as its base.
    void testHtmlCopyKeepsTheRelativeNamesOfTheDocument_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("copy"); // @ stands for the base
        QTest::newRow("in the head") << QByteArray("<HTML><HEAD><TITLE>t</TITLE></HEAD></HTML>")
                                     << QByteArray("<HTML><HEAD>@<TITLE>t</TITLE></HEAD></HTML>");
        QTest::newRow("head with attributes, lower case")
            << QByteArray("<head lang=cs>x") << QByteArray("<head lang=cs>@x");
        QTest::newRow("a header is no head")
            << QByteArray("<header>x</header>") << QByteArray("@<header>x</header>");
        QTest::newRow("after the document type")
            << QByteArray("\r\n<!DOCTYPE html><p>x") << QByteArray("\r\n<!DOCTYPE html>@<p>x");
        QTest::newRow("plain text") << QByteArray("Ahoj") << QByteArray("@Ahoj");
        QTest::newRow("a base of its own") << QByteArray("<head><base href='http://a/'>")
                                           << QByteArray("<head><base href='http://a/'>");
    }
    void testHtmlCopyKeepsTheRelativeNamesOfTheDocument() {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, copy);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        QVERIFY(QDir(AppDir).mkpath("web"));
        sandbox.write("web/stránka č 1.html", "na disku");
        OpenDocument(sandbox.path("web/stránka č 1.html"));
        main.Text1->setText(QString::fromLatin1(page));
        sandbox.prompts->answer(prompts::Answer::No);
        main.menuItem("mnutest")->trigger();
        QCOMPARE(sandbox.openedByDesktop.size(), 1);
        QCOMPARE(bytesOf(sandbox.openedByDesktop.at(0)),
                 copy.replace("@", baseOf(sandbox.path("web/"))));
    }

    void aSavedFileThatCannotBeReadIsReported_data() {
        QTest::addColumn<bool>("pipe"); // else the file is gone
        QTest::newRow("gone") << false;
        QTest::newRow("a FIFO in its place") << true;
    }
    void aSavedFileThatCannotBeReadIsReported() {
        QFETCH(bool, pipe);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        const QString path = sandbox.path("p.txt");
        sandbox.write("p.txt", "na disku");
        OpenDocument(path);
        QVERIFY(QFile::remove(path));
        if (pipe) QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        sandbox.prompts->answer(prompts::Answer::Yes).answer(prompts::Answer::Ok);
        main.menuItem("mnutest")->trigger();
        QVERIFY(sandbox.prompts.done());
        QCOMPARE(sandbox.prompts->asked.at(1).text, "Soubor " + path + " nelze přečíst!");
        QVERIFY(sandbox.openedByDesktop.isEmpty());
    }

    void failureToOpenIsReported() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("x");
        sandbox.desktopOpens = false;
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.menuItem("mnutest")->trigger();
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("se nepodařilo otevřít"));
    }

    void browserOnlyModeAsksBeforeQuitting() {
        EditorSandbox sandbox;
        sandbox.writeSettings();
        Main("-browser");
        frmBrowser& browser = windows::get<frmBrowser>();
        QVERIFY(browser.isVisible());
        QVERIFY(!windows::get<MainForm>().isVisible());
        QCOMPARE(browser.parentWidget(), nullptr);
        QCOMPARE(browser.Button("Close")->toolTip(), "Ukončit program");
        sandbox.prompts->answer(prompts::Answer::Yes);
        browser.Button("Close")->trigger();
        QCOMPARE(sandbox.prompts->asked.at(0).text, "OPRAVDU UKONČIT Browser (Qovrix Zul) ?");
        QCOMPARE(sandbox.endings, 1);
    }
};

QZ_TEST(PreviewsTest)
#include "PreviewsTest.moc"
