#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include <QSignalSpy>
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
    void buttonsFollowAndRunTheirItems_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("selected"); // characters of "abc"
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Cut, nothing selected") << "Cut"
                                               << "mnucut" << 0 << false;
        QTest::newRow("Cut, a selection") << "Cut"
                                          << "mnucut" << 2 << true;
        QTest::newRow("Copy, nothing selected") << "Copy"
                                                << "mnucopysel" << 0 << false;
        QTest::newRow("Bold, always") << "Bold"
                                      << "MnuBold" << 1 << true;
        QTest::newRow("Dos, always") << "Dos"
                                     << "mnu_Text_Dos" << 0 << true;
        QTest::newRow("Image, always") << "Image"
                                       << "mnuobr" << 0 << true;
        QTest::newRow("Paste, no clipboard text") << "Paste"
                                                  << "MnuAdd" << 0 << false;
    }
    void buttonsFollowAndRunTheirItems() {
        QFETCH(QString, key);
        QFETCH(QString, item);
        QFETCH(int, selected);
        QFETCH(bool, enabled);
        EditorSandbox sandbox;
        MainForm& main = editorWithSelection(sandbox, 0, selected);
        QAction* button = main.Toolbar1->Button(key);
        QAction* command = main.menuItem(item);
        QCOMPARE(command->isEnabled(), enabled);
        QCOMPARE(button->isEnabled(), enabled);
        QSignalSpy ran(command, &QAction::triggered);
        button->trigger();
        QCOMPARE(ran.count(), enabled ? 1 : 0);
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

    void dropDownsStayEnabledOnAnEmptyText() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        QVERIFY(!main.menuItem("mnuclean")->isEnabled());
        QVERIFY(!main.Toolbar1->Button("New")->isEnabled());
        QVERIFY(main.Toolbar1->Button("Recent")->isEnabled());
        QVERIFY(main.Toolbar1->Button("Colors")->isEnabled());
    }
};

QZ_TEST(MainToolbarTest)
#include "MainToolbarTest.moc"
