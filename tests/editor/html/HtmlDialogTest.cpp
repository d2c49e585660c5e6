#include "editor/html/HtmlDialog.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/WriteBack.h"
#include "editor/html/Tagy.h"
#include "editor/html/Vytvor.h"
#include <QTest>

namespace {
// A dialog of each kind: its box's text goes in at the caret.
template <HtmlDialog::Enter enter> class Probe : public HtmlDialog {
public:
    Probe()
        : HtmlDialog("Probe", 3000, 2000) {
        box = new TextBox(this);
        box->setText("<P>");
        makeButtons(ok, cancel, enter);
    }
    TextBox* box;
    CommandButton* ok;
    CommandButton* cancel;

protected:
    void writeBack() override { InsertAtSelectionStart(box->Text()); }
};
using EnterProbe = Probe<HtmlDialog::Enter::PressesOk>;
using NoEnterProbe = Probe<HtmlDialog::Enter::None>;

// The dialog, shown beside the main window, and the input that has the focus.
std::pair<Form*, QWidget*> shownDialog(const QString& name) {
    Form* dialog = nullptr;
    QWidget* input = nullptr;
    if (name == "Enter probe") {
        input = windows::get<EnterProbe>().box->line();
        dialog = &windows::get<EnterProbe>();
    } else if (name == "no-Enter probe") {
        input = windows::get<NoEnterProbe>().box->line();
        dialog = &windows::get<NoEnterProbe>();
    } else if (name == "Tagy") {
        input = windows::get<Tagy>().Atribut;
        dialog = &windows::get<Tagy>();
    } else {
        input = windows::get<Vytvor>().Text2->line();
        dialog = &windows::get<Vytvor>();
    }
    dialog->Show(&windows::get<MainForm>());
    input->setFocus();
    return {dialog, input};
}
} // namespace

class HtmlDialogTest : public QObject {
    Q_OBJECT
private slots:
    void keysPressTheDialogsButtons_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("hides");
        QTest::newRow("Enter") << "Enter probe" << int(Qt::Key_Return) << true << true;
        QTest::newRow("keypad Enter") << "Enter probe" << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Esc") << "Enter probe" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("no Enter") << "no-Enter probe" << int(Qt::Key_Return) << false << false;
        QTest::newRow("Esc without Enter")
            << "no-Enter probe" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Tagy Enter") << "Tagy" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Tagy Esc") << "Tagy" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Vytvor Enter") << "Vytvor" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Vytvor Esc") << "Vytvor" << int(Qt::Key_Escape) << false << true;
    }
    void keysPressTheDialogsButtons() {
        QFETCH(QString, dialog);
        QFETCH(int, key);
        QFETCH(bool, writes);
        QFETCH(bool, hides);
        EditorSandbox sandbox;
        startEditorWith(sandbox, "x|");
        auto [form, input] = shownDialog(dialog);
        QTest::keyClick(input, Qt::Key(key));
        QCOMPARE(editBox().Text() != "x", writes);
        QCOMPARE(form->isHidden(), hides);
    }

    void okWritesAndHidesStornoHidesBothKeepTheChoices() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "[a]");
        EnterProbe& probe = windows::get<EnterProbe>();
        probe.Show(&windows::get<MainForm>());
        probe.box->setText("<BR>");
        probe.ok->click();
        QCOMPARE(marked(editBox()), "<BR>|a");
        QVERIFY(probe.isHidden());
        probe.Show(&windows::get<MainForm>());
        probe.cancel->click();
        QVERIFY(probe.isHidden());
        QCOMPARE(marked(editBox()), "<BR>|a");
        QCOMPARE(windows::get<EnterProbe>().box->Text(), "<BR>");
    }

    void closeBoxDestroysSoTheNextUseStartsAfresh() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        EnterProbe& probe = windows::get<EnterProbe>();
        probe.Show(&windows::get<MainForm>());
        probe.box->setText("<BR>");
        probe.close();
        QVERIFY(!windows::isLoaded<EnterProbe>());
        QCOMPARE(windows::get<EnterProbe>().box->Text(), "<P>");
        QCOMPARE(editBox().Text(), "");
    }
};

QZ_TEST(HtmlDialogTest)
#include "HtmlDialogTest.moc"
