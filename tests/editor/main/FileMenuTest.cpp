#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/files/Documents.h"
#include "editor/files/Otevri.h"
#include "editor/files/RecentFiles.h"
#include "editor/html/Vytvor.h"
#include "editor/main/MainForm.h"
#include "editor/services/Visual.h"
#include "editor/tools/Analytic.h"
#include "editor/tools/CharsetConv.h"
#include "editor/tools/Dos_Unix_conv.h"
#include "editor/tools/Klavesnice.h"
#include <QTest>

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void newFromTheClipboard_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("clipboardText");
        QTest::newRow("No keeps everything") << false << true;
        QTest::newRow("Yes takes the text") << true << true;
        QTest::newRow("Yes without text gives an empty document") << true << false;
    }
    void newFromTheClipboard() {
        QFETCH(bool, yes);
        QFETCH(bool, clipboardText);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        sandbox.writeText("a.txt", "původní");
        OpenDocument(sandbox.path("a.txt"));
        if (clipboardText)
            QGuiApplication::clipboard()->setText("ze\nschránky");
        else
            QGuiApplication::clipboard()->clear();
        sandbox.prompts->answer(yes ? prompts::Answer::Yes : prompts::Answer::No);
        main.menuItem("mnunewclip")->trigger();
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Opravdu nový soubor ?");
        if (!yes) {
            QCOMPARE(main.Text1->Text(), "původní");
            QCOMPARE(CurrentFile, sandbox.path("a.txt"));
            return;
        }
        QCOMPARE(main.Text1->Text(), clipboardText ? "ze\r\nschránky" : "");
        QCOMPARE(main.Caption(), "Qovrix Zul ()*");
        QCOMPARE(CurrentFile, QString());
    }

    void reloadAsksAndReads() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        sandbox.writeText("r.txt", "uloženo");
        OpenDocument(sandbox.path("r.txt"));
        main.Text1->setText("změněno");
        sandbox.prompts->answer(prompts::Answer::No).answer(prompts::Answer::Yes);
        main.menuItem("Mnu_Reload_File")->trigger();
        QCOMPARE(main.Text1->Text(), "změněno");
        main.menuItem("Mnu_Reload_File")->trigger();
        QCOMPARE(main.Text1->Text(), "uloženo");
        QCOMPARE(sandbox.prompts->asked.at(0).text,
                 "Opravdu reload souboru ?\r\nZměny od posledního uložení \"" +
                     sandbox.path("r.txt") + "\" Budou ztraceny!");
        QCOMPARE(sandbox.prompts->asked.at(0).title, "Reload");
        QCOMPARE(main.Caption(), "Qovrix Zul (" + sandbox.path("r.txt") + ")");
    }

    void quickSaveAsksTwiceOverAnExistingFile_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second"); // 0: not asked
        QTest::addColumn<bool>("written");
        QTest::newRow("No to the first") << int(prompts::Answer::No) << 0 << false;
        QTest::newRow("No to the second")
            << int(prompts::Answer::Yes) << int(prompts::Answer::No) << false;
        QTest::newRow("Yes to both")
            << int(prompts::Answer::Yes) << int(prompts::Answer::Yes) << true;
    }
    void quickSaveAsksTwiceOverAnExistingFile() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, written);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        sandbox.writeText("q.txt", "staré");
        OpenDocument(sandbox.path("q.txt"));
        main.Text1->setText("nové\r\n");
        sandbox.prompts->answer(prompts::Answer(first));
        if (second) sandbox.prompts->answer(prompts::Answer(second));
        main.menuItem("Mnu_SaveFast")->trigger();
        QCOMPARE(sandbox.prompts->asked.at(0).text,
                 "Opravdu uložit soubor?\r\n\"" + sandbox.path("q.txt") + "\"");
        QCOMPARE(sandbox.read("q.txt"),
                 written ? cp1250::encode("nové\r\n") : cp1250::encode("staré"));
        QVERIFY(sandbox.prompts.done());
    }

    void anotherInstanceStartsThisProgram_data() {
        QTest::addColumn<bool>("starts");
        QTest::newRow("started") << true;
        QTest::newRow("failure is reported") << false;
    }
    void anotherInstanceStartsThisProgram() {
        QFETCH(bool, starts);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        sandbox.startSucceeds = starts;
        if (!starts) sandbox.prompts->answer(prompts::Answer::Ok);
        main.menuItem("Mnu_Open_Next_Window")->trigger();
        QCOMPARE(sandbox.started,
                 QStringList{QCoreApplication::applicationFilePath() + " in " + AppDir});
        QCOMPARE(sandbox.prompts->asked.size(), size_t(starts ? 0 : 1));
    }

    void freeMemoryUnloadsAllButTheMainWindow() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        windows::get<Visual>().Show(&main);
        windows::get<Otevri>();
        main.Text1->setText("zůstane");
        main.menuItem("Mnu_FreeMen")->trigger();
        QVERIFY(!windows::isLoaded<Visual>());
        QVERIFY(!windows::isLoaded<Otevri>());
        QVERIFY(windows::isLoaded<MainForm>());
        QCOMPARE(main.Text1->Text(), "zůstane");
    }

    void quitIsTheCloseBox() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.Text1->setText("neuloženo");
        sandbox.prompts->answer(prompts::Answer::No);
        main.menuItem("mnuquit")->trigger();
        QCOMPARE(sandbox.endings, 0);
        QVERIFY(QFile::exists(sandbox.path("qovrix.ini")));
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), cp1250::encode("neuloženo"));
    }

    void newHtmlDocumentWindowFromMenuAndToolbar() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.menuItem("mnucreate")->trigger();
        QVERIFY(windows::get<Vytvor>().isVisible());
        windows::get<Vytvor>().Hide();
        main.Toolbar1->Button("Newhtml")->trigger();
        QVERIFY(windows::get<Vytvor>().isVisible());
        QCOMPARE(windows::get<Vytvor>().parentWidget(), &main);
    }

    // Enabled on an empty document too; F4 opens the analysis.
    void toolWindowsOwnedByTheMainWindow() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.Timer1_Timer();
        const QList<std::pair<QString, Form*>> items = {
            {"mnuklavesnice", &windows::get<Klavesnice>()},
            {"mnu_utiliti_dos_unix", &windows::get<Dos_Unix_conv>()},
            {"Mnu_Conv_Charset", &windows::get<CharsetConv>()},
            {"mnu_analysis", &windows::get<Analytic>()}};
        for (const auto& [name, window] : items) {
            QVERIFY(main.menuItem(name)->isEnabled());
            main.menuItem(name)->trigger();
            QVERIFY(window->isVisible());
            QCOMPARE(window->parentWidget(), &main);
        }
        QCOMPARE(main.menuItem("mnu_analysis")->shortcut(), QKeySequence(Qt::Key_F4));
    }

    void recentFilesMoveToTheTop() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        for (int i = 10; i >= 1; --i)
            AddRecentFile("/f" + QString::number(i));
        AddRecentFile("/f4");
        QCOMPARE(Settings.RecentFiles[0], "/f4");
        QCOMPARE(Settings.RecentFiles[3], "/f3");
        QCOMPARE(Settings.RecentFiles[4], "/f5");
        AddRecentFile("/F4"); // letter case counts
        AddRecentFile("/new");
        QCOMPARE(Settings.RecentFiles[0], "/new");
        QCOMPARE(Settings.RecentFiles[9], "/f8"); // the oldest went out
        AddRecentFile("");
        QCOMPARE(Settings.RecentFiles[0], "/new");
        QCOMPARE(main.Toolbar1->ButtonMenu("Recent", 1)->text(), "&0 /new");
        QCOMPARE(main.Toolbar1->ButtonMenu("Recent", 10)->text(), "&9 /f8");
        SaveSettings();
        QCOMPARE(sandbox.savedSettings().RecentFiles, Settings.RecentFiles);
    }

    void recentButtonOpensTheFileBeforeTheCurrent() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        sandbox.write("one.txt", "1");
        sandbox.write("two.txt", "2");
        OpenDocument(sandbox.path("one.txt"));
        OpenDocument(sandbox.path("two.txt"));
        QCOMPARE(Settings.RecentFiles[0], sandbox.path("two.txt"));
        main.Toolbar1->Button("Recent")->trigger();
        QCOMPARE(main.Text1->Text(), "1");
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.Toolbar1->ButtonMenu("Recent", 5)->trigger();
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Soubor  nenalezen!");
    }
};

QZ_TEST(FileMenuTest)
#include "FileMenuTest.moc"
