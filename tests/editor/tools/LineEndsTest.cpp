#include "editor/tools/LineEnds.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/FileDialogs.h"
#include "editor/tools/Dos_Unix_conv.h"
#include <QDir>
#include <QTest>

namespace {
using prompts::Answer;

Dos_Unix_conv& openedOnFile(EditorSandbox& sandbox, const QString& name, const QByteArray& bytes) {
    MainForm& main = sandbox.startEditor("the document");
    sandbox.write(name, bytes);
    main.menuItem("mnu_utiliti_dos_unix")->trigger();
    Dos_Unix_conv& window = windows::get<Dos_Unix_conv>();
    sandbox.prompts->answerFile(sandbox.path(name));
    window.Command4->click();
    return window;
}

QString lastMessage(EditorSandbox& sandbox) {
    return sandbox.prompts->asked.back().text;
}
} // namespace

class LineEndsTest : public QObject {
    Q_OBJECT
private slots:
    void convertsTheLineEnds_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("unix");
        QTest::addColumn<QByteArray>("dos");
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("dos lines")
            << QByteArray("a\r\nb") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("unix lines")
            << QByteArray("a\nb") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("ending in a line end")
            << QByteArray("a\r\n\r\n") << QByteArray("a\n\n") << QByteArray("a\r\n\r\n");
        QTest::newRow("ending in lf")
            << QByteArray("a\n") << QByteArray("a\n") << QByteArray("a\r\n");
        QTest::newRow("lone cr") << QByteArray("a\rb\r") << QByteArray("a\nb\n")
                                 << QByteArray("a\rb\r\r\n");
        QTest::newRow("leading lf and nul")
            << QByteArray("\n\0x", 3) << QByteArray("\n\0x\n", 4) << QByteArray("\r\n\0x\r\n", 6);
    }
    void convertsTheLineEnds() {
        QFETCH(QByteArray, source);
        QTEST(DosToUnixBytes(source), "unix");
        QTEST(UnixToDosBytes(source), "dos");
    }

    void theCopyIsNamedFromTheFilesName_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("copy");
        QTest::newRow("extension") << "/t/pokus.txt"
                                   << "/t/pokus.unx";
        QTest::newRow("dots in the folder") << "/a.b/c.txt"
                                            << "/a.b/c.unx";
        QTest::newRow("two dots") << "/t/a.tar.gz"
                                  << "/t/a.unx";
        QTest::newRow("no dot") << "/t.d/pokus"
                                << "/t.d/pokus.unx";
        QTest::newRow("hidden file") << "/home/jan/.bashrc"
                                     << "/home/jan/.bashrc.unx";
        QTest::newRow("hidden file with an extension") << "/t/.config.txt"
                                                       << "/t/.config.unx";
    }
    void theCopyIsNamedFromTheFilesName() {
        QFETCH(QString, source);
        QTEST(ConvertedCopyPath(source, "unx"), "copy");
    }

    void theChosenFileGetsAReportedCopy() {
        EditorSandbox sandbox;
        Dos_Unix_conv& window = openedOnFile(sandbox, "pokus.txt", "a\r\nb");
        QCOMPARE(sandbox.prompts->asked.back().filter, kImageFilter);
        QCOMPARE(window.Text1->Text(), sandbox.path("pokus.txt"));
        QVERIFY(window.Command1->isEnabled() && window.Command2->isEnabled());
        sandbox.prompts->answer(Answer::Ok);
        window.Command1->click();
        QCOMPARE(sandbox.read("pokus.unx"), QByteArray("a\nb\n"));
        QCOMPARE(lastMessage(sandbox), "Soubor byl převeden do " + sandbox.path("pokus.unx") + ".");
        sandbox.prompts->answer(Answer::Ok);
        window.Command2->click();
        QCOMPARE(sandbox.read("pokus.dos"), QByteArray("a\r\nb\r\n"));
        QCOMPARE(sandbox.read("pokus.txt"), QByteArray("a\r\nb"));
        QCOMPARE(editBox().Text(), "the document");
        QVERIFY(sandbox.prompts.done());
    }

    // The copy there is replaced, whole, only when the user agrees.
    void anExistingCopyIsReplacedOnlyAfterAsking() {
        EditorSandbox sandbox;
        Dos_Unix_conv& window = openedOnFile(sandbox, "pokus.txt", "a\nb");
        sandbox.write("pokus.dos", "a much longer old copy");
        sandbox.prompts->answer(Answer::No);
        window.Command2->click();
        QCOMPARE(sandbox.prompts->asked.back().buttons, prompts::Buttons::YesNo);
        QCOMPARE(sandbox.read("pokus.dos"), QByteArray("a much longer old copy"));
        sandbox.prompts->answer(Answer::Yes).answer(Answer::Ok);
        window.Command2->click();
        QCOMPARE(sandbox.read("pokus.dos"), QByteArray("a\r\nb\r\n"));
        QVERIFY(sandbox.prompts.done());
    }

    // A file already named with the ending, or a link of the copy's name leading to the file.
    void theFileItselfIsNeverTheCopy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("link"); // "" for none
        QTest::addColumn<bool>("toDos");
        QTest::newRow("named like its copy") << "x.dos"
                                             << "" << true;
        QTest::newRow("a link to the file") << "x.txt"
                                            << "x.unx" << false;
    }
    void theFileItselfIsNeverTheCopy() {
        QFETCH(QString, name);
        QFETCH(QString, link);
        QFETCH(bool, toDos);
        EditorSandbox sandbox;
        Dos_Unix_conv& window = openedOnFile(sandbox, name, "a\r\nb\n");
        if (!link.isEmpty()) QFile::link(sandbox.path(name), sandbox.path(link));
        sandbox.prompts->answer(Answer::Ok);
        (toDos ? window.Command2 : window.Command1)->click();
        QVERIFY(lastMessage(sandbox).contains("konverze neproběhla"));
        QCOMPARE(sandbox.read(name), QByteArray("a\r\nb\n"));
    }

    void aFileGoneSinceItWasChosenIsReported() {
        EditorSandbox sandbox;
        Dos_Unix_conv& window = openedOnFile(sandbox, "gone.txt", "a");
        QFile::remove(sandbox.path("gone.txt"));
        sandbox.prompts->answer(Answer::Ok);
        window.Command1->click();
        QVERIFY(lastMessage(sandbox).startsWith("Soubor " + sandbox.path("gone.txt")));
        QVERIFY(!QFile::exists(sandbox.path("gone.unx")));
    }

    void aCopyThatCannotBeWrittenIsReported() {
        EditorSandbox sandbox;
        Dos_Unix_conv& window = openedOnFile(sandbox, "pokus.txt", "a");
        QDir(AppDir).mkdir("pokus.unx");
        sandbox.prompts->answer(Answer::Yes).answer(Answer::Ok);
        window.Command1->click();
        QVERIFY(lastMessage(sandbox).startsWith("Soubor " + sandbox.path("pokus.unx") +
                                                " nelze zapsat!"));
        QVERIFY(QFileInfo(sandbox.path("pokus.unx")).isDir());
    }

    void aCancelledChoiceChangesNothing() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.menuItem("mnu_utiliti_dos_unix")->trigger();
        Dos_Unix_conv& window = windows::get<Dos_Unix_conv>();
        QVERIFY(window.isVisible());
        sandbox.prompts->answerFile("");
        window.Command4->click();
        QCOMPARE(window.Text1->Text(), "");
        QVERIFY(!window.Command1->isEnabled() && !window.Command2->isEnabled());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isHidden());
    }
};

QZ_TEST(LineEndsTest)
#include "LineEndsTest.moc"
