#include "EditorSandbox.h"
#include "NotesPage.h"
#include "TestMain.h"
#include "editor/services/Poznamka.h"
#include <QTest>

namespace {
const QString kExactText = QString("řádky\r\nlone\rcr\nlf ") + QChar(0) + " nul";
} // namespace

class CheckpointTest : public QObject {
    Q_OBJECT
private slots:
    // Storing loads the window hidden: its first page on screen, and later in the file, is
    // the checkpoint.
    void aCheckpointBeforeTheWindowWasOpenedReplacesPageOne() {
        EditorSandbox sandbox;
        sandbox.write("notes.dat", notesPage("stará") + notesPage("druhá"));
        MainForm& main = sandbox.startEditor(kExactText);
        main.Timer1_Timer();
        QVERIFY(main.menuItem("mnu_chp_s")->isEnabled());
        QVERIFY(!windows::isLoaded<Poznamka>());
        main.menuItem("mnu_chp_s")->trigger();
        Poznamka& notes = windows::get<Poznamka>();
        QVERIFY(!notes.isVisible());
        main.menuItem("mnu_chp_v")->trigger();
        QVERIFY(notes.isVisible());
        QCOMPARE(notes.parentWidget(), nullptr);
        QCOMPARE(notes.TabStrip1->currentIndex(), 0);
        QCOMPARE(notes.Text1->Text(), kExactText);
        notes.close();
        QCOMPARE(sandbox.read("notes.dat"), notesPage(kExactText) + notesPage("druhá") +
                                                notesPage("") + notesPage("") + notesPage(""));
    }

    void storingWaitsForText() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor(QString());
        main.Timer1_Timer();
        QVERIFY(!main.menuItem("mnu_chp_s")->isEnabled());
        QVERIFY(main.menuItem("mnu_chp_v")->isEnabled());
        QVERIFY(main.menuItem("mnu_chp_r")->isEnabled());
    }

    void restoringAnEmptyCheckpointAsksNothing() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("text");
        main.menuItem("mnu_chp_r")->trigger();
        QVERIFY(sandbox.prompts->asked.empty());
        QCOMPARE(main.Text1->Text(), "text");
        QVERIFY(!windows::get<Poznamka>().isVisible());
    }

    // The checkpoint is the page the window shows at that moment, every byte of it.
    void restoringAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes takes the checkpoint") << true;
        QTest::newRow("No keeps the text") << false;
    }
    void restoringAsksFirst() {
        QFETCH(bool, yes);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor(kExactText);
        main.menuItem("mnu_chp_s")->trigger();
        main.Text1->setText("přepsáno");
        sandbox.prompts->answer(yes ? prompts::Answer::Yes : prompts::Answer::No);
        main.menuItem("mnu_chp_r")->trigger();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked[0].text, "Opravdu vše vrátit ?");
        QCOMPARE(sandbox.prompts->asked[0].title, "Checkpoint");
        QCOMPARE(sandbox.prompts->asked[0].buttons, prompts::Buttons::YesNo);
        QCOMPARE(sandbox.prompts->asked[0].icon, prompts::Icon::Exclamation);
        QCOMPARE(main.Text1->Text(), yes ? kExactText : QString("přepsáno"));
    }
};

QZ_TEST(CheckpointTest)
#include "CheckpointTest.moc"
