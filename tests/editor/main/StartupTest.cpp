#include "EditorSandbox.h"
#include "OddFiles.h"
#include "TestMain.h"
#include "editor/core/OwnFiles.h"
#include "editor/main/MainForm.h"
#include "editor/services/Start.h"
#include "editor/services/Visual.h"
#include "platform/Desktop.h"
#include "platform/Screen.h"
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {
// Runs while the first-run settings window is up.
void duringFirstRunWindow(std::function<void(Visual&)> act) {
    QTimer::singleShot(0, [act] {
        QVERIFY(windows::isLoaded<Visual>());
        act(windows::get<Visual>());
    });
}

QByteArray bytesOfLength(qint64 length) {
    QByteArray bytes(length, 'a');
    for (qint64 i = 0; i < length; i += 97)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}
} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunProposesUserAndSavesHowEverClosed_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("close box") << false;
        QTest::newRow("Ok") << true;
    }
    void firstRunProposesUserAndSavesHowEverClosed() {
        QFETCH(bool, confirm);
        EditorSandbox sandbox;
        QString statusDuring, nameProposed, mailProposed;
        bool tabsEnabled = true;
        int tab = -1;
        duringFirstRunWindow([&](Visual& settings) {
            statusDuring = windows::get<Start>().Action->Caption();
            nameProposed = settings.Text1->Text();
            mailProposed = settings.Text2->Text();
            tabsEnabled = settings.TabStrip1->isEnabled();
            tab = settings.TabStrip1->currentIndex();
            QVERIFY(settings.isModal());
            if (confirm)
                settings.Command16->click();
            else
                settings.close();
        });
        Main("-NOMSG");
        QCOMPARE(statusDuring,
                 "Soubor " + sandbox.path("qovrix.ini") + " nenalezen.Defaultuji Konfiguraci");
        QVERIFY(!nameProposed.isEmpty());
        QVERIFY(mailProposed.startsWith(nameProposed + "@"));
        QVERIFY(mailProposed.endsWith(".cz"));
        QVERIFY(!tabsEnabled);
        QCOMPARE(tab, 2);
        QVERIFY(sandbox.prompts->asked.empty()); // no version-change message
        const SettingsRecord saved = sandbox.savedSettings();
        QCOMPARE(saved.TextFontName, "Courier New CE");
        QCOMPARE(saved.SnapDistance, 240);
        QVERIFY(saved.ShowStartScreen && saved.ShowToolbar && saved.ShowStatusBar &&
                saved.ShowFileTabs);
        QCOMPARE(saved.TextColor, 0);
        QCOMPARE(saved.TextBackColor, 0xFFFFFF);
        QCOMPARE(saved.MainWidth, qRound(screen::widthTwips() / 2.0));
        QCOMPARE(saved.MainLeft, 0);
        QCOMPARE(saved.LastVersion, ProgramVersion());
        QCOMPARE(saved.LastSaved, "12-21-2026 09:05:07");
        QCOMPARE(saved.UserName, confirm ? nameProposed : QString());
        QCOMPARE(saved.UserEmail, confirm ? mailProposed : QString());
        QFile ini(sandbox.path("qovrix.ini"));
        QCOMPARE(int(ini.permissions() & 0x0077), 0); // no access for group and others
    }

    // A settings file over the bound starts the editor as a first run would leave it, without
    // the first-run window and without a version message naming empty fields.
    void anOversizeSettingsFileStartsWithTheFirstRunValues() {
        EditorSandbox sandbox;
        QVERIFY(makeOddFile(OddFile::Oversized, sandbox.path("qovrix.ini"), 1 << 20));
        bool firstRunWindow = false;
        QTimer::singleShot(0, [&] {
            if (!windows::isLoaded<Visual>() || !windows::get<Visual>().isModal()) return;
            firstRunWindow = true;
            windows::get<Visual>().close();
        });
        sandbox.prompts->answer(prompts::Answer::Ok);
        Main("-NOMSG");
        QVERIFY(!firstRunWindow);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked[0].text.contains("Defaultuji Konfiguraci"));
        MainForm& main = windows::get<MainForm>();
        QVERIFY(main.Toolbar1->isVisible() && main.Bar1->isVisible() && main.FileTab->isVisible());
        QCOMPARE(Settings.TextFontName, "Courier New CE");
        main.setCaption("Qovrix Zul ()");
        main.close();
        QCOMPARE(whatIsAt(UnreadableAsidePath(sandbox.path("qovrix.ini"))),
                 QString("file of %1 bytes").arg((1 << 20) + 1));
        const SettingsRecord saved = sandbox.savedSettings();
        QCOMPARE(saved.TextFontName, "Courier New CE");
        QVERIFY(saved.ShowToolbar && saved.ShowStatusBar && saved.ShowFileTabs);
        QCOMPARE(saved.LastVersion, ProgramVersion());
    }

    void versionChangeIsAnnouncedOnce() {
        EditorSandbox sandbox;
        sandbox.writeSettings([](SettingsRecord& r) { r.LastVersion = "0.9.3b CZ"; });
        sandbox.prompts->answer(prompts::Answer::Ok);
        Main("-NOMSG");
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        const auto& message = sandbox.prompts->asked[0];
        QCOMPARE(message.text, "Od posledního spuštění programu došlo ke změně verze,\r\n"
                               "naposledy, 12-20-2026 18:00:00, to byla 0.9.3b CZ, nyní to je " +
                                   ProgramVersion() + ".");
        QCOMPARE(message.title, "Qovrix Zul");
        QCOMPARE(message.icon, prompts::Icon::None);
        SaveSettings();
        QCOMPARE(sandbox.savedSettings().LastVersion, ProgramVersion());
    }

    void storedValuesThatBreakTheWindowAreCorrected() {
        EditorSandbox sandbox;
        sandbox.writeSettings([](SettingsRecord& r) {
            r.TextColor = r.TextBackColor = 0x0000FF;
            r.MainWindowState = 5;
            r.TextFontSize = 9;
            r.MainOnTop = true;
        });
        Main("-NOMSG");
        MainForm& main = windows::get<MainForm>();
        QCOMPARE(main.Text1->BackColor(), Rgb(0xFFFFFF));
        QCOMPARE(main.Text1->SelColor().value_or(1), Rgb(0));
        QCOMPARE(main.Text1->SelFontSize().value_or(0), 8.0);
        QCOMPARE(main.WindowState(), 0);
        QVERIFY(main.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(main.MnuAllTop->isChecked());
        SaveSettings();
        const SettingsRecord saved = sandbox.savedSettings();
        QCOMPARE(saved.MainWindowState, 0);
        QCOMPARE(saved.TextFontSize, 8);
        QVERIFY(saved.MainOnTop);
    }

    void autosaveFilesUpToTheLimitAreRead() {
        EditorSandbox sandbox;
        sandbox.writeSettings();
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte.append(static_cast<char>(b));
        everyByte += "\r\n\r\n\r";
        sandbox.write("autosave_qovrix_zul1.txt", everyByte);
        sandbox.write("autosave_qovrix_zul2.txt", bytesOfLength(1442401));
        sandbox.write("autosave_qovrix_zul3.txt", bytesOfLength(1442402));
        sandbox.write("autosave_qovrix_zul4.txt", {});
        sandbox.prompts->answer(prompts::Answer::Ok);
        Main("-NOMSG");
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1)); // only the one too long is named
        QVERIFY(sandbox.prompts->asked[0].text.endsWith(
            ":\r\n" + sandbox.path("autosave_qovrix_zul3.txt") + " (příliš velký)"));
        QCOMPARE(cp1250::encode(Docs[1].DocText), everyByte);
        QCOMPARE(cp1250::encode(windows::get<MainForm>().Text1->Text()), everyByte);
        QCOMPARE(Docs[2].DocText.size(), qsizetype(1442401));
        QVERIFY(Docs[3].DocText.isEmpty());
        QVERIFY(Docs[4].DocText.isEmpty());
        QCOMPARE(windows::get<Start>().Action->Caption(),
                 QString("Parsuji parametry příkazové řádky. Parametr je: \"-NOMSG\""));
    }

    void emptySlotOneTakesTheClipboard() {
        EditorSandbox sandbox;
        sandbox.writeSettings();
        QGuiApplication::clipboard()->setText("ze schránky\nřádek");
        Main("-NOMSG");
        MainForm& main = windows::get<MainForm>();
        QCOMPARE(main.Text1->Text(), QString("ze schránky\r\nřádek"));
        QCOMPARE(main.Caption(), "Qovrix Zul ()");
        QVERIFY(!Docs[1].DocModified);
    }

    void commandLineChoosesWhatIsShown_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("startScreen");
        QTest::addColumn<bool>("startShown");
        QTest::addColumn<bool>("mainShown");
        QTest::addColumn<QString>("runMode");
        QTest::newRow("none, start screen") << "" << true << true << false << "";
        QTest::newRow("none, no start screen") << "" << false << false << true << "";
        QTest::newRow("nomsg in any case") << "-NoMsg" << true << false << true << "";
        QTest::newRow("calc") << "-calc" << true << false << false << "C";
        QTest::newRow("note") << "-Note" << true << false << false << "P";
        QTest::newRow("browser") << "-BROWSER" << true << false << false << "B";
    }
    void commandLineChoosesWhatIsShown() {
        QFETCH(QString, arguments);
        QFETCH(bool, startScreen);
        EditorSandbox sandbox;
        sandbox.writeSettings([&](SettingsRecord& r) { r.ShowStartScreen = startScreen; });
        Main(arguments);
        QTEST(windows::get<Start>().isVisible(), "startShown");
        QTEST(windows::get<MainForm>().isVisible(), "mainShown");
        QTEST(RunMode, "runMode");
        QVERIFY(windows::get<Start>().MenuFrame->isVisibleTo(&windows::get<Start>()));
        QCOMPARE(windows::get<Start>().Check1->Value(), startScreen ? 0 : 1);
    }

    void everyShownWindowCarriesTheProgramIcon_data() {
        QTest::addColumn<QString>("arguments");
        QTest::newRow("start screen") << "";
        QTest::newRow("main window") << "-NOMSG";
        QTest::newRow("calculator") << "-CALC";
        QTest::newRow("notes") << "-NOTE";
        QTest::newRow("browser") << "-BROWSER";
    }
    void everyShownWindowCarriesTheProgramIcon() {
        QFETCH(QString, arguments);
        showProgramIcon();
        EditorSandbox sandbox;
        sandbox.writeSettings([](SettingsRecord& r) { r.ShowStartScreen = true; });
        Main(arguments);
        int shown = 0;
        for (Form* window : windows::loaded()) {
            if (!window->isVisible()) continue;
            ++shown;
            QVERIFY2(window->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey(),
                     window->metaObject()->className());
        }
        QVERIFY(shown > 0);
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    void otherArgumentsOpenAsOnePath_data() {
        QTest::addColumn<QString>("argument"); // %1 is the program folder
        QTest::addColumn<bool>("opens");
        QTest::newRow("blanks, no quotes") << "%1my notes.txt" << true;
        QTest::newRow("quotes kept") << "\"%1my notes.txt\"" << false;
        QTest::newRow("switch and a blank") << "-NOMSG " << false;
        QTest::newRow("switch and a name") << "-CALC my notes.txt" << false;
    }
    void otherArgumentsOpenAsOnePath() {
        QFETCH(QString, argument);
        QFETCH(bool, opens);
        EditorSandbox sandbox;
        sandbox.writeSettings();
        sandbox.write("my notes.txt", "obsah\r\n");
        argument = argument.arg(AppDir);
        if (!opens) sandbox.prompts->answer(prompts::Answer::Ok);
        Main(argument);
        MainForm& main = windows::get<MainForm>();
        QVERIFY(main.isVisible());
        QCOMPARE(RunMode, QString());
        if (!opens) {
            QCOMPARE(sandbox.prompts->asked.at(0).text, "Soubor " + argument + " nenalezen!");
            QCOMPARE(main.Caption(), "Qovrix Zul ()");
            return;
        }
        QCOMPARE(main.Text1->Text(), QString("obsah\r\n"));
        QCOMPARE(main.Caption(), "Qovrix Zul (" + argument + ")");
    }

    void anUnusablePlacementGivesTheFirstRunOne_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("zeroed file") << 0 << 0 << 0 << 0;
        QTest::newRow("off every screen") << -2000000 << 9000000 << 9000 << 6000;
        QTest::newRow("extremes") << INT_MIN << INT_MAX << INT_MAX << INT_MIN;
    }
    void anUnusablePlacementGivesTheFirstRunOne() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        EditorSandbox sandbox;
        sandbox.writeSettings([&](SettingsRecord& r) {
            r.MainLeft = left;
            r.MainTop = top;
            r.MainWidth = width;
            r.MainHeight = height;
        });
        Main("-NOMSG");
        QCOMPARE(Settings.MainLeft, 0);
        QCOMPARE(Settings.MainTop, 0);
        QCOMPARE(Settings.MainWidth, int(std::nearbyint(screen::widthTwips() / 2.0)));
        QCOMPARE(Settings.MainHeight, int(std::nearbyint(screen::heightTwips() / 2.0)));
    }

    void theStoredSizeSurvivesTenRestarts() {
        EditorSandbox sandbox;
        sandbox.writeSettings();
        for (int start = 0; start < 10; ++start) {
            Main("-NOMSG");
            windows::get<MainForm>().close();
            windows::unloadAllExcept(nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(sandbox.endings, 10);
        QCOMPARE(sandbox.savedSettings().MainWidth, 9000);
        QCOMPARE(sandbox.savedSettings().MainHeight, 6000);
    }

    void legacyClearPasswordIsHashedAtTheNextSave() {
        EditorSandbox sandbox;
        sandbox.writeSettings([](SettingsRecord& r) { r.LockPassword = "tajne"; });
        Main("-NOMSG");
        SaveSettings();
        const QString stored = sandbox.savedSettings().LockPassword;
        QVERIFY(isHashedPassword(stored));
        QVERIFY(passwordMatches(stored, "tajne"));
        QVERIFY(!passwordMatches(stored, "Tajne"));
    }
};

QZ_TEST(StartupTest)
#include "StartupTest.moc"
