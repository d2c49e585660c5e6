#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include <QClipboard>
#include <QTest>

namespace {
// The editor with "abc" and the given characters selected, after a state tick.
MainForm& editorWithSelection(EditorSandbox& sandbox, int start, int length) {
    MainForm& main = sandbox.startEditor("abc", start, length);
    main.Timer1_Timer();
    return main;
}
} // namespace

class MainToolbarTest : public QObject {
    Q_OBJECT
private slots:
    // The menu items keep their rules; no button follows them.
    void noButtonIsEverDisabled() {
        EditorSandbox sandbox;
        QGuiApplication::clipboard()->clear();
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        for (const char* item :
             {"mnuclean", "mnusave", "mnucut", "mnucopysel", "MnuAdd", "mnufind", "mnuprint"})
            QVERIFY2(!main.menuItem(item)->isEnabled(), item);
        for (QAction* button : main.Toolbar1->findChildren<QAction*>())
            if (!button->objectName().isEmpty())
                QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    }

    // What the greyed menu item would do, done by the button all the same.
    void buttonsRunTheirCommandWhateverTheState_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("clipboard"); // before the click
        QTest::addColumn<QString>("text");      // after it
        QTest::addColumn<QString>("clipped");   // the clipboard after it
        QTest::newRow("Cut, nothing selected") << "Cut"
                                               << "x"
                                               << "abc"
                                               << "";
        QTest::newRow("Copy, nothing selected") << "Copy"
                                                << "x"
                                                << "abc"
                                                << "";
        QTest::newRow("Paste, an empty clipboard") << "Paste"
                                                   << ""
                                                   << "abc"
                                                   << "";
    }
    void buttonsRunTheirCommandWhateverTheState() {
        QFETCH(QString, key);
        QFETCH(QString, clipboard);
        EditorSandbox sandbox;
        QGuiApplication::clipboard()->setText(clipboard);
        MainForm& main = editorWithSelection(sandbox, 1, 0);
        QVERIFY(!main.menuItem(key == "Paste" ? "MnuAdd" : "mnucut")->isEnabled());
        main.Toolbar1->Button(key)->trigger();
        QTEST(main.Text1->Text(), "text");
        QTEST(QGuiApplication::clipboard()->text(), "clipped");
    }

    void newOnAnEmptyTextAsksItsQuestion() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        sandbox.prompts->answer(prompts::Answer::No);
        main.Toolbar1->Button("New")->trigger();
        QVERIFY(sandbox.prompts.done());
        QCOMPARE(sandbox.prompts->asked.back().text, "Opravdu nový soubor ?");
    }

    void printOnAnEmptyTextShowsThePrintDialog() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        sandbox.prompts->answerPrint(false);
        main.Toolbar1->Button("Print")->trigger();
        QVERIFY(sandbox.prompts.done());
    }

    void cutAndCopyGoThroughTheClipboard_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cut") << "Cut"
                             << "ac";
        QTest::newRow("Copy") << "Copy"
                              << "abc";
    }
    void cutAndCopyGoThroughTheClipboard() {
        QFETCH(QString, key);
        EditorSandbox sandbox;
        MainForm& main = editorWithSelection(sandbox, 1, 1);
        main.Toolbar1->Button(key)->trigger();
        QTEST(main.Text1->Text(), "text");
        QCOMPARE(QGuiApplication::clipboard()->text(), "b");
    }
};

QZ_TEST(MainToolbarTest)
#include "MainToolbarTest.moc"
