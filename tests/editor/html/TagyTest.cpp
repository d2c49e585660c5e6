#include "editor/html/Tagy.h"
#include "HtmlEditor.h"
#include "ListedRows.h"
#include "TestMain.h"
#include "editor/html/EdiTag.h"
#include <QTest>

namespace {
// Rows written "NAME=value", separated by blanks.
void addRows(Tagy& tags, const QString& rows) {
    for (const QString& row : rows.split(u' ', Qt::SkipEmptyParts)) {
        tags.Atribut->setEditText(row.section(u'=', 0, 0));
        tags.Hodnota->setEditText(row.section(u'=', 1));
        tags.Command1->click();
    }
}

// Which of two controls the tab order reaches first from the window.
const QWidget* firstInTabOrder(const QWidget& window, const QWidget* one, const QWidget* other) {
    const QWidget* at = &window;
    do
        at = at->nextInFocusChain();
    while (at != one && at != other && at != &window);
    return at;
}

void openFromMenu(const char* item) {
    windows::get<MainForm>().menuItem(item)->trigger();
}
} // namespace

class TagyTest : public QObject {
    Q_OBJECT
private slots:
    // Each case both from the menu's "Vlož&ení vlastního tagu" and by OK in the own-tag mode.
    void customTagAroundOrBeforeTheSelection_data() {
        QTest::addColumn<bool>("throughOk");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        auto add = [](const char* label, const QString& name, bool closed, const QString& rows,
                      const QString& before, const QString& after) {
            for (const bool throughOk : {false, true})
                QTest::addRow("%s%s", label, throughOk ? ", Ok" : ", menu")
                    << throughOk << name << closed << rows << before << after;
        };
        add("designed contents", "TAG", true, "", "[obsah]", "<TAG>obsah</TAG>|");
        add("closed, nothing selected", "TAG", true, "", "a|b", "a<TAG></TAG>|b");
        add("single tag before the selection", "BR", false, "", "[abc]", "<BR>|abc");
        add("attributes", "TABLE", true, "BORDER=1 WIDTH=50%", "[x]",
            "<TABLE BORDER=\"1\" WIDTH=\"50%\">x</TABLE>|");
        add("single tag with attributes", "IMG", false, "SRC=a.gif", "[x]",
            "<IMG SRC=\"a.gif\">|x");
        add("name with attributes in it", "A HREF=x", true, "", "|", "<A HREF=x></A HREF=x>|");
        add("letter the code page lacks", "ж", true, "", "|", "<?></?>|");
    }
    void customTagAroundOrBeforeTheSelection() {
        QFETCH(bool, throughOk);
        QFETCH(QString, name);
        QFETCH(bool, closed);
        QFETCH(QString, rows);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        Tagy& tags = windows::get<Tagy>();
        tags.TagText->setText(name);
        tags.Check1->setValue(closed ? 1 : 0);
        addRows(tags, rows);
        if (throughOk) {
            openFromMenu("mnuvlastni");
            tags.Command3->click();
            QVERIFY(tags.isHidden());
        } else {
            openFromMenu("Mnu_Insert_Custom_Tag");
        }
        QTEST(marked(editBox()), "after");
    }

    void attributeModeWritesTheListAlone_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("inside a tag") << "BORDER=1"
                                      << "<TD|>"
                                      << "<TD BORDER=\"1\"|>";
        QTest::newRow("before the selection") << "A=1 B=2"
                                              << "[abc]"
                                              << " A=\"1\" B=\"2\"|abc";
        QTest::newRow("empty lists only collapse the selection") << ""
                                                                 << "x[abc]"
                                                                 << "x|abc";
    }
    void attributeModeWritesTheListAlone() {
        QFETCH(QString, rows);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        openFromMenu("mnuatr");
        Tagy& tags = windows::get<Tagy>();
        addRows(tags, rows);
        tags.Command3->click();
        QTEST(marked(editBox()), "after");
        QVERIFY(tags.isHidden());
    }

    // The tag's name comes before the attribute rows of the shared attribute dialog.
    void tagNameIsFirstInTheTabOrder() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "<B>x|");
        const Tagy& tags = windows::get<Tagy>();
        QCOMPARE(firstInTabOrder(tags, tags.TagText, tags.Atribut), tags.TagText);
        const EdiTag& editor = windows::get<EdiTag>();
        QCOMPARE(firstInTabOrder(editor, editor.Text1, editor.Atribut), editor.Text1);
    }

    void menuInsertionUsesTheDisabledNameBoxToo() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        openFromMenu("mnuatr");
        addRows(windows::get<Tagy>(), "BORDER=1");
        openFromMenu("Mnu_Insert_Custom_Tag");
        QCOMPARE(marked(editBox()), "<TAG BORDER=\"1\"></TAG>|");
    }

    void rowsAreAddedBeforeTheSelectedRowAndRemovedInPairs() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        Tagy& tags = windows::get<Tagy>();
        addRows(tags, "A=1 C=3");
        tags.Atributs->setListIndex(1);
        QCOMPARE(tags.Values->ListIndex(), 1);
        addRows(tags, "B=2");
        QCOMPARE(tags.AttributeText(), " A=\"1\" B=\"2\" C=\"3\"");
        tags.Values->setListIndex(0);
        QCOMPARE(tags.Atributs->ListIndex(), 0);
        tags.Command2->click();
        QCOMPARE(tags.AttributeText(), " B=\"2\" C=\"3\"");
        tags.Command2->click(); // no row selected now: the last rows go
        QCOMPARE(listed(tags.Atributs) + " / " + listed(tags.Values), "B / 2");
        QVERIFY(tags.Command2->isEnabled());
        tags.Command2->click();
        QCOMPARE(tags.AttributeText(), "");
        QVERIFY(!tags.Command2->isEnabled());
    }

    void addFollowsTheComboBoxChangedLast() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        Tagy& tags = windows::get<Tagy>();
        tags.Hodnota->setEditText("");
        QVERIFY(!tags.Command1->isEnabled());
        tags.Atribut->setEditText("ALT");
        QVERIFY(tags.Command1->isEnabled());
        tags.Command1->click();
        QCOMPARE(tags.AttributeText(), " ALT=\"\"");
    }

    void modeAndContentsLastUntilTheWindowIsUnloaded() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        openFromMenu("mnuvlastni");
        Tagy& tags = windows::get<Tagy>();
        tags.TagText->setText("DIV");
        addRows(tags, "ID=a");
        tags.Command4->click();
        QVERIFY(tags.isHidden());
        QCOMPARE(editBox().Text(), "");
        openFromMenu("mnuatr");
        QCOMPARE(tags.TagText->Text(), "DIV");
        QCOMPARE(tags.AttributeText(), " ID=\"a\"");
        windows::get<MainForm>().Mnu_FreeMen_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openFromMenu("Mnu_Insert_Custom_Tag");
        QCOMPARE(editBox().Text(), "<TAG></TAG>");
    }
};

QZ_TEST(TagyTest)
#include "TagyTest.moc"
