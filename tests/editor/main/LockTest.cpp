#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/Session.h"
#include "editor/services/Pass.h"
#include <QTest>
#include <QTimer>
#include <csignal>

namespace {
// Runs while the lock is open, then types the right password.
void whileLocked(const std::function<void(Pass&)>& check) {
    QTimer::singleShot(0, [check] {
        Pass& lock = windows::get<Pass>();
        check(lock);
        lock.Command1->click();
    });
}
} // namespace

class LockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { endSessionOnSignals(); }

    void menuAndToolbarLockTheProgram_data() {
        QTest::addColumn<bool>("toolbar");
        QTest::newRow("menu") << false;
        QTest::newRow("toolbar") << true;
    }
    void menuAndToolbarLockTheProgram() {
        QFETCH(bool, toolbar);
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        main.Show();
        bool wasLocked = false;
        whileLocked([&](Pass& lock) {
            wasLocked = lock.isVisible() && lock.isModal() && !main.Text1->isVisible();
        });
        if (toolbar)
            main.Toolbar1->Button("Lock")->trigger();
        else
            main.menuItem("Mnu_Lock")->trigger();
        QVERIFY(wasLocked);
        QVERIFY(!windows::isLoaded<Pass>());
        QVERIFY(main.Text1->isVisible());
    }

    void statusPanelsShowNothingOfTheTextWhileLocked() {
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        main.Show();
        main.Text1->setText("tajný text");
        main.Text1->setSelStart(0);
        main.Text1->setSelLength(5);
        main.Timer1_Timer();
        QStringList shown;
        whileLocked([&](Pass&) {
            main.Timer1_Timer();
            for (int panel = 1; panel <= 4; ++panel)
                shown << main.Bar1->Panel(panel)->text();
        });
        main.menuItem("Mnu_Lock")->trigger();
        QCOMPARE(shown, QStringList({"", "", "", ""}));
        main.Timer1_Timer();
        QCOMPARE(main.Bar1->Panel(4)->text(), "tajný");
    }

    void aSessionEndWhileLockedKeepsTheDocuments() {
        EditorSandbox sandbox;
        sandbox.writeSettings([](SettingsRecord& record) { record.LockPassword = "heslo"; });
        Main("-NOMSG");
        MainForm& main = windows::get<MainForm>();
        main.Text1->setText("neuložený text");
        QTimer::singleShot(0, [&] {
            std::raise(SIGTERM);
            QTRY_COMPARE(sandbox.endings, 1);
            windows::get<Pass>().close();
        });
        main.menuItem("Mnu_Lock")->trigger();
        QCOMPARE(sandbox.read("autosave_qovrix_zul1.txt"), cp1250::encode("neuložený text"));
        QVERIFY(!windows::isLoaded<Pass>());
    }
};

QZ_TEST(LockTest)
#include "LockTest.moc"
