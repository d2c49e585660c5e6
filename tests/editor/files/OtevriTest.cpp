#include "editor/files/Otevri.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include "platform/FileProperties.h"
#include <QDir>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Every byte value, line ends of each kind among them, repeated to the length.
QByteArray bytesOfLength(qint64 length) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    bytes += "\r\n\r\r\n\n";
    QByteArray out;
    while (out.size() < length)
        out += bytes;
    return out.left(length);
}

// The window pointed at a folder of the sandbox, as the user chooses a file in it.
Otevri& openWindowIn(const QString& folder) {
    Otevri& window = windows::get<Otevri>();
    window.setFolder(folder);
    return window;
}

QStringList listed(const FileListBox& files) {
    QStringList names;
    for (int i = 0; i < files.ListCount(); ++i)
        names << files.List(i);
    return names;
}

void showActive(Otevri& window) {
    window.Show(&windows::get<MainForm>());
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class OtevriTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void freshWindowStartsInTheCurrentFolder() {
        EditorSandbox sandbox;
        Otevri& window = windows::get<Otevri>();
        QCOMPARE(window.Dir1->Path(), QDir::currentPath());
        QCOMPARE(window.File1->Path(), QDir::currentPath());
        QCOMPARE(window.Text1->currentText(), "*.*");
        QCOMPARE(window.Label1->Caption(), "Nastav soubor !");
        QCOMPARE(window.Text2->Text(), "Není k dispozici\r\n");
        QVERIFY(!window.Command1->isEnabled());
        QVERIFY(!window.Glimvan->isEnabled());
        QVERIFY(!window.Glimvan->icon().isNull());
        QVERIFY(!window.isVisible());
    }

    void chosenFileIsPreviewedUpToTheLimit_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("size");
        QTest::newRow("31,999 bytes") << qint64(31999) << true << "31,25Kb";
        QTest::newRow("32,000 bytes") << qint64(32000) << false << "31,25Kb";
        QTest::newRow("40,000 bytes") << qint64(40000) << false << "39,06Kb";
        QTest::newRow("empty") << qint64(0) << true << ",b";
    }
    void chosenFileIsPreviewedUpToTheLimit() {
        QFETCH(qint64, length);
        QFETCH(bool, whole);
        QFETCH(QString, size);
        EditorSandbox sandbox;
        sandbox.startEditor();
        const QByteArray bytes = bytesOfLength(length);
        sandbox.write("ukazka.cs.html", bytes);
        Otevri& window = openWindowIn(AppDir);
        QVERIFY(window.File1->setFileName("ukazka.cs.html"));
        QCOMPARE(window.Label1->Caption(), AppDir + "ukazka.cs.html");
        if (whole)
            QCOMPARE(cp1250::encode(window.Text2->Text()), bytes);
        else
            QCOMPARE(window.Text2->Text(),
                     "Není:\r\n(Pro náhled nelze otevřít soubor delší než 31,25Kb, soubor "
                     "ukazka.cs.html má délku " +
                         size + ")");
        QCOMPARE(window.Label5->Caption(), size);
        QCOMPARE(window.Label7->Caption(), "CS.HTML");
        const QDateTime modified = QFileInfo(sandbox.path("ukazka.cs.html")).lastModified();
        QCOMPARE(window.Label11->Caption(), QLocale().toString(modified, QLocale::ShortFormat));
        QVERIFY(window.Command1->isEnabled());
        QVERIFY(window.Glimvan->isEnabled());
        QVERIFY(sandbox.prompts.done());
    }

    void patternAppliesAtEveryKeystrokeInEitherCase() {
        EditorSandbox sandbox;
        for (const char* name : {"a.txt", "B.TXT", "c.htm", "d.tx"})
            sandbox.write(name, "x");
        Otevri& window = openWindowIn(AppDir);
        window.Text1->lineEdit()->clear();
        QCOMPARE(window.File1->ListCount(), 4);
        const std::pair<char, QStringList> steps[] = {{'*', {"a.txt", "B.TXT", "c.htm", "d.tx"}},
                                                      {'.', {}},
                                                      {'t', {}},
                                                      {'x', {"d.tx"}},
                                                      {'t', {"a.txt", "B.TXT"}}};
        for (const auto& [key, expected] : steps) {
            QTest::keyClick(window.Text1->lineEdit(), key);
            QCOMPARE(listed(*window.File1), expected);
        }
        window.Text1->setListIndex(0); // "*.htm" from the list
        QCOMPARE(listed(*window.File1), QStringList{"c.htm"});
    }

    void arrowKeysShowFoldersAndEnterOpensWithoutPressingOpen() {
        EditorSandbox sandbox;
        sandbox.startEditor();
        QVERIFY(QDir(AppDir).mkdir("a"));
        QVERIFY(QDir(AppDir).mkdir("b"));
        sandbox.write("a/v_a.txt", "a");
        sandbox.write("b/v_b.txt", "b");
        sandbox.write("nahore.txt", "n");
        Otevri& window = openWindowIn(AppDir);
        showActive(window);
        QVERIFY(window.File1->setFileName("nahore.txt"));
        window.Dir1->setFocus();
        QVERIFY(window.Dir1->hasFocus());
        const QString top = window.Dir1->Path();
        QTest::keyClick(window.Dir1, Qt::Key_Down);
        QCOMPARE(listed(*window.File1), QStringList{"v_a.txt"});
        QTest::keyClick(window.Dir1, Qt::Key_Down);
        QCOMPARE(listed(*window.File1), QStringList{"v_b.txt"});
        QCOMPARE(window.Dir1->Path(), top);
        QTest::keyClick(window.Dir1, Qt::Key_Return);
        QCOMPARE(window.Dir1->Path(), sandbox.path("b"));
        QCOMPARE(window.File1->Path(), sandbox.path("b"));
        QVERIFY(window.isVisible());
        QVERIFY(sandbox.prompts->asked.empty());
        // Away from the folder list Enter presses "&Otevři" again.
        window.File1->setFocus();
        sandbox.prompts->answer(prompts::Answer::No);
        QTest::keyClick(window.File1, Qt::Key_Return);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked[0].text, "Opravdu otevřít soubor ?");
    }

    void openAsksThenOpensAndHides_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("yes") << qint64(3000) << true << true << true;
        QTest::newRow("no") << qint64(3000) << false << false << false;
        QTest::newRow("yes, too large") << qint64(1442402) << true << false << true;
    }
    void openAsksThenOpensAndHides() {
        QFETCH(qint64, length);
        QFETCH(bool, yes);
        QFETCH(bool, opens);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.Text1->setText("predtim");
        const QByteArray bytes = bytesOfLength(length);
        sandbox.write("dokument.txt", bytes);
        const QString path = sandbox.path("dokument.txt");
        Otevri& window = openWindowIn(AppDir);
        window.Show(&main);
        QVERIFY(window.File1->setFileName("dokument.txt"));
        sandbox.prompts->answer(yes ? prompts::Answer::Yes : prompts::Answer::No);
        if (yes && !opens) sandbox.prompts->answer(prompts::Answer::Ok);
        window.Command1->click();
        const auto& question = sandbox.prompts->asked.at(0);
        QCOMPARE(question.text, "Opravdu otevřít soubor ?");
        QCOMPARE(question.title, "Soubor");
        QCOMPARE(question.buttons, prompts::Buttons::YesNo);
        QCOMPARE(question.icon, prompts::Icon::Exclamation);
        if (yes && !opens)
            QCOMPARE(sandbox.prompts->asked.at(1).text,
                     "Nelze otevřít " + path + ", Soubor příliš velký");
        QVERIFY(sandbox.prompts.done());
        QCOMPARE(cp1250::encode(main.Text1->Text()), opens ? bytes : QByteArray("predtim"));
        QCOMPARE(CurrentFile, opens ? path : QString());
        QTEST(window.isHidden(), "hidden");
    }

    void attributesShowWhatTheFileSystemTells_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<int>("readOnly");
        QTest::addColumn<int>("hidden");
        QTest::newRow("plain") << "a.txt" << 0644 << 0 << 0;
        QTest::newRow("read-only") << "a.txt" << 0444 << 1 << 0;
        QTest::newRow("only others may write") << "a.txt" << 0466 << 1 << 0;
        QTest::newRow("hidden") << ".a.txt" << 0600 << 0 << 1;
        QTest::newRow("hidden, read-only") << ".a" << 0400 << 1 << 1;
    }
    void attributesShowWhatTheFileSystemTells() {
        QFETCH(QString, name);
        QFETCH(int, permissions);
        EditorSandbox sandbox;
        sandbox.write(name, "x");
        QCOMPARE(chmod(QFile::encodeName(sandbox.path(name)).constData(), mode_t(permissions)), 0);
        Otevri& window = openWindowIn(AppDir);
        QVERIFY(window.File1->setFileName(name));
        QTEST(window.Check1->Value(), "readOnly");
        QTEST(window.Check2->Value(), "hidden");
        for (CheckBox* unknown : {window.Check3, window.Check4}) {
            QCOMPARE(unknown->Value(), 0);
            QVERIFY(!unknown->isEnabled());
        }
        // A click where the user sees the mark, as the window system delivers it.
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.TabStrip1->setCurrentIndex(1);
        const QPoint mark = window.Check1->mapTo(&window, window.Check1->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, mark);
        QTEST(window.Check1->Value(), "readOnly"); // the marks only show
    }

    void vanishedFileIsReported() {
        EditorSandbox sandbox;
        sandbox.write("zmizi.txt", "x");
        Otevri& window = openWindowIn(AppDir);
        QVERIFY(QFile::remove(sandbox.path("zmizi.txt")));
        sandbox.prompts->answer(prompts::Answer::Ok);
        QVERIFY(window.File1->setFileName("zmizi.txt"));
        const auto& box = sandbox.prompts->asked.at(0);
        QCOMPARE(box.title, "Chyba");
        QVERIFY(box.text.contains("Kód: " + QString::number(ENOENT) + "\r\n"));
        QVERIFY(box.text.contains("Zdroj: File1_Click\r\n"));
        QVERIFY(!window.Command1->isEnabled());
        QVERIFY(window.Glimvan->isEnabled());
        QCOMPARE(window.Label1->Caption(), sandbox.path("zmizi.txt"));
    }

    void tabsSwitchPagesAndInfoShowsTheProperties() {
        EditorSandbox sandbox;
        sandbox.write("vlastnosti.txt", "12345");
        QVERIFY(QFile::setPermissions(sandbox.path("vlastnosti.txt"), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ReadGroup));
        Otevri& window = openWindowIn(AppDir);
        window.Show();
        window.TabStrip1->setCurrentIndex(1);
        QVERIFY(window.FrInf->isVisible() && !window.FrPre->isVisible());
        sandbox.prompts->answer(prompts::Answer::Ok);
        window.CmndInfo->click(); // nothing chosen yet
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("Zdroj: CmndInfo_Click\r\n"));
        QVERIFY(window.File1->setFileName("vlastnosti.txt"));
        window.CmndInfo->click();
        auto* properties = window.findChild<FileProperties*>();
        QVERIFY(properties && properties->isVisible());
        QCOMPARE(properties->value("Název:"), "vlastnosti.txt");
        QCOMPARE(properties->value("Složka:"), QDir::cleanPath(AppDir));
        QCOMPARE(properties->value("Velikost:"), "5 bajtů");
        QCOMPARE(properties->value("Oprávnění:"), "rw-r----- (0640)");
        QVERIFY(!properties->value("Změněno:").isEmpty());
        window.TabStrip1->setCurrentIndex(0);
        QVERIFY(window.FrPre->isVisible() && !window.FrInf->isVisible());
    }

    void driveThatCannotBeOpenedIsReportedAndGoesHome() {
        EditorSandbox sandbox;
        const auto restoreHome = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
        const QString lost = sandbox.path("odpojeny");
        QVERIFY(QDir().mkpath(lost));
        qputenv("HOME", lost.toUtf8());
        Otevri& window = windows::get<Otevri>();
        QVERIFY(QDir(lost).removeRecursively());
        qputenv("HOME", AppDir.toUtf8());
        sandbox.prompts->answer(prompts::Answer::Ok);
        window.Drive1->setCurrentIndex(window.Drive1->findData(lost));
        QVERIFY(sandbox.prompts->asked.at(0).text.contains("Zdroj: Drive1_Change\r\n"));
        QCOMPARE(window.Dir1->Path(), QDir::cleanPath(AppDir));
        QCOMPARE(window.File1->Path(), QDir::cleanPath(AppDir));
    }

    void chosenFolderIsTakenWhileHidden() {
        EditorSandbox sandbox;
        sandbox.write("tady.txt", "x");
        Otevri& window = windows::get<Otevri>();
        QVERIFY(window.setFolder(AppDir));
        QCOMPARE(window.Dir1->Path(), QDir::cleanPath(AppDir));
        QCOMPARE(listed(*window.File1), QStringList{"tady.txt"});
        QVERIFY(!window.setFolder(sandbox.path("chybi")));
        QCOMPARE(window.Dir1->Path(), QDir::cleanPath(AppDir));
        QVERIFY(!window.isVisible());
    }
};

QZ_TEST(OtevriTest)
#include "OtevriTest.moc"
