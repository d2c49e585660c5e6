#include "editor/files/Documents.h"
#include "EditorSandbox.h"
#include "OddFiles.h"
#include "TestMain.h"
#include "editor/files/Uloz.h"
#include "editor/main/MainForm.h"
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>
#include <sys/stat.h>

namespace {

using prompts::Answer;
using Kind = ScriptedPrompts::Kind;

QByteArray bytesOfLength(qint64 length) {
    QByteArray bytes(length, 'a');
    for (qint64 i = 0; i < length; i += 89)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}

QByteArray everyByte() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

QStringList recentlyUsed() {
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               "/recently-used.xbel");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader reader(&file);
    QStringList paths;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"bookmark")
            paths << QUrl(reader.attributes().value("href").toString()).toLocalFile();
    return paths;
}

// The editor as the user finds it after a start: an empty first tab, no file.
class Editor {
public:
    Editor()
        : main(start(sandbox)) {}
    EditorSandbox sandbox;
    MainForm& main;
    ScriptedPrompts& prompts() { return sandbox.prompts.prompts(); }
    QString path(const QString& name) const { return sandbox.path(name); }
    void write(const QString& name, const QByteArray& bytes) const { sandbox.write(name, bytes); }
    QByteArray read(const QString& name) const { return sandbox.read(name); }
    QByteArray text() const { return cp1250::encode(main.Text1->Text()); }
    // Opens a file of the given content; the question list starts empty afterwards.
    void open(const QString& name, const QByteArray& bytes) {
        write(name, bytes);
        OpenDocument(path(name));
        QCOMPARE(main.Caption(), "Qovrix Zul (" + path(name) + ")");
    }

private:
    static MainForm& start(EditorSandbox& sandbox) {
        sandbox.writeSettings();
        Main("-NOMSG");
        return windows::get<MainForm>();
    }
};

void verifyMessage(const ScriptedPrompts::Asked& asked, const QString& text) {
    QCOMPARE(asked.kind, Kind::Message);
    QCOMPARE(asked.text, text);
    QCOMPARE(asked.title, "Soubor");
    QCOMPARE(asked.buttons, prompts::Buttons::Ok);
    QCOMPARE(asked.icon, prompts::Icon::None);
}

void verifyOverwriteQuestion(const ScriptedPrompts::Asked& asked, const QString& path) {
    QCOMPARE(asked.kind, Kind::Message);
    QCOMPARE(asked.text, "Opravdu uložit " + path + "?\r\nSoubor již existuje a bude přepsán!");
    QCOMPARE(asked.title, "Soubor");
    QCOMPARE(asked.buttons, prompts::Buttons::YesNo);
    QCOMPARE(asked.icon, prompts::Icon::Exclamation);
}

void verifyDocumentDialog(const ScriptedPrompts::Asked& asked, prompts::FileDialog::Kind kind,
                          const QString& folder) {
    QCOMPARE(asked.kind, Kind::File);
    QCOMPARE(asked.fileKind, kind);
    QCOMPARE(asked.filter, kDocumentFilter);
    QCOMPARE(asked.initialFolder, folder);
}

} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesOpenAndSave_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("every byte value") << everyByte();
        QTest::newRow("mixed line ends and NUL")
            << QByteArray("one\r\ntwo\rthree\nfour\0five\r\n\r\r\n\n", 30);
        QTest::newRow("no line end at the end") << QByteArray("last line");
    }
    void everyByteSurvivesOpenAndSave() {
        QFETCH(QByteArray, bytes);
        Editor editor;
        editor.open("in.txt", bytes);
        QCOMPARE(editor.text(), bytes);
        SaveDocument(editor.path("out.txt"), editor.main.Text1->Text());
        QCOMPARE(editor.read("out.txt"), bytes);
        QVERIFY(editor.prompts().asked.empty());
    }

    void openingStopsAtTheSizeLimit_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("opens");
        QTest::newRow("at the limit") << qint64(1442401) << true;
        QTest::newRow("one byte more") << qint64(1442402) << false;
    }
    void openingStopsAtTheSizeLimit() {
        QFETCH(qint64, length);
        QFETCH(bool, opens);
        Editor editor;
        editor.main.Text1->setText("kept");
        const QByteArray bytes = bytesOfLength(length);
        editor.write("big.txt", bytes);
        if (!opens) editor.prompts().answer(Answer::Ok);
        OpenDocument(editor.path("big.txt"));
        if (opens) {
            QCOMPARE(editor.text(), bytes);
            QCOMPARE(CurrentFile, editor.path("big.txt"));
            QVERIFY(editor.prompts().asked.empty());
            return;
        }
        verifyMessage(editor.prompts().asked.at(0),
                      "Nelze otevřít " + editor.path("big.txt") + ", Soubor příliš velký");
        QCOMPARE(editor.text(), QByteArray("kept"));
        QCOMPARE(CurrentFile, QString());
        QCOMPARE(editor.main.Caption(), "Qovrix Zul ()*");
    }

    void whatCannotBeReadIsNotFound_data() {
        QTest::addColumn<QString>("name"); // in the program folder; "-" for the empty path
        QTest::newRow("empty path") << "-";
        QTest::newRow("missing file") << "missing.txt";
        QTest::newRow("folder") << "folder";
    }
    void whatCannotBeReadIsNotFound() {
        QFETCH(QString, name);
        Editor editor;
        editor.open("current.txt", "current");
        QDir(AppDir).mkdir("folder");
        const QString path = name == "-" ? QString() : editor.path(name);
        editor.prompts().answer(Answer::Ok);
        OpenDocument(path);
        verifyMessage(editor.prompts().asked.at(0), "Soubor " + path + " nenalezen!");
        QCOMPARE(editor.text(), QByteArray("current"));
        QCOMPARE(CurrentFile, editor.path("current.txt"));
        QCOMPARE(editor.main.FileTab->ToolTipText(1), editor.path("current.txt"));
    }

    void anEmptyFileOpensAsAnEmptyText() {
        Editor editor;
        editor.main.Text1->setText("before");
        editor.open("empty.txt", {});
        QCOMPARE(editor.text(), QByteArray());
        QCOMPARE(editor.main.Text1->Tag, "_0");
        QVERIFY(editor.prompts().asked.empty());
    }

    void openAndSaveBindTheSelectedTab_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tabCaption");
        QTest::newRow("open, two dots") << false << "page.min.html"
                                        << "page.min.html";
        QTest::newRow("open, no extension") << false << "README"
                                            << "README.";
        QTest::newRow("save, two dots") << true << "page.min.html"
                                        << "page.min.html";
        QTest::newRow("save, no extension") << true << "README"
                                            << "README.";
    }
    void openAndSaveBindTheSelectedTab() {
        QFETCH(bool, save);
        QFETCH(QString, name);
        Editor editor;
        editor.main.FileTab->setSelectedIndex(3);
        editor.main.Text1->setText("text of tab 3");
        Docs[3].DocModified = true; // as left earlier while modified
        const QString path = editor.path(name);
        if (save) {
            SaveDocument(path, editor.main.Text1->Text());
        } else {
            editor.write(name, "text of the file");
            OpenDocument(path);
        }
        QVERIFY(editor.prompts().asked.empty());
        QCOMPARE(CurrentFile, path);
        QTEST(editor.main.FileTab->Caption(3), "tabCaption");
        QCOMPARE(editor.main.FileTab->ToolTipText(3), path);
        QCOMPARE(editor.main.FileTab->ToolTipText(1), QString());
        QCOMPARE(editor.main.Caption(), "Qovrix Zul (" + path + ")");
        QCOMPARE(editor.main.slot(3).DocPath, path);
        QVERIFY(!editor.main.slot(3).DocModified);
        QCOMPARE(editor.main.slot(3).DocText, editor.main.Text1->Text());
        QCOMPARE(editor.read(name), editor.text());
        QCOMPARE(recentlyUsed(), QStringList{path});
        QCOMPARE(Settings.RecentFiles[0], path);
        const Uloz& saveWindow = windows::get<Uloz>();
        QCOMPARE(saveWindow.Label1->Caption(), path);
        QVERIFY(saveWindow.Command1->isEnabled());
        QVERIFY(!saveWindow.isVisible());
    }

    void replacingAFileIsAskedFirst_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Yes") << Answer::Yes;
        QTest::newRow("No") << Answer::No;
    }
    void replacingAFileIsAskedFirst() {
        QFETCH(Answer, answer);
        Editor editor;
        editor.open("a.txt", "old");
        editor.main.Text1->setText("new");
        editor.prompts().answer(answer);
        SaveDocument(editor.path("a.txt"), editor.main.Text1->Text());
        QCOMPARE(editor.prompts().asked.size(), size_t(1));
        verifyOverwriteQuestion(editor.prompts().asked[0], editor.path("a.txt"));
        const bool saved = answer == Answer::Yes;
        QCOMPARE(editor.read("a.txt"), QByteArray(saved ? "new" : "old"));
        QCOMPARE(editor.main.Caption(),
                 "Qovrix Zul (" + editor.path("a.txt") + ")" + (saved ? "" : "*"));
    }

    void aSavedFileKeepsItsMode() {
        Editor editor;
        editor.open("shared.txt", "old");
        QFile::setPermissions(editor.path("shared.txt"), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ReadGroup);
        editor.prompts().answer(Answer::Yes);
        SaveDocument(editor.path("shared.txt"), "new");
        QCOMPARE(editor.read("shared.txt"), QByteArray("new"));
        QCOMPARE(modeOf(editor.path("shared.txt")), mode_t(0640));
    }

    // Failures that stop root as well as anyone else.
    void aFailedSaveKeepsTheOldFile_data() {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        const QString longName = QString(250, u'x');
        QTest::newRow("document onto a folder") << false << "folder" << false;
        QTest::newRow("document into a missing folder") << false << "missing/a.txt" << false;
        QTest::newRow("document, no room for the staging file") << false << longName << true;
        QTest::newRow("selection into a missing folder") << true << "missing/a.txt" << false;
        QTest::newRow("selection, no room for the staging file") << true << longName << true;
    }
    void aFailedSaveKeepsTheOldFile() {
        QFETCH(bool, selection);
        QFETCH(QString, name);
        QFETCH(bool, exists);
        Editor editor;
        editor.open("current.txt", "current");
        editor.main.Text1->setText("new text");
        QDir(AppDir).mkdir("folder");
        if (exists) {
            editor.write(name, "old");
            editor.prompts().answer(Answer::Yes);
        }
        editor.prompts().answer(Answer::Ok);
        const QString path = editor.path(name);
        selection ? SaveTextAs(path, "new text") : SaveDocument(path, "new text");
        QVERIFY(editor.prompts().done());
        const auto& box = editor.prompts().asked.back();
        QCOMPARE(box.title, "Chyba");
        QCOMPARE(box.icon, prompts::Icon::Stop);
        QVERIFY(
            box.text.contains(QString("Zdroj: ") + (selection ? "SaveTextAs" : "SaveDocument")));
        QCOMPARE(editor.read(name), QByteArray(exists ? "old" : ""));
        QCOMPARE(CurrentFile, editor.path("current.txt"));
        QCOMPARE(editor.main.Caption(), "Qovrix Zul (" + editor.path("current.txt") + ")*");
        QCOMPARE(editor.main.FileTab->ToolTipText(1), editor.path("current.txt"));
        QVERIFY(!recentlyUsed().contains(path));
        QCOMPARE(Settings.RecentFiles[0], editor.path("current.txt"));
    }

    void aSelectionIsSavedWithoutTouchingTheDocument_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file") << false << Answer::Yes << QByteArray("two\0", 4);
        QTest::newRow("replaced") << true << Answer::Yes << QByteArray("two\0", 4);
        QTest::newRow("not replaced") << true << Answer::No << QByteArray("old");
    }
    void aSelectionIsSavedWithoutTouchingTheDocument() {
        QFETCH(bool, exists);
        QFETCH(Answer, answer);
        Editor editor;
        editor.open("doc.txt", QByteArray("one two\0 three", 14));
        editor.main.Text1->setSelStart(4);
        editor.main.Text1->setSelLength(4);
        if (exists) editor.write("part.txt", "old");
        editor.prompts().answerFile(editor.path("part.txt"));
        if (exists) editor.prompts().answer(answer);
        SaveSelectionAs();
        QVERIFY(editor.prompts().done());
        verifyDocumentDialog(editor.prompts().asked[0], prompts::FileDialog::Kind::Save, AppDir);
        if (exists) verifyOverwriteQuestion(editor.prompts().asked[1], editor.path("part.txt"));
        QTEST(editor.read("part.txt"), "after");
        QCOMPARE(CurrentFile, editor.path("doc.txt"));
        QCOMPARE(editor.main.Caption(), "Qovrix Zul (" + editor.path("doc.txt") + ")");
        QCOMPARE(editor.main.FileTab->Caption(1), "doc.txt");
        QCOMPARE(editor.text(), QByteArray("one two\0 three", 14));
        const bool saved = answer == Answer::Yes;
        QCOMPARE(recentlyUsed().contains(editor.path("part.txt")), saved);
        QCOMPARE(Settings.RecentFiles[0], editor.path(saved ? "part.txt" : "doc.txt"));
        QCOMPARE(windows::get<Uloz>().Label1->Caption(), editor.path("doc.txt"));
    }

    void savingNoSelectionAsksNothing_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("dialog cancelled") << true;
    }
    void savingNoSelectionAsksNothing() {
        QFETCH(bool, selected);
        Editor editor;
        editor.main.Text1->setText("some text");
        editor.main.Text1->setSelStart(2);
        if (selected) {
            editor.main.Text1->setSelLength(3);
            editor.prompts().answerFile("");
        }
        SaveSelectionAs();
        QCOMPARE(editor.prompts().asked.size(), size_t(selected ? 1 : 0));
        QCOMPARE(QDir(AppDir).entryList(QDir::Files), QStringList{"qovrix.ini"});
    }

    void newDocumentClearsTheTabWhenConfirmed_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Yes") << Answer::Yes;
        QTest::newRow("No") << Answer::No;
    }
    void newDocumentClearsTheTabWhenConfirmed() {
        QFETCH(Answer, answer);
        Editor editor;
        editor.main.FileTab->setSelectedIndex(2);
        editor.open("a.txt", "text");
        editor.main.Text1->setText("changed");
        editor.prompts().answer(answer);
        const bool cleared = NewDocument();
        const auto& question = editor.prompts().asked.at(0);
        QCOMPARE(question.text, "Opravdu nový soubor ?");
        QCOMPARE(question.title, "Nový");
        QCOMPARE(question.buttons, prompts::Buttons::YesNo);
        QCOMPARE(question.icon, prompts::Icon::Exclamation);
        QCOMPARE(cleared, answer == Answer::Yes);
        if (!cleared) {
            QCOMPARE(editor.text(), QByteArray("changed"));
            QCOMPARE(CurrentFile, editor.path("a.txt"));
            QCOMPARE(editor.main.Caption(), "Qovrix Zul (" + editor.path("a.txt") + ")*");
            QCOMPARE(editor.main.FileTab->Caption(2), "a.txt");
            return;
        }
        QCOMPARE(editor.text(), QByteArray());
        QCOMPARE(CurrentFile, QString());
        QCOMPARE(editor.main.Caption(), "Qovrix Zul ()");
        QCOMPARE(editor.main.FileTab->Caption(2), QString());
        QCOMPARE(editor.main.FileTab->ToolTipText(2), QString());
        QCOMPARE(editor.main.slot(2).DocText, QString());
        QCOMPARE(editor.main.slot(2).DocPath, QString());
        QVERIFY(!editor.main.slot(2).DocModified);
        QCOMPARE(editor.read("a.txt"), QByteArray("text"));
        QCOMPARE(Settings.RecentFiles[0], editor.path("a.txt"));
        QCOMPARE(windows::get<Uloz>().Label1->Caption(), editor.path("a.txt"));
    }

    void insertingAFileReplacesTheSelection_data() {
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<int>("selLength");
        QTest::newRow("in place of the selection") << QByteArray("x\r\ny\0z\r", 7) << 3;
        QTest::newRow("at the caret, beyond the open limit") << bytesOfLength(1442402) << 0;
    }
    void insertingAFileReplacesTheSelection() {
        QFETCH(QByteArray, inserted);
        QFETCH(int, selLength);
        Editor editor;
        editor.open("doc.txt", "begin-mid-end");
        editor.main.Text1->setSelStart(6);
        editor.main.Text1->setSelLength(selLength);
        editor.write("part.txt", inserted);
        editor.prompts().answerFile(editor.path("part.txt"));
        InsertFromFile();
        QCOMPARE(editor.prompts().asked.size(), size_t(1));
        verifyDocumentDialog(editor.prompts().asked[0], prompts::FileDialog::Kind::Open, AppDir);
        const QByteArray rest = selLength ? "-end" : "mid-end";
        QCOMPARE(editor.text(), "begin-" + inserted + rest);
        QCOMPARE(CurrentFile, editor.path("doc.txt"));
        QCOMPARE(editor.main.Caption(), "Qovrix Zul (" + editor.path("doc.txt") + ")*");
        QCOMPARE(editor.main.FileTab->ToolTipText(1), editor.path("doc.txt"));
        QVERIFY(recentlyUsed().contains(editor.path("part.txt")));
        QCOMPARE(Settings.RecentFiles[0], editor.path("part.txt"));
        QCOMPARE(Settings.RecentFiles[1], editor.path("doc.txt"));
    }

    void aFileThatCannotBeInsertedIsReported_data() {
        QTest::addColumn<QString>("name"); // "" for a cancelled dialog
        QTest::newRow("cancelled") << "";
        QTest::newRow("missing") << "gone.txt";
        QTest::newRow("folder") << "folder";
    }
    void aFileThatCannotBeInsertedIsReported() {
        QFETCH(QString, name);
        Editor editor;
        editor.open("doc.txt", "text");
        QDir(AppDir).mkdir("folder");
        const QString path = name.isEmpty() ? QString() : editor.path(name);
        editor.prompts().answerFile(path);
        if (!name.isEmpty()) editor.prompts().answer(Answer::Ok);
        InsertFromFile();
        QVERIFY(editor.prompts().done());
        if (!name.isEmpty())
            verifyMessage(editor.prompts().asked.at(1), "Soubor " + path + " nelze přečíst!");
        QCOMPARE(editor.text(), QByteArray("text"));
        QCOMPARE(editor.main.Caption(), "Qovrix Zul (" + editor.path("doc.txt") + ")");
    }

    void anOddFileIsNotInserted_data() { addOddFileRows(kMaxInsertBytes); }
    void anOddFileIsNotInserted() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        Editor editor;
        editor.open("doc.txt", "text");
        const QString path = editor.path("odd");
        QVERIFY(makeOddFile(kind, path, bound));
        editor.prompts().answerFile(path).answer(Answer::Ok);
        InsertFromFile();
        QVERIFY(editor.prompts().done());
        const QString problem = kind == OddFile::Oversized ? " příliš velký!" : " nelze přečíst!";
        verifyMessage(editor.prompts().asked.at(1), "Soubor " + path + problem);
        QCOMPARE(editor.text(), QByteArray("text"));
        QCOMPARE(editor.main.Caption(), "Qovrix Zul (" + editor.path("doc.txt") + ")");
    }

    // Documents are the user's: a new one gets the mode the umask leaves.
    void aNewDocumentGetsTheUsualMode_data() {
        QTest::addColumn<bool>("selection");
        QTest::newRow("document") << false;
        QTest::newRow("selection") << true;
    }
    void aNewDocumentGetsTheUsualMode() {
        QFETCH(bool, selection);
        Editor editor;
        const QString path = editor.path("new.txt");
        const mode_t saved = ::umask(022);
        selection ? SaveTextAs(path, "text") : SaveDocument(path, "text");
        ::umask(saved);
        QCOMPARE(editor.read("new.txt"), QByteArray("text"));
        QCOMPARE(modeOf(path), mode_t(0644));
    }
};

QZ_TEST(DocumentsTest)
#include "DocumentsTest.moc"
