#include "HtmlEditor.h"
#include "TestMain.h"
#include "editor/html/Hr.h"
#include "editor/html/Nadpis.h"
#include "editor/html/Odstavec.h"
#include "editor/html/Smajl.h"
#include "editor/html/Zlomek.h"
#include <QTest>
#include <functional>

namespace {
using Setup = std::function<void()>;

template <class Dialog> Dialog& dialog() {
    return windows::get<Dialog>();
}

// Opens the dialog from its menu item, runs the setup and presses OK.
using Runner = void (*)(const QString& item, const Setup& setup);
template <class Dialog> void run(const QString& item, const Setup& setup) {
    windows::get<MainForm>().menuItem(item)->trigger();
    Dialog& shown = dialog<Dialog>();
    QVERIFY(shown.isVisible());
    if (setup) setup();
    shown.Command1->click();
    QVERIFY(shown.isHidden());
}

void chooseSmiley(const QStringList& parts) {
    for (int i = 0; i < parts.size(); ++i)
        dialog<Smajl>().Combos[i]->setListIndex(int(dialog<Smajl>().Combos[i]->findText(parts[i])));
    dialog<Smajl>().Command3->click();
}
} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Runner)

class SmallDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsWriteTheirPiece_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Runner>("runner");
        QTest::newRow("paragraph untouched") << "mnuparagraph" << Setup() << "[Ahoj]"
                                             << "<P ALIGN=\"JUSTIFY\">Ahoj</P>|" << &run<Odstavec>;
        QTest::newRow("paragraph unaligned")
            << "mnuparagraph" << Setup([] { dialog<Odstavec>().Options[4]->setValue(true); })
            << "[Ahoj]"
            << "<P>Ahoj</P>|" << &run<Odstavec>;
        QTest::newRow("paragraph, nothing selected")
            << "mnuparagraph" << Setup() << "a|b"
            << "a<P ALIGN=\"JUSTIFY\"></P>|b" << &run<Odstavec>;
        QTest::newRow("rule untouched") << "mnuhr" << Setup() << "[Ahoj]"
                                        << "<HR>|Ahoj" << &run<Hr>;
        QTest::newRow("rule left, percent, no shade")
            << "mnuhr" << Setup([] {
                   Hr& rule = dialog<Hr>();
                   rule.Options[1]->setValue(true);
                   rule.Check1->setValue(1);
                   rule.VScroll1->setValue(50);
                   rule.Shader->setValue(1);
               })
            << "[Ahoj]"
            << "<HR ALIGN=\"LEFT\" Width=\"50%\" NOSHADE>|Ahoj" << &run<Hr>;
        QTest::newRow("rule width never moved")
            << "mnuhr" << Setup([] { dialog<Hr>().Check1->setValue(1); }) << "[Ahoj]"
            << "<HR Width=\"1%\">|Ahoj" << &run<Hr>;
        QTest::newRow("rule in pixels") << "mnuhr" << Setup([] {
            Hr& rule = dialog<Hr>();
            rule.Check1->setValue(1);
            rule.Check2->setValue(0);
            rule.VScroll1->setValue(640);
        }) << "[Ahoj]"
                                        << "<HR Width=\"640\">|Ahoj" << &run<Hr>;
        QTest::newRow("heading of level 2, centred, not wrapped")
            << "mnulabel" << Setup([] {
                   Nadpis& heading = dialog<Nadpis>();
                   heading.VScroll1->setValue(2);
                   heading.Options[1]->setValue(true);
                   heading.Check1->setValue(1);
               })
            << "[Ahoj]"
            << "<H2 ALIGN=\"CENTER\" NOWRAP>Ahoj</H2>|" << &run<Nadpis>;
        QTest::newRow("heading, nothing selected") << "mnulabel" << Setup() << "|"
                                                   << "<H1></H1>|" << &run<Nadpis>;
        QTest::newRow("fraction untouched") << "mnubreak" << Setup() << "[Ahoj]"
                                            << "<SUP>A</SUP>/<SUB>B</SUB>|Ahoj" << &run<Zlomek>;
        QTest::newRow("fraction as typed") << "mnubreak" << Setup([] {
            dialog<Zlomek>().Text1->setText("x+1");
            dialog<Zlomek>().Text2->setText("<2>");
        }) << "|"
                                           << "<SUP>x+1</SUP>/<SUB><2></SUB>|" << &run<Zlomek>;
        QTest::newRow("smiley untouched") << "mnusmajl" << Setup() << "[Ahoj]"
                                          << ":-)|Ahoj" << &run<Smajl>;
        QTest::newRow("smiley built, blanks at the ends dropped") << "mnusmajl" << Setup([] {
            chooseSmiley({" ", ";", "-", ")", " "});
        }) << "[Ahoj]"
                                                                  << ";-)|Ahoj" << &run<Smajl>;
        QTest::newRow("smiley built with a blank inside") << "mnusmajl" << Setup([] {
            chooseSmiley({"{", "§", " ", "#"});
        }) << "|"
                                                          << "{§ #|" << &run<Smajl>;
        QTest::newRow("smiley built from nothing")
            << "mnusmajl" << Setup([] { dialog<Smajl>().Command3->click(); }) << "[Ahoj]"
            << "|Ahoj" << &run<Smajl>;
    }
    void dialogsWriteTheirPiece() {
        QFETCH(QString, item);
        QFETCH(Setup, setup);
        QFETCH(QString, before);
        QFETCH(Runner, runner);
        EditorSandbox sandbox;
        startEditorWith(sandbox, before);
        runner(item, setup);
        QTEST(marked(editBox()), "after");
    }

    void ruleWidthSwitchesBetweenPercentAndPixels() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "|");
        Hr& rule = dialog<Hr>();
        QVERIFY(!rule.Check2->isEnabled() && !rule.VScroll1->isEnabled());
        rule.Check1->setValue(1);
        QVERIFY(rule.Check2->isEnabled() && rule.VScroll1->isEnabled());
        rule.Check2->setValue(0);
        rule.VScroll1->setValue(500);
        QCOMPARE(rule.Label1->Caption(), "500");
        rule.Check2->setValue(1);
        QCOMPARE(rule.VScroll1->Value(), 100);
        QCOMPARE(rule.Label1->Caption(), "100%");
    }

    void cancelWritesNothingAndKeepsTheChoices() {
        EditorSandbox sandbox;
        startEditorWith(sandbox, "[Ahoj]");
        MainForm& main = windows::get<MainForm>();
        main.menuItem("mnulabel")->trigger();
        dialog<Nadpis>().VScroll1->setValue(6);
        dialog<Nadpis>().Command2->click();
        QVERIFY(dialog<Nadpis>().isHidden());
        QCOMPARE(marked(editBox()), "[Ahoj]");
        main.menuItem("mnulabel")->trigger();
        QCOMPARE(dialog<Nadpis>().Label1->Caption(), "6");
    }
};

QZ_TEST(SmallDialogsTest)
#include "SmallDialogsTest.moc"
