#include "EditorSandbox.h"
#include "NotesPage.h"
#include "TestMain.h"
#include "editor/main/Session.h"
#include "editor/services/Poznamka.h"
#include "editor/services/Start.h"
#include <QDir>
#include <QTest>
#include <csignal>

namespace {
Poznamka& startAlone(EditorSandbox& sandbox) {
    sandbox.writeSettings();
    Main("-NOTE");
    return windows::get<Poznamka>();
}

Poznamka& openNotes(MainForm& main) {
    main.menuItem("mnupozn")->trigger();
    return windows::get<Poznamka>();
}

const QByteArray kTypedPages = notesPage("psano") + QByteArray(8, '\0');
} // namespace

class NotesEndTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { endSessionOnSignals(); }

    void theNoteSwitchShowsTheWindowAlone() {
        EditorSandbox sandbox;
        Poznamka& notes = startAlone(sandbox);
        QCOMPARE(RunMode, "P");
        QVERIFY(notes.isVisible());
        QCOMPARE(notes.parentWidget(), nullptr);
        QVERIFY(!windows::get<MainForm>().isVisible());
        QVERIFY(!windows::get<Start>().isVisible());
    }

    // The pages are written before the question; No keeps the window, Yes ends the program.
    void closingTheWindowAloneAsksWhetherToQuit_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void closingTheWindowAloneAsksWhetherToQuit() {
        QFETCH(bool, yes);
        EditorSandbox sandbox;
        Poznamka& notes = startAlone(sandbox);
        typeInto(notes, "psano");
        sandbox.prompts->answer(yes ? prompts::Answer::Yes : prompts::Answer::No,
                                [&] { QCOMPARE(sandbox.read("notes.dat"), kTypedPages); });
        notes.Toolbar1->Button("Close")->trigger();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        const auto& question = sandbox.prompts->asked[0];
        QCOMPARE(question.text, "OPRAVDU UKONČIT Poznámky (Qovrix Zul) ?");
        QCOMPARE(question.title, "Konec");
        QCOMPARE(question.buttons, prompts::Buttons::YesNo);
        QCOMPARE(question.icon, prompts::Icon::Stop);
        QCOMPARE(question.defaultButton, 1);
        QCOMPARE(sandbox.endings, yes ? 1 : 0);
        QVERIFY(windows::isLoaded<Poznamka>());
        if (!yes) QVERIFY(notes.isVisible());
    }

    void theMainWindowsExitKeepsTheNotes() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        typeInto(openNotes(main), "psano");
        main.close();
        QCOMPARE(sandbox.endings, 1);
        QCOMPARE(sandbox.read("notes.dat"), kTypedPages);
        QVERIFY(sandbox.prompts->asked.empty());
    }

    // What could not be kept is named in the exit's message, once.
    void theMainWindowsExitTellsWhatTheNotesLost_data() {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QString>("message");
        QTest::newRow("write failed") << true << "Nepodařilo se uložit:\r\n%1";
        QTest::newRow("page cut")
            << false
            << "Poznámka 1 je delší než 65 535 bajtů, do souboru %1 se uložilo jen jejích "
               "prvních 65 535 bajtů.";
    }
    void theMainWindowsExitTellsWhatTheNotesLost() {
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, message);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        Poznamka& notes = openNotes(main);
        notes.Text1->setText(QString(70000, 'x'));
        if (folderInTheWay) QDir().mkpath(sandbox.path("notes.dat"));
        sandbox.prompts->answer(prompts::Answer::Ok);
        main.close();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked[0].text, message.arg(sandbox.path("notes.dat")));
        QCOMPARE(sandbox.prompts->asked[0].title, "Konec");
        windows::unloadAllExcept(nullptr);
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
    }

    // Nobody may be there to answer: the session end asks nothing.
    void theSessionEndKeepsTheNotes_data() {
        QTest::addColumn<QString>("arguments");
        QTest::newRow("editor") << "-NOMSG";
        QTest::newRow("notes alone") << "-NOTE";
    }
    void theSessionEndKeepsTheNotes() {
        QFETCH(QString, arguments);
        EditorSandbox sandbox;
        sandbox.writeSettings();
        Main(arguments);
        Poznamka& notes = windows::get<Poznamka>();
        notes.Show();
        typeInto(notes, "psano");
        notes.Text1->setText(notes.Text1->Text() + QString(70000, 'x'));
        std::raise(SIGTERM);
        QTRY_COMPARE(sandbox.endings, 1);
        QCOMPARE(sandbox.read("notes.dat").left(7), "\xFF\xFFpsano");
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void freeingMemoryWritesThePages() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        typeInto(openNotes(main), "psano");
        main.menuItem("Mnu_FreeMen")->trigger();
        QVERIFY(!windows::isLoaded<Poznamka>());
        QCOMPARE(sandbox.read("notes.dat"), kTypedPages);
    }
};

QZ_TEST(NotesEndTest)
#include "NotesEndTest.moc"
