#include "editor/core/Progress.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {
QProgressBar& bar() {
    return *windows::get<MainForm>().Status;
}

bool pointerIsBusy() {
    const QCursor* pointer = QApplication::overrideCursor();
    return pointer && pointer->shape() == Qt::BusyCursor;
}

// What setBusy changes in the main window: the parts that a busy window holds back.
QStringList heldBack() {
    MainForm& main = windows::get<MainForm>();
    QStringList parts;
    if (main.Text1->isReadOnly()) parts << "edit box";
    if (!main.FileTab->isEnabled()) parts << "file tabs";
    if (!main.menuItem("mnuquit")->isEnabled()) parts << "quit";
    if (!main.menuItem("Mnu_FreeMen")->isEnabled()) parts << "free memory";
    return parts;
}
const QStringList kBusy{"edit box", "file tabs", "quit", "free memory"};

// Runs the work inside a try, as a tool's caller would see it end.
template <class Work> void runCatching(Work work) {
    try {
        work();
    } catch (const std::runtime_error&) {
    }
}
} // namespace

class ProgressTest : public QObject {
    Q_OBJECT
private slots:
    void barFollowsTheSteps_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("maximum");
        QTest::newRow("empty text") << 0 << 1;
        QTest::newRow("one step") << 1 << 1;
        QTest::newRow("many steps") << 40000 << 40000;
    }
    void barFollowsTheSteps() {
        QFETCH(int, steps);
        QFETCH(int, maximum);
        EditorSandbox sandbox;
        sandbox.startEditor("text");
        QVERIFY(bar().isHidden());
        {
            Progress progress(steps);
            QVERIFY(bar().isVisible());
            QCOMPARE(bar().minimum(), 0);
            QCOMPARE(bar().maximum(), maximum);
            progress.step(maximum);
            QCOMPARE(bar().value(), maximum);
            QVERIFY(!pointerIsBusy());
        }
        QVERIFY(bar().isHidden());
    }

    void furtherPassCountsAgain() {
        EditorSandbox sandbox;
        sandbox.startEditor("text");
        Progress progress(10);
        progress.step(10);
        progress.nextPass(3);
        QCOMPARE(bar().maximum(), 3);
        progress.step(1);
        // A step soon after the last drawing is drawn later, but counted at once.
        QCOMPARE(bar().value(), 1);
        QVERIFY(bar().updatesEnabled());
        QVERIFY(bar().isVisible());
    }

    void endHidesTheBarAndGivesThePointerBack_data() {
        QTest::addColumn<bool>("throws");
        QTest::newRow("work ends") << false;
        QTest::newRow("work throws") << true;
    }
    void endHidesTheBarAndGivesThePointerBack() {
        QFETCH(bool, throws);
        EditorSandbox sandbox;
        sandbox.startEditor("text");
        runCatching([throws] {
            Progress progress(5, Progress::Pointer::Busy);
            progress.step(2);
            QVERIFY(bar().isVisible());
            QVERIFY(pointerIsBusy());
            if (throws) throw std::runtime_error("work failed");
        });
        QVERIFY(bar().isHidden());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void yieldingWorkKeepsTheMainWindowBusy_data() {
        QTest::addColumn<bool>("throws");
        QTest::newRow("work ends") << false;
        QTest::newRow("work throws") << true;
    }
    void yieldingWorkKeepsTheMainWindowBusy() {
        QFETCH(bool, throws);
        EditorSandbox sandbox;
        sandbox.startEditor("text");
        QCOMPARE(heldBack(), QStringList());
        runCatching([throws] {
            YieldingWork work(2);
            QVERIFY(YieldingWork::running());
            { YieldingWork nested(1); }
            QCOMPARE(heldBack(), kBusy);
            if (throws) throw std::runtime_error("work failed");
        });
        QVERIFY(!YieldingWork::running());
        QCOMPARE(heldBack(), QStringList());
    }

    void theProgramDoesNotEndDuringAYieldingWork() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        {
            YieldingWork work(1);
            main.close();
            QCOMPARE(sandbox.endings, 0);
        }
        main.close();
        QCOMPARE(sandbox.endings, 1);
    }

    void eventsRunEveryNthStep() {
        EditorSandbox sandbox;
        sandbox.startEditor("text");
        YieldingWork work(3);
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        work.step();
        work.step();
        QVERIFY(!ran);
        work.step();
        QVERIFY(ran);
    }
};

QZ_TEST(ProgressTest)
#include "ProgressTest.moc"
