#include "editor/tools/Analytic.h"
#include "HtmlEditor.h"
#include "TestMain.h"
#include "platform/Cp1250.h"
#include <QImage>
#include <QMouseEvent>
#include <QTest>

namespace {
Analytic& openedOn(EditorSandbox& sandbox, const QString& text) {
    MainForm& main = sandbox.startEditor(text);
    main.menuItem("mnu_analysis")->trigger();
    return windows::get<Analytic>();
}

// A list row: rank, count, per cent, code, character.
QStringList row(const Analytic& window, int index) {
    QStringList cells;
    for (int column = 0; column < 5; ++column)
        cells << window.AnaList->Item(index, column);
    return cells;
}

// The columns of the chart's drawing area in which anything is drawn, and whether its bottom
// row (the base line) is.
struct Drawn {
    QList<int> columns;
    bool baseLine = false;
    int width = 0;
};

Drawn drawnOn(CharChart* chart) {
    const QImage image = chart->grab().toImage();
    const QRect area = chart->contentsRect();
    Drawn drawn;
    drawn.width = area.width();
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (QColor(image.pixel(x, y)).lightness() > 128) continue;
            if (drawn.columns.isEmpty() || drawn.columns.back() != x - area.left())
                drawn.columns << x - area.left();
            if (y == area.bottom()) drawn.baseLine = true;
        }
    }
    return drawn;
}

void tick(CheckBox* box, bool on) {
    box->setValue(on ? 1 : 0);
}
} // namespace

class AnalyticTest : public QObject {
    Q_OBJECT
private slots:
    // Ranked by count, equal counts by code; the blank counts even when it is ignored.
    void listsEveryCodeRanked() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "ab a");
        QVERIFY(window.isVisible());
        QCOMPARE(window.AnaList->ListCount(), 255);
        QCOMPARE(row(window, 0), QStringList({"1", "2", "50", "97", "a"}));
        QCOMPARE(row(window, 1), QStringList({"2", "1", "25", "32", " "}));
        QCOMPARE(row(window, 2), QStringList({"3", "1", "25", "98", "b"}));
        QCOMPARE(row(window, 3), QStringList({"4", "0", "0", "1", QString(QChar(1))}));
        QCOMPARE(row(window, 254), QStringList({"255", "0", "0", "255", "˙"}));
        tick(window.Check2, true);
        QCOMPARE(row(window, 1), QStringList({"2", "1", "25", "32", " "}));
    }

    // NUL counts in the length but has no row.
    void nulAndLettersTheCodePageLacksAreCounted() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, QString(2, QChar(0)) + "x");
        QCOMPARE(window.AnaList->ListCount(), 255);
        QCOMPARE(row(window, 0), QStringList({"1", "1", "33.3333333333333", "120", "x"}));
        for (int rank = 0; rank < 255; ++rank)
            QVERIFY(row(window, rank).at(3) != "0");
        window.Text1->setText("漢?");
        QCOMPARE(row(window, 0), QStringList({"1", "2", "100", "63", "?"}));
    }

    void thePercentageIsWrittenTheLocalesWay() {
        QLocale::setDefault(QLocale("cs_CZ"));
        const QString third = PercentText(1, 3);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(third, "33,3333333333333");
        QCOMPARE(PercentText(0, 7), "0");
    }

    // Typing into the quick box chooses it; the main window's option goes back to the document.
    void theSourceIsTheDocumentOrTheQuickBox() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "ab a");
        QTest::keyClicks(window.Text1->area(), "zz");
        QVERIFY(window.Option2->Value());
        QCOMPARE(row(window, 0), QStringList({"1", "2", "100", "122", "z"}));
        window.Option1->click();
        QCOMPARE(row(window, 0).at(3), "97");
        window.Option2->click();
        QCOMPARE(row(window, 0).at(3), "122");
    }

    // An empty text erases the chart and leaves the list as it was.
    void anEmptyTextErasesOnlyTheChart() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "ab a");
        QVERIFY(!drawnOn(window.Pic).columns.isEmpty());
        editBox().setText("");
        window.Command1->click();
        QVERIFY(drawnOn(window.Pic).columns.isEmpty());
        QCOMPARE(row(window, 0).at(3), "97");
        QVERIFY(windows::get<MainForm>().Status->isHidden());
    }

    // Nothing is drawn while every count that scales the chart is 0, bars or curve.
    void onlyIgnoredBlanksDrawNothing() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "    ");
        QVERIFY(!drawnOn(window.Pic).columns.isEmpty());
        tick(window.Check2, true);
        QVERIFY(drawnOn(window.Pic).columns.isEmpty());
        tick(window.ChkAlternate, true);
        QVERIFY(drawnOn(window.Pic).columns.isEmpty());
        QCOMPARE(row(window, 0).at(3), "32");
    }

    // Code 0 at the left edge, code 255 at the right one, the base line at the bottom.
    void everyBarAndTheBaseLineStayInside_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("curve");
        QTest::newRow("wide bars") << true << false;
        QTest::newRow("narrow bars") << false << false;
        QTest::newRow("wide curve") << true << true;
        QTest::newRow("narrow curve") << false << true;
    }
    void everyBarAndTheBaseLineStayInside() {
        QFETCH(bool, wide);
        QFETCH(bool, curve);
        EditorSandbox sandbox;
        const QChar last = cp1250::toUnicode(wide ? 255 : 127);
        Analytic& window = openedOn(sandbox, QString(QChar(0)) + last + "a");
        tick(window.Check1, wide);
        tick(window.ChkAlternate, curve);
        const Drawn drawn = drawnOn(window.Pic);
        QVERIFY(!drawn.columns.isEmpty());
        QVERIFY(drawn.columns.front() <= 3);
        QVERIFY(drawn.columns.back() >= drawn.width - 4);
        QCOMPARE(drawn.baseLine, true);
    }

    // Bars only where codes occur; with blanks ignored the blank gets none.
    void barsStandWhereCodesOccur() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "A A");
        const int bars = int(drawnOn(window.Pic).columns.size());
        tick(window.Check2, true);
        QVERIFY(drawnOn(window.Pic).columns.size() < bars);
        QVERIFY(!drawnOn(window.Pic).columns.isEmpty());
    }

    void thePointerTellsThePositionAndTheCharacter() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "x");
        window.Pic_MouseMove(131);
        QCOMPARE(window.Label2->Caption(), "Poloha: 65 Znak: \"A\"");
        QCOMPARE(window.Pic->toolTip(), "Poloha: 65 Znak: \"A\"");
        tick(window.Check1, false);
        window.Pic_MouseMove(131);
        QCOMPARE(window.Label2->Caption(), "Poloha: 32 Znak: \" \"");
        window.Pic_MouseMove(0);
        window.Pic_MouseMove(513);
        QCOMPARE(window.Label2->Caption(), "Poloha: 32 Znak: \" \"");
        const QRect area = window.Pic->contentsRect();
        const QPointF at(area.left() + std::round(258.0 * (area.width() - 1) / 512), 5);
        QMouseEvent move(QEvent::MouseMove, at, window.Pic->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.Pic, &move);
        QCOMPARE(window.Label2->Caption(), "Poloha: 64 Znak: \"@\"");
        QTest::mouseClick(window.Picture2, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(window.Label2->Caption(), "");
    }

    void theLookUpSelectsTheCharactersRank() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "ab a");
        QVERIFY(!window.Command3->isEnabled());
        QTest::keyClicks(window.Text2->line(), "bc");
        QCOMPARE(window.Text2->Text(), "b");
        QVERIFY(window.Command3->isEnabled());
        QTest::keyClick(window.Text2->line(), Qt::Key_Return);
        QCOMPARE(window.AnaList->SelectedItem(), 2);
        window.Text2->setText("B");
        window.Command3->click();
        QCOMPARE(window.AnaList->SelectedItem(), 67); // after a, blank, b and codes 1 to 65 but 32
        window.Text2->setText("漢");
        window.Command3->click();
        QCOMPARE(window.AnaList->SelectedItem(), 67);
    }

    // The timer re-analyses the document, also while the window is hidden.
    void changesAreFollowedWhileTicked() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "ab a");
        QCOMPARE(window.Timer1->interval(), 2000);
        window.Check3->click();
        QVERIFY(window.Timer1->Enabled());
        window.Command2->click();
        QVERIFY(window.isHidden());
        window.Timer1->setInterval(1);
        editBox().setText("qqq");
        QTRY_COMPARE(row(window, 0).at(3), "113");
        {
            YieldingWork work(1); // its progress bar is not taken over
            editBox().setText("rrr");
            QTest::qWait(50);
            QCOMPARE(row(window, 0).at(3), "113");
        }
        QTRY_COMPARE(row(window, 0).at(3), "114");
        window.Check3->click();
        QVERIFY(!window.Timer1->Enabled());
    }

    // Shown again it keeps its analysis; closed with the close box it starts afresh.
    void reopeningKeepsTheAnalysisUntilUnloaded() {
        EditorSandbox sandbox;
        Analytic& window = openedOn(sandbox, "ab a");
        tick(window.ChkAlternate, true);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isHidden());
        editBox().setText("zzz");
        windows::get<MainForm>().menuItem("mnu_analysis")->trigger();
        QVERIFY(window.isVisible());
        QCOMPARE(row(window, 0).at(3), "97");
        QVERIFY(window.ChkAlternate->Value() == 1);
        window.close();
        windows::get<MainForm>().menuItem("mnu_analysis")->trigger();
        Analytic& again = windows::get<Analytic>();
        QCOMPARE(row(again, 0).at(3), "122");
        QVERIFY(again.Check1->Value() == 1 && again.ChkAlternate->Value() == 0);
        QVERIFY(again.Option1->Value());
    }
};

QZ_TEST(AnalyticTest)
#include "AnalyticTest.moc"
