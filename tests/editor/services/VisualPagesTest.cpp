#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/services/Visual.h"
#include <QFileInfo>
#include <QTest>

namespace {
Visual& settingsBesideMain() {
    windows::get<MainForm>();
    return windows::get<Visual>();
}
} // namespace

class VisualPagesTest : public QObject {
    Q_OBJECT
private slots:
    void fontDialogSizeIsAppliedAsAWholeListedSize_data() {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<int>("applied");
        QTest::newRow("11 is not listed") << 11.0 << 8;
        QTest::newRow("10.5 to the even 10") << 10.5 << 10;
        QTest::newRow("11.5 to the even 12") << 11.5 << 12;
        QTest::newRow("14 as it is") << 14.0 << 14;
    }
    void fontDialogSizeIsAppliedAsAWholeListedSize() {
        QFETCH(double, chosen);
        QFETCH(int, applied);
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        Visual& settings = windows::get<Visual>();
        QFont font("Terminal");
        font.setPointSizeF(chosen);
        sandbox.prompts->answerFont(font);
        settings.Command10->click();
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Courier New");
        QCOMPARE(settings.Label1->FontSize(), chosen);
        QCOMPARE(settings.Label1->FontName(), "Terminal");
        settings.Command1->click();
        QCOMPARE(main.Text1->SelFontSize(), double(applied));
        QCOMPARE(settings.Combo1->Text(), QString::number(applied));
    }

    void cancelledFontDialogLeavesThePreview() {
        EditorSandbox sandbox;
        Visual& settings = settingsBesideMain();
        sandbox.prompts->answerFont(std::nullopt);
        settings.Command10->click();
        QCOMPARE(settings.Label1->FontName(), "Courier New");
        QCOMPARE(settings.Label1->FontSize(), 8.25);
    }

    void resetThenApplyGivesTheBasicFormat() {
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        main.mnuEditBold->setChecked(true);
        main.mnuitalic->setChecked(true);
        Visual& settings = windows::get<Visual>();
        settings.Label1->setForeColor(0x0000FF);
        settings.Label1->setBackColor(0x00FF00);
        settings.Check2->setValue(1);
        settings.Command3->click();
        settings.Command1->click();
        main.Text1->setSelStart(0);
        main.Text1->setSelLength(main.Text1->TextLength());
        QCOMPARE(main.Text1->BackColor(), Rgb(0xFFFFFF));
        QCOMPARE(CurrentFormat.FormatColor, Rgb(0x000000));
        QCOMPARE(CurrentFormat.FormatFontName, "Courier New CE");
        QVERIFY(!CurrentFormat.FormatBold && !CurrentFormat.FormatItalic);
        QCOMPARE(main.Text1->SelFontSize(), 8.0);
        QVERIFY(!main.mnuEditBold->isChecked() && !main.mnuitalic->isChecked());
    }

    void dosButtonGivesTheDosLook() {
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        Visual& settings = windows::get<Visual>();
        settings.Command4->click();
        QCOMPARE(main.Text1->BackColor(), Rgb(0x000000));
        QCOMPARE(settings.Label1->BackColor(), Rgb(0x000000));
        QCOMPARE(settings.Label1->ForeColor(), Rgb(194 | 194 << 8 | 194 << 16));
    }

    void loadingShowsTheStoredDistance() {
        EditorSandbox sandbox;
        Settings.SnapDistance = 10;
        Visual& settings = settingsBesideMain();
        QCOMPARE(settings.Label12->text(), "10");
        QCOMPARE(settings.Picture1->barTwips(), 10);
        settings.VScroll7->setValue(1450);
        QCOMPARE(settings.Picture1->grab().toImage().pixelColor(settings.Picture1->width() - 1, 0),
                 QColor(Qt::black));
    }

    void resetDistanceIsStoredOnlyByOk() {
        EditorSandbox sandbox;
        Settings.SnapDistance = 300;
        Visual& settings = settingsBesideMain();
        settings.Command6->click();
        QCOMPARE(settings.Label12->text(), "240");
        settings.Command17->click();
        QCOMPARE(Settings.SnapDistance, 300);
        Visual& again = windows::get<Visual>();
        again.Command6->click();
        again.Command5->click();
        QCOMPARE(Settings.SnapDistance, 240);
    }

    void barToggleInvertsTheMarkAndTheBarFollows() {
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        main.MnuSBS->setChecked(true);
        main.Bar1->setVisible(false);
        windows::get<Visual>().Command13->click();
        QVERIFY(!main.MnuSBS->isChecked());
        QVERIFY(!main.Bar1->isVisible());
        windows::get<Visual>().Command13->click();
        QVERIFY(main.MnuSBS->isChecked());
        QVERIFY(!main.Bar1->isHidden());
    }

    void saveButtonsWriteTheSettingsFileAndStayOpen() {
        EditorSandbox sandbox;
        Visual& settings = settingsBesideMain();
        for (CommandButton* save : {settings.Command11, settings.Command18, settings.Command20}) {
            QFile::remove(SettingsFilePath());
            save->click();
            QVERIFY(QFileInfo(SettingsFilePath()).isFile());
            QVERIFY(windows::isLoaded<Visual>());
        }
    }

    void enterOnTheUserPageApplies() {
        EditorSandbox sandbox;
        MainForm& main = windows::get<MainForm>();
        Visual& settings = windows::get<Visual>();
        settings.Show();
        settings.TabStrip1->setCurrentIndex(2);
        settings.Command3->click();
        settings.Text2->setFocus();
        QTest::keyClick(settings.Text2->line(), Qt::Key_Return);
        QCOMPARE(CurrentFormat.FormatFontName, "Courier New CE");
        QCOMPARE(main.Text1->BackColor(), Rgb(0xFFFFFF));
        QVERIFY(windows::isLoaded<Visual>());
    }
};

QZ_TEST(VisualPagesTest)
#include "VisualPagesTest.moc"
