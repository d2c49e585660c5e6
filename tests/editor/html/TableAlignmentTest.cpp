/*
 * Runs one table of alignment options against both the cell editor and the row editor, which each
 * hold a TableAlignment. For each row of the table it first compares the captions in both editors
 * and then lets each of them write its HTML into a fresh document. The table refers to the
 * controls by pointers to members, so one row fits either editor.
 */
#include "CaseTable.h"
#include "DialogRun.h"
#include "TestMain.h"
#include "editor/html/TableCell.h"
#include "editor/html/TableControls.h"
#include "editor/html/TableRow.h"
#include <QTest>

namespace {
// Each alignment option of a cell or a row: its box and the box's caption, its caption, and
// the attributes it writes.
struct AlignmentOption {
    const char* name;
    CheckBox* TableAlignment::*box;
    const char* boxCaption;
    OptionButton* TableAlignment::*option;
    const char* caption;
    const char* attributes;
};

// The captions include the "&" that marks the access key, as text() returns it. The character
// option also writes the comma that its text box starts with.
const AlignmentOption kOptions[] = {
    {"left", &TableAlignment::Check1, "&Zarovnání", &TableAlignment::Option1, "Do &leva",
     " ALIGN=\"LEFT\""},
    {"centre", &TableAlignment::Check1, "&Zarovnání", &TableAlignment::Option2, "Na &střed",
     " ALIGN=\"CENTER\""},
    {"right", &TableAlignment::Check1, "&Zarovnání", &TableAlignment::Option3, "Do&prava",
     " ALIGN=\"RIGHT\""},
    {"on a character", &TableAlignment::Check1, "&Zarovnání", &TableAlignment::Option4, "&Na znak",
     " ALIGN=\"CHAR\" CHAR=\",\""},
    {"top", &TableAlignment::Check2, "&Vertikální zarovnání", &TableAlignment::Option5, "Nahoru",
     " VALIGN=\"TOP\""},
    {"middle", &TableAlignment::Check2, "&Vertikální zarovnání", &TableAlignment::Option6,
     "Doprostřed", " VALIGN=\"MIDDLE\""},
    {"bottom", &TableAlignment::Check2, "&Vertikální zarovnání", &TableAlignment::Option7, "Dolu",
     " VALIGN=\"BOTTOM\""},
};

// The box has to be ticked as well, since an option under an unticked box writes nothing.
void choose(TableAlignment& align, const AlignmentOption& row) {
    (align.*row.box)->setValue(1);
    (align.*row.option)->setValue(true);
}
} // namespace

class TableAlignmentTest : public QObject {
    Q_OBJECT
private slots:
    void everyOptionWritesItsValue_data() { addCaseRows(kOptions); }
    void everyOptionWritesItsValue() {
        // The data row carries only an index into the table, as the member pointers are looked up
        // there.
        QFETCH(int, row);
        const AlignmentOption& option = kOptions[row];
        {
            // The inner block ends this sandbox before the calls below create their own, so two
            // never exist at once.
            EditorSandbox sandbox;
            for (TableAlignment* align :
                 {windows::get<TableCell>().Align, windows::get<TableRow>().Align}) {
                QCOMPARE((align->*option.option)->text(), option.caption);
                QCOMPARE((align->*option.box)->text(), option.boxCaption);
            }
        }
        QCOMPARE(written<TableCell>(option), QString("<TD%1>Buňka</TD>|").arg(option.attributes));
        // The attributes belong to the row tag; the cell inside it stays plain.
        QCOMPARE(written<TableRow>(option),
                 QString("<TR%1><TD>Buňka1</TD></TR>\r\n|").arg(option.attributes));
    }

private:
    // The editor's OK with the option chosen, in an editor started afresh.
    template <class Editor> static QString written(const AlignmentOption& option) {
        EditorSandbox sandbox;
        return afterOk<Editor>(
            sandbox, "|", [&](Editor& editor, EditorSandbox&) { choose(*editor.Align, option); });
    }
};

QZ_TEST(TableAlignmentTest)
#include "TableAlignmentTest.moc"
