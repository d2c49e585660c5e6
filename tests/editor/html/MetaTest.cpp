#include "editor/html/Meta.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include <QTest>

namespace {
Meta& openDialog(EditorSandbox& sandbox, const QString& userName = "Jana") {
    startEditorWith(sandbox, "[Ahoj]");
    Settings.UserName = userName;
    Settings.UserEmail = "jana@example.cz";
    windows::get<MainForm>().menuItem("MnuMeta")->trigger();
    return windows::get<Meta>();
}

QStringList lines(const Meta& dialog) {
    QStringList lines;
    for (int i = 0; i < dialog.Combo1->ListCount(); ++i)
        lines << dialog.Combo1->List(i);
    return lines;
}
} // namespace

class MetaTest : public QObject {
    Q_OBJECT
private slots:
    void comboTextGoesBeforeTheSelection_data() {
        QTest::addColumn<int>("line"); // -1: the text typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("nothing chosen") << -1 << ""
                                        << "Vyber meta-tag";
        QTest::newRow("a ready line")
            << 1 << ""
            << "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">";
        QTest::newRow("the charset line") << 7 << ""
                                          << "<META CHARSET=\"windows-1250\">";
        QTest::newRow("a typed line") << -1 << "<META x=\"\">"
                                      << "<META x=\"\">";
    }
    void comboTextGoesBeforeTheSelection() {
        QFETCH(int, line);
        QFETCH(QString, typed);
        EditorSandbox sandbox;
        Meta& dialog = openDialog(sandbox);
        if (line >= 0) dialog.Combo1->setListIndex(line);
        if (!typed.isEmpty()) dialog.Combo1->setEditText(typed);
        dialog.Command1->click();
        QVERIFY(dialog.isHidden());
        QFETCH(QString, inserted);
        QCOMPARE(marked(editBox()), inserted + "|Ahoj");
    }

    void linesFromTheSettingsAreMadeWhenTheWindowIs() {
        EditorSandbox sandbox;
        const QString generator = "<META NAME=\"GENERATOR\" CONTENT=\"Tolvarins Qovrix Zul v";
        Meta& dialog = openDialog(sandbox, "");
        QStringList made = lines(dialog);
        QCOMPARE(made.size(), 20);
        QCOMPARE(made.at(0), "<META HTTP-EQUIV=\"CONTENT-LANGUAGE\" CONTENT=\"cz\">");
        QCOMPARE(made.at(16), "<META NAME=\"AUTHOR\" CONTENT=\"\">");
        QCOMPARE(made.at(17), generator + AppVersion + "\">");
        QCOMPARE(made.at(18), "<META NAME=\"REPLY-TO\" CONTENT=\"jana@example.cz\">");
        QCOMPARE(made.at(19),
                 "<META NAME=\"ORIGINATOR\" CONTENT=\"Tolvarins Qovrix Zul v" + AppVersion + "\">");
        Settings.UserName = "Petr";
        QCOMPARE(lines(dialog).at(16), "<META NAME=\"AUTHOR\" CONTENT=\"\">");
        dialog.Unload();
        made = lines(windows::get<Meta>());
        QCOMPARE(made.size(), 20);
        QCOMPARE(made.at(16), "<META NAME=\"AUTHOR\" CONTENT=\"Petr\">");
    }

    void enterDoesNotPressOk() {
        EditorSandbox sandbox;
        Meta& dialog = openDialog(sandbox);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(marked(editBox()), "[Ahoj]");
    }
};

QZ_TEST(MetaTest)
#include "MetaTest.moc"
