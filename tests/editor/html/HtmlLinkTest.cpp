#include "editor/html/HtmlLink.h"
#include "DialogRun.h"
#include "TestMain.h"
#include <QTest>

namespace {
using Setup = std::function<void(HtmlLink&)>;
} // namespace

Q_DECLARE_METATYPE(Setup)

class HtmlLinkTest : public QObject {
    Q_OBJECT
private slots:
    void styleSheetLinkGoesBeforeTheSelection_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("both boxes with their designed values")
            << Setup([](HtmlLink& d) {
                   d.Check1->setValue(1);
                   d.Check3->setValue(1);
               })
            << "|"
            << "<LINK HREF=\"css/main.css\" REL=\"StyleSheet\" TYPE=\"text/css\">|";
        QTest::newRow("only the address, before the kept selection")
            << Setup() << "[a]b"
            << "<LINK HREF=\"css/main.css\">|ab";
        QTest::newRow("emptied box writes an empty value")
            << Setup([](HtmlLink& d) {
                   d.Check1->setValue(1);
                   d.Text1->setText("");
               })
            << "|"
            << "<LINK HREF=\"css/main.css\" REL=\"\">|";
        QTest::newRow("unticked boxes leave their texts out")
            << Setup([](HtmlLink& d) { d.Text1->setText("alternate"); }) << "|"
            << "<LINK HREF=\"css/main.css\">|";
        QTest::newRow("file address")
            << Setup([](HtmlLink& d) {
                   d.Files->RelativePathChk->setValue(0);
                   d.Check3->setValue(1);
               })
            << "|"
            << "<LINK HREF=\"file:///web/css/main.css\" TYPE=\"text/css\">|";
    }
    void styleSheetLinkGoesBeforeTheSelection() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        QTEST(afterOk<HtmlLink>(sandbox, before,
                                [&setup](HtmlLink& d, EditorSandbox& s) {
                                    CurrentFile = "/web/index.html";
                                    chooseFile(s, *d.Files, "/web/css/main.css");
                                    if (setup) setup(d);
                                }),
              "after");
        QCOMPARE(sandbox.prompts->asked.at(0).filter, kStyleSheetFilter);
    }

    void okWaitsForAFile() {
        EditorSandbox sandbox;
        HtmlLink& link = shownWith<HtmlLink>(sandbox, "|");
        QVERIFY(!link.Command1->isEnabled() && !link.Text1->isEnabled());
        link.Check1->setValue(1);
        link.Text1->setText("x");
        QVERIFY(!link.Command1->isEnabled());
        chooseFile(sandbox, *link.Files, "");
        QVERIFY(!link.Command1->isEnabled());
        chooseFile(sandbox, *link.Files, "/w/s.css");
        QVERIFY(link.Command1->isEnabled() && link.Files->Glimvan->isEnabled());
    }
};

QZ_TEST(HtmlLinkTest)
#include "HtmlLinkTest.moc"
