#include "editor/core/ErrorBox.h"
#include "ScriptedPrompts.h"
#include "TestMain.h"
#include <QTest>
#include <cerrno>

class ErrorBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Err() = {}; }

    void showsThePendingFailure_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("text");
        QTest::newRow("no extra line")
            << 75 << "Chyba přístupu k cestě či souboru"
            << "SaveSettings"
            << ""
            << "Vyskytla se chyba:\r\nKód: 75\r\nPopis: Chyba přístupu k cestě či souboru\r\n"
               "Zdroj: SaveSettings\r\n\r\nAkce byla přerušena.\r\n";
        QTest::newRow("negative code, empty description")
            << -2147024891 << ""
            << "Timer1_Timer"
            << ""
            << "Vyskytla se chyba:\r\nKód: -2147024891\r\nPopis: \r\n"
               "Zdroj: Timer1_Timer\r\n\r\nAkce byla přerušena.\r\n";
        QTest::newRow("extra line")
            << 61 << "Disk je plný"
            << "SaveFile"
            << "Soubor nebyl uložen."
            << "Vyskytla se chyba:\r\nKód: 61\r\nPopis: Disk je plný\r\n"
               "Zdroj: SaveFile\r\n\r\nAkce byla přerušena.\r\nSoubor nebyl uložen.";
    }
    void showsThePendingFailure() {
        QFETCH(int, code);
        QFETCH(QString, description);
        QFETCH(QString, source);
        QFETCH(QString, extra);
        QFETCH(QString, text);
        ScriptedScope scripted;
        scripted->answer(prompts::Answer::Ok);
        raiseError(code, description, source);

        ShowErrorMessage(extra);

        QVERIFY(scripted.done());
        QCOMPARE(scripted->asked.size(), size_t(1));
        const ScriptedPrompts::Asked& box = scripted->asked.front();
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, "Chyba");
        QCOMPARE(box.icon, prompts::Icon::Stop);
        QCOMPARE(box.buttons, prompts::Buttons::Ok);
        QCOMPARE(Err().code, 0);
        QCOMPARE(Err().description, QString());
        QCOMPARE(Err().source, QString());
    }

    void secondCallShowsAnEmptyFailure() {
        ScriptedScope scripted;
        scripted->answer(prompts::Answer::Ok).answer(prompts::Answer::Ok);
        raiseError(53, "Soubor nenalezen", "LoadFile");
        ShowErrorMessage();
        ShowErrorMessage();
        QCOMPARE(scripted->asked.size(), size_t(2));
        QCOMPARE(
            scripted->asked.back().text,
            "Vyskytla se chyba:\r\nKód: 0\r\nPopis: \r\nZdroj: \r\n\r\nAkce byla přerušena.\r\n");
    }

    void systemErrorCarriesTheSystemsText() {
        raiseSystemError(ENOSPC, "SaveSettings");
        QCOMPARE(Err().code, ENOSPC);
        QCOMPARE(Err().description, qt_error_string(ENOSPC));
        QVERIFY(!Err().description.isEmpty());
        QCOMPARE(Err().source, "SaveSettings");
    }
};

QZ_TEST(ErrorBoxTest)
#include "ErrorBoxTest.moc"
