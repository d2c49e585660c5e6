#include "editor/core/SettingsFile.h"
#include "EditorSandbox.h"
#include "OddFiles.h"
#include "TestMain.h"
#include "editor/core/OwnFiles.h"
#include <QTest>

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    // A settings file that cannot be read gives the first-run values, is told once, and stays
    // as it was: the next save moves it aside and writes a new file of the user's alone.
    void anUnusableFileIsToldAndKeptAndTheDefaultsTaken_data() {
        addOddFileRows(1 << 20);
        QTest::newRow("mode 0200") << OddFile::Oversized << qint64(-1);
    }
    void anUnusableFileIsToldAndKeptAndTheDefaultsTaken() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        EditorSandbox sandbox;
        AppVersion = ProgramVersion();
        const QString path = SettingsFilePath();
        if (bound == -1) {
            sandbox.writeSettings();
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0200) == 0);
        } else {
            QVERIFY(makeOddFile(kind, path, bound));
        }
        const QString before = whatIsAt(path);
        const mode_t modeBefore = modeOf(path);
        Settings.MainWidth = 1234;
        sandbox.prompts->answer(prompts::Answer::Ok);
        {
            std::optional<OpeningAsNobody> unreadable;
            if (bound == -1) unreadable.emplace();
            QVERIFY(ReadSettingsFile());
        }
        QVERIFY(sandbox.prompts.done());
        const ScriptedPrompts::Asked& message = sandbox.prompts->asked.at(0);
        const QString problem = bound == -1                  ? " nelze přečíst!"
                                : kind == OddFile::Oversized ? " je příliš velký"
                                                             : " není obyčejný soubor";
        QVERIFY(message.text.startsWith("Soubor " + path + problem));
        QVERIFY(message.text.contains("\r\nDefaultuji Konfiguraci. "));
        QVERIFY(message.text.endsWith(UnreadableAsidePath(path) + "."));
        QCOMPARE(message.title, "Qovrix Zul");
        QCOMPARE(message.icon, prompts::Icon::Exclamation);
        SettingsRecord firstRun;
        std::swap(firstRun, Settings);
        SetFirstRunSettings();
        std::swap(firstRun, Settings);
        QCOMPARE(encodeSettings(Settings), encodeSettings(firstRun));
        QCOMPARE(Settings.TextFontName, "Courier New CE");
        QVERIFY(Settings.ShowToolbar && Settings.ShowStatusBar && Settings.ShowFileTabs);
        QCOMPARE(Settings.LastVersion, ProgramVersion());
        QCOMPARE(whatIsAt(path), before);
        QCOMPARE(WriteSettings(), 0);
        QCOMPARE(whatIsAt(UnreadableAsidePath(path)), before);
        QCOMPARE(modeOf(UnreadableAsidePath(path)), modeBefore);
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(WriteSettings(), 0);
        QCOMPARE(whatIsAt(UnreadableAsidePath(path)), before);
        QVERIFY(ReadSettingsFile());
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(Settings.TextFontName, "Courier New CE");
    }
};

QZ_TEST(SettingsFileTest)
#include "SettingsFileTest.moc"
