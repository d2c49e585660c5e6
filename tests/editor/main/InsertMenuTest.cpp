#include "EditorSandbox.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/InsertTexts.h"
#include "platform/Random.h"
#include <QRegularExpression>
#include <QTest>

namespace {
QString insertedBy(const QString& item) {
    windows::get<MainForm>().menuItem(item)->trigger();
    return marked(editBox());
}

// What the item wrote with "abc" selected; the former selection stays after it, unselected,
// the caret between them.
QString writtenBeforeSelection(const QString& item) {
    editBox().setText("abc");
    editBox().setSelLength(3);
    const QString after = insertedBy(item);
    if (!after.endsWith("|abc")) return "not before the former selection: " + after;
    return after.chopped(4);
}
} // namespace

class InsertMenuTest : public QObject {
    Q_OBJECT
private slots:
    void symbolsGoInBeforeTheSelection_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("bytes"); // in the document's code page
        QTest::newRow("&") << "mnuand" << QByteArray("&");
        QTest::newRow("$") << "mnudolar" << QByteArray("$");
        QTest::newRow("#") << "mnucross" << QByteArray("#");
        QTest::newRow("sharp s") << "mnuSS" << QByteArray("\xDF");
        QTest::newRow("@") << "mnuZav" << QByteArray("@");
        QTest::newRow("backslash") << "mnubackslash" << QByteArray("\\");
        QTest::newRow("copyright") << "mnucop" << QByteArray("\xA9");
        QTest::newRow("registered") << "mnureg" << QByteArray("\xAE");
        QTest::newRow("trade mark") << "mnutm" << QByteArray("\x99");
    }
    void symbolsGoInBeforeTheSelection() {
        QFETCH(QString, item);
        QFETCH(QByteArray, bytes);
        EditorSandbox sandbox;
        sandbox.startEditor();
        QCOMPARE(cp1250::encode(writtenBeforeSelection(item)), bytes);
        QVERIFY(windows::get<MainForm>().windowTitle().endsWith('*'));
    }

    void mailDateAndTime_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QString>("written");
        const QDateTime morning(QDate(2002, 1, 9), QTime(9, 5, 7));
        QTest::newRow("e-mail") << "mnuemail"
                                << "Jan Novák"
                                << "jan@pc.cz" << morning << "\"Jan Novák\" <jan@pc.cz>";
        QTest::newRow("empty e-mail") << "mnuemail"
                                      << ""
                                      << "" << morning << "\"\" <>";
        QTest::newRow("date") << "mnudate"
                              << ""
                              << "" << morning << "01-09-2002";
        QTest::newRow("time") << "mnutime"
                              << ""
                              << "" << morning << "09:05:07";
        QTest::newRow("evening") << "mnutime"
                                 << ""
                                 << "" << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))
                                 << "23:59:58";
    }
    void mailDateAndTime() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QDateTime, clock);
        EditorSandbox sandbox;
        sandbox.startEditor();
        wallclock::pin(clock);
        Settings.UserName = name;
        Settings.UserEmail = email;
        QTEST(writtenBeforeSelection(item), "written");
    }

    // The random items draw from the generator seeded once from the clock, in the order of
    // the draws of their texts; a second command goes on with the same stream.
    void randomTextsDrawFromTheClockedGenerator_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::newRow("sentence") << "mnunahtex"
                                  << "^[A-Z][a-z]+(,? [a-z]+)*(,? )?[.?!] $";
        QTest::newRow("word") << "mnunahslovo"
                              << "^[a-z]{2,10} $";
        QTest::newRow("name") << "mnunahjmeno"
                              << "^[A-Z][a-z]{1,9} [A-Z][a-z]{1,9} $";
    }
    void randomTextsDrawFromTheClockedGenerator() {
        QFETCH(QString, item);
        QFETCH(QString, form);
        auto make = item == "mnunahtex"     ? RandomSentence
                    : item == "mnunahslovo" ? RandomWord
                                            : RandomName;
        Random expected(2026);
        const RandomDraw draw = [&expected] { return expected.next(); };
        const QString first = make(draw);
        const QString second = make(draw);
        QVERIFY(first != second);
        QVERIFY2(QRegularExpression(form).match(first).hasMatch(), qPrintable(first));

        EditorSandbox sandbox;
        sandbox.startEditor();
        Random::clocked().seed(2026);
        const QString written = writtenBeforeSelection(item);
        QCOMPARE(written, first);
        QCOMPARE(insertedBy(item), first + second + "|abc");
    }

    void itemsAndKeys() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        QCOMPARE(main.menuItem("mnudate")->shortcut(), QKeySequence("F5"));
        QCOMPARE(main.menuItem("mnunahtex")->shortcut(), QKeySequence("F11"));
        for (const char* name : {"mnuand", "mnuemail", "mnudate", "mnunahjmeno", "mnumorse"})
            QVERIFY2(main.menuItem(name)->isEnabled(), name);
        main.menuItem("mnutm")->trigger();
        QCOMPARE(main.Text1->Text(), "™");
    }
};

QZ_TEST(InsertMenuTest)
#include "InsertMenuTest.moc"
