#include "editor/main/MainForm.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/Session.h"
#include "editor/services/Visual.h"
#include "platform/Twips.h"
#include <QDir>
#include <QTest>
#include <csignal>

namespace {
// The edit box's and tab strip's place in twips: left, top, width, height.
QList<int> placeOf(const QWidget* control) {
    const QRect r = control->geometry();
    return {twips::fromPixels(r.x()), twips::fromPixels(r.y()), twips::fromPixels(r.width()),
            twips::fromPixels(r.height())};
}

MainForm& startedEditor(EditorSandbox& sandbox) {
    MainForm& main = sandbox.startEditor();
    main.resize(600, 400);
    main.ArrangeMainWindow();
    return main;
}
} // namespace

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void barsLayOutTheEditBox_data() {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<bool>("fileTabs");
        QTest::newRow("all bars") << true << true << true;
        QTest::newRow("no toolbar") << false << true << true;
        QTest::newRow("no status bar") << true << false << true;
        QTest::newRow("no file tabs") << true << true << false;
        QTest::newRow("no bars") << false << false << false;
    }
    void barsLayOutTheEditBox() {
        QFETCH(bool, toolbar);
        QFETCH(bool, statusBar);
        QFETCH(bool, fileTabs);
        EditorSandbox sandbox;
        MainForm& main = startedEditor(sandbox);
        if (!toolbar) main.MnuTS_Click();
        if (!statusBar) main.MnuSBS_Click();
        if (!fileTabs) main.mnuFTS_Click();
        QCOMPARE(main.MnuTS->isChecked(), toolbar);
        QCOMPARE(main.MnuSBS->isChecked(), statusBar);
        QCOMPARE(main.mnuFTS->isChecked(), fileTabs);
        const int top = toolbar ? 360 : 0;
        const int height = main.clientHeight() - top - (statusBar ? 285 : 0);
        const int width = main.clientWidth() - (fileTabs ? 360 : 0);
        QCOMPARE(placeOf(main.Text1), (QList<int>{0, top, width, height}));
        QCOMPARE(placeOf(main.FileTab), (QList<int>{0, top, main.clientWidth(), height}));
        SaveSettings();
        const SettingsRecord saved = sandbox.savedSettings();
        QCOMPARE(saved.ShowToolbar, toolbar);
        QCOMPARE(saved.ShowStatusBar, statusBar);
        QCOMPARE(saved.ShowFileTabs, fileTabs);
    }

    void tooLowWindowKeepsTheLastHeight() {
        EditorSandbox sandbox;
        MainForm& main = startedEditor(sandbox);
        const int before = main.Text1->height();
        main.resize(600, main.height() - main.clientHeight() / twips::kPerPixel + 20);
        QCOMPARE(main.Text1->height(), before);
    }

    void rightButtonOpensWindowOptions() {
        EditorSandbox sandbox;
        MainForm& main = startedEditor(sandbox);
        QTest::mouseClick(main.Bar1->Panel(1), Qt::LeftButton);
        QVERIFY(!main.MnuPopUp->isVisible());
        QTest::mouseClick(main.Bar1->Panel(1), Qt::RightButton);
        QVERIFY(main.MnuPopUp->isVisible());
        main.MnuPopUp->hide();
        QTest::mouseClick(main.FileTab->bar(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(main.MnuPopUp->isVisible());
        main.MnuPopUp->hide();
    }

    void alwaysOnTopTwiceChangesNothing() {
        EditorSandbox sandbox;
        MainForm& main = startedEditor(sandbox);
        main.MnuAllTop->trigger();
        QVERIFY(AlwaysOnTop && main.MnuAllTop->isChecked());
        QVERIFY(main.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(main.isVisible());
        main.MnuAllTop->trigger();
        QVERIFY(!AlwaysOnTop && !main.MnuAllTop->isChecked());
        QVERIFY(!(main.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void closeRequestSavesTheSettingsFirst() {
        EditorSandbox sandbox;
        MainForm& main = startedEditor(sandbox);
        main.Move(1500, 750, 7500, 6000);
        main.close();
        QCOMPARE(sandbox.endings, 1);
        const SettingsRecord saved = sandbox.savedSettings();
        QCOMPARE(saved.MainLeft, 1500);
        QCOMPARE(saved.MainTop, 750);
        QCOMPARE(saved.MainWidth, 7500);
        QCOMPARE(saved.LastSaved, "12-21-2026 09:05:07");
    }

    void failedSaveShowsTheErrorBoxAndKeepsTheOldFile() {
        EditorSandbox sandbox;
        startedEditor(sandbox);
        QFile::remove(sandbox.path("qovrix.ini"));
        QDir().mkpath(sandbox.path("qovrix.ini")); // a folder cannot be written over
        sandbox.prompts->answer(prompts::Answer::Ok);
        SaveSettings();
        const auto& box = sandbox.prompts->asked.at(0);
        QCOMPARE(box.title, "Chyba");
        QCOMPARE(box.icon, prompts::Icon::Stop);
        QVERIFY(box.text.contains("Zdroj: SaveSettings\r\n\r\nAkce byla přerušena.\r\n"));
        QVERIFY(QFileInfo(sandbox.path("qovrix.ini")).isDir());
    }

    void moreOpensTheSettingsWindowOwned() {
        EditorSandbox sandbox;
        MainForm& main = startedEditor(sandbox);
        main.menuItem("mnumore")->trigger();
        Visual& settings = windows::get<Visual>();
        QVERIFY(settings.isVisible());
        QVERIFY(!settings.isModal());
        QCOMPARE(settings.parentWidget(), &main);
    }

    void terminationSignalKeepsTheSettings_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void terminationSignalKeepsTheSettings() {
        QFETCH(int, signal);
        EditorSandbox sandbox;
        MainForm& main = startedEditor(sandbox);
        endSessionOnSignals();
        main.MnuSBS_Click();
        std::raise(signal);
        QTRY_COMPARE(sandbox.endings, 1);
        QVERIFY(!sandbox.savedSettings().ShowStatusBar);
        QVERIFY(sandbox.prompts->asked.empty());
    }
};

QZ_TEST(MainFormTest)
#include "MainFormTest.moc"
