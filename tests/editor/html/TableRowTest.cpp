#include "editor/html/TableRow.h"
#include "HtmlEditor.h"
#include "ModalEditor.h"
#include "TestMain.h"
#include "editor/html/TableCell.h"
#include <QTest>
#include <functional>

namespace {
using Setup = std::function<void(TableRow&)>;
} // namespace

Q_DECLARE_METATYPE(Setup)

class TableRowTest : public QObject {
    Q_OBJECT
private slots:
    void rowIsInsertedBeforeTheSelection_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("starting states") << Setup() << "a|b"
                                         << "a<TR><TD>Buňka1</TD></TR>\r\n|b";
        QTest::newRow("cells share their attributes") << Setup([](TableRow& r) {
            r.VScroll1->setValue(3);
            r.Text3->setText(" NOWRAP");
        }) << "|"
                                                      << "<TR><TD NOWRAP>Buňka1</TD><TD "
                                                         "NOWRAP>Buňka2</TD><TD "
                                                         "NOWRAP>Buňka3</TD></TR>\r\n|";
        QTest::newRow("aligned on a comma")
            << Setup([](TableRow& r) {
                   r.Align->Check1->setValue(1);
                   r.Align->Option4->setValue(true);
               })
            << "|"
            << "<TR ALIGN=\"CHAR\" CHAR=\",\"><TD>Buňka1</TD></TR>\r\n|";
        QTest::newRow("both alignments, selection kept")
            << Setup([](TableRow& r) {
                   r.Align->Check1->setValue(1);
                   r.Align->Check2->setValue(1);
                   r.Align->Option5->setValue(true);
               })
            << "[sel]"
            << "<TR ALIGN=\"CENTER\" VALIGN=\"TOP\"><TD>Buňka1</TD></TR>\r\n|sel";
        QTest::newRow("cleared cell attributes") << Setup([](TableRow& r) {
            r.Text3->setText(" NOWRAP");
            r.Command4->click();
        }) << "|"
                                                 << "<TR><TD>Buňka1</TD></TR>\r\n|";
    }
    void rowIsInsertedBeforeTheSelection() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        windows::get<MainForm>().menuItem("mnurow")->trigger();
        TableRow& row = windows::get<TableRow>();
        QVERIFY(row.isVisible());
        if (setup) setup(row);
        row.Command1->click();
        QVERIFY(row.isHidden());
        QTEST(marked(editBox()), "after");
    }

    // OK of the cell editor hands its attributes back; Storno leaves them.
    void cellAttributesComeFromTheCellEditor() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        TableRow& row = windows::get<TableRow>();
        row.Show(&windows::get<MainForm>());
        QString mode;
        bool headerBoxEnabled = true;
        answerEditor<TableCell>(
            [&headerBoxEnabled](TableCell& cell) {
                headerBoxEnabled = cell.Check9->isEnabled();
                cell.Align->Check1->setValue(1);
                cell.Command1->click();
            },
            &mode);
        row.Command3->click();
        QCOMPARE(mode, "_ROW");
        QVERIFY(!headerBoxEnabled);
        QCOMPARE(row.Text3->Text(), " ALIGN=\"CENTER\"");
        TableCell& cell = windows::get<TableCell>();
        QVERIFY(cell.Tag.isEmpty() && cell.Check9->isEnabled() && cell.isHidden());
        answerEditor<TableCell>([](TableCell& c) {
            c.Check6->setValue(1);
            c.Command2->click();
        });
        row.Command3->click();
        QCOMPARE(row.Text3->Text(), " ALIGN=\"CENTER\"");
    }
};

QZ_TEST(TableRowTest)
#include "TableRowTest.moc"
