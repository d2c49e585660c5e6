#include "editor/core/DocumentDialog.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/core/WriteBack.h"
#include <QTest>

namespace {
// A dialog of each kind: its box's text goes in at the caret.
template <DocumentDialog::Enter enter> class Probe : public DocumentDialog {
public:
    Probe()
        : DocumentDialog("Probe", 3000, 2000) {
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
using EnterProbe = Probe<DocumentDialog::Enter::PressesOk>;
using NoEnterProbe = Probe<DocumentDialog::Enter::None>;

// The probe, shown beside the main window, and its box, which has the focus.
template <class T> std::pair<Form*, QWidget*> shownProbe() {
    T& probe = ShowBesideMain<T>();
    probe.box->line()->setFocus();
    return {&probe, probe.box->line()};
}
} // namespace

class DocumentDialogTest : public QObject {
    Q_OBJECT
private slots:
    void keysPressTheDialogsButtons_data() {
        QTest::addColumn<bool>("entersOk");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("hides");
        QTest::newRow("Enter") << true << int(Qt::Key_Return) << true << true;
        QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Esc") << true << int(Qt::Key_Escape) << false << true;
        QTest::newRow("no Enter") << false << int(Qt::Key_Return) << false << false;
        QTest::newRow("Esc without Enter") << false << int(Qt::Key_Escape) << false << true;
    }
    void keysPressTheDialogsButtons() {
        QFETCH(bool, entersOk);
        QFETCH(int, key);
        QFETCH(bool, writes);
        QFETCH(bool, hides);
        EditorSandbox sandbox;
        startEditorWith(sandbox, "x|");
        auto [form, input] = entersOk ? shownProbe<EnterProbe>() : shownProbe<NoEnterProbe>();
        QTest::keyClick(input, Qt::Key(key));
        QCOMPARE(editBox().Text() != "x", writes);
        QCOMPARE(form->isHidden(), hides);
    }

    void okWritesAndHidesStornoHidesBothKeepTheChoices() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "[a]");
        EnterProbe& probe = ShowBesideMain<EnterProbe>();
        probe.box->setText("<BR>");
        probe.ok->click();
        QCOMPARE(marked(editBox()), "<BR>|a");
        QVERIFY(probe.isHidden());
        ShowBesideMain<EnterProbe>();
        probe.cancel->click();
        QVERIFY(probe.isHidden());
        QCOMPARE(marked(editBox()), "<BR>|a");
        QCOMPARE(windows::get<EnterProbe>().box->Text(), "<BR>");
    }

    void closeBoxDestroysSoTheNextUseStartsAfresh() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        EnterProbe& probe = ShowBesideMain<EnterProbe>();
        probe.box->setText("<BR>");
        probe.close();
        QVERIFY(!windows::isLoaded<EnterProbe>());
        QCOMPARE(windows::get<EnterProbe>().box->Text(), "<P>");
        QCOMPARE(editBox().Text(), "");
    }
};

QZ_TEST(DocumentDialogTest)
#include "DocumentDialogTest.moc"
