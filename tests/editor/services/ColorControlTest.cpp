#include "editor/services/ColorControl.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/services/ColorFile.h"
#include <QTest>

namespace {
struct ControlSandbox : EditorSandbox {
    ControlSandbox() { startEditor(); }
    ColorControl& window() { return ShowBesideMain<ColorControl>(); }
};

QList<CommandButton*> listButtons(ColorControl& w) {
    return {w.Command1, w.Command2, w.Command4,  w.Command5, w.Command6,
            w.Command7, w.Command8, w.Command10, w.Command11};
}

bool listButtonsEnabled(ColorControl& w, bool enabled) {
    for (CommandButton* button : listButtons(w))
        if (button->isEnabled() != enabled) return false;
    return true;
}

void add(ColorControl& w, const QString& start, const QString& end = {}) {
    w.Text1->setText(start);
    w.Text2->setText(end);
    w.CmndAdd->click();
}

QStringList starts(ColorControl& w) {
    QStringList shown;
    for (int row = 0; row < w.ListView1->ListCount(); ++row)
        shown << w.ListView1->Item(row, 1);
    return shown;
}

void clickRow(ColorControl& w, int row) {
    QTest::mouseClick(w.ListView1, Qt::LeftButton, {}, w.ListView1->itemRect(row).center());
}

// Rows A, B, C with B selected.
ColorControl& threeRows(ControlSandbox& sandbox) {
    ColorControl& w = sandbox.window();
    for (const QString start : {"C", "B", "A"}) {
        w.ListView1->select(0);
        add(w, start);
    }
    clickRow(w, 1);
    return w;
}
} // namespace

class ColorControlTest : public QObject {
    Q_OBJECT
private slots:
    void aNewWindowHasTheDesignedState() {
        ControlSandbox sandbox;
        ColorControl& w = sandbox.window();
        QCOMPARE(w.Caption(), "Správa barevného zvýraznění");
        QCOMPARE(w.parentWidget(), &windows::get<MainForm>());
        QCOMPARE(w.Picture1->BackColor(), Rgb(0x0000FF));
        QCOMPARE(w.Picture2->BackColor(), Rgb(0));
        QCOMPARE(w.Picture3->BackColor(), Rgb(0xFFFFFF));
        QCOMPARE(w.Label1->text(), "cesta k souboru");
        QVERIFY(listButtonsEnabled(w, false));
        for (CommandButton* button : {w.CmndAdd, w.Command12, w.Command3, w.Command9})
            QVERIFY(button->isEnabled());
        QCOMPARE(w.ChkDifferCase->Value(), 0);
        QCOMPARE(w.Command6->toolTip(), "Posun výběru nahoru");
    }

    void addFillsTheEndAndInsertsBeforeTheSelection_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("one character") << "x"
                                       << "x";
        QTest::newRow("two characters") << "<b"
                                        << "b";
        QTest::newRow("four characters") << "<!--"
                                         << "!--";
    }
    void addFillsTheEndAndInsertsBeforeTheSelection() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        QVERIFY(listButtonsEnabled(w, true));
        add(w, start);
        QCOMPARE(w.Text2->Text(), end);
        QCOMPARE(starts(w), QStringList({"A", start, "B", "C"}));
        QCOMPARE(w.ListView1->SelectedItem(), 1);
        QCOMPARE(colorScheme().rules[1], (ColorRule{0x0000FF, start, end}));
        QCOMPARE(w.ListView1->Item(1, 0), "#FF0000");
        QCOMPARE(w.ListView1->rowColour(1), Rgb(0x0000FF));
    }

    void anEmptyStartIsRefused() {
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        for (CommandButton* button : {w.CmndAdd, w.Command1}) {
            sandbox.prompts->answer(prompts::Answer::Ok);
            w.Text1->setText({});
            button->click();
        }
        QCOMPARE(starts(w), QStringList({"A", "B", "C"}));
        QCOMPARE(sandbox.prompts->asked.size(), size_t(2));
        QCOMPARE(sandbox.prompts->asked[1].text, "Vložte začínající skupinu znaků!");
        QCOMPARE(sandbox.prompts->asked[1].title, "Barvy");
        QCOMPARE(sandbox.prompts->asked[1].icon, prompts::Icon::None);
    }

    void clickingARowFillsTheEntryAndUpdateChangesIt() {
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        QCOMPARE(w.Text1->Text(), "B");
        w.Command1->click();
        QCOMPARE(colorScheme().rules[1], (ColorRule{0x0000FF, "B", "B"}));
        w.Text1->setText("<i>");
        w.Text2->setText("</i>");
        w.Command1->click();
        QCOMPARE(starts(w), QStringList({"A", "<i>", "C"}));
        QCOMPARE(w.ListView1->Item(1, 2), "</i>");
    }

    void movesKeepTheRuleSelected_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("after");
        QTest::newRow("up") << 1 << "Command6" << QStringList({"B", "A", "C"}) << 0;
        QTest::newRow("up from the first") << 0 << "Command6" << QStringList({"A", "B", "C"}) << 0;
        QTest::newRow("down") << 1 << "Command7" << QStringList({"A", "C", "B"}) << 2;
        QTest::newRow("down from the last") << 2 << "Command7" << QStringList({"A", "B", "C"}) << 2;
        QTest::newRow("to the start") << 2 << "Command11" << QStringList({"C", "A", "B"}) << 0;
        QTest::newRow("to the end") << 0 << "Command10" << QStringList({"B", "C", "A"}) << 2;
    }
    void movesKeepTheRuleSelected() {
        QFETCH(int, selected);
        QFETCH(QString, button);
        QFETCH(QStringList, order);
        QFETCH(int, after);
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        clickRow(w, selected);
        const std::map<QString, CommandButton*> buttons = {{"Command6", w.Command6},
                                                           {"Command7", w.Command7},
                                                           {"Command11", w.Command11},
                                                           {"Command10", w.Command10}};
        buttons.at(button)->click();
        QCOMPARE(starts(w), order);
        QCOMPARE(w.ListView1->SelectedItem(), after);
        QCOMPARE(w.Text1->Text(), order[after]);
    }

    void deletingTheLastRowDisablesTheListButtons() {
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        w.Command4->click();
        QCOMPARE(starts(w), QStringList({"A", "C"}));
        QCOMPARE(w.ListView1->SelectedItem(), 1);
        w.Command4->click();
        w.Command4->click();
        QCOMPARE(starts(w), QStringList());
        QVERIFY(listButtonsEnabled(w, false));
    }

    void removingAllKeepsTheButtonsAndSavingEmptyDisablesThem() {
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        w.Command12->click();
        QCOMPARE(starts(w), QStringList());
        QVERIFY(listButtonsEnabled(w, true));
        sandbox.prompts->answer(prompts::Answer::Ok);
        w.Command2->click();
        QCOMPARE(sandbox.prompts->asked.at(0).text, "Není otevřený soubor");
        QCOMPARE(sandbox.prompts->asked.at(0).title, "Barvy");
        sandbox.prompts->answerFile(sandbox.path("prázdné"));
        w.Command8->click();
        QCOMPARE(sandbox.prompts->asked.at(1).filter, kColorFileFilter);
        QCOMPARE(sandbox.read("prázdné.qcd").size(), 514);
        QCOMPARE(w.Label1->text(), sandbox.path("prázdné.qcd"));
        QVERIFY(listButtonsEnabled(w, false));
    }

    void saveAndLoadGoThroughTheWindow() {
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        w.Text3->setText("Popis\r\nřádky");
        w.Text4->setText("Autor");
        sandbox.prompts->answerFile(sandbox.path("abc.qcd"));
        w.Command8->click();
        w.Command12->click();
        w.Text3->setText({});
        w.Command2->click();
        QCOMPARE(sandbox.read("abc.qcd").size(), 514);
        sandbox.write("abc.qcd", encodeColorFile([] {
                          ColorScheme scheme;
                          scheme.description = "Popis\r\nřádky";
                          scheme.author = "Autor";
                          scheme.rules = {{0xFF, "A", "A"}};
                          return scheme;
                      }()));
        sandbox.prompts->answerFile(sandbox.path("abc.qcd"));
        w.Command3->click();
        QCOMPARE(starts(w), QStringList({"A"}));
        QCOMPARE(w.ListView1->SelectedItem(), -1);
        QCOMPARE(w.Text3->Text(), "Popis\r\nřádky");
        QCOMPARE(w.Text4->Text(), "Autor");
        QVERIFY(listButtonsEnabled(w, true));
        QVERIFY(sandbox.prompts->done());
    }

    void theTextBoxesTakeTheirLengthOnly() {
        ControlSandbox sandbox;
        ColorControl& w = sandbox.window();
        w.Text3->setText(QString(300, 'p'));
        w.Text4->setText(QString(300, 'a'));
        QTest::keyClicks(w.Text1->line(), QString(300, 's'));
        QCOMPARE(w.Text3->Text().size(), 255);
        QCOMPARE(w.Text4->Text().size(), 247);
        QCOMPARE(w.Text1->Text().size(), 255);
        QCOMPARE(colorScheme().author.size(), 247);
    }

    void aSwatchTakesThePickedColour() {
        ControlSandbox sandbox;
        ColorControl& w = sandbox.window();
        answerColorPicker(0x030201);
        QTest::mouseClick(w.Picture3, Qt::LeftButton);
        QCOMPARE(colorScheme().backColour, Rgb(0x030201));
        QCOMPARE(w.Picture3->BackColor(), Rgb(0x030201));
    }

    // The scheme outlives the window: hiding it, its close box and releasing all windows.
    void theSchemeOutlivesTheWindow() {
        ControlSandbox sandbox;
        ColorControl& w = threeRows(sandbox);
        w.ChkSelection->setValue(1);
        w.close();
        QVERIFY(windows::isLoaded<ColorControl>());
        QVERIFY(!w.isVisible());
        windows::unload<ColorControl>();
        QVERIFY(!windows::isLoaded<ColorControl>());
        ColorControl& again = sandbox.window();
        QCOMPARE(starts(again), QStringList({"A", "B", "C"}));
        QCOMPARE(again.ChkSelection->Value(), 1);
        QVERIFY(listButtonsEnabled(again, true));
        again.Command9->click();
        QVERIFY(!again.isVisible());
        SaveSettings();
        QCOMPARE(decodeColorFile(sandbox.read("default.qcd"))->rules.size(), 3);
    }
};

QZ_TEST(ColorControlTest)
#include "ColorControlTest.moc"
