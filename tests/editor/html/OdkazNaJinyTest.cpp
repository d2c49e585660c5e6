#include "editor/html/OdkazNaJiny.h"
#include "DialogRun.h"
#include "TestMain.h"
#include "editor/files/Documents.h"
#include <QTest>

namespace {
using Setup = DialogSetup<OdkazNaJiny>;

Setup address(const QString& url, std::function<void(OdkazNaJiny&)> more = {}) {
    return [=](OdkazNaJiny& d, EditorSandbox&) {
        d.Option2->setValue(true);
        d.Text1->setText(url);
        if (more) more(d);
    };
}

Setup file(bool relative, std::function<void(OdkazNaJiny&)> more = {}) {
    return [=](OdkazNaJiny& d, EditorSandbox& sandbox) {
        CurrentFile = "/w/index.html";
        d.Files->RelativePathChk->setValue(relative ? 1 : 0);
        chooseFile(sandbox, *d.Files, "/w/Doc/B.html");
        if (more) more(d);
    };
}
} // namespace

Q_DECLARE_METATYPE(Setup)

class OdkazNaJinyTest : public QObject {
    Q_OBJECT
private slots:
    void linkWrapsTheSelection_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("address with anchor, nothing selected")
            << address("http://a.cz/x.html",
                       [](OdkazNaJiny& d) {
                           d.Check1->setValue(1);
                           d.Text2->setText("k");
                       })
            << "|"
            << "<A HREF=\"http://a.cz/x.html#k\">http://a.cz/x.html#k</A>|";
        QTest::newRow("ticked anchor left empty writes no #")
            << address("http://a.cz/",
                       [](OdkazNaJiny& d) {
                           d.Check1->setValue(1);
                           d.Text2->setText("");
                       })
            << "|"
            << "<A HREF=\"http://a.cz/\">http://a.cz/</A>|";
        QTest::newRow("unticked boxes write nothing of their inputs")
            << address("http://a.cz/") << "[tady]"
            << "<A HREF=\"http://a.cz/\">tady</A>|";
        QTest::newRow("relative file, target and title")
            << file(true,
                    [](OdkazNaJiny& d) {
                        d.Check3->setValue(1);
                        d.Check2->setValue(1);
                    })
            << "[tady]"
            << "<A HREF=\"Doc/B.html\" TARGET=\"_blank\" TITLE=\"Odkaz\">tady</A>|";
        QTest::newRow("file by its file address, typed target")
            << file(false,
                    [](OdkazNaJiny& d) {
                        d.Check3->setValue(1);
                        d.Combo2->setEditText("hlavni");
                    })
            << "x|"
            << "x<A HREF=\"file:///w/Doc/B.html\" TARGET=\"hlavni\">file:///w/Doc/B.html</A>|";
        QTest::newRow("title from the box that is never disabled")
            << address("u",
                       [](OdkazNaJiny& d) {
                           d.Check2->setValue(1);
                           d.Text3->setText("");
                       })
            << "[a]"
            << "<A HREF=\"u\" TITLE=\"\">a</A>|";
    }
    void linkWrapsTheSelection() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        QTEST(afterOk(sandbox, before, setup), "after");
    }

    void okWaitsForAnAddressOrAFile() {
        EditorSandbox sandbox;
        OdkazNaJiny& link = shownWith<OdkazNaJiny>(sandbox, "|");
        QVERIFY(!link.Command1->isEnabled());
        QVERIFY(!link.Text1->isEnabled() && !link.Files->Glimvan->isEnabled());
        link.Option2->setValue(true);
        QVERIFY(link.Text1->isEnabled() && !link.Files->FileChoose->isEnabled());
        QVERIFY(!link.Command1->isEnabled());
        link.Text1->setText("http://a.cz/");
        QVERIFY(link.Command1->isEnabled());
        link.Text1->setText("");
        QVERIFY(!link.Command1->isEnabled());
        link.Option1->setValue(true);
        for (QWidget* control : link.Files->controls())
            QVERIFY(control->isEnabled());
        QVERIFY(!link.Text1->isEnabled() && !link.Command1->isEnabled());
        chooseFile(sandbox, *link.Files, "/w/a.html");
        QVERIFY(link.Command1->isEnabled());
        QCOMPARE(sandbox.prompts->asked.at(0).filter, kDocumentFilter);
    }
};

QZ_TEST(OdkazNaJinyTest)
#include "OdkazNaJinyTest.moc"
