#include "editor/core/FileDialogs.h"
#include "ScriptedPrompts.h"
#include "TestMain.h"
#include "editor/core/Globals.h"
#include "editor/files/DialogFolder.h"
#include "editor/files/Otevri.h"
#include "editor/files/Uloz.h"
#include "platform/Windows.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

using Kind = prompts::FileDialog::Kind;

// Scripted prompts that also keep the owner window of every file dialog.
class OwnerRecordingPrompts : public ScriptedPrompts {
public:
    std::vector<QWidget*> owners;
    QString file(const prompts::FileDialog& dialog) override {
        owners.push_back(dialog.owner);
        return ScriptedPrompts::file(dialog);
    }
};

class DialogScope {
public:
    explicit DialogScope(const QString& currentFile)
        : prompts_(new OwnerRecordingPrompts) {
        prompts::install(std::unique_ptr<prompts::Prompts>(prompts_));
        CurrentFile = currentFile;
    }
    ~DialogScope() {
        windows::unloadAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prompts::install(nullptr);
        CurrentFile.clear();
    }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;
    OwnerRecordingPrompts* operator->() { return prompts_; }

private:
    OwnerRecordingPrompts* prompts_;
};

QString showFileDialog(Kind kind, const QString& filter, QWidget* owner) {
    return kind == Kind::Open ? ShowOpenDialog(filter, owner) : ShowSaveDialog(filter, owner);
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void fileDialogsOpenInTheCurrentDocumentsFolder_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QString>("initialFolder");
        QTest::newRow("open, no current file") << Kind::Open << ""
                                               << "";
        QTest::newRow("open, current file") << Kind::Open << "/data/web/index.html"
                                            << "/data/web/";
        QTest::newRow("save, no current file") << Kind::Save << ""
                                               << "";
        QTest::newRow("save, file without a folder") << Kind::Save << "notes.txt"
                                                     << "";
        QTest::newRow("save, current file") << Kind::Save << "/home/u/a.b.txt"
                                            << "/home/u/";
    }
    void fileDialogsOpenInTheCurrentDocumentsFolder() {
        QFETCH(Kind, kind);
        QFETCH(QString, currentFile);
        DialogScope dialogs(currentFile);
        QWidget owner;
        const QString filter = "Cascading style sheet (*.css)|*.css|Všechno (*.*)|*.*";
        const QString chosen = "/data/" + QString(300, u'ž') + ".css";
        dialogs->answerFile(chosen);
        QCOMPARE(showFileDialog(kind, filter, &owner), chosen);
        QCOMPARE(dialogs->asked.size(), size_t(1));
        const auto& asked = dialogs->asked[0];
        QCOMPARE(asked.fileKind, kind);
        QCOMPARE(asked.filter, filter);
        QTEST(asked.initialFolder, "initialFolder");
        QCOMPARE(asked.title, QString());
        QCOMPARE(dialogs->owners, std::vector<QWidget*>{&owner});
        QCOMPARE(CurrentFile, currentFile);
    }

    void cancelGivesNoPath() {
        DialogScope dialogs("/data/a.txt");
        dialogs->answerFile("").answerFile("");
        QCOMPARE(ShowOpenDialog("Text (*.txt)|*.txt", nullptr), QString());
        QCOMPARE(ShowSaveDialog("Text (*.txt)|*.txt", nullptr), QString());
        QCOMPARE(dialogs->asked.size(), size_t(2));
    }

    void aPathNamingNoFileIsReported_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("returned");
        QTest::newRow("open, relative") << Kind::Open << "a.txt";
        QTest::newRow("save, relative folder") << Kind::Save << "web/a.txt";
        QTest::newRow("save, a folder") << Kind::Save << "/data/web/";
    }
    void aPathNamingNoFileIsReported() {
        QFETCH(Kind, kind);
        QFETCH(QString, returned);
        DialogScope dialogs("");
        dialogs->answerFile(returned).answer(prompts::Answer::Ok);
        QCOMPARE(showFileDialog(kind, "Text (*.txt)|*.txt", nullptr), QString());
        QCOMPARE(dialogs->asked.size(), size_t(2));
        const auto& message = dialogs->asked[1];
        QCOMPARE(message.kind, ScriptedPrompts::Kind::Message);
        QCOMPARE(message.text, "Cesta " + returned + " není použitelná!");
        QCOMPARE(message.title, "Soubor");
        QCOMPARE(message.buttons, prompts::Buttons::Ok);
        QCOMPARE(message.icon, prompts::Icon::None);
    }

    void folderChooserPointsTheOwnWindowsAtTheFolder_data() {
        QTest::addColumn<QString>("returned"); // "*" for a real folder
        QTest::addColumn<bool>("reported");
        QTest::newRow("chosen") << "*" << false;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("relative") << "web" << true;
    }
    void folderChooserPointsTheOwnWindowsAtTheFolder() {
        QFETCH(QString, returned);
        QFETCH(bool, reported);
        QTemporaryDir folder;
        if (returned == "*") returned = folder.path();
        DialogScope dialogs("/home/u/a.txt");
        QWidget owner;
        dialogs->answerFile(returned);
        if (reported) dialogs->answer(prompts::Answer::Ok);
        ChooseDialogFolder(&owner);
        QCOMPARE(dialogs->asked.size(), size_t(reported ? 2 : 1));
        const auto& asked = dialogs->asked[0];
        QCOMPARE(asked.fileKind, Kind::Folder);
        QCOMPARE(asked.title, "Vyberte složku a stisněte OK.");
        QCOMPARE(asked.initialFolder, QString());
        QCOMPARE(dialogs->owners, std::vector<QWidget*>{&owner});
        QCOMPARE(CurrentFile, "/home/u/a.txt");
        const bool pointed = returned == folder.path();
        QCOMPARE(windows::isLoaded<Uloz>(), pointed);
        QCOMPARE(windows::isLoaded<Otevri>(), pointed);
        if (!pointed) return;
        QCOMPARE(windows::get<Uloz>().Dir1->Path(), folder.path());
        QCOMPARE(windows::get<Otevri>().Dir1->Path(), folder.path());
        QVERIFY(!windows::get<Uloz>().isVisible() && !windows::get<Otevri>().isVisible());
    }
};

QZ_TEST(FileDialogsTest)
#include "FileDialogsTest.moc"
