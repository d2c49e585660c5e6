#include "editor/core/ToolWindow.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/Progress.h"
#include <QTest>

namespace {
// A tool with a text of its own and a close button.
class Probe : public ToolWindow {
public:
    Probe()
        : ToolWindow("Probe", 3000, 2000) {
        box = new TextBox(this);
        box->setText("initial");
        Command1 = new CommandButton("&Zavři", this);
        setCloseButton(Command1);
    }
    TextBox* box;
    CommandButton* Command1;
};

// The probe shown from the main window, its text typed over.
Probe& openedAndTyped(EditorSandbox& sandbox) {
    sandbox.startEditor();
    Probe& probe = ShowBesideMain<Probe>();
    probe.box->setText("typed");
    return probe;
}
} // namespace

class ToolWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensModelessBesideTheMainWindowOnce() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        Probe& probe = ShowBesideMain<Probe>();
        QVERIFY(probe.isVisible());
        QVERIFY(!probe.isModal());
        QCOMPARE(probe.parentWidget(), &main);
        QCOMPARE(&ShowBesideMain<Probe>(), &probe);
    }

    void closeButtonAndEscHideKeepingTheContents_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("close button") << false;
        QTest::newRow("Esc") << true;
    }
    void closeButtonAndEscHideKeepingTheContents() {
        QFETCH(bool, byEsc);
        EditorSandbox sandbox;
        Probe& probe = openedAndTyped(sandbox);
        if (byEsc)
            QTest::keyClick(probe.box->line(), Qt::Key_Escape);
        else
            probe.Command1->click();
        QVERIFY(probe.isHidden());
        QCOMPARE(ShowBesideMain<Probe>().box->Text(), "typed");
    }

    void closeBoxAndFreeMemoryUnload_data() {
        QTest::addColumn<bool>("byFreeMemory");
        QTest::newRow("close box") << false;
        QTest::newRow("Uvolni paměť") << true;
    }
    void closeBoxAndFreeMemoryUnload() {
        QFETCH(bool, byFreeMemory);
        EditorSandbox sandbox;
        Probe& probe = openedAndTyped(sandbox);
        if (byFreeMemory)
            windows::get<MainForm>().menuItem("Mnu_FreeMen")->trigger();
        else
            probe.close();
        QVERIFY(!windows::isLoaded<Probe>());
        QCOMPARE(ShowBesideMain<Probe>().box->Text(), "initial");
    }

    void closeBoxOnlyHidesWhileAWorkYields() {
        EditorSandbox sandbox;
        Probe& probe = openedAndTyped(sandbox);
        {
            YieldingWork work(1);
            probe.close();
            QVERIFY(windows::isLoaded<Probe>());
            QVERIFY(probe.isHidden());
        }
        probe.Show(&windows::get<MainForm>());
        probe.close();
        QVERIFY(!windows::isLoaded<Probe>());
    }
};

QZ_TEST(ToolWindowTest)
#include "ToolWindowTest.moc"
