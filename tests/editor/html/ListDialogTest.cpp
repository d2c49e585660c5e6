#include "editor/html/ListDialog.h"
#include "DialogRun.h"
#include "ListedRows.h"
#include "TestMain.h"
#include "editor/html/CisSeznam.h"
#include "editor/html/Seznam.h"
#include <QTest>

namespace {
using Setup = std::function<void(ListDialog&)>;

// The rows as the user builds them: the designed row removed, then each of rows added.
void replaceRows(ListDialog& list, const QStringList& rows) {
    list.Command2->click();
    for (const QString& row : rows) {
        list.Text1->setText(row);
        list.Command1->click();
    }
}

Setup styled(int option) {
    return [option](ListDialog& d) {
        d.Check2->setValue(1);
        d.Options.at(option)->setValue(true);
    };
}

ListDialog& shownList(EditorSandbox& sandbox, const QString& tag, const QString& before) {
    if (tag == "OL") return shownWith<CisSeznam>(sandbox, before);
    return shownWith<Seznam>(sandbox, before);
}
} // namespace

Q_DECLARE_METATYPE(Setup)

class ListDialogTest : public QObject {
    Q_OBJECT
private slots:
    void listGoesBeforeTheSelection_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("after");
        QTest::newRow("numbered, untouched")
            << "OL" << Setup() << "<OL>\r\n<LI>Položka</LI>\r\n</OL>|sel";
        QTest::newRow("bulleted: squares, compact, title, two rows")
            << "UL" << Setup([](ListDialog& d) {
                   styled(2)(d);
                   d.Check3->setValue(1);
                   d.Check1->setValue(1);
                   replaceRows(d, {"a", "b"});
               })
            << "<UL TYPE=\"square\" "
               "COMPACT>\r\n<LH>Nadpis</LH>\r\n<LI>a</LI>\r\n<LI>b</LI>\r\n</UL>|sel";
        const char* numbered[] = {"1", "a", "A", "I", "i"};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("numbered TYPE %s", numbered[i])
                << "OL" << styled(i)
                << QString("<OL TYPE=\"%1\">\r\n<LI>Položka</LI>\r\n</OL>|sel").arg(numbered[i]);
        const char* bullets[] = {"disk", "circle", "square"};
        for (int i = 0; i < 3; ++i)
            QTest::addRow("bulleted TYPE %s", bullets[i])
                << "UL" << styled(i)
                << QString("<UL TYPE=\"%1\">\r\n<LI>Položka</LI>\r\n</UL>|sel").arg(bullets[i]);
        QTest::newRow("unticked style omits TYPE, option kept") << "OL" << Setup([](ListDialog& d) {
            styled(3)(d);
            d.Check2->setValue(0);
        }) << "<OL>\r\n<LI>Položka</LI>\r\n</OL>|sel";
        QTest::newRow("empty list")
            << "OL" << Setup([](ListDialog& d) { replaceRows(d, {}); }) << "<OL>\r\n</OL>|sel";
        QTest::newRow("empty list with its title") << "UL" << Setup([](ListDialog& d) {
            replaceRows(d, {});
            d.Check1->setValue(1);
            d.Text2->setText("");
        }) << "<UL>\r\n<LH></LH>\r\n</UL>|sel";
        QTest::newRow("rows as typed, empty and repeated") << "UL" << Setup([](ListDialog& d) {
            replaceRows(d, {"", " x&<", " x&<"});
        }) << "<UL>\r\n<LI></LI>\r\n<LI> x&<</LI>\r\n<LI> x&<</LI>\r\n</UL>|sel";
    }
    void listGoesBeforeTheSelection() {
        QFETCH(QString, tag);
        QFETCH(Setup, setup);
        EditorSandbox sandbox;
        ListDialog& list = shownList(sandbox, tag, "[sel]");
        if (setup) setup(list);
        list.Command3->click();
        QVERIFY(list.isHidden());
        QTEST(marked(editBox()), "after");
    }

    void rowsAreAddedBeforeTheSelectedRowAndRemoved() {
        EditorSandbox sandbox;
        ListDialog& list = shownList(sandbox, "OL", "|");
        replaceRows(list, {"a", "c"});
        list.List1->setListIndex(1);
        list.Text1->setText("b");
        list.Command1->click();
        QCOMPARE(listed(list.List1), "a,b,c");
        list.List1->setListIndex(0);
        list.Command2->click();
        QCOMPARE(listed(list.List1), "b,c");
        list.Command2->click(); // nothing selected now: the last row goes
        QCOMPARE(listed(list.List1), "b");
        list.Command2->click();
        QVERIFY(!list.Command2->isEnabled());
        list.Command2->click();
        QCOMPARE(list.List1->ListCount(), 0);
        list.Command1->click();
        QVERIFY(list.Command2->isEnabled());
    }

    void inputsFollowTheirBoxes() {
        EditorSandbox sandbox;
        ListDialog& list = shownList(sandbox, "UL", "|");
        QVERIFY(!list.Text2->isEnabled());
        for (OptionButton* option : list.Options)
            QVERIFY(!option->isEnabled());
        QVERIFY(list.Options.front()->Value());
        list.Check1->setValue(1);
        list.Check2->setValue(1);
        QVERIFY(list.Text2->isEnabled());
        for (OptionButton* option : list.Options)
            QVERIFY(option->isEnabled());
    }

    void rowsAndChoicesStayForTheNextOk() {
        EditorSandbox sandbox;
        ListDialog& list = shownList(sandbox, "UL", "|");
        styled(1)(list);
        list.Command3->click();
        windows::get<MainForm>().menuItem("mnulist")->trigger();
        QVERIFY(list.isVisible());
        list.Command3->click();
        const QString once = "<UL TYPE=\"circle\">\r\n<LI>Položka</LI>\r\n</UL>";
        QCOMPARE(editBox().Text(), once + once);
    }
};

QZ_TEST(ListDialogTest)
#include "ListDialogTest.moc"
