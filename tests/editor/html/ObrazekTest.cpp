#include "editor/html/Obrazek.h"
#include "DialogRun.h"
#include "TestMain.h"
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <functional>

namespace {
using Setup = std::function<void(Obrazek&)>;

// The dialog from its menu item over the marked text, with the current document saved in
// the program folder.
Obrazek& openDialog(EditorSandbox& sandbox, const QString& text = "[Ahoj]") {
    startEditorWith(sandbox, text);
    CurrentFile = sandbox.path("index.html");
    windows::get<MainForm>().menuItem("mnuobr")->trigger();
    return windows::get<Obrazek>();
}

// A picture of that size saved in the program folder under the name.
QString picture(EditorSandbox& sandbox, const QString& name, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QDir().mkpath(QFileInfo(sandbox.path(name)).path());
    image.save(sandbox.path(name), format);
    return sandbox.path(name);
}

struct Bar {
    int min, max, value;
    QString label;
    bool operator==(const Bar&) const = default;
};

Bar height(const Obrazek& d) {
    return {d.VScroll1->Min(), d.VScroll1->Max(), d.VScroll1->Value(), d.Label3->Caption()};
}

Bar width(const Obrazek& d) {
    return {d.VScroll2->Min(), d.VScroll2->Max(), d.VScroll2->Value(), d.Label4->Caption()};
}

const Bar kStartBar{1, 200, 10, "10%"};
} // namespace

Q_DECLARE_METATYPE(Setup)

class ObrazekTest : public QObject {
    Q_OBJECT
private slots:
    void tagGoesBeforeTheSelection_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("tag");
        QTest::newRow("path alone") << Setup() << "<IMG SRC=\"img/bg.bmp\">";
        QTest::newRow("full path as a file address")
            << Setup([](Obrazek& d) { d.Files->RelativePathChk->setValue(0); })
            << "<IMG SRC=\"file://@img/bg.bmp\">";
        QTest::newRow("size of an unreadable picture, never moved")
            << Setup([](Obrazek& d) { d.Check1->setValue(1); })
            << "<IMG SRC=\"img/bg.bmp\" WIDTH=\"10%\" HEIGHT=\"10%\">";
        QTest::newRow("width moved before the mode was switched") << Setup([](Obrazek& d) {
            d.Check1->setValue(1);
            d.VScroll2->setValue(11);
        }) << "<IMG SRC=\"img/bg.bmp\" WIDTH=\"11\" HEIGHT=\"10%\">";
        QTest::newRow("every box ticked, nothing else touched, in the fixed order")
            << Setup([](Obrazek& d) {
                   for (CheckBox* box :
                        {d.Check1, d.Check2, d.Check3, d.Check4, d.Check6, d.Check7, d.Check8})
                       box->setValue(1);
               })
            << "<IMG SRC=\"img/bg.bmp\" ALT=\"Obrázek\" ALIGN=\"left\" WIDTH=\"10%\" "
               "HEIGHT=\"10%\" VSPACE=\"0\" HSPACE=\"0\" BORDER=\"0\" LOWSRC=\"path/file.jpg\" "
               "USEMAP=\"#mapa\">";
        QTest::newRow("spacing, border and alignment as chosen")
            << Setup([](Obrazek& d) {
                   for (CheckBox* box : {d.Check2, d.Check3, d.Check8})
                       box->setValue(1);
                   d.VScroll3->setValue(400);
                   d.VScroll4->setValue(12);
                   d.VScroll5->setValue(300);
                   d.Options[1]->setValue(true);
               })
            << "<IMG SRC=\"img/bg.bmp\" ALIGN=\"middle\" VSPACE=\"300\" HSPACE=\"12\" "
               "BORDER=\"400\">";
        QTest::newRow("texts as typed, unticked ones left out") << Setup([](Obrazek& d) {
            d.Check4->setValue(1);
            d.Text1->setText("a \"b\" <c> & d");
            d.Text2->setText("low.jpg");
            d.Text3->setText("#jina");
        }) << "<IMG SRC=\"img/bg.bmp\" ALT=\"a \"b\" <c> & d\">";
    }
    void tagGoesBeforeTheSelection() {
        QFETCH(Setup, setup);
        QFETCH(QString, tag);
        EditorSandbox sandbox;
        Obrazek& dialog = openDialog(sandbox);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.Command1->isEnabled());
        chooseFile(sandbox, *dialog.Files, picture(sandbox, "img/bg.bmp", {40, 30}, "bmp"));
        QVERIFY(dialog.Command1->isEnabled() && dialog.Files->Glimvan->isEnabled());
        if (setup) setup(dialog);
        dialog.Command1->click();
        QVERIFY(dialog.isHidden());
        tag.replace(u'@', AppDir);
        QCOMPARE(marked(editBox()), tag + "|Ahoj");
    }

    // The picture's own size, read when it is chosen, is written in pixels.
    void pictureSizeIsWrittenInPixels() {
        EditorSandbox sandbox;
        Obrazek& dialog = openDialog(sandbox, "|");
        dialog.Check4->setValue(1);
        dialog.Check1->setValue(1);
        chooseFile(sandbox, *dialog.Files, picture(sandbox, "img/logo.png", {120, 60}, "png"));
        dialog.Command1->click();
        QCOMPARE(marked(editBox()),
                 "<IMG SRC=\"img/logo.png\" ALT=\"Obrázek\" WIDTH=\"120\" HEIGHT=\"60\">|");
    }

    void sizeBarsRunInThreeRanges() {
        EditorSandbox sandbox;
        Obrazek& dialog = openDialog(sandbox);
        QCOMPARE(height(dialog), kStartBar);
        QCOMPARE(width(dialog), kStartBar);
        dialog.chkPercent->setValue(1);
        QCOMPARE(width(dialog), (Bar{1, 200, 10, "10%"}));
        chooseFile(sandbox, *dialog.Files, picture(sandbox, "big.jpg", {1024, 768}, "jpeg"));
        QCOMPARE(dialog.chkPercent->Value(), 0);
        QCOMPARE(width(dialog), (Bar{1, 1024, 1024, "1024"}));
        QCOMPARE(height(dialog), (Bar{1, 768, 768, "768"}));
        QVERIFY(!dialog.VScroll1->isEnabled() && !dialog.VScroll2->isEnabled());
        dialog.chkPercent->setValue(1);
        QCOMPARE(width(dialog), (Bar{1, 200, 200, "200%"}));
        dialog.chkPercent->setValue(0);
        QCOMPARE(width(dialog), (Bar{1, 800, 200, "200"}));
        QCOMPARE(height(dialog), (Bar{1, 600, 200, "200"}));
    }

    void unusableSizesLeaveTheBars_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("32000 wide") << QSize(32000, 2);
        QTest::newRow("70000 wide: its full width") << QSize(70000, 2);
        QTest::newRow("32000 high") << QSize(2, 32000);
    }
    void unusableSizesLeaveTheBars() {
        QFETCH(QSize, size);
        EditorSandbox sandbox;
        Obrazek& dialog = openDialog(sandbox);
        chooseFile(sandbox, *dialog.Files, picture(sandbox, "wide.png", size, "png"));
        QVERIFY(dialog.Command1->isEnabled());
        QCOMPARE(width(dialog), kStartBar);
        QCOMPARE(height(dialog), kStartBar);
    }

    void boxesSwitchTheirInputs() {
        EditorSandbox sandbox;
        Obrazek& dialog = openDialog(sandbox);
        const QList<std::pair<CheckBox*, QList<QWidget*>>> governed = {
            {dialog.Check1, {dialog.chkPercent, dialog.VScroll1, dialog.VScroll2}},
            {dialog.Check2, {dialog.VScroll3}},
            {dialog.Check3, {dialog.VScroll4, dialog.VScroll5}},
            {dialog.Check4, {dialog.Text1}},
            {dialog.Check6, {dialog.Text2}},
            {dialog.Check7, {dialog.Text3}},
            {dialog.Check8, {dialog.Options.begin(), dialog.Options.end()}}};
        QVERIFY(dialog.chkPercent->isEnabled());
        for (const auto& [box, inputs] : governed) {
            box->setValue(1);
            for (QWidget* input : inputs)
                QVERIFY(input->isEnabled());
            box->setValue(0);
            for (QWidget* input : inputs)
                QVERIFY(!input->isEnabled());
        }
    }

    void cancelledChoiceKeepsOkDisabled() {
        EditorSandbox sandbox;
        Obrazek& dialog = openDialog(sandbox);
        chooseFile(sandbox, *dialog.Files, "");
        QVERIFY(!dialog.Command1->isEnabled());
        QCOMPARE(sandbox.prompts->asked.at(0).filter, kImageFilter);
        dialog.Command2->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(marked(editBox()), "[Ahoj]");
    }
};

QZ_TEST(ObrazekTest)
#include "ObrazekTest.moc"
