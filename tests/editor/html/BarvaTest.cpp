#include "editor/html/Barva.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include <QTest>
#include <functional>

namespace {
using Setup = std::function<void(Barva&)>;

Barva& openDialog(EditorSandbox& sandbox, const QString& text) {
    startEditorWith(sandbox, text);
    windows::get<MainForm>().menuItem("mnubarva")->trigger();
    return windows::get<Barva>();
}

void chooseColour(Barva& dialog, std::optional<Rgb> colour, Rgb* opened = nullptr) {
    dialog.Check3->setValue(1);
    answerColorPicker(colour, opened);
    dialog.Command3->click();
}
} // namespace

Q_DECLARE_METATYPE(Setup)

class BarvaTest : public QObject {
    Q_OBJECT
private slots:
    void selectionIsWrappedInFont_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing ticked") << Setup() << "[Ahoj]"
                                        << "<FONT>Ahoj</FONT>|";
        QTest::newRow("nothing selected") << Setup() << "a|b"
                                          << "a<FONT></FONT>|b";
        QTest::newRow("size, face and colour")
            << Setup([](Barva& d) {
                   d.Check1->setValue(1);
                   d.VScroll4->setValue(3);
                   d.Check2->setValue(1);
                   d.Combo1->setListIndex(0);
                   chooseColour(d, 0x0000FF);
               })
            << "[Ahoj]"
            << "<FONT SIZE=\"3\" FACE=\"Arial\" COLOR=\"#FF0000\">Ahoj</FONT>|";
        QTest::newRow("face box untouched: empty")
            << Setup([](Barva& d) { d.Check2->setValue(1); }) << "[Ahoj]"
            << "<FONT FACE=\"\">Ahoj</FONT>|";
        QTest::newRow("face typed") << Setup([](Barva& d) {
            d.Check2->setValue(1);
            d.Combo1->setEditText("Liberation \"Mono\"");
        }) << "[Ahoj]"
                                    << "<FONT FACE=\"Liberation \"Mono\"\">Ahoj</FONT>|";
        QTest::newRow("colour never chosen")
            << Setup([](Barva& d) { d.Check3->setValue(1); }) << "[Ahoj]"
            << "<FONT COLOR=\"#000000\">Ahoj</FONT>|";
        QTest::newRow("unticked boxes left out") << Setup([](Barva& d) {
            d.VScroll4->setValue(7);
            d.Combo1->setEditText("Times");
        }) << "[Ahoj]"
                                                 << "<FONT>Ahoj</FONT>|";
    }
    void selectionIsWrappedInFont() {
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        EditorSandbox sandbox;
        Barva& dialog = openDialog(sandbox, before);
        if (setup) setup(dialog);
        dialog.Command1->click();
        QVERIFY(dialog.isHidden());
        QTEST(marked(editBox()), "after");
    }

    void cancelledPickerKeepsTheColour() {
        EditorSandbox sandbox;
        Barva& dialog = openDialog(sandbox, "|");
        Rgb opened = 1;
        chooseColour(dialog, std::nullopt, &opened);
        QCOMPARE(opened, Rgb(0));
        chooseColour(dialog, 0x336699);
        chooseColour(dialog, std::nullopt, &opened);
        QCOMPARE(opened, Rgb(0x336699));
        QCOMPARE(dialog.Label2->Caption(), "#996633");
        QCOMPARE(dialog.Label1->BackColor(), Rgb(0x336699));
    }

    void boxesSwitchTheirInputs() {
        EditorSandbox sandbox;
        Barva& dialog = openDialog(sandbox, "|");
        QCOMPARE(dialog.Combo1->Text(), "");
        QCOMPARE(dialog.VScroll4->Min(), 1);
        QCOMPARE(dialog.VScroll4->Max(), 7);
        QCOMPARE(dialog.Label4->Caption(), "1");
        const std::pair<CheckBox*, QWidget*> governed[] = {{dialog.Check1, dialog.VScroll4},
                                                           {dialog.Check2, dialog.Combo1},
                                                           {dialog.Check3, dialog.Command3}};
        for (const auto& [box, input] : governed) {
            QVERIFY(!input->isEnabled());
            box->setValue(1);
            QVERIFY(input->isEnabled());
        }
    }
};

QZ_TEST(BarvaTest)
#include "BarvaTest.moc"
