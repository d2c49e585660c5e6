#include "editor/html/HtmlControls.h"
#include "DialogRun.h"
#include "TestMain.h"
#include "browser/frmBrowser.h"
#include "editor/core/PathHelpers.h"
#include "editor/html/Vytvor.h"
#include <QSignalSpy>
#include <QTest>

namespace {
// Vytvor's file-choice group, switched on; "@" in a path stands for the program folder.
FileChoice& fileChoice(EditorSandbox& sandbox, const QString& currentFile) {
    startEditorWith(sandbox, "|");
    CurrentFile = currentFile;
    Vytvor& dialog = windows::get<Vytvor>();
    dialog.IsPicture->setValue(1);
    return *dialog.Files;
}

void choose(EditorSandbox& sandbox, FileChoice& files, const QString& path) {
    chooseFile(sandbox, files, QString(path).replace(u'@', AppDir));
}
} // namespace

class HtmlControlsTest : public QObject {
    Q_OBJECT
private slots:
    void chosenFileIsShownRelativeOrInFull_data() {
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("relative");
        QTest::newRow("same folder") << "/w/index.html"
                                     << "/w/Logo.GIF"
                                     << "Logo.GIF";
        QTest::newRow("folder below, case kept") << "/w/index.html"
                                                 << "/w/Img/Logo.GIF"
                                                 << "Img/Logo.GIF";
        QTest::newRow("folder beside") << "/w/sub/a.html"
                                       << "/w/CSS/s.css"
                                       << "../CSS/s.css";
        QTest::newRow("no document saved: the program folder") << ""
                                                               << "@pics/bg.png"
                                                               << "pics/bg.png";
        QTest::newRow("no common folder") << "/home/u/a.html"
                                          << "/srv/x.png"
                                          << "/srv/x.png";
    }
    void chosenFileIsShownRelativeOrInFull() {
        QFETCH(QString, currentFile);
        QFETCH(QString, chosen);
        QFETCH(QString, relative);
        EditorSandbox sandbox;
        FileChoice& files = fileChoice(sandbox, currentFile);
        choose(sandbox, files, chosen);
        chosen.replace(u'@', AppDir);
        QCOMPARE(files.FileChoose->Tag, chosen);
        QCOMPARE(files.PathText->Text(), relative);
        QCOMPARE(files.Address(), relative);
        files.RelativePathChk->setValue(0);
        QCOMPARE(files.PathText->Text(), chosen);
        files.RelativePathChk->setValue(1);
        QCOMPARE(files.PathText->Text(), relative);
        const auto& asked = sandbox.prompts->asked.at(0);
        QCOMPARE(asked.filter, kImageFilter);
        QCOMPARE(asked.initialFolder, SplitPath(currentFile, 1));
    }

    void fullPathIsWrittenAsFileAddress_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "/w/img/Logo.GIF"
                               << "file:///w/img/Logo.GIF";
        QTest::newRow("characters that would end the path") << "/w/a b/100%#1?.png"
                                                            << "file:///w/a b/100%25%231%3F.png";
    }
    void fullPathIsWrittenAsFileAddress() {
        QFETCH(QString, chosen);
        EditorSandbox sandbox;
        FileChoice& files = fileChoice(sandbox, "/w/index.html");
        files.RelativePathChk->setValue(0);
        choose(sandbox, files, chosen);
        QCOMPARE(files.PathText->Text(), chosen);
        QTEST(files.Address(), "address");
    }

    void relativeBeforeAnyFileShowsNothing() {
        EditorSandbox sandbox;
        FileChoice& files = fileChoice(sandbox, "/w/index.html");
        files.RelativePathChk->setValue(0);
        QCOMPARE(files.PathText->Text(), "");
        QCOMPARE(files.Address(), "file:///");
        files.RelativePathChk->setValue(1);
        QCOMPARE(files.PathText->Text(), "");
        QCOMPARE(files.Address(), "");
    }

    void cancelledChoiceKeepsTheEarlierOne() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        CurrentFile = "/w/index.html";
        FileChoice files(kStyleSheetFilter, nullptr);
        QVERIFY(!files.Glimvan->isEnabled());
        choose(sandbox, files, "/w/s.css");
        QVERIFY(files.Glimvan->isEnabled());
        QSignalSpy chosen(&files, &FileChoice::Chosen);
        choose(sandbox, files, "");
        QCOMPARE(files.FileChoose->Tag, "/w/s.css");
        QCOMPARE(files.PathText->Text(), "s.css");
        QVERIFY(files.Glimvan->isEnabled());
        QCOMPARE(chosen.count(), 0);
    }

    void glimvanPreviewsTheChosenFile() {
        EditorSandbox sandbox;
        FileChoice& files = fileChoice(sandbox, "/w/index.html");
        choose(sandbox, files, "/w/a#1.html");
        files.Glimvan->click();
        QCOMPARE(windows::get<frmBrowser>().cboAddress->Text(), "file:///w/a%231.html");
    }

    void colourChoiceShowsThePickedColour_data() {
        QTest::addColumn<std::optional<Rgb>>("chosen");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<Rgb>("shown");
        QTest::newRow("chosen") << std::optional<Rgb>(0x336699) << "#996633" << Rgb(0x336699);
        QTest::newRow("cancelled") << std::optional<Rgb>() << "#FFFFFF" << Rgb(0xFFFFFF);
    }
    void colourChoiceShowsThePickedColour() {
        QFETCH(std::optional<Rgb>, chosen);
        QFETCH(Rgb, shown);
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        Vytvor& dialog = windows::get<Vytvor>();
        dialog.Check1->setValue(1);
        Rgb opened = 0;
        answerColorPicker(chosen, &opened);
        dialog.Command4->click();
        QCOMPARE(opened, Rgb(0xFFFFFF)); // the swatch's colour
        QTEST(dialog.Label2->Caption(), "hex");
        QCOMPARE(dialog.Label1->BackColor(), shown);
        QCOMPARE(fromQColor(dialog.Text1->area()->palette().color(QPalette::Base)), shown);
        QCOMPARE(fromQColor(dialog.Label7->palette().color(QPalette::Window)), shown);
    }

    void optionCheckBoxSwitchesItsInputs() {
        CheckBox option("Url Base");
        TextBox text;
        ScrollBar bar(Qt::Horizontal);
        governInputs(&option, {&text, &bar});
        QVERIFY(!text.isEnabled() && !bar.isEnabled());
        option.setValue(1);
        QVERIFY(text.isEnabled() && bar.isEnabled());
        option.setValue(2);
        QVERIFY(!text.isEnabled() && !bar.isEnabled());
    }

    void valueLabelShowsTheBarFromItsStart() {
        QWidget parent;
        ScrollBar* bar = makeScrollBar(&parent, Qt::Horizontal, 0, 100, 50, 10);
        Label* label = makeValueLabel(bar, &parent, "%");
        QCOMPARE(label->Caption(), "50%");
        bar->setValue(75);
        QCOMPARE(label->Caption(), "75%");
        bar->setMax(60);
        QCOMPARE(label->Caption(), "60%");
    }
};

QZ_TEST(HtmlControlsTest)
#include "HtmlControlsTest.moc"
