#include "editor/html/TableCell.h"
#include "CaseTable.h"
#include "DialogRun.h"
#include "TestMain.h"
#include <QTest>
#include <functional>

namespace {
using Setup = std::function<void(TableCell&, EditorSandbox&)>;

// Each box of the cell ticked alone, with the other inputs in their starting states: its
// caption and the cell it writes at the caret.
struct CellBox {
    const char* name;
    CheckBox* TableCell::*box;
    const char* caption;
    const char* written;
};

const CellBox kBoxes[] = {
    {"header cell", &TableCell::Check9, "Buňka hlavičky", "<TH>Buňka</TH>|"},
    {"background picture", &TableCell::IsPicture, "Obrázek &pozadí",
     "<TD BACKGROUND=\"\">Buňka</TD>|"},
    {"background colour", &TableCell::Check3, "Barva pozadí",
     "<TD BGCOLOR=\"#000000\">Buňka</TD>|"},
    {"column span", &TableCell::Check4, "Colspan", "<TD COLSPAN=\"1\">Buňka</TD>|"},
    {"row span", &TableCell::Check5, "Rowspan", "<TD ROWSPAN=\"1\">Buňka</TD>|"},
    {"no wrapping", &TableCell::Check6, "Bez zalamování", "<TD NOWRAP>Buňka</TD>|"},
    {"width", &TableCell::Check7, "Šířka", "<TD WIDTH=\"1\">Buňka</TD>|"},
};
} // namespace

Q_DECLARE_METATYPE(Setup)

class TableCellTest : public QObject {
    Q_OBJECT
private slots:
    void cellIsWrittenIntoTheDocument_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("placeholder at the caret") << Setup() << "a|b"
                                                  << "a<TD>Buňka</TD>|b";
        QTest::newRow("header cell around the selection")
            << Setup([](TableCell& c, EditorSandbox&) { c.Check9->setValue(1); }) << "a[x]b"
            << "a<TH>x</TH>|b";
        QTest::newRow("aligned on no character") << Setup([](TableCell& c, EditorSandbox&) {
            c.Align->Check1->setValue(1);
            c.Align->Option4->setValue(true);
            c.Align->Text1->setText({});
        }) << "|"
                                                 << "<TD ALIGN=\"CHAR\">Buňka</TD>|";
        QTest::newRow("aligned on a comma") << Setup([](TableCell& c, EditorSandbox&) {
            c.Align->Check1->setValue(1);
            c.Align->Option4->setValue(true);
        }) << "|"
                                            << "<TD ALIGN=\"CHAR\" CHAR=\",\">Buňka</TD>|";
        QTest::newRow("every attribute in its order")
            << Setup([](TableCell& c, EditorSandbox&) {
                   c.Check7->setValue(1);
                   c.VScroll6->setValue(300);
                   c.Check6->setValue(1);
                   c.Check5->setValue(1);
                   c.Check4->setValue(1);
                   c.VScroll4->setValue(3);
                   c.Check3->setValue(1);
                   c.Align->Check2->setValue(1);
                   c.Align->Option7->setValue(true);
                   c.Align->Check1->setValue(1);
                   c.IsPicture->setValue(1);
               })
            << "|"
            << "<TD BACKGROUND=\"\" ALIGN=\"CENTER\" VALIGN=\"BOTTOM\" BGCOLOR=\"#000000\" "
               "COLSPAN=\"3\" ROWSPAN=\"1\" NOWRAP WIDTH=\"300\">Buňka</TD>|";
        QTest::newRow("unticked boxes leave their inputs out")
            << Setup([](TableCell& c, EditorSandbox&) {
                   c.VScroll4->setValue(3);
                   c.Align->Option1->setValue(true);
               })
            << "|"
            << "<TD>Buňka</TD>|";
        QTest::newRow("relative picture")
            << Setup([](TableCell& c, EditorSandbox& s) { choosePicture(c, s, true); }) << "|"
            << "<TD BACKGROUND=\"img/bg.png\">Buňka</TD>|";
        QTest::newRow("picture by its file address")
            << Setup([](TableCell& c, EditorSandbox& s) { choosePicture(c, s, false); }) << "|"
            << "<TD BACKGROUND=\"file:///w/img/bg.png\">Buňka</TD>|";
        QTest::newRow("chosen colour") << Setup([](TableCell& c, EditorSandbox&) {
            c.Check3->setValue(1);
            answerColorPicker(0x0000FF);
            c.Command3->click();
        }) << "|"
                                       << "<TD BGCOLOR=\"#FF0000\">Buňka</TD>|";
    }
    void cellIsWrittenIntoTheDocument() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        windows::get<MainForm>().menuItem("mnucell")->trigger();
        TableCell& cell = windows::get<TableCell>();
        QVERIFY(cell.isVisible() && cell.windowModality() == Qt::NonModal);
        if (setup) setup(cell, sandbox);
        cell.Command1->click();
        QVERIFY(cell.isHidden());
        QTEST(marked(editBox()), "after");
    }

    void everyBoxWritesItsPart_data() { addCaseRows(kBoxes); }
    void everyBoxWritesItsPart() {
        QFETCH(int, row);
        const CellBox& box = kBoxes[row];
        EditorSandbox sandbox;
        QCOMPARE((windows::get<TableCell>().*box.box)->text(), box.caption);
        QCOMPARE(afterOk<TableCell>(
                     sandbox, "|",
                     [&](TableCell& cell, EditorSandbox&) { (cell.*box.box)->setValue(1); }),
                 box.written);
    }

    void percentLimitsTheWidth() {
        EditorSandbox sandbox;
        TableCell& cell = windows::get<TableCell>();
        cell.Check7->setValue(1);
        cell.VScroll6->setValue(300);
        QCOMPARE(cell.Label8->Caption(), "300");
        cell.Check8->setValue(1);
        QCOMPARE(cell.VScroll6->Value(), 100);
        QCOMPARE(cell.Label8->Caption(), "100%");
        cell.Check8->setValue(0);
        QCOMPARE(cell.VScroll6->Max(), 800);
        QCOMPARE(cell.Label8->Caption(), "100");
    }

    void characterBoxOnlyForTheCharacterAlignment() {
        EditorSandbox sandbox;
        TableAlignment& align = *windows::get<TableCell>().Align;
        QVERIFY(!align.Option4->isEnabled() && !align.Text1->isEnabled());
        align.Option4->setValue(true);
        QVERIFY(!align.Text1->isEnabled());
        align.Check1->setValue(1);
        QVERIFY(align.Text1->isEnabled());
        align.Option1->setValue(true);
        QVERIFY(!align.Text1->isEnabled());
        QVERIFY(align.Option1->isEnabled() && !align.Option5->isEnabled());
    }
};

QZ_TEST(TableCellTest)
#include "TableCellTest.moc"
