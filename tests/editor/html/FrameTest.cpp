#include "editor/html/Frame.h"
#include "DialogRun.h"
#include "TestMain.h"
#include <QTest>

namespace {
using Setup = std::function<void(Frame&)>;

void tick(std::initializer_list<CheckBox*> boxes) {
    for (CheckBox* box : boxes)
        box->setValue(1);
}
} // namespace

Q_DECLARE_METATYPE(Setup)

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void frameTagGoesBeforeTheSelection_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("after");
        QTest::newRow("every box unticked") << Setup() << "<FRAME SRC=\"left.html\">|sel";
        QTest::newRow("name and no resize") << Setup([](Frame& d) {
            tick({d.Check4, d.Check2});
        }) << "<FRAME SRC=\"left.html\" NAME=\"Rám\" NORESIZE>|sel";
        QTest::newRow("untouched bars write what their labels show")
            << Setup([](Frame& d) {
                   tick({d.Check7, d.Check8, d.Check3});
               })
            << "<FRAME SRC=\"left.html\" FRAMEBORDER=\"1\" FRAMESPACING=\"1\" "
               "MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\">|sel";
        QTest::newRow("moved bars")
            << Setup([](Frame& d) {
                   tick({d.Check7, d.Check8, d.Check3});
                   d.VScroll1->setValue(5);
                   d.VScroll2->setValue(100);
                   d.VScroll4->setValue(400);
                   d.VScroll5->setValue(12);
               })
            << "<FRAME SRC=\"left.html\" FRAMEBORDER=\"5\" FRAMESPACING=\"100\" "
               "MARGINHEIGHT=\"12\" MARGINWIDTH=\"400\">|sel";
        QTest::newRow("lists with nothing chosen write empty values") << Setup([](Frame& d) {
            tick({d.Check6, d.Check1});
        }) << "<FRAME SRC=\"left.html\" ALIGN=\"\" SCROLLING=\"\">|sel";
        QTest::newRow("every attribute in its place") << Setup([](Frame& d) {
            tick({d.Check4, d.Check6, d.Check7, d.Check9, d.Check8, d.Check1, d.Check3, d.Check2});
            d.Combo3->setListIndex(1);
            d.Combo2->setListIndex(2);
        })
                                                      << "<FRAME SRC=\"left.html\" NAME=\"Rám\" "
                                                         "ALIGN=\"CENTER\" FRAMEBORDER=\"1\" "
                                                         "BORDERCOLOR=\"#000000\" "
                                                         "FRAMESPACING=\"1\" SCROLLING=\"auto\" "
                                                         "MARGINHEIGHT=\"0\" "
                                                         "MARGINWIDTH=\"0\" NORESIZE>|sel";
        QTest::newRow("unticked boxes leave their inputs out") << Setup([](Frame& d) {
            d.Text1->setText("jiný");
            d.VScroll1->setValue(9);
            d.Combo2->setListIndex(0);
        }) << "<FRAME SRC=\"left.html\">|sel";
        QTest::newRow("file address")
            << Setup([](Frame& d) { d.Files->RelativePathChk->setValue(0); })
            << "<FRAME SRC=\"file:///web/left.html\">|sel";
    }
    void frameTagGoesBeforeTheSelection() {
        QFETCH(Setup, setup);
        EditorSandbox sandbox;
        QTEST(afterOk<Frame>(sandbox, "[sel]",
                             [&setup](Frame& d, EditorSandbox& s) {
                                 CurrentFile = "/web/index.html";
                                 chooseFile(s, *d.Files, "/web/left.html");
                                 if (setup) setup(d);
                             }),
              "after");
    }

    void borderColourFromThePicker() {
        EditorSandbox sandbox;
        Frame& frame = shownWith<Frame>(sandbox, "|");
        QVERIFY(!frame.Command4->isEnabled());
        frame.Check9->setValue(1);
        answerColorPicker(0x2010F0);
        frame.Command4->click();
        QCOMPARE(frame.Label8->Caption(), "#F01020");
        QCOMPARE(frame.Picture3->BackColor(), Rgb(0x2010F0));
        chooseFile(sandbox, *frame.Files, "/w/a.html");
        frame.Command1->click();
        QVERIFY(editBox().Text().contains(" BORDERCOLOR=\"#F01020\""));
    }

    void inputsWaitForTheirBoxesAndOkForAFile() {
        EditorSandbox sandbox;
        Frame& frame = shownWith<Frame>(sandbox, "|");
        QVERIFY(!frame.Command1->isEnabled());
        const QList<QWidget*> margins = {frame.VScroll4, frame.VScroll5};
        for (QWidget* input : margins)
            QVERIFY(!input->isEnabled());
        frame.Check3->setValue(1);
        for (QWidget* input : margins)
            QVERIFY(input->isEnabled());
        QCOMPARE(frame.Label13->Caption(), QString::number(frame.VScroll1->Value()));
        chooseFile(sandbox, *frame.Files, "/w/a.html");
        QVERIFY(frame.Command1->isEnabled());
    }
};

QZ_TEST(FrameTest)
#include "FrameTest.moc"
