#include "editor/files/Uloz.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include <QDir>
#include <QTest>

namespace {

// The sandbox's program folder as the folder list names it.
QString sandboxFolder() {
    return QDir::cleanPath(AppDir);
}

// What a folder change composes now.
QString composedTarget(Uloz& window) {
    window.Dir1->setPath(window.Dir1->Path());
    return window.Label1->Caption();
}

} // namespace

class UlozTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshWindowWaitsForAChange_data() {
        QTest::addColumn<QString>("folder"); // "%1" is the sandbox's folder
        QTest::addColumn<QString>("target");
        QTest::newRow("a folder") << "%1"
                                  << "%1/Jméno.html";
        QTest::newRow("the root") << "/"
                                  << "/Jméno.html";
    }
    void freshWindowWaitsForAChange() {
        QFETCH(QString, folder);
        QFETCH(QString, target);
        EditorSandbox sandbox;
        Uloz& window = windows::get<Uloz>();
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(window.Label1->Caption(), "Vložte údaje !");
        QCOMPARE(window.Text1->Text(), "Jméno");
        QCOMPARE(window.Text2->currentText(), "html");
        QVERIFY(window.setFolder(folder.arg(sandboxFolder())));
        QCOMPARE(window.Label1->Caption(), target.arg(sandboxFolder()));
        QVERIFY(window.Command1->isEnabled());
    }

    void nameAndExtensionComposeTheTarget_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("file");
        QTest::newRow("both") << "index"
                              << "php"
                              << "index.php";
        QTest::newRow("empty name") << ""
                                    << "html"
                                    << ".html";
        QTest::newRow("empty extension") << "zprava"
                                         << ""
                                         << "zprava.";
        QTest::newRow("extension with dots") << "a"
                                             << "tar.gz"
                                             << "a.tar.gz";
    }
    void nameAndExtensionComposeTheTarget() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, file);
        EditorSandbox sandbox;
        Uloz& window = windows::get<Uloz>();
        window.setFolder(AppDir);
        window.Text1->setText(name);
        window.Text2->setEditText(extension);
        QCOMPARE(window.Label1->Caption(), AppDir + file);
        QVERIFY(window.Command1->isEnabled());
    }

    void choiceFromTheListEnablesSaving() {
        EditorSandbox sandbox;
        Uloz& window = windows::get<Uloz>();
        const int html = window.Text2->findText("html");
        window.Text2->setListIndex(html == 0 ? 1 : 0);
        QVERIFY(window.Command1->isEnabled());
        QCOMPARE(window.Label1->Caption(),
                 inFolder(window.Dir1->Path(), "Jméno." + window.Text2->currentText()));
    }

    void pointingAtAPathProposesIt_data() {
        QTest::addColumn<QString>("path"); // "%1" is the sandbox's folder with its "/"
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("composesBack");
        QTest::newRow("one dot") << "%1dopis.txt"
                                 << "%1"
                                 << "dopis"
                                 << "txt" << true;
        QTest::newRow("several dots") << "%1zprava.cs.html"
                                      << "%1"
                                      << "zprava"
                                      << "cs.html" << true;
        QTest::newRow("no extension") << "%1README"
                                      << "%1"
                                      << "README"
                                      << "" << false;
        QTest::newRow("hidden") << "%1.profile"
                                << "%1"
                                << ""
                                << "profile" << true;
        QTest::newRow("folder gone") << "/nikde/neni/x.txt"
                                     << "start"
                                     << "x"
                                     << "txt" << false;
        QTest::newRow("no folder") << "poznamky.txt"
                                   << "start"
                                   << "poznamky"
                                   << "txt" << false;
        QTest::newRow("empty") << ""
                               << "start"
                               << ""
                               << "" << false;
    }
    void pointingAtAPathProposesIt() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, composesBack);
        EditorSandbox sandbox;
        sandbox.write("dopis.txt", "x");
        Uloz& window = windows::get<Uloz>();
        // The home folder is a drive of its own, so a path elsewhere names another drive.
        QVERIFY(window.setFolder(QDir::homePath()));
        const QString start = window.Dir1->Path();
        path = path.arg(AppDir);
        window.pointAt(path);
        QCOMPARE(window.Dir1->Path(),
                 folder == "start" ? start : QDir::cleanPath(folder.arg(AppDir)));
        QTEST(window.Text1->Text(), "name");
        QTEST(window.Text2->currentText(), "extension");
        QCOMPARE(window.Label1->Caption(), path);
        QVERIFY(window.Command1->isEnabled());
        QVERIFY(!window.isVisible());
        if (composesBack) QCOMPARE(composedTarget(window), path);
        QVERIFY(sandbox.prompts.done());
    }

    void pointingAtTheSameFolderShowsNewFiles() {
        EditorSandbox sandbox;
        Uloz& window = windows::get<Uloz>();
        window.pointAt(AppDir + "a.txt");
        QCOMPARE(window.File1->ListCount(), 0);
        sandbox.write("a.txt", "x");
        window.pointAt(AppDir + "a.txt");
        QCOMPARE(window.File1->List(0), "a.txt");
    }

    void saveWritesTheTextAndHides_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("written");
        QTest::newRow("new file") << false << false << true;
        QTest::newRow("existing, Yes") << true << true << true;
        QTest::newRow("existing, No") << true << false << false;
    }
    void saveWritesTheTextAndHides() {
        QFETCH(bool, exists);
        QFETCH(bool, overwrite);
        QFETCH(bool, written);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        const QByteArray text = "řádek 1\r\nřádek 2\rkonec\n\xff\x81";
        main.Text1->setText(cp1250::decode(text));
        if (exists) sandbox.write("cil.html", "stary");
        const QString path = sandbox.path("cil.html");
        Uloz& window = windows::get<Uloz>();
        window.pointAt(path);
        window.Show(&main);
        if (exists) sandbox.prompts->answer(overwrite ? prompts::Answer::Yes : prompts::Answer::No);
        window.Command1->click();
        if (exists)
            QCOMPARE(sandbox.prompts->asked.at(0).text,
                     "Opravdu uložit " + path + "?\r\nSoubor již existuje a bude přepsán!");
        QVERIFY(sandbox.prompts.done());
        QCOMPARE(sandbox.read("cil.html"), written ? text : QByteArray("stary"));
        QCOMPARE(CurrentFile, written ? path : QString());
        QVERIFY(window.isHidden());
    }

    void enterInTheFolderListOpensTheFolderAndDoesNotSave() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        QVERIFY(QDir(AppDir).mkdir("pod"));
        main.Text1->setText("obsah");
        Uloz& window = windows::get<Uloz>();
        window.pointAt(AppDir + "cil.txt");
        window.Show(&main);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Dir1->setFocus();
        QVERIFY(window.Dir1->hasFocus());
        const int pod = window.Dir1->ListCount() - 1; // the only subfolder comes last
        QCOMPARE(window.Dir1->List(pod), sandbox.path("pod"));
        window.Dir1->setCurrentRow(pod);
        QTest::keyClick(window.Dir1, Qt::Key_Return);
        QCOMPARE(window.Dir1->Path(), sandbox.path("pod"));
        QCOMPARE(window.Label1->Caption(), sandbox.path("pod") + "/cil.txt");
        QVERIFY(window.isVisible());
        QVERIFY(!QFile::exists(sandbox.path("pod/cil.txt")));
        window.Text1->setFocus();
        QTest::keyClick(window.Text1->line(), Qt::Key_Return);
        QCOMPARE(sandbox.read("pod/cil.txt"), QByteArray("obsah"));
        QVERIFY(window.isHidden());
    }
};

QZ_TEST(UlozTest)
#include "UlozTest.moc"
