#include "editor/services/Start.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/files/Otevri.h"
#include "editor/main/MainForm.h"
#include <QApplication>
#include <QTest>
#include <map>

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void pictureStripSelectsAnItem_data() {
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("selected"); // "" when nothing changes
        QTest::newRow("top") << 0.0
                             << "Praktická náhrada notepadu s mnoha \r\n"
                                "praktickými funkcemi navíc:";
        QTest::newRow("480 is the first") << 480.0 << "Praktická";
        QTest::newRow("481 is the second") << 481.0 << "Úprava HTML";
        QTest::newRow("between two ranges") << 480.5 << "";
        QTest::newRow("bottom") << 3465.0 << "morseovka, interní web browser a mnoho \r\ndalšího!";
        QTest::newRow("below the strip") << 3466.0 << "";
    }
    void pictureStripSelectsAnItem() {
        QFETCH(double, y);
        QFETCH(QString, selected);
        EditorSandbox sandbox;
        Start& start = windows::get<Start>();
        QCOMPARE(start.AdText->TextLength(), 662);
        start.AdText->setSelStart(5);
        start.AdImage_MouseMove(y);
        if (selected.isEmpty())
            QCOMPARE(start.AdText->SelLength(), 0);
        else
            QVERIFY2(start.AdText->SelText().startsWith(selected),
                     qPrintable(start.AdText->SelText()));
        if (y == 0.0) QCOMPARE(start.AdText->SelText(), selected);
    }

    void typedKeyOrBeginLeadsToTheEditor_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Začni !") << 0;
    }
    void typedKeyOrBeginLeadsToTheEditor() {
        QFETCH(int, key);
        EditorSandbox sandbox;
        sandbox.writeSettings();
        Main("");
        Start& start = windows::get<Start>();
        QVERIFY(start.isVisible());
        if (key)
            QTest::keyClick(start.Check1, Qt::Key(key));
        else
            start.Command1->click();
        QVERIFY(!start.isVisible());
        QVERIFY(windows::get<MainForm>().isVisible());
    }

    void tabFollowsTheTabOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const int tab = Qt::Key_Tab, back = Qt::Key_Backtab;
        QTest::newRow("Freeware to Open") << "Command3" << tab << "Command2";
        QTest::newRow("Open to Begin") << "Command2" << tab << "Command1";
        QTest::newRow("Begin to check box") << "Command1" << tab << "Check1";
        QTest::newRow("check box to advert") << "Check1" << tab << "AdText";
        QTest::newRow("advert back to Freeware") << "AdText" << tab << "Command3";
        QTest::newRow("Shift+Tab back") << "Command2" << back << "Command3";
    }
    void tabFollowsTheTabOrder() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        EditorSandbox sandbox;
        sandbox.writeSettings();
        Main("");
        Start& start = windows::get<Start>();
        QApplication::setActiveWindow(&start);
        QVERIFY(QTest::qWaitForWindowActive(&start));
        const auto control = [&start](const QString& name) -> QWidget* {
            const std::map<QString, QWidget*> controls = {{"Command1", start.Command1},
                                                          {"Command2", start.Command2},
                                                          {"Command3", start.Command3},
                                                          {"Check1", start.Check1},
                                                          {"AdText", start.AdText}};
            return controls.at(name);
        };
        control(from)->setFocus();
        QTRY_VERIFY(control(from)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(start.isVisible());
        QCOMPARE(QApplication::focusWidget(), control(to));
    }

    void openFileLeavesTheEditorBehindTheOpenWindow() {
        EditorSandbox sandbox;
        sandbox.writeSettings();
        Main("");
        windows::get<Start>().Command2->click();
        QVERIFY(!windows::get<Start>().isVisible());
        MainForm& main = windows::get<MainForm>();
        QVERIFY(main.isVisible());
        Otevri& open = windows::get<Otevri>();
        QVERIFY(open.isVisible());
        QCOMPARE(open.parentWidget(), &main);
    }

    void closingTheStartScreenShowsTheEditor() {
        EditorSandbox sandbox;
        sandbox.writeSettings();
        Main("");
        windows::get<Start>().close();
        QVERIFY(!windows::isLoaded<Start>());
        QVERIFY(windows::get<MainForm>().isVisible());
    }

    void helpMenuShowsTheLauncherAgainAsItWasLeft() {
        EditorSandbox sandbox;
        sandbox.writeSettings([](SettingsRecord& record) { record.UserName = "Jan"; });
        Main("");
        Start& start = windows::get<Start>();
        start.Check1->setValue(1);
        start.Command1->click();
        MainForm& main = windows::get<MainForm>();
        main.menuItem("mnustart")->trigger();
        QVERIFY(start.isVisible());
        QCOMPARE(start.parentWidget(), nullptr);
        QVERIFY(start.MenuFrame->isVisible());
        QCOMPARE(start.Check1->Value(), 1);
        QCOMPARE(start.Label9->Caption(), "Licencováno : Jan");
        start.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.menuItem("mnustart")->trigger();
        Start& fresh = windows::get<Start>();
        QVERIFY(!fresh.MenuFrame->isVisibleTo(&fresh));
        QVERIFY(fresh.Action->Caption().isEmpty());
    }

    void checkBoxMirrorsTheStartScreenSetting() {
        EditorSandbox sandbox;
        Settings.ShowStartScreen = true;
        Start& start = windows::get<Start>();
        start.Check1->setValue(1);
        QVERIFY(!Settings.ShowStartScreen);
        start.Check1->setValue(0);
        QVERIFY(Settings.ShowStartScreen);
    }
};

QZ_TEST(StartTest)
#include "StartTest.moc"
