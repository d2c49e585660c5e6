#include "editor/services/Visual.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/services/Start.h"
#include <QTest>

class VisualTest : public QObject {
    Q_OBJECT
private slots:
    void loadingTakesTheUserFromTheSettings() {
        EditorSandbox sandbox;
        Settings.UserName = "Jana";
        Settings.UserEmail = "jana@example.cz";
        Visual& settings = windows::get<Visual>();
        QCOMPARE(settings.Text1->Text(), "Jana");
        QCOMPARE(settings.Text2->Text(), "jana@example.cz");
        QCOMPARE(settings.TabStrip1->currentIndex(), 0);
        QVERIFY(!settings.Text3->isEnabled() && !settings.Text4->isEnabled());
        QCOMPARE(settings.Caption(), "Qovrix Zul - Nastavení");
    }

    void okChecksBeforeItStores_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message"); // "" when everything is stored
        QTest::newRow("no name") << ""
                                 << "a@b" << false << ""
                                 << ""
                                 << "Vyplňte prosím své jméno.";
        QTest::newRow("no mail") << "Jan"
                                 << "" << false << ""
                                 << ""
                                 << "Vyplňte prosím E-m@il.";
        QTest::newRow("case differs") << "Jan"
                                      << "a@b" << true << "Heslo"
                                      << "heslo"
                                      << "Zkontrolujete zprávnot zadaného hesla.";
        QTest::newRow("blank name is a name") << " "
                                              << "a@b" << false << ""
                                              << ""
                                              << "";
        QTest::newRow("matching password") << "Jan"
                                           << "a@b" << true << "heslo"
                                           << "heslo"
                                           << "";
        QTest::newRow("unticked stores no password") << "Jan"
                                                     << "a@b" << false << "heslo"
                                                     << ""
                                                     << "";
    }
    void okChecksBeforeItStores() {
        QFETCH(QString, name);
        QFETCH(QString, mail);
        QFETCH(bool, password);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        EditorSandbox sandbox;
        Settings.LockPassword = hashPassword("stare");
        Visual& settings = windows::get<Visual>();
        settings.Text1->setText(name);
        settings.Text2->setText(mail);
        settings.Check1->setValue(1);
        settings.Text3->setText(first);
        settings.Text4->setText(second);
        if (!password) settings.Check1->setValue(0);
        if (!message.isEmpty()) sandbox.prompts->answer(prompts::Answer::Ok);
        settings.Command16->click();
        if (!message.isEmpty()) {
            QCOMPARE(sandbox.prompts->asked.at(0).text, message);
            QCOMPARE(sandbox.prompts->asked.at(0).title, "Config");
            QCOMPARE(sandbox.prompts->asked.at(0).icon, prompts::Icon::Information);
            QVERIFY(windows::isLoaded<Visual>());
            QVERIFY(Settings.UserName.isEmpty());
            QVERIFY(passwordMatches(Settings.LockPassword, "stare"));
            return;
        }
        QVERIFY(!windows::isLoaded<Visual>());
        QCOMPARE(Settings.UserName, name);
        QCOMPARE(Settings.UserEmail, mail);
        const QString stored = password ? first : QString();
        QCOMPARE(isHashedPassword(Settings.LockPassword), !stored.isEmpty());
        QVERIFY(passwordMatches(Settings.LockPassword, stored));
    }

    void untouchedBoxesStoreAnEmptyPassword() {
        EditorSandbox sandbox;
        Settings.LockPassword = hashPassword("stare");
        Settings.UserName = "Jan";
        Settings.UserEmail = "a@b";
        windows::get<Visual>().Command16->click();
        QCOMPARE(Settings.LockPassword, QString());
    }

    void passwordBoxesTakeEightCharacters() {
        EditorSandbox sandbox;
        Visual& settings = windows::get<Visual>();
        settings.Check1->setValue(1);
        settings.Show();
        settings.Text3->setFocus();
        QTest::keyClicks(settings.Text3->line(), "123456789");
        QCOMPARE(settings.Text3->Text(), "12345678");
        QCOMPARE(settings.Text3->line()->echoMode(), QLineEdit::Password);
    }

    void escapeClosesWithoutStoring() {
        EditorSandbox sandbox;
        Visual& settings = windows::get<Visual>();
        settings.Show();
        settings.TabStrip1->setCurrentIndex(2);
        settings.Text1->setText("Nový");
        settings.Text1->setFocus();
        QTest::keyClick(settings.Text1->line(), Qt::Key_Escape);
        QVERIFY(!windows::isLoaded<Visual>());
        QVERIFY(Settings.UserName.isEmpty());
    }

    void okRenamesTheLicenseeOnTheStartScreen() {
        EditorSandbox sandbox;
        windows::get<Start>();
        Visual& settings = windows::get<Visual>();
        settings.Text1->setText("Petr");
        settings.Text2->setText("p@q");
        settings.Command16->click();
        QCOMPARE(windows::get<Start>().Label9->Caption(), "Licencováno : Petr");
    }
};

QZ_TEST(VisualTest)
#include "VisualTest.moc"
