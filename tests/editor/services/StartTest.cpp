#include "editor/services/Start.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/core/MainForm.h"
#include "editor/core/Otevri.h"
#include "editor/services/Visual.h"
#include <QTest>
#include <QTimer>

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

    void checkBoxMirrorsTheStartScreenSetting() {
        EditorSandbox sandbox;
        Settings.ShowStartScreen = true;
        Start& start = windows::get<Start>();
        start.Check1->setValue(1);
        QVERIFY(!Settings.ShowStartScreen);
        start.Check1->setValue(0);
        QVERIFY(Settings.ShowStartScreen);
    }

    void licenseeOpensTheUserPageModally() {
        EditorSandbox sandbox;
        int tab = -1;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            Visual& settings = windows::get<Visual>();
            tab = settings.TabStrip1->currentIndex();
            modal = settings.isModal();
            settings.Command19->click();
        });
        windows::get<Start>().Label9_Click();
        QCOMPARE(tab, 2);
        QVERIFY(modal);
    }
};

QZ_TEST(StartTest)
#include "StartTest.moc"
