#include "EditorSandbox.h"
#include "OddFiles.h"
#include "TestMain.h"
#include "editor/main/Session.h"
#include "editor/services/LockMark.h"
#include "editor/services/Pass.h"
#include <QClipboard>
#include <QProcess>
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
// Whether the lock came up before start-up read the documents; types the password when it did.
struct LockAtStart {
    bool shown = false;
    bool documentsRead = true;
    bool mainShown = true;
    QTimer poll;
    explicit LockAtStart(const QString& password) {
        QObject::connect(&poll, &QTimer::timeout, [this, password] {
            if (!windows::isLoaded<Pass>() || !windows::get<Pass>().isVisible()) return;
            poll.stop();
            shown = true;
            documentsRead = !Docs[1].DocText.isEmpty();
            mainShown = windows::get<MainForm>().isVisible();
            Pass& lock = windows::get<Pass>();
            lock.Text1->setText(password);
            lock.Command1->click();
        });
        poll.start(5);
    }
};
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

    // A locked instance leaves a mark naming itself, mode 0600, gone with the unlock.
    void theLockLeavesAMarkWhileItIsOpen() {
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        main.Show();
        const QString mark = LockMarkPath(QCoreApplication::applicationPid());
        QByteArray held;
        mode_t mode = 0;
        whileLocked([&](Pass&) {
            held = sandbox.read(QFileInfo(mark).fileName());
            mode = modeOf(mark);
        });
        main.menuItem("Mnu_Lock")->trigger();
        QCOMPARE(held, LockMarkOf(QCoreApplication::applicationPid()));
        QVERIFY(held.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + ' '));
        QCOMPARE(mode, mode_t(0600));
        QVERIFY(!QFile::exists(mark));
    }

    // An instance started while another is locked shows the lock before it reads a document; a
    // mark of a process that ended, or of a number that another process has since, is stale.
    void aStartWhileAnotherInstanceIsLockedShowsTheLockFirst_data() {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("locks");
        QTest::newRow("locked instance runs") << "running" << true;
        QTest::newRow("locked instance ended") << "ended" << false;
        QTest::newRow("number taken by another process") << "reused" << false;
        QTest::newRow("no mark") << "none" << false;
    }
    void aStartWhileAnotherInstanceIsLockedShowsTheLockFirst() {
        QFETCH(QString, marker);
        QFETCH(bool, locks);
        EditorSandbox sandbox;
        sandbox.writeSettings([](SettingsRecord& r) { r.LockPassword = hashPassword("tajne"); });
        sandbox.writeText("autosave_qovrix_zul1.txt", "tajný text");
        QProcess other;
        other.start("sleep", {marker == "ended" ? "0" : "30"});
        QVERIFY(other.waitForStarted());
        const qint64 pid = other.processId();
        QByteArray mark = LockMarkOf(pid);
        QVERIFY(!mark.isEmpty());
        if (marker == "ended") QVERIFY(other.waitForFinished());
        if (marker == "reused") mark = QByteArray::number(pid) + " 1\n";
        if (marker != "none") sandbox.write(QFileInfo(LockMarkPath(pid)).fileName(), mark);
        LockAtStart lock("tajne");
        Main("-NOMSG");
        QCOMPARE(lock.shown, locks);
        if (locks) QVERIFY(!lock.documentsRead && !lock.mainShown);
        QCOMPARE(Docs[1].DocText, "tajný text");
        QVERIFY(windows::get<MainForm>().isVisible());
        QCOMPARE(QFile::exists(LockMarkPath(pid)), locks); // a stale mark is cleared away
        QVERIFY(!QFile::exists(LockMarkPath(QCoreApplication::applicationPid())));
        other.kill();
        other.waitForFinished();
    }

    // Other programs read no document text through the selections while the lock is open; the
    // edit box's selection and the clipboard come back after.
    void theSelectionsAreGivenUpWhileLocked() {
        QClipboard* board = QGuiApplication::clipboard();
        if (!board->supportsSelection()) QSKIP("the platform has no primary selection");
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("tajný text", 0, 0);
        main.Show();
        main.Text1->setFocus();
        for (int key = 0; key < 5; ++key) // the user's selection is the primary selection
            QTest::keyClick(main.Text1->viewport(), Qt::Key_Right, Qt::ShiftModifier);
        board->setText("zkopírováno");
        QTRY_VERIFY(board->ownsSelection());
        QVERIFY(board->ownsClipboard());
        bool selectionHeld = true, clipboardHeld = true;
        QString offered = "?";
        whileLocked([&](Pass&) {
            selectionHeld = board->ownsSelection();
            clipboardHeld = board->ownsClipboard();
            offered = board->text(QClipboard::Selection) + board->text();
        });
        main.menuItem("Mnu_Lock")->trigger();
        QVERIFY(!selectionHeld && !clipboardHeld);
        QCOMPARE(offered, QString());
        QCOMPARE(main.Text1->SelStart(), 0);
        QCOMPARE(main.Text1->SelLength(), 5);
        QCOMPARE(board->text(), "zkopírováno");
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
