/*
 * Sets global state of many modules to values unlike those of a fresh run, calls resetProgramState
 * once and checks that everything changed is back. The clock is pinned from before the reset until
 * the last comparison, because the expected seed of one generator is derived from it.
 */
#include "editor/core/ProgramState.h"
#include "TestMain.h"
#include "editor/core/Autosave.h"
#include "editor/core/ErrorBox.h"
#include "editor/core/Globals.h"
#include "editor/core/PathHelpers.h"
#include "editor/core/Program.h"
#include "editor/html/TableGrid.h"
#include "editor/services/ColorDialog.h"
#include "editor/services/ColorScheme.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include <QCoreApplication>
#include <QTest>

// The state a run leaves behind, outside its windows, is all back to the start after one reset.
class ProgramStateTest : public QObject {
    Q_OBJECT
private slots:
    void oneResetBringsBackTheStartOfARun() {
        const QDateTime pinned(QDate(2026, 12, 21), QTime(9, 5, 7));
        wallclock::pin(pinned);
        Settings.UserName = "jiný";
        AppDir = "/nowhere/";
        CurrentFile = "/nowhere/a.txt";
        Docs[2].DocText = "text";
        Autosaves[3].state = AutosaveSlot::State::TooLong;
        colorScheme().rules.append({0x0000FF, "<", ">"});
        tableGrid().GridCells[2][3].CellText = "buňka";
        tableGrid().GridRowAttributes[4] = " ALIGN=\"LEFT\"";
        PickedColor = 0x123456;
        raiseError(53, "Soubor nenalezen", "Test");
        setShippedFolders({"/nowhere/"});
        Random::seeded().seed(42);
        Random::clocked().seed(42);
        // The empty hook has to be in place before EndProcessNow, so that the call returns and the
        // test can go on.
        setEndProgramHook([] {});
        EndProcessNow();
        QVERIFY(ProcessEnding());

        resetProgramState();

        QCOMPARE(Settings.UserName, QString());
        QCOMPARE(AppDir, QString());
        QCOMPARE(CurrentFile, QString());
        QCOMPARE(Docs[2].DocText, QString());
        QVERIFY(Autosaves[3].state == AutosaveSlot::State::NotRead);
        QVERIFY(colorScheme().rules.isEmpty());
        QCOMPARE(tableGrid().GridCells[2][3].CellText, QString());
        QCOMPARE(tableGrid().GridRowAttributes[4], QString());
        QCOMPARE(PickedColor, Rgb(0));
        QCOMPARE(Err().code, 0);
        QCOMPARE(Err().description, QString());
        QCOMPARE(ShippedFilePath("qovrix.txt"),
                 QCoreApplication::applicationDirPath() + "/qovrix.txt");
        // Both sides draw their first number, so equal results mean equal seeds: the default one
        // here and the pinned time in milliseconds below. One more draw on either side would break
        // the comparison.
        QCOMPARE(Random::seeded().next(), Random().next());
        QCOMPARE(Random::clocked().next(), Random(quint64(pinned.toMSecsSinceEpoch())).next());
        QVERIFY(!ProcessEnding());
        // Undone by hand so that later tests in the process meet neither the empty hook nor a
        // stopped clock.
        setEndProgramHook({});
        wallclock::pin({});
    }
};

QZ_TEST(ProgramStateTest)
#include "ProgramStateTest.moc"
