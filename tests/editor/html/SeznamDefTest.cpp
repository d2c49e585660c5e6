#include "editor/html/SeznamDef.h"
#include "DialogRun.h"
#include "ListedRows.h"
#include "TestMain.h"
#include <QTest>

namespace {
// Rows written "term=definition", separated by blanks.
void addRows(SeznamDef& list, const QString& rows) {
    for (const QString& row : rows.split(u' ', Qt::SkipEmptyParts)) {
        list.Atribut->setText(row.section(u'=', 0, 0));
        list.Hodnota->setText(row.section(u'=', 1));
        list.Command1->click();
    }
}

QString pairs(const SeznamDef& list) {
    return listed(list.Atributs) + " / " + listed(list.Values);
}
} // namespace

class SeznamDefTest : public QObject {
    Q_OBJECT
private slots:
    void definitionListGoesBeforeTheSelection_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("after");
        QTest::newRow("no rows") << ""
                                 << "<DL>\r\n</DL>|sel";
        QTest::newRow("one row") << "HTML=jazyk"
                                 << "<DL>\r\n<DT>HTML</DT>\r\n<DD>jazyk</DD>\r\n</DL>|sel";
        QTest::newRow("rows in order, as typed")
            << "a=1 b=<x>"
            << "<DL>\r\n<DT>a</DT>\r\n<DD>1</DD>\r\n<DT>b</DT>\r\n<DD><x></DD>\r\n</DL>|sel";
        QTest::newRow("half rows are never added") << "a= =b"
                                                   << "<DL>\r\n</DL>|sel";
    }
    void definitionListGoesBeforeTheSelection() {
        QFETCH(QString, rows);
        EditorSandbox sandbox;
        QTEST(afterOk<SeznamDef>(
                  sandbox, "[sel]", [&rows](SeznamDef& d, EditorSandbox&) { addRows(d, rows); },
                  &SeznamDef::Command3),
              "after");
    }

    void pairsAreAddedAtTheEndAndRemovedTogether() {
        EditorSandbox sandbox;
        SeznamDef& list = shownWith<SeznamDef>(sandbox, "|");
        addRows(list, "a=1 b=2");
        list.Atributs->setListIndex(0);
        QCOMPARE(list.Values->ListIndex(), 0);
        addRows(list, "c=3");
        QCOMPARE(pairs(list), "a,b,c / 1,2,3");
        list.Values->setListIndex(1);
        QCOMPARE(list.Atributs->ListIndex(), 1);
        list.Command2->click();
        QCOMPARE(pairs(list), "a,c / 1,3");
        list.Command2->click(); // nothing selected now: the last pair goes
        QCOMPARE(pairs(list), "a / 1");
        QVERIFY(list.Command2->isEnabled());
        list.Command2->click();
        QCOMPARE(pairs(list), " / ");
        QVERIFY(!list.Command2->isEnabled());
        list.Command2->click();
        QCOMPARE(pairs(list), " / ");
    }

    void addFollowsTheBoxChangedLast() {
        EditorSandbox sandbox;
        SeznamDef& list = shownWith<SeznamDef>(sandbox, "|");
        list.Atribut->setText("");
        QVERIFY(!list.Command1->isEnabled());
        list.Hodnota->setText("def");
        QVERIFY(list.Command1->isEnabled());
        list.Command1->click();
        QCOMPARE(pairs(list), " / ");
    }
};

QZ_TEST(SeznamDefTest)
#include "SeznamDefTest.moc"
