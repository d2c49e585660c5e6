#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include <QApplication>
#include <QTest>

namespace {
// The one window shown besides the main window.
const QWidget* shownWindow(const MainForm& main) {
    const QWidget* shown = nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != &main) {
            if (shown) return nullptr;
            shown = window;
        }
    return shown;
}
} // namespace

class HtmlDialogItemsTest : public QObject {
    Q_OBJECT
private slots:
    void itemsOpenTheirDialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("caption");
        QTest::newRow("rule") << "mnuhr"
                              << ""
                              << "Html horizontální čára";
        QTest::newRow("image") << "mnuobr"
                               << "Ctrl+J"
                               << "HTML Obrázek";
        QTest::newRow("meta") << "MnuMeta"
                              << ""
                              << "HTML - meta tag";
        QTest::newRow("paragraph") << "mnuparagraph"
                                   << ""
                                   << "Html Odstavec";
        QTest::newRow("heading") << "mnulabel"
                                 << "Ctrl+L"
                                 << "Html Nadpis";
        QTest::newRow("font") << "mnubarva"
                              << ""
                              << "HTML font (barva)";
        QTest::newRow("fraction") << "mnubreak"
                                  << ""
                                  << "HTML Zlomek";
        QTest::newRow("smiley") << "mnusmajl"
                                << ""
                                << "\"Smajl\" :-)";
        QTest::newRow("anchor") << "mnukotva"
                                << ""
                                << "HTML Kotva";
        QTest::newRow("link to an anchor") << "mnuodkaz"
                                           << ""
                                           << "HTML odkaz na kotvu";
        QTest::newRow("link to a document") << "mnuodkazjiny"
                                            << "Ctrl+K"
                                            << "HTML Odkaz";
        QTest::newRow("mail link") << "mnumailto"
                                   << "Ctrl+M"
                                   << "HTML Mailto";
        QTest::newRow("style sheet") << "MnuHTML_link"
                                     << ""
                                     << "HTML link (css)";
        QTest::newRow("frame") << "mnuHTML_Fme"
                               << ""
                               << "HTML Frame";
        QTest::newRow("frameset") << "mnuHTML_fset"
                                  << ""
                                  << "HTML Frameset";
        QTest::newRow("document type") << "mnuid"
                                       << ""
                                       << "HTML - oficiální identifikace";
        QTest::newRow("numbered list") << "mnulistcount"
                                       << ""
                                       << "Html číslovaný seznam";
        QTest::newRow("bulleted list") << "mnulist"
                                       << ""
                                       << "Html seznam";
        QTest::newRow("definition list") << "MnuListDef"
                                         << ""
                                         << "HTML - Seznam Definic";
    }
    void itemsOpenTheirDialogs() {
        QFETCH(QString, item);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        QAction* action = main.menuItem(item);
        QVERIFY(action->isEnabled());
        QTEST(action->shortcut().toString(), "shortcut");
        action->trigger();
        const QWidget* shown = shownWindow(main);
        QVERIFY(shown);
        QTEST(shown->windowTitle(), "caption");
        QCOMPARE(shown->parentWidget(), &main);
    }

    void toolbarKeysOpenTheirDialogs_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Image") << "Image"
                               << "HTML Obrázek";
        QTest::newRow("Line") << "Line"
                              << "Html horizontální čára";
        QTest::newRow("Link") << "Link"
                              << "HTML Odkaz";
    }
    void toolbarKeysOpenTheirDialogs() {
        QFETCH(QString, key);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor("");
        main.Timer1_Timer();
        QAction* button = main.Toolbar1->Button(key);
        QVERIFY(button->isEnabled());
        button->trigger();
        const QWidget* shown = shownWindow(main);
        QVERIFY(shown);
        QTEST(shown->windowTitle(), "caption");
    }
};

QZ_TEST(HtmlDialogItemsTest)
#include "HtmlDialogItemsTest.moc"
