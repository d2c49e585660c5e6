#include "editor/html/Kotva.h"
#include "DialogRun.h"
#include "TestMain.h"
#include "editor/html/MailTo.h"
#include "editor/html/Odkaz.h"
#include <QTest>

namespace {
using KotvaSetup = DialogSetup<Kotva>;
using OdkazSetup = DialogSetup<Odkaz>;

QStringList anchorList() {
    QStringList names;
    const ComboBox* combo = windows::get<Odkaz>().Combo1;
    for (int i = 0; i < combo->ListCount(); ++i)
        names << combo->List(i);
    return names;
}
} // namespace

Q_DECLARE_METATYPE(KotvaSetup)
Q_DECLARE_METATYPE(OdkazSetup)

class KotvaTest : public QObject {
    Q_OBJECT
private slots:
    void anchorGoesBeforeTheSelection_data() {
        QTest::addColumn<KotvaSetup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("designed name, text selected") << KotvaSetup() << "a[bc]"
                                                      << "a<A NAME=\"Kotva1\"></A>|bc";
        QTest::newRow("empty name")
            << KotvaSetup([](Kotva& d, EditorSandbox&) { d.Text1->setText(""); }) << "|"
            << "<A NAME=\"\"></A>|";
        QTest::newRow("name as typed")
            << KotvaSetup([](Kotva& d, EditorSandbox&) { d.Text1->setText("a \"b\""); }) << "x|"
            << "x<A NAME=\"a \"b\"\"></A>|";
    }
    void anchorGoesBeforeTheSelection() {
        QFETCH(KotvaSetup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        QTEST(afterOk(sandbox, before, setup), "after");
    }

    void linkToAnchorWrapsTheSelection_data() {
        QTest::addColumn<OdkazSetup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("designed name, nothing selected") << OdkazSetup() << "a|b"
                                                         << "a<A HREF=\"#NováKotva\"></A>|b";
        QTest::newRow("typed name around the selection")
            << OdkazSetup([](Odkaz& d, EditorSandbox&) { d.Combo1->setEditText("k2"); }) << "[text]"
            << "<A HREF=\"#k2\">text</A>|";
    }
    void linkToAnchorWrapsTheSelection() {
        QFETCH(OdkazSetup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        QTEST(afterOk(sandbox, before, setup), "after");
    }

    void anchorNamesAreOfferedForLinksUntilUnloaded() {
        EditorSandbox sandbox;
        Kotva& anchors = shownWith<Kotva>(sandbox, "|");
        QVERIFY(!windows::isLoaded<Odkaz>());
        anchors.Command1->click();
        QVERIFY(windows::isLoaded<Odkaz>() && windows::get<Odkaz>().isHidden());
        anchors.Text1->setText("");
        anchors.Command1->click();
        Odkaz& links = windows::get<Odkaz>();
        links.Combo1->setEditText("Kotva1");
        links.Command1->click();
        QCOMPARE(anchorList(), QStringList({"Kotva1", "", "Kotva1"}));
        QCOMPARE(links.Combo1->Text(), "Kotva1");
        windows::get<MainForm>().Mnu_FreeMen_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(anchorList(), QStringList());
    }

    void mailLinkTakesTheUsersAddress_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing selected: the address is the text")
            << "|"
            << "<A HREF=\"mailto:ja@posta.cz\">ja@posta.cz</A>|";
        QTest::newRow("selection is the text") << "[Napište mi]!"
                                               << "<A HREF=\"mailto:ja@posta.cz\">Napište mi</A>|!";
    }
    void mailLinkTakesTheUsersAddress() {
        QFETCH(QString, before);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        Settings.UserEmail = "ja@posta.cz";
        MailTo& mail = windows::get<MailTo>();
        QCOMPARE(mail.Text1->Text(), "ja@posta.cz");
        mail.Command1->click();
        QTEST(marked(editBox()), "after");
        QVERIFY(mail.isHidden());
    }

    void enterPressesOkOnlyInTheAnchorLink_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("writes");
        QTest::newRow("Kotva") << "Kotva" << false;
        QTest::newRow("MailTo") << "MailTo" << false;
        QTest::newRow("Odkaz") << "Odkaz" << true;
    }
    void enterPressesOkOnlyInTheAnchorLink() {
        QFETCH(QString, dialog);
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        QWidget* input = dialog == "Kotva"    ? windows::get<Kotva>().Text1->line()
                         : dialog == "MailTo" ? windows::get<MailTo>().Text1->line()
                                              : static_cast<QWidget*>(windows::get<Odkaz>().Combo1);
        static_cast<Form*>(input->window())->Show(&windows::get<MainForm>());
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Return);
        QTEST(!editBox().Text().isEmpty(), "writes");
    }
};

QZ_TEST(KotvaTest)
#include "KotvaTest.moc"
