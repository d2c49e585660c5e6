#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/html/CisSeznam.h"
#include "editor/html/Frame.h"
#include "editor/html/Frames.h"
#include "editor/html/HtmlID.h"
#include "editor/html/HtmlLink.h"
#include "editor/html/Kotva.h"
#include "editor/html/MailTo.h"
#include "editor/html/Odkaz.h"
#include "editor/html/OdkazNaJiny.h"
#include "editor/html/Seznam.h"
#include "editor/html/SeznamDef.h"
#include "editor/main/MainForm.h"
#include <QTest>

namespace {
template <class Dialog> Form* dialog() {
    return &windows::get<Dialog>();
}
using Opened = Form* (*)();
} // namespace

Q_DECLARE_METATYPE(Opened)

class HtmlDialogItemsTest : public QObject {
    Q_OBJECT
private slots:
    void itemsShowTheirDialogsBesideTheMainWindow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<Opened>("opened");
        QTest::addColumn<QString>("caption");
        QTest::newRow("anchor") << "mnukotva"
                                << "" << Opened(dialog<Kotva>) << "HTML Kotva";
        QTest::newRow("link to an anchor") << "mnuodkaz"
                                           << "" << Opened(dialog<Odkaz>) << "HTML odkaz na kotvu";
        QTest::newRow("link to a document")
            << "mnuodkazjiny"
            << "Ctrl+K" << Opened(dialog<OdkazNaJiny>) << "HTML Odkaz";
        QTest::newRow("mail link") << "mnumailto"
                                   << "Ctrl+M" << Opened(dialog<MailTo>) << "HTML Mailto";
        QTest::newRow("style sheet") << "MnuHTML_link"
                                     << "" << Opened(dialog<HtmlLink>) << "HTML link (css)";
        QTest::newRow("frame") << "mnuHTML_Fme"
                               << "" << Opened(dialog<Frame>) << "HTML Frame";
        QTest::newRow("frameset") << "mnuHTML_fset"
                                  << "" << Opened(dialog<Frames>) << "HTML Frameset";
        QTest::newRow("document type")
            << "mnuid"
            << "" << Opened(dialog<HtmlID>) << "HTML - oficiální identifikace";
        QTest::newRow("numbered list")
            << "mnulistcount"
            << "" << Opened(dialog<CisSeznam>) << "Html číslovaný seznam";
        QTest::newRow("bulleted list") << "mnulist"
                                       << "" << Opened(dialog<Seznam>) << "Html seznam";
        QTest::newRow("definition list")
            << "MnuListDef"
            << "" << Opened(dialog<SeznamDef>) << "HTML - Seznam Definic";
    }
    void itemsShowTheirDialogsBesideTheMainWindow() {
        QFETCH(QString, item);
        QFETCH(Opened, opened);
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.Timer1_Timer();
        QAction* action = main.menuItem(item);
        QVERIFY(action->isEnabled());
        QTEST(action->shortcut().toString(), "shortcut");
        action->trigger();
        Form* shown = opened();
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->parentWidget(), &main);
        QTEST(shown->Caption(), "caption");
    }

    void linkKeyOfTheToolbarOpensTheLinkDialog() {
        EditorSandbox sandbox;
        MainForm& main = sandbox.startEditor();
        main.Timer1_Timer();
        QVERIFY(main.Toolbar1->Button("Link")->isEnabled());
        main.Toolbar1->Button("Link")->trigger();
        QVERIFY(windows::get<OdkazNaJiny>().isVisible());
    }
};

QZ_TEST(HtmlDialogItemsTest)
#include "HtmlDialogItemsTest.moc"
