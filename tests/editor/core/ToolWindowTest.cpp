#include "editor/core/ToolWindow.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/Progress.h"
#include "platform/Twips.h"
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

// A window the user may resize.
class SizableProbe : public ToolWindow {
public:
    SizableProbe()
        : ToolWindow("Sizable", 3000, 2000, Frame::Sizable) {}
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

    void aFixedWindowKeepsItsSizeASizableOneStartsWithIt_data() {
        QTest::addColumn<bool>("sizable");
        QTest::newRow("fixed") << false;
        QTest::newRow("sizable") << true;
    }
    void aFixedWindowKeepsItsSizeASizableOneStartsWithIt() {
        QFETCH(bool, sizable);
        EditorSandbox sandbox;
        sandbox.startEditor();
        Form& window =
            sizable ? static_cast<Form&>(ShowBesideMain<SizableProbe>()) : ShowBesideMain<Probe>();
        const QSize designed(twips::toPixels(3000), twips::toPixels(2000));
        QCOMPARE(window.size(), designed);
        window.resize(300, 250);
        QCOMPARE(window.size(), sizable ? QSize(300, 250) : designed);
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
