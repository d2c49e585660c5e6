#include "editor/html/Frames.h"
#include "DialogRun.h"
#include "TestMain.h"
#include "editor/html/HtmlHeader.h"
#include "editor/html/HtmlID.h"
#include <QTest>

namespace {
using Setup = std::function<void(Frames&)>;

const QString kHead = "  <TITLE>Titulek</TITLE>\r\n </HEAD>\r\n";
const QString kNoFrames = "\r\n </FRAMESET>\r\n <NOFRAMES>\r\n";
const QString kEnd = "\r\n </NOFRAMES>\r\n</HTML>";
} // namespace

Q_DECLARE_METATYPE(Setup)

class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void documentBecomesAFrameset_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing ticked, old text selected")
            << Setup() << "Ah|oj" << kHead + " <FRAMESET>" + kNoFrames + "[Ahoj]" + kEnd;
        QTest::newRow("empty document: the message is selected")
            << Setup() << "|"
            << kHead + " <FRAMESET>" + kNoFrames + "[Tento Prohlížeč nepodporuje Framesy]" + kEnd;
        QTest::newRow("rows and columns")
            << Setup([](Frames& d) {
                   d.Check1->setValue(1);
                   d.Check2->setValue(1);
               })
            << "[x]"
            << kHead + " <FRAMESET ROWS=\"*,50%,50\" COLS=\"*,50%,50\">" + kNoFrames + "[x]" + kEnd;
        QTest::newRow("columns only, typed title")
            << Setup([](Frames& d) {
                   d.Check2->setValue(1);
                   d.Text2->setText("20%,*");
                   d.Text1->setText("1,2");
                   d.Text3->setText("Rámy ж");
               })
            << "a\r\nb|"
            << "  <TITLE>Rámy ?</TITLE>\r\n </HEAD>\r\n <FRAMESET COLS=\"20%,*\">" + kNoFrames +
                   "[a\r\nb]" + kEnd;
    }
    void documentBecomesAFrameset() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        const QString after = afterOk<Frames>(sandbox, before, [&setup](Frames& d, EditorSandbox&) {
            if (setup) setup(d);
        });
        QVERIFY(after.startsWith(HtmlHeader()));
        QTEST(after.mid(HtmlHeader().size()), "after");
    }

    void documentTypeLinesGoInFront() {
        EditorSandbox sandbox;
        HtmlID& id = shownWith<HtmlID>(sandbox, "[x]");
        QCOMPARE(id.Combo1->Text(), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">");
        QCOMPARE(id.Combo1->ListCount(), 4);
        id.Command1->click();
        QVERIFY(id.isHidden());
        id.Show(&windows::get<MainForm>());
        id.Combo1->setListIndex(2);
        id.Command1->click();
        QCOMPARE(editBox().Text(),
                 "<!DOCTYPE HTML PUBLIC \"-//IETF/DTD HTML v.m//EN\">\r\n"
                 "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r\nx");
        windows::get<MainForm>().Mnu_FreeMen_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(windows::get<HtmlID>().Combo1->ListIndex(), 0);
    }
};

QZ_TEST(FramesTest)
#include "FramesTest.moc"
