#include "editor/html/Table.h"
#include "CaseTable.h"
#include "HtmlEditor.h"
#include "ModalEditor.h"
#include "TestMain.h"
#include "editor/html/TableCell.h"
#include "editor/html/TableRow.h"
#include <QTest>
#include <functional>

namespace {
using Setup = std::function<void(Table&)>;

Table& openTable(EditorSandbox& sandbox, const QString& before) {
    startEditorWith(sandbox, before);
    windows::get<MainForm>().menuItem("mnutable")->trigger();
    return windows::get<Table>();
}

QString tableWith(const QString& tag, const QString& body) {
    return tag + "\r\n<TBODY>\r\n" + body + "</TBODY>\r\n</TABLE>";
}

QString pressOk(Table& table) {
    editBox().setText({});
    table.Command1->click();
    return editBox().Text();
}

void moveToCell(Table& table, int column, int row) {
    table.HScroll1->setValue(column);
    table.VScroll7->setValue(row);
}

const QString kOneCell = "<TR><TD></TD></TR>\r\n";

// Each option of the table tag and of its caption: the box that switches it, its caption, and
// the TABLE tag and the caption line it writes.
struct TableOption {
    const char* name;
    CheckBox* Table::*box;
    OptionButton* Table::*option;
    const char* caption;
    const char* tag;
    const char* captionLine;
};

const TableOption kOptions[] = {
    {"align left", &Table::Check2, &Table::Option3, "Vlevo", "<TABLE ALIGN=\"LEFT\">", ""},
    {"align centre", &Table::Check2, &Table::Option4, "Na střed", "<TABLE ALIGN=\"CENTER\">", ""},
    {"align right", &Table::Check2, &Table::Option5, "Vpravo", "<TABLE ALIGN=\"RIGHT\">", ""},
    {"frame none", &Table::Check4, &Table::Option6, "Žádné", "<TABLE FRAME=\"NONE\" BORDER=\"0\">",
     ""},
    {"frame above", &Table::Check4, &Table::Option7, "Nahoře",
     "<TABLE FRAME=\"ABOVE\" BORDER=\"0\">", ""},
    {"frame below", &Table::Check4, &Table::Option8, "Dole", "<TABLE FRAME=\"BELOW\" BORDER=\"0\">",
     ""},
    {"frame both horizontal sides", &Table::Check4, &Table::Option9, "Nahoře i dole",
     "<TABLE FRAME=\"HSIDES\" BORDER=\"0\">", ""},
    {"frame left", &Table::Check4, &Table::Option10, "Vlevo", "<TABLE FRAME=\"LHS\" BORDER=\"0\">",
     ""},
    {"frame right", &Table::Check4, &Table::Option11, "Vpravo",
     "<TABLE FRAME=\"RHS\" BORDER=\"0\">", ""},
    {"frame both vertical sides", &Table::Check4, &Table::Option12, "Vlevo i vpravo",
     "<TABLE FRAME=\"VSIDES\" BORDER=\"0\">", ""},
    {"frame box", &Table::Check4, &Table::Option13, "Okolo", "<TABLE FRAME=\"BOX\" BORDER=\"0\">",
     ""},
    {"rules none", &Table::Check5, &Table::Option14, "Žádná", "<TABLE RULES=\"NONE\">", ""},
    {"rules rows", &Table::Check5, &Table::Option15, "Mezi řádky", "<TABLE RULES=\"ROWS\">", ""},
    {"rules columns", &Table::Check5, &Table::Option16, "Mezi Sloupci", "<TABLE RULES=\"COLS\">",
     ""},
    {"rules all", &Table::Check5, &Table::Option17, "Všechno", "<TABLE RULES=\"ALL\">", ""},
    {"caption on top", &Table::Check8, &Table::Option18, "Nahoře", "<TABLE>",
     "<CAPTION ALIGN=\"TOP\">Nadpis</CAPTION>\r\n"},
    {"caption below", &Table::Check8, &Table::Option19, "Dole", "<TABLE>",
     "<CAPTION ALIGN=\"BOTTOM\">Nadpis</CAPTION>\r\n"},
    {"caption left", &Table::Check8, &Table::Option20, "Vlevo", "<TABLE>",
     "<CAPTION ALIGN=\"LEFT\">Nadpis</CAPTION>\r\n"},
    {"caption right", &Table::Check8, &Table::Option21, "Vpravo", "<TABLE>",
     "<CAPTION ALIGN=\"RIGHT\">Nadpis</CAPTION>\r\n"},
};

// Each box of the table tag ticked alone, with the other inputs in their starting states: its
// caption, and the TABLE tag and the caption line it writes.
struct TableBox {
    const char* name;
    CheckBox* Table::*box;
    const char* caption;
    const char* tag;
    const char* captionLine;
};

const TableBox kBoxes[] = {
    {"width", &Table::Check1, "&Šířka", "<TABLE WIDTH=\"10%\">", ""},
    {"columns", &Table::Check9, "Table cols", "<TABLE COLS=\"1\">", ""},
    {"column layout", &Table::Check3, "colspec", "<TABLE COLSPEC=\"L100%\">", ""},
    {"alignment", &Table::Check2, "Zarovnání", "<TABLE ALIGN=\"LEFT\">", ""},
    {"outline", &Table::Check4, "Vnější obrysy", "<TABLE FRAME=\"NONE\" BORDER=\"0\">", ""},
    {"rules", &Table::Check5, "Mřížka", "<TABLE RULES=\"ALL\">", ""},
    {"cell spacing", &Table::Check6, "Mezery mezi buňkami", "<TABLE CELLSPACING=\"0\">", ""},
    {"cell padding", &Table::Check7, "Mezera mezi okrajem buňky a obsahem",
     "<TABLE CELLPADDING=\"0\">", ""},
    {"caption", &Table::Check8, "Nadpis", "<TABLE>", "<CAPTION ALIGN=\"TOP\">Nadpis</CAPTION>\r\n"},
};
} // namespace

Q_DECLARE_METATYPE(Setup)

class TableTest : public QObject {
    Q_OBJECT
private slots:
    void tableIsInsertedBeforeTheSelection_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("fresh window") << Setup() << "a|b"
                                      << "a" + tableWith("<TABLE>", kOneCell) + "|b";
        QTest::newRow("selection stays after it")
            << Setup() << "[sel]" << tableWith("<TABLE>", kOneCell) + "|sel";
        QTest::newRow("three columns, two rows")
            << Setup([](Table& t) {
                   t.VScroll1->setValue(3);
                   t.VScroll2->setValue(2);
               })
            << "|"
            << tableWith("<TABLE>",
                         QString("<TR><TD></TD><TD></TD><TD></TD></TR>\r\n").repeated(2)) +
                   "|";
        QTest::newRow("caption emptied") << Setup([](Table& t) {
            t.Check8->setValue(1);
            t.Text2->setText({});
        }) << "|" << tableWith("<TABLE>", "<CAPTION ALIGN=\"TOP\"></CAPTION>\r\n" + kOneCell) + "|";
        QTest::newRow("caption below")
            << Setup([](Table& t) {
                   t.Check8->setValue(1);
                   t.Option19->setValue(true);
               })
            << "|"
            << tableWith("<TABLE>", "<CAPTION ALIGN=\"BOTTOM\">Nadpis</CAPTION>\r\n" + kOneCell) +
                   "|";
        QTest::newRow("outline in its starting states")
            << Setup([](Table& t) { t.Check4->setValue(1); }) << "|"
            << tableWith("<TABLE FRAME=\"NONE\" BORDER=\"0\">", kOneCell) + "|";
        QTest::newRow("column count as shown")
            << Setup([](Table& t) {
                   t.Check9->setValue(1);
                   t.VScroll1->setValue(4);
               })
            << "|"
            << tableWith("<TABLE COLS=\"4\">",
                         "<TR><TD></TD><TD></TD><TD></TD><TD></TD></TR>\r\n") +
                   "|";
        QTest::newRow("every attribute in its order")
            << Setup([](Table& t) {
                   t.Check7->setValue(1);
                   t.VScroll6->setValue(4);
                   t.Check6->setValue(1);
                   t.VScroll5->setValue(3);
                   t.Check5->setValue(1);
                   t.Check4->setValue(1);
                   t.Option13->setValue(true);
                   t.VScroll4->setValue(2);
                   t.Check2->setValue(1);
                   t.Option4->setValue(true);
                   t.Check3->setValue(1);
                   t.Check9->setValue(1);
                   t.Check1->setValue(1);
                   t.VScroll3->setValue(50);
               })
            << "|"
            << tableWith(
                   "<TABLE WIDTH=\"50%\" COLS=\"1\" COLSPEC=\"L100%\" ALIGN=\"CENTER\" "
                   "FRAME=\"BOX\" BORDER=\"2\" RULES=\"ALL\" CELLSPACING=\"3\" CELLPADDING=\"4\">",
                   kOneCell) +
                   "|";
        QTest::newRow("unticked boxes leave their inputs out") << Setup([](Table& t) {
            t.VScroll3->setValue(50);
            t.Text1->setText("x");
            t.VScroll4->setValue(2);
        }) << "|" << tableWith("<TABLE>", kOneCell) + "|";
        QTest::newRow("cell texts and row attributes verbatim")
            << Setup([](Table& t) {
                   t.VScroll1->setValue(2);
                   t.VScroll2->setValue(2);
                   moveToCell(t, 2, 1);
                   t.Text4->setText("a<&\"");
                   t.VScroll8->setValue(2);
                   t.Text5->setText(" VALIGN=\"TOP\"");
               })
            << "|"
            << tableWith("<TABLE>", "<TR><TD></TD><TD>a<&\"</TD></TR>\r\n<TR "
                                    "VALIGN=\"TOP\"><TD></TD><TD></TD></TR>\r\n") +
                   "|";
    }
    void tableIsInsertedBeforeTheSelection() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, before);
        QVERIFY(table.isVisible());
        if (setup) setup(table);
        table.Command1->click();
        QVERIFY(table.isHidden());
        QTEST(marked(editBox()), "after");
    }

    void everyOptionWritesItsValue_data() { addCaseRows(kOptions); }
    void everyOptionWritesItsValue() {
        QFETCH(int, row);
        const TableOption& option = kOptions[row];
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        QCOMPARE((table.*option.option)->text(), option.caption);
        (table.*option.box)->setValue(1);
        (table.*option.option)->setValue(true);
        QCOMPARE(pressOk(table), tableWith(option.tag, option.captionLine + kOneCell));
    }

    void everyBoxWritesItsPart_data() { addCaseRows(kBoxes); }
    void everyBoxWritesItsPart() {
        QFETCH(int, row);
        const TableBox& box = kBoxes[row];
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        QCOMPARE((table.*box.box)->text(), box.caption);
        (table.*box.box)->setValue(1);
        QCOMPARE(pressOk(table), tableWith(box.tag, box.captionLine + kOneCell));
    }

    // On an empty document too, whatever the state tick makes of the other items.
    void menuItemsAndToolbarKeyAreEnabled() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        MainForm& main = windows::get<MainForm>();
        main.Timer1_Timer();
        for (const char* name : {"mnutable", "mnurow", "mnucell"})
            QVERIFY2(main.menuItem(name)->isEnabled(), name);
        QVERIFY(main.Toolbar1->Button("Table")->isEnabled());
    }

    void tabsShowTheirPages() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        QVERIFY(table.Frame1->isVisible() && !table.Frame8->isVisible());
        table.TabStrip1->setCurrentIndex(1);
        QVERIFY(!table.Frame1->isVisible() && table.Frame8->isVisible());
    }

    void widthLabelFollowsThePercentBox() {
        EditorSandbox sandbox;
        Table& table = windows::get<Table>();
        QCOMPARE(table.Label5->Caption(), QString::number(table.VScroll3->Value()) + "%");
        table.VScroll3->setValue(50);
        QCOMPARE(table.Label5->Caption(), "50%");
        table.ChkPercentWidth->setValue(0);
        QCOMPARE(table.Label5->Caption(), "50");
        table.VScroll3->setValue(300);
        table.ChkPercentWidth->setValue(1);
        QCOMPARE(table.VScroll3->Value(), 100);
        QCOMPARE(table.Label5->Caption(), "100%");
    }

    void gridIsKeptAcrossSizeChanges() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        table.VScroll1->setValue(2);
        table.VScroll2->setValue(2);
        moveToCell(table, 2, 2);
        table.Text4->setText("A");
        QCOMPARE(table.Label12->Caption(), "2/2");
        table.VScroll1->setValue(1);
        QCOMPARE(table.HScroll1->Value(), 1);
        QCOMPARE(table.Label12->Caption(), "1/1");
        QCOMPARE(table.Text4->Text(), "");
        QCOMPARE(pressOk(table), tableWith("<TABLE>", kOneCell.repeated(2)));
        table.VScroll1->setValue(2);
        QCOMPARE(table.Label12->Caption(), "1/2");
        QCOMPARE(pressOk(table),
                 tableWith("<TABLE>",
                           "<TR><TD></TD><TD></TD></TR>\r\n<TR><TD></TD><TD>A</TD></TR>\r\n"));
        table.HScroll1->setValue(2);
        QCOMPARE(table.Text4->Text(), "A");
        QCOMPARE(table.Label13->Caption(), "2/2");
    }

    // The controls start afresh after "Uvolni paměť"; the grid keeps every entry.
    void gridSurvivesFreeingTheWindows() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        table.VScroll2->setValue(2);
        table.Text4->setText("X");
        table.VScroll8->setValue(2);
        table.Text5->setText(" ALIGN=\"LEFT\"");
        MainForm& main = windows::get<MainForm>();
        main.menuItem("Mnu_FreeMen")->trigger();
        QVERIFY(!windows::isLoaded<Table>());
        main.Toolbar1->Button("Table")->trigger();
        Table& again = windows::get<Table>();
        QVERIFY(again.isVisible());
        QCOMPARE(again.Text4->Text(), "");
        QCOMPARE(again.VScroll2->Value(), 1);
        QCOMPARE(pressOk(again), tableWith("<TABLE>", "<TR><TD>X</TD></TR>\r\n"));
        again.VScroll2->setValue(2);
        QCOMPARE(
            pressOk(again),
            tableWith("<TABLE>", "<TR><TD>X</TD></TR>\r\n<TR ALIGN=\"LEFT\"><TD></TD></TR>\r\n"));
        again.VScroll8->setValue(2);
        QCOMPARE(again.Text5->Text(), " ALIGN=\"LEFT\"");
    }

    void cellAttributesComeFromTheCellEditor() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        QString mode;
        bool headerBoxEnabled = true;
        answerEditor<TableCell>(
            [&headerBoxEnabled](TableCell& cell) {
                headerBoxEnabled = cell.Check9->isEnabled();
                cell.Align->Check1->setValue(1);
                cell.Command1->click();
            },
            &mode);
        table.Command3->click();
        QCOMPARE(mode, "_TABLE");
        QVERIFY(!headerBoxEnabled);
        QCOMPARE(table.Text3->Text(), " ALIGN=\"CENTER\"");
        QCOMPARE(pressOk(table), tableWith("<TABLE>", "<TR><TD ALIGN=\"CENTER\"></TD></TR>\r\n"));
        TableCell& cell = windows::get<TableCell>();
        QVERIFY(cell.Tag.isEmpty() && cell.Check9->isEnabled());
        answerEditor<TableCell>([](TableCell& c) { c.Command2->click(); });
        table.Command3->click();
        QCOMPARE(table.Text3->Text(), " ALIGN=\"CENTER\"");
        table.Command4->click();
        QCOMPARE(pressOk(table), tableWith("<TABLE>", kOneCell));
    }

    void rowAttributesComeFromTheRowEditor() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        QString mode;
        bool countEnabled = true;
        answerEditor<TableRow>(
            [&countEnabled](TableRow& row) {
                countEnabled = row.VScroll1->isEnabled();
                row.Align->Check2->setValue(1);
                row.Command1->click();
            },
            &mode);
        table.Command6->click();
        QCOMPARE(mode, "_TABLE");
        QVERIFY(!countEnabled);
        QCOMPARE(table.Text5->Text(), " VALIGN=\"MIDDLE\"");
        QCOMPARE(pressOk(table), tableWith("<TABLE>", "<TR VALIGN=\"MIDDLE\"><TD></TD></TR>\r\n"));
        QVERIFY(windows::get<TableRow>().VScroll1->isEnabled());
        answerEditor<TableRow>([](TableRow& row) {
            row.Align->Check2->setValue(0);
            row.Command1->click();
        });
        table.Command6->click();
        QCOMPARE(table.Text5->Text(), "");
    }

    // An editor open on its own comes back modal for the table, then works on its own again.
    void editorOpenOnItsOwnServesTheTable() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        windows::get<MainForm>().menuItem("mnucell")->trigger();
        windows::get<TableCell>().Check6->setValue(1);
        answerEditor<TableCell>([](TableCell& cell) { cell.Command1->click(); });
        table.Command3->click();
        QCOMPARE(table.Text3->Text(), " NOWRAP");
        windows::get<MainForm>().menuItem("mnucell")->trigger();
        windows::get<TableCell>().Command1->click();
        QCOMPARE(marked(editBox()), "<TD NOWRAP>Buňka</TD>|");
    }

    void editorClosedByItsTitleBarWritesNothing() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        answerEditor<TableCell>([](TableCell& cell) {
            cell.Check6->setValue(1);
            cell.close();
        });
        table.Command3->click();
        QCOMPARE(table.Text3->Text(), "");
        QVERIFY(!windows::isLoaded<TableCell>());
        QCOMPARE(windows::get<TableCell>().Check6->Value(), 0);
    }

    // Unloading the table window leaves the editors it used loaded with their settings.
    void editorsOutliveTheTableWindow() {
        EditorSandbox sandbox;
        Table& table = openTable(sandbox, "|");
        answerEditor<TableCell>([](TableCell& cell) {
            cell.Check6->setValue(1);
            cell.Command1->click();
        });
        table.Command3->click();
        table.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(windows::isLoaded<TableCell>());
        QCOMPARE(windows::get<TableCell>().Check6->Value(), 1);
    }
};

QZ_TEST(TableTest)
#include "TableTest.moc"
