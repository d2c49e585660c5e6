#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/Session.h"
#include "editor/services/Visual.h"
#include <QDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/stat.h>

namespace {

const QByteArray kFirstDocument = "první dokument\r\n";
const QByteArray kThirdDocument = "třetí";

void writeDocuments(const EditorSandbox& sandbox) {
    sandbox.write("autosave_qovrix_zul1.txt", kFirstDocument);
    sandbox.write("autosave_qovrix_zul3.txt", kThirdDocument);
}

void verifyDocumentsKept(const EditorSandbox& sandbox) {
    QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), kFirstDocument);
    QCOMPARE(sandbox.read("autosave_qovrix_zul3.txt"), kThirdDocument);
}

// The session ends while the question is open; the test's end hook lets the process go on.
void endSessionNow(EditorSandbox& sandbox) {
    std::raise(SIGTERM);
    QTRY_COMPARE(sandbox.endings, 1);
}

void typeInto(MainForm& main, const QString& text) {
    main.Text1->setFocus();
    QTest::keyClicks(main.Text1, text);
}

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { endSessionOnSignals(); }

    void aSignalDuringTheFirstRunWindowKeepsTheDocuments() {
        EditorSandbox sandbox;
        writeDocuments(sandbox);
        QTimer::singleShot(0, [&sandbox] {
            endSessionNow(sandbox);
            windows::get<Visual>().close();
        });
        Main("-NOMSG");
        verifyDocumentsKept(sandbox);
        QVERIFY(!windows::get<MainForm>().isVisible());
    }

    void aSignalDuringAStartMessageKeepsTheDocuments_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("lastVersion");
        QTest::newRow("version change") << "-NOMSG"
                                        << "0.9.3b CZ";
        QTest::newRow("file not found") << "/nikde/neni.txt" << QString();
    }
    void aSignalDuringAStartMessageKeepsTheDocuments() {
        QFETCH(QString, arguments);
        QFETCH(QString, lastVersion);
        EditorSandbox sandbox;
        writeDocuments(sandbox);
        sandbox.writeSettings([&](SettingsRecord& r) {
            if (!lastVersion.isEmpty()) r.LastVersion = lastVersion;
        });
        sandbox.prompts->answer(prompts::Answer::Ok, [&sandbox] { endSessionNow(sandbox); });
        Main(arguments);
        verifyDocumentsKept(sandbox);
        QVERIFY(!windows::get<MainForm>().isVisible());
    }

    // No box may wait for a person: failures go to standard error, the other steps still run.
    void theSessionEndKeepsTheTextWhenTheSettingsCannotBeWritten() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        typeInto(main, "psano");
        QDir().mkpath(sandbox.path("qovrix.ini"));
        endSessionNow(sandbox);
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), "psano");
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void theSessionEndKeepsTheSettingsWhenADocumentCannotBeWritten() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.MnuSBS_Click();
        QDir().mkpath(sandbox.path("autosave_qovrix_zul2.txt"));
        endSessionNow(sandbox);
        QVERIFY(!sandbox.savedSettings().ShowStatusBar);
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void anUnreadableAutosaveFileIsToldAndLeftAlone_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("folder") << false;
        QTest::newRow("pipe") << true;
    }
    void anUnreadableAutosaveFileIsToldAndLeftAlone() {
        QFETCH(bool, pipe);
        EditorSandbox sandbox;
        const QString path = sandbox.path("autosave_qovrix_zul2.txt");
        QVERIFY(pipe ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                     : QDir().mkpath(path));
        sandbox.prompts->answer(prompts::Answer::Ok);
        MainForm& main = sandbox.startEditor();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked[0].text.contains(path));
        main.setCaption("Qovrix Zul ()");
        main.close();
        QCOMPARE(sandbox.endings, 1);
        QCOMPARE(QFileInfo(path).isDir(), !pipe);
        QCOMPARE(QFileInfo(path).isFile(), false);
    }

    // Two instances share the five files: the one that ends last must not wipe the other's.
    void aFileChangedByAnotherInstanceIsNotOverwritten_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed here too") << "moje";
        QTest::newRow("untouched here") << QString();
    }
    void aFileChangedByAnotherInstanceIsNotOverwritten() {
        QFETCH(QString, typed);
        EditorSandbox sandbox;
        writeDocuments(sandbox);
        MainForm& main = sandbox.startEditor();
        sandbox.write("autosave_qovrix_zul1.txt", "z druhého okna");
        typeInto(main, typed);
        main.setCaption("Qovrix Zul ()");
        if (!typed.isEmpty()) sandbox.prompts->answer(prompts::Answer::Ok);
        main.close();
        QCOMPARE(sandbox.endings, 1);
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), "z druhého okna");
        QCOMPARE(sandbox.read("autosave_qovrix_zul3.txt"), kThirdDocument);
        const QString aside = AutosaveAsidePath(1);
        QCOMPARE(QFileInfo::exists(aside), !typed.isEmpty());
        if (typed.isEmpty()) return;
        QCOMPARE(QFile(aside).size(), qint64(kFirstDocument.size() + typed.size()));
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QVERIFY(sandbox.prompts->asked[0].text.contains(aside));
    }

    void whatThisInstanceWroteItMayWriteAgain() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("prvni");
        main.setCaption("Qovrix Zul ()");
        main.close();
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), "prvni");
        main.Text1->setText("druha");
        main.setCaption("Qovrix Zul ()");
        main.close();
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), "druha");
        QCOMPARE(sandbox.endings, 2);
    }
};

QZ_TEST(SessionEndTest)
#include "SessionEndTest.moc"
