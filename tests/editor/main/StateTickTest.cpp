#include "EditorSandbox.h"
#include "TestMain.h"
#include "editor/main/MainForm.h"
#include "platform/Clipboard.h"
#include <QMimeData>
#include <QTest>

namespace {
MainForm& editorWith(EditorSandbox& sandbox, const QString& text) {
    MainForm& main = sandbox.startEditor(text);
    main.resize(700, 400);
    return main;
}

// A clipboard text that counts how often its whole text is taken.
class CountedText : public QMimeData {
public:
    CountedText(QString text, int& reads)
        : text_(std::move(text))
        , reads_(reads) {}
    QStringList formats() const override { return {"text/plain"}; }
    bool hasFormat(const QString& format) const override { return format == "text/plain"; }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        Q_UNUSED(type);
        if (format != "text/plain") return {};
        ++reads_;
        return text_;
    }

private:
    QString text_;
    int& reads_;
};

QStringList panels(const MainForm& main) {
    QStringList texts;
    for (int i = 1; i <= 4; ++i)
        texts << main.Bar1->Panel(i)->text();
    texts << main.Bar1->Panel(4)->toolTip() << main.Bar1->Panel(4)->property("picture").toString();
    return texts;
}
} // namespace

class StateTickTest : public QObject {
    Q_OBJECT
private slots:
    void panelsDescribeTextSelectionAndClipboard_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboard"); // "-" for no text on it
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty, empty clipboard")
            << "" << 0 << 0 << "-"
            << QStringList{
                   "Počet znaků : 0", "Pozice kurzoru : 0", "Řádek 1 z 1", "", "Výběr", "24"};
        QTest::newRow("caret, clipboard text")
            << "ab\r\ncd" << 5 << 0 << "dva\nřádky"
            << QStringList{"Počet znaků : 6", "Pozice kurzoru : 5", "Řádek 2 z 2",
                           "dva\r\nřádky",    "Schránka",           "7"};
        QTest::newRow("clipboard with empty text")
            << "ab" << 0 << 0 << ""
            << QStringList{
                   "Počet znaků : 2", "Pozice kurzoru : 0", "Řádek 1 z 1", "", "Schránka", "24"};
        QTest::newRow("selection up to a line end")
            << "ab\r\ncd\r\nef" << 0 << 4 << "x" << QStringList{"Znaky Výběru : 4",
                                                                "Pozice výběru : 0",
                                                                "Řádky 1-2 z 3",
                                                                "ab\r\n",
                                                                "Výběr",
                                                                "6"};
        QTest::newRow("long selection shows 50")
            << QString(60, 'z') << 0 << 60 << "-" << QStringList{"Znaky Výběru : 60",
                                                                 "Pozice výběru : 0",
                                                                 "Řádky 1-1 z 1",
                                                                 QString(50, 'z'),
                                                                 "Výběr",
                                                                 "6"};
    }
    void panelsDescribeTextSelectionAndClipboard() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, expected);
        EditorSandbox sandbox;
        MainForm& main = editorWith(sandbox, text);
        if (clipboard != "-")
            QGuiApplication::clipboard()->setText(clipboard);
        else
            QGuiApplication::clipboard()->clear();
        main.Text1->setSelStart(start);
        main.Text1->setSelLength(length);
        main.Timer1_Timer();
        QCOMPARE(panels(main), expected);
    }

    void itemsFollowFileClipboardTextAndSelection() {
        EditorSandbox sandbox;
        MainForm& main = editorWith(sandbox, "");
        QAction* file = main.menuItem("Mnu_Reload_File");
        QAction* clip = main.menuItem("mnunewclip");
        QAction* text = main.menuItem("mnuclean");
        QAction* selection = main.menuItem("mnuulvyb");
        main.Timer1_Timer();
        QVERIFY(!file->isEnabled() && !clip->isEnabled() && !text->isEnabled() &&
                !selection->isEnabled());
        CurrentFile = "/tmp/a.txt";
        QGuiApplication::clipboard()->setText("x");
        main.Text1->setText("abc");
        main.Text1->setSelLength(2);
        main.Timer1_Timer();
        QVERIFY(file->isEnabled() && clip->isEnabled() && text->isEnabled() &&
                selection->isEnabled());
    }

    // A large clipboard text is taken once per change of the clipboard, and the panel gets only
    // what it can show.
    void aLargeClipboardTextIsReadOncePerChange() {
        EditorSandbox sandbox;
        MainForm& main = editorWith(sandbox, "abc");
        QString large;
        for (int line = 0; large.size() < 1442401; ++line)
            large += "řádek " + QString::number(line) + "\n";
        int reads = 0;
        QGuiApplication::clipboard()->setMimeData(new CountedText(large, reads));
        for (int tick = 0; tick < 5; ++tick)
            main.Timer1_Timer();
        QCOMPARE(reads, 1);
        const QString shown = main.Bar1->Panel(4)->text();
        QVERIFY(!shown.isEmpty() && shown.size() <= main.Bar1->width());
        QVERIFY(clipboard::text().startsWith(shown));
        QVERIFY(main.menuItem("mnunewclip")->isEnabled());
        QGuiApplication::clipboard()->setText("nový");
        main.Timer1_Timer();
        QCOMPARE(main.Bar1->Panel(4)->text(), "nový");
        QGuiApplication::clipboard()->clear();
        main.Timer1_Timer();
        QCOMPARE(main.Bar1->Panel(4)->text(), QString());
        QVERIFY(!main.menuItem("mnunewclip")->isEnabled());
    }

    void insertPanelFollowsTheInsertKey() {
        EditorSandbox sandbox;
        MainForm& main = editorWith(sandbox, "abc");
        QVERIFY(!main.Bar1->Panel(7)->isEnabled());
        main.Text1->setFocus();
        QTest::keyClick(main.Text1, Qt::Key_Insert);
        QTRY_VERIFY(main.Bar1->Panel(7)->isEnabled());
    }
};

QZ_TEST(StateTickTest)
#include "StateTickTest.moc"
