#include "editor/services/Pass.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/services/Poznamka.h"
#include <QTest>

class PassTest : public QObject {
    Q_OBJECT
private slots:
    void theCheckOpensOnlyOnTheStoredPassword_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        const QString hashed = hashPassword("Heslo");
        QTest::newRow("hashed, right") << hashed << "Heslo" << true;
        QTest::newRow("hashed, other case") << hashed << "heslo" << false;
        QTest::newRow("hashed, empty entry") << hashed << "" << false;
        QTest::newRow("clear from an older file") << "Stare"
                                                  << "Stare" << true;
        QTest::newRow("clear, other case") << "Stare"
                                           << "stare" << false;
        QTest::newRow("clear over 8 characters") << "123456789"
                                                 << "123456789" << false;
        QTest::newRow("none set, empty entry") << ""
                                               << "" << true;
        QTest::newRow("none set, some entry") << ""
                                              << "x" << false;
    }
    void theCheckOpensOnlyOnTheStoredPassword() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        EditorSandbox sandbox;
        Settings.LockPassword = stored;
        MainForm& main = windows::get<MainForm>();
        main.Show();
        Pass& lock = windows::get<Pass>();
        lock.Show();
        QVERIFY(!main.Text1->isVisible());
        lock.Text1->setFocus();
        QTest::keyClicks(lock.Text1->line(), typed);
        if (!opens) sandbox.prompts->answer(prompts::Answer::Ok);
        lock.Command1->click();
        QCOMPARE(!windows::isLoaded<Pass>(), opens);
        QCOMPARE(main.Text1->isVisible(), opens);
        if (opens) return;
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Špatné helso!");
        QCOMPARE(sandbox.prompts->asked.at(0).title, "Zámek");
        QCOMPARE(sandbox.prompts->asked.at(0).icon, prompts::Icon::Information);
        QCOMPARE(lock.Text1->Text(), QString());
    }

    void keysRunOneCheckAndCloseRequestsAreRefused() {
        EditorSandbox sandbox;
        Settings.LockPassword = hashPassword("a");
        windows::get<MainForm>().Show();
        Pass& lock = windows::get<Pass>();
        lock.Show();
        lock.Text1->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            sandbox.prompts->answer(prompts::Answer::Ok);
            QTest::keyClick(lock.Text1->line(), key);
        }
        QCOMPARE(sandbox.prompts->asked.size(), size_t(2));
        QVERIFY(!lock.close());
        QVERIFY(windows::isLoaded<Pass>());
        QVERIFY(!windows::get<MainForm>().Text1->isVisible());
    }

    void theEntryTakesEightCharacters() {
        EditorSandbox sandbox;
        windows::get<MainForm>();
        Pass& lock = windows::get<Pass>();
        lock.Show();
        lock.Text1->setFocus();
        QTest::keyClicks(lock.Text1->line(), "123456789");
        QCOMPARE(lock.Text1->Text(), "12345678");
        QCOMPARE(lock.Text1->line()->echoMode(), QLineEdit::Password);
    }

    void toolWindowsAreHiddenWhileLocked() {
        EditorSandbox sandbox;
        windows::get<MainForm>().Show();
        Poznamka& notes = windows::get<Poznamka>();
        notes.Show();
        Pass& lock = windows::get<Pass>();
        QVERIFY(!notes.isVisible());
        lock.Command1->click();
        QVERIFY(notes.isVisible());
    }
};

QZ_TEST(PassTest)
#include "PassTest.moc"
