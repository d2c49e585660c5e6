#include "EditorSandbox.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include "editor/services/Hledani.h"
#include "editor/services/Zamena.h"
#include <QTest>

using prompts::Answer;

namespace {
// What the quick search asked after the input box: "title: text" each, the questions marked
// with "?" for their Yes/No buttons and question icon.
QStringList messagesAfterInput(const ScriptedPrompts& prompts) {
    QStringList seen;
    for (size_t i = 1; i < prompts.asked.size(); ++i) {
        const ScriptedPrompts::Asked& asked = prompts.asked[i];
        const bool question =
            asked.buttons == prompts::Buttons::YesNo && asked.icon == prompts::Icon::Question;
        const bool plain =
            asked.buttons == prompts::Buttons::Ok && asked.icon == prompts::Icon::None;
        seen << (question ? "? " : plain ? "" : "odd ") + asked.title + ": " + asked.text;
    }
    return seen;
}
} // namespace

class SearchMenuTest : public QObject {
    Q_OBJECT
private slots:
    void quickSearchAsksAtEachMatch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QString>("left"); // the edit box afterwards
        QTest::newRow("yes to the end")
            << "|ab\r\nab"
            << "ab" << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Ok, Answer::Ok}
            << QStringList{"? hledání: Nalezeno na 1 místě, pokračovat ?",
                           "? hledání: Nalezeno na 5 místě, pokračovat ?", "Hledání: Nenalezeno !",
                           "Hledání: Nalezeno 2 krát."}
            << "ab\r\n[ab]";
        QTest::newRow("no after the first")
            << "|abab"
            << "ab" << QList<Answer>{Answer::No, Answer::Ok}
            << QStringList{"? hledání: Nalezeno na 1 místě, pokračovat ?",
                           "Hledání: Nalezeno 1 krát."}
            << "[ab]ab";
        QTest::newRow("overlapping") << "|aaa"
                                     << "aa" << QList<Answer>{Answer::Yes, Answer::No, Answer::Ok}
                                     << QStringList{"? hledání: Nalezeno na 1 místě, pokračovat ?",
                                                    "? hledání: Nalezeno na 2 místě, pokračovat ?",
                                                    "Hledání: Nalezeno 2 krát."}
                                     << "a[aa]";
        QTest::newRow("case counts, selection kept")
            << "x|ABC"
            << "abc" << QList<Answer>{Answer::Ok, Answer::Ok}
            << QStringList{"Hledání: Nenalezeno !", "Hledání: Nalezeno 0 krát."} << "x|ABC";
    }
    void quickSearchAsksAtEachMatch() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QList<Answer>, answers);
        EditorSandbox sandbox;
        startEditorWith(sandbox, text);
        sandbox.prompts->answerInput(search);
        for (const Answer answer : answers)
            sandbox.prompts->answer(answer);
        windows::get<MainForm>().menuItem("mnusearch")->trigger();
        QVERIFY(sandbox.prompts.done());
        const ScriptedPrompts::Asked& input = sandbox.prompts->asked.at(0);
        QCOMPARE(input.kind, ScriptedPrompts::Kind::Input);
        QCOMPARE(input.text, "Vložte prosím text na hledání.");
        QCOMPARE(input.title, "Hledání");
        QCOMPARE(input.initial, "Text");
        QTEST(messagesAfterInput(sandbox.prompts.prompts()), "seen");
        QTEST(marked(editBox()), "left");
    }

    void quickSearchProposesTheSelection() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "x[yz]");
        sandbox.prompts->answerInput(std::nullopt);
        windows::get<MainForm>().menuItem("mnusearch")->trigger();
        QCOMPARE(sandbox.prompts->asked.at(0).initial, "yz");
    }

    // A cancelled box or an empty answer searches nothing.
    void quickSearchWithoutATextAsksNothingMore_data() {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancelled") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
    }
    void quickSearchWithoutATextAsksNothingMore() {
        QFETCH(std::optional<QString>, answer);
        EditorSandbox sandbox;
        startEditorWith(sandbox, "a|b");
        sandbox.prompts->answerInput(answer);
        windows::get<MainForm>().menuItem("mnusearch")->trigger();
        QCOMPARE(sandbox.prompts->asked.size(), size_t(1));
        QCOMPARE(marked(editBox()), "a|b");
    }

    void theMenuFollowsTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("a text") << "a";
    }
    // The toolbar's key is never greyed.
    void theMenuFollowsTheText() {
        QFETCH(QString, text);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor(text);
        main.Timer1_Timer();
        const bool on = !text.isEmpty();
        for (const char* name : {"mnuseek", "mnufind", "mnusearch", "mnuchange"})
            QCOMPARE(main.menuItem(name)->isEnabled(), on);
        QVERIFY(main.Toolbar1->Button("Find")->isEnabled());
    }

    void itemsShowTheDialogsBesideTheMainWindow() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("a");
        main.Timer1_Timer();
        QCOMPARE(main.menuItem("mnufind")->shortcut(), QKeySequence("Ctrl+F"));
        QCOMPARE(main.menuItem("mnusearch")->shortcut(), QKeySequence("F3"));
        QCOMPARE(main.menuItem("mnuchange")->text(), "&Zaměň ...");
        main.Toolbar1->Button("Find")->trigger();
        QVERIFY(windows::get<Hledani>().isVisible());
        QCOMPARE(windows::get<Hledani>().parentWidget(), &main);
        main.menuItem("mnuchange")->trigger();
        QVERIFY(windows::get<Zamena>().isVisible());
        QCOMPARE(windows::get<Zamena>().parentWidget(), &main);
    }
};

QZ_TEST(SearchMenuTest)
#include "SearchMenuTest.moc"
