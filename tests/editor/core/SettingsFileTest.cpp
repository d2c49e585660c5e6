#include "editor/core/SettingsFile.h"
#include "EditorSandbox.h"
#include "OddFiles.h"
#include "TestMain.h"
#include <QTest>

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void anUnusableFileIsReportedAndTheDefaultsTaken_data() { addOddFileRows(1 << 20); }
    void anUnusableFileIsReportedAndTheDefaultsTaken() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        EditorSandbox sandbox;
        const QString path = SettingsFilePath();
        QVERIFY(makeOddFile(kind, path, bound));
        const QString before = whatIsAt(path);
        Settings.MainWidth = 1234;
        sandbox.prompts->answer(prompts::Answer::Ok);
        ReadSettingsFile();
        QVERIFY(sandbox.prompts.done());
        const ScriptedPrompts::Asked& message = sandbox.prompts->asked.at(0);
        const QString problem =
            kind == OddFile::Oversized ? " je příliš velký!" : " nelze přečíst!";
        QCOMPARE(message.text, "Soubor " + path + problem + "\r\nDefaultuji Konfiguraci");
        QCOMPARE(message.title, "Qovrix Zul");
        QCOMPARE(message.icon, prompts::Icon::Exclamation);
        QCOMPARE(encodeSettings(Settings), encodeSettings(SettingsRecord{}));
        QCOMPARE(whatIsAt(path), before);
    }
};

QZ_TEST(SettingsFileTest)
#include "SettingsFileTest.moc"
