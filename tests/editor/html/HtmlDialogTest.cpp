#include "editor/html/HtmlDialog.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/html/Tagy.h"
#include "editor/html/Vytvor.h"
#include <QTest>

namespace {
// The dialog, shown beside the main window, and the input that has the focus.
std::pair<Form*, QWidget*> shownDialog(const QString& name) {
    Form* dialog = nullptr;
    QWidget* input = nullptr;
    if (name == "Tagy") {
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

// The base's buttons and close box: tests/editor/core/DocumentDialogTest.cpp.
class HtmlDialogTest : public QObject {
    Q_OBJECT
private slots:
    void keysPressTheDialogsButtons_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("hides");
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

    void attributeKeepsTheValueAsItIs() {
        QCOMPARE(attribute("ALT", " a\"<b> "), " ALT=\" a\"<b> \"");
    }
};

QZ_TEST(HtmlDialogTest)
#include "HtmlDialogTest.moc"
