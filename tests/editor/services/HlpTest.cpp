#include "editor/services/Hlp.h"
#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/core/PathHelpers.h"
#include "editor/services/O.h"
#include <QTest>

namespace {
Hlp& helpFromTheMenu(MainForm& main) {
    main.menuItem("mnuhlp")->trigger();
    return windows::get<Hlp>();
}

// The help window over a help text of the test's own.
Hlp& helpOver(EditorSandbox& sandbox, const QString& text) {
    sandbox.writeText("qovrix.txt", text);
    return helpFromTheMenu(sandbox.startEditor());
}

QString selectedText(const Hlp& help) {
    return help.Text1->Text().mid(help.Text1->SelStart(), help.Text1->SelLength());
}
} // namespace

class HlpTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setShippedFolders({}); }

    void readsTheHelpFileFromTheProgramFolderFirst_data() {
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QString>("begins"); // "" for an empty box
        QTest::newRow("the user's own") << true << true << "Vlastní nápověda\r\nřádek";
        QTest::newRow("the one beside the program") << false << true << "QOVRIX ZUL\r\n";
        QTest::newRow("none") << false << false << "";
    }
    void readsTheHelpFileFromTheProgramFolderFirst() {
        QFETCH(bool, own);
        QFETCH(bool, shipped);
        QFETCH(QString, begins);
        EditorSandbox sandbox;
        if (own) sandbox.writeText("qovrix.txt", "Vlastní nápověda\r\nřádek");
        if (!shipped) setShippedFolders({sandbox.dir.path() + "/nowhere/"});
        Hlp& help = helpFromTheMenu(sandbox.startEditor());
        QVERIFY(help.isVisible());
        QCOMPARE(help.parentWidget(), nullptr);
        QCOMPARE(help.Caption(), "Help k Qovrix Zul " + AppVersion);
        QVERIFY2(begins.isEmpty() ? help.Text1->Text().isEmpty()
                                  : help.Text1->Text().startsWith(begins),
                 qPrintable(help.Text1->Text().left(40)));
        QVERIFY(sandbox.prompts->asked.empty());
    }

    void aHelpFileThatCannotBeReadIsTold() {
        EditorSandbox sandbox;
        sandbox.write("qovrix.txt", QByteArray(kMaxDocumentBytes + 1, 'a'));
        sandbox.prompts->answer(prompts::Answer::Ok);
        Hlp& help = helpFromTheMenu(sandbox.startEditor());
        QVERIFY(help.Text1->Text().isEmpty());
        QCOMPARE(sandbox.prompts->asked.back().title, "Soubor");
        QVERIFY(sandbox.prompts->asked.back().text.contains("je příliš velký"));
    }

    void searchAsksAtEveryMatch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("yeses"); // answered Yes so many times, then No
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QString>("selected");
        QTest::newRow("any case, accents too") << "NAJÍT, Najít"
                                               << "najít" << 2 << QStringList{"1", "8"} << "Najít";
        QTest::newRow("overlapping") << "aaa"
                                     << "aa" << 2 << QStringList{"1", "2"} << "aa";
        QTest::newRow("No keeps the match") << "ab ab"
                                            << "ab" << 0 << QStringList{"1"} << "ab";
        QTest::newRow("behind a line end") << "x\r\nab"
                                           << "AB" << 1 << QStringList{"4"} << "ab";
        QTest::newRow("no match") << "abc"
                                  << "d" << 0 << QStringList{} << "";
        QTest::newRow("empty search") << "abc"
                                      << "" << 3 << QStringList{"1", "2", "3"} << "";
        QTest::newRow("empty help") << ""
                                    << "" << 0 << QStringList{} << "";
    }
    void searchAsksAtEveryMatch() {
        QFETCH(QString, text);
        QFETCH(QString, wanted);
        QFETCH(int, yeses);
        QFETCH(QStringList, positions);
        EditorSandbox sandbox;
        Hlp& help = helpOver(sandbox, text);
        help.Text2->setText(wanted);
        for (int answer = 0; answer < positions.size(); ++answer)
            sandbox.prompts->answer(answer < yeses ? prompts::Answer::Yes : prompts::Answer::No);
        help.Command5->click();
        QStringList asked;
        for (const auto& question : sandbox.prompts->asked) {
            QCOMPARE(question.text,
                     "Nalezeno na " + question.text.section(' ', 2, 2) + " místě, pokračovat ?");
            QCOMPARE(question.title, "hledání");
            QCOMPARE(question.buttons, prompts::Buttons::YesNo);
            QCOMPARE(question.icon, prompts::Icon::Exclamation);
            asked << question.text.section(' ', 2, 2);
        }
        QCOMPARE(asked, positions);
        QTEST(selectedText(help), "selected");
    }

    void everyPressStartsAtTheTop() {
        EditorSandbox sandbox;
        Hlp& help = helpOver(sandbox, "ab ab");
        help.Text2->setText("ab");
        sandbox.prompts->answer(prompts::Answer::Yes).answer(prompts::Answer::No);
        help.Command5->click();
        QCOMPARE(help.Text1->SelStart(), 3);
        sandbox.prompts->answer(prompts::Answer::No);
        help.Command5->click();
        QCOMPARE(sandbox.prompts->asked.back().text, "Nalezeno na 1 místě, pokračovat ?");
        QCOMPARE(help.Text1->SelStart(), 0);
    }

    // The text fills the window below the icon row and the search box the rest of its row;
    // where the window gets too small for that, each keeps its last size.
    void resizingLaysOutTheTextAndTheSearchBox() {
        EditorSandbox sandbox;
        Hlp& help = helpFromTheMenu(sandbox.startEditor());
        help.resize(400, 300);
        QTRY_COMPARE(help.Text1->geometry(), QRect(0, 32, 400, 268));
        QCOMPARE(help.Text2->geometry(), QRect(128, 16, 400 - (32 + 97), 19));
        help.resize(100, 20);
        QTRY_COMPARE(help.Text1->width(), 100);
        QCOMPARE(help.Text1->size(), QSize(100, 268));
        QCOMPARE(help.Text2->width(), 400 - (32 + 97));
    }

    void okUnloadsAndTheNextOpeningStartsAfresh() {
        EditorSandbox sandbox;
        Hlp& help = helpOver(sandbox, "první");
        help.Text2->setText("hledané");
        QTest::keyClick(&help, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!windows::isLoaded<Hlp>());
        sandbox.writeText("qovrix.txt", "druhá");
        Hlp& again = helpFromTheMenu(windows::get<MainForm>());
        QCOMPARE(again.Text2->Text(), "Najít");
        QCOMPARE(again.Text1->Text(), "druhá");
        QCOMPARE(again.Caption(), "Help k Qovrix Zul " + AppVersion);
    }

    void toolbarKeyAndAboutButton() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.menuItem("mnuabout")->trigger();
        main.Toolbar1->Button("Help")->trigger();
        Hlp& help = windows::get<Hlp>();
        QVERIFY(help.isVisible());
        help.Command2->click();
        O& about = windows::get<O>();
        QVERIFY(about.isVisible());
        QCOMPARE(about.parentWidget(), nullptr);
    }
};

QZ_TEST(HlpTest)
#include "HlpTest.moc"
