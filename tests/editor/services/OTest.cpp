#include "editor/services/O.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "browser/frmBrowser.h"
#include "editor/core/FileBytes.h"
#include "editor/core/PathHelpers.h"
#include "editor/services/Hlp.h"
#include "editor/services/Maker.h"
#include "editor/services/Start.h"
#include "editor/services/Visual.h"
#include <QApplication>
#include <QImageReader>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
O& aboutFromTheMenu(MainForm& main) {
    main.menuItem("mnuabout")->trigger();
    return windows::get<O>();
}

void activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}
} // namespace

class OTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTitleLicenseeAndNotes() {
        EditorSandbox sandbox;
        O& about = aboutFromTheMenu(sandbox.startEditor());
        QCOMPARE(about.parentWidget(), &windows::get<MainForm>());
        QCOMPARE(about.Label1->Caption(), "Qovrix Zul - Malý textový editor v" + AppVersion);
        QCOMPARE(about.Label4->Caption(), "Licencováno : ");
        QCOMPARE(about.Text1->Text(),
                 "Poznámka této verze:\r\n====================\r\nPříliš mnoho změn . . .");
        QCOMPARE(about.Label2->Caption(), MakerAuthorLine());
        QCOMPARE(about.Label3->Caption(), MakerEmail());
        QCOMPARE(about.Label5->Caption(), MakerWebPage());
        QCOMPARE(about.SweepColumn, -1);
        QCOMPARE(about.SweepRow, -1);
    }

    // Each tick inverts the sweep lines; whole cycles of both sweeps give the logo back.
    void animationSweepsTheLogoAndCasesTheCaption() {
        EditorSandbox sandbox;
        O& about = windows::get<O>();
        const QImage designed = about.logo();
        QCOMPARE(designed.size(), QSize(193, 49));
        about.Timer1_Timer();
        QCOMPARE(about.logo().pixel(0, 0), designed.pixel(0, 0)); // the column and the row
        QCOMPARE(about.logo().pixel(0, 5), designed.pixel(0, 5) ^ 0x00FFFFFF);
        QCOMPARE(about.logo().pixel(5, 0), designed.pixel(5, 0) ^ 0x00FFFFFF);
        QCOMPARE(about.logo().pixel(5, 5), designed.pixel(5, 5));
        QCOMPARE(cp1250::toUpper(about.Caption()), "TOLVARINS QOVRIX ZUL");
        const int cycles = 195 * 51 / 3; // column cycle W + 2, row cycle H + 2
        for (int tick = 1; tick < cycles; ++tick)
            about.Timer1_Timer();
        QVERIFY(about.logo() == designed);
        QCOMPARE(about.SweepColumn, -1);
        QCOMPARE(about.SweepRow, -1);
    }

    void animationRunsOnlyWhileTheWindowIsActive() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        O& about = aboutFromTheMenu(main);
        activate(about);
        QVERIFY(about.Timer1->Enabled());
        activate(main);
        QVERIFY(!about.Timer1->Enabled());
        activate(about);
        QVERIFY(about.Timer1->Enabled());
        about.flatbtnn1->click();
        QVERIFY(!about.isVisible());
        QVERIFY(!about.Timer1->Enabled());
    }

    void okHidesAndTheSweepGoesOnUntilUnloaded() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        O& about = aboutFromTheMenu(main);
        for (int tick = 0; tick < 5; ++tick)
            about.Timer1_Timer();
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
        QCOMPARE(&aboutFromTheMenu(main), &about);
        QVERIFY(about.isVisible());
        QCOMPARE(about.SweepColumn, 4);
        main.menuItem("Mnu_FreeMen")->trigger();
        QCOMPARE(aboutFromTheMenu(main).SweepColumn, -1);
    }

    void freewareTermsNameTheMakerAndTheLicensee_data() {
        QTest::addColumn<std::function<void()>>("press");
        QTest::newRow("About window")
            << std::function<void()>([] { windows::get<O>().Command2->click(); });
        QTest::newRow("help window")
            << std::function<void()>([] { windows::get<Hlp>().Command4->click(); });
        QTest::newRow("start screen")
            << std::function<void()>([] { windows::get<Start>().Command3->click(); });
    }
    void freewareTermsNameTheMakerAndTheLicensee() {
        QFETCH(std::function<void()>, press);
        EditorSandbox sandbox;
        Settings.UserEmail = "jan@pc.cz";
        sandbox.prompts->answer(prompts::Answer::Ok);
        press();
        const auto& asked = sandbox.prompts->asked.back();
        QCOMPARE(asked.title, "Freeware");
        QCOMPARE(asked.buttons, prompts::Buttons::Ok);
        QCOMPARE(asked.icon, prompts::Icon::None);
        QVERIFY(asked.text.contains(MakerEmail()));
        QVERIFY(asked.text.contains("za škody vzniklé užíváním jeho softwaru.\r\n\r\n"));
        QVERIFY(asked.text.contains("\"\" <jan@pc.cz>\r\n\r\nNicméně vám nic nebrání"));
        QVERIFY(asked.text.endsWith("který lze vložit jednoduše do stránky."));
    }

    // The badge and the snippet the terms name ship with the program, found like the help.
    void theFilesTheTermsNameAreShipped() {
        EditorSandbox sandbox;
        const QString badge = ShippedFilePath("qovrixmade.gif");
        QVERIFY(!badge.isEmpty());
        QImageReader picture(badge);
        QCOMPARE(picture.format(), "gif");
        QCOMPARE(picture.size(), QSize(88, 31));
        const QString snippet = ShippedFilePath("qovrixmade.inc");
        QVERIFY(!snippet.isEmpty());
        const QByteArray html = readFileBounded(snippet, 4096).bytes;
        QVERIFY2(html.contains("<A HREF=\"" + MakerWebPage().toLatin1() + "\">"), html);
        QVERIFY2(html.contains("<IMG SRC=\"qovrixmade.gif\" WIDTH=\"88\" HEIGHT=\"31\""), html);
        QVERIFY(html.endsWith("</A>\r\n"));
    }

    void trueAboutShowsTheProgramAndTheAuthor() {
        EditorSandbox sandbox;
        O& about = aboutFromTheMenu(sandbox.startEditor());
        sandbox.prompts->answer(prompts::Answer::Ok);
        about.Command1->click();
        const auto& asked = sandbox.prompts->asked.back();
        QVERIFY(asked.text.startsWith("Tolvarins Qovrix Zul v" + AppVersion + "\r\n" +
                                      MakerCredit() + "\r\n"));
    }

    void aNewUserNameReachesTheLicenseeLine() {
        EditorSandbox sandbox;
        O& about = aboutFromTheMenu(sandbox.startEditor());
        Visual& settings = windows::get<Visual>();
        settings.Text1->setText("Eva");
        settings.Text2->setText("eva@pc.cz");
        settings.Command16->click();
        QCOMPARE(about.Label4->Caption(), "Licencováno : Eva");
    }

    void licenseeLinesOpenTheUserPageModally_data() {
        QTest::addColumn<std::function<QWidget*()>>("line");
        QTest::newRow("About window")
            << std::function<QWidget*()>([] { return windows::get<O>().Label4; });
        QTest::newRow("start screen")
            << std::function<QWidget*()>([] { return windows::get<Start>().Label9; });
    }
    void licenseeLinesOpenTheUserPageModally() {
        QFETCH(std::function<QWidget*()>, line);
        EditorSandbox sandbox;
        QWidget* licensee = line();
        int tab = -1;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            Visual& settings = windows::get<Visual>();
            tab = settings.TabStrip1->currentIndex();
            modal = settings.isModal();
            settings.Command19->click();
        });
        QTest::mouseClick(licensee, Qt::LeftButton);
        QCOMPARE(tab, 2);
        QVERIFY(modal);
    }

    void webAddressLooksPressedAndOpensInTheBrowser() {
        EditorSandbox sandbox;
        O& about = aboutFromTheMenu(sandbox.startEditor());
        Label* address = about.Label5;
        QTest::mousePress(address, Qt::LeftButton);
        QCOMPARE(address->frameShape(), QFrame::Box);
        QVERIFY(!address->font().underline());
        QTest::mouseRelease(address, Qt::LeftButton);
        QCOMPARE(address->frameShape(), QFrame::NoFrame);
        QVERIFY(address->font().underline());
        QCOMPARE(windows::get<frmBrowser>().cboAddress->Text(), MakerWebPage());
    }
};

QZ_TEST(OTest)
#include "OTest.moc"
