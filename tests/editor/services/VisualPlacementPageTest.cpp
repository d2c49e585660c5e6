#include "editor/services/VisualPlacementPage.h"
#include "EditorSandbox.h"
#include "PinnedScreen.h"
#include "TestMain.h"
#include <QMouseEvent>
#include <QTest>

namespace {
// The pixel at the middle of a cell of the picture.
QPoint middleOf(const PlacementPicture& picture, int column, int row) {
    return {(2 * column - 1) * picture.width() / 6, (2 * row - 1) * picture.height() / 6};
}

struct Page {
    Page() {
        page.show();
        main.setWindowState(0);
        main.Show();
        main.Move(1500, 1200, 6000, 4500);
    }
    // Sent directly: the test's pointer may already stand at the point, which moves nothing.
    void hover(QPoint at, Qt::MouseButtons buttons = {}) {
        QMouseEvent move(QEvent::MouseMove, at, page.PicPos->mapToGlobal(at), Qt::NoButton, buttons,
                         {});
        QCoreApplication::sendEvent(page.PicPos, &move);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(page.PicPos, button, {}, at);
        QTest::mouseRelease(page.PicPos, button, {}, at);
    }
    PinnedScreen screen;
    EditorSandbox sandbox;
    MainForm& main = sandbox.startEditor();
    VisualPlacementPage page;
};
} // namespace

class VisualPlacementPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellsNameOutlineAndPlace_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<Geometry>("placed");
        QTest::addColumn<int>("state");
        const int w = kScreenWidth, h = kScreenHeight, w2 = w / 2, h2 = h / 2;
        const auto row = [](const char* name, int column, int row, QPointF from, QPointF to,
                            Geometry placed, int state = 0) {
            QTest::newRow(name) << column << row << QString::fromUtf8(name) << QRectF(from, to)
                                << placed << state;
        };
        row("Vlevo nahoře", 1, 1, {0, 0}, {1.5, 1.5}, {0, 0, w2, h2});
        row("Nahoře", 2, 1, {0, 0}, {2.975, 1.5}, {0, 0, w, h2});
        row("Vpravo nahoře", 3, 1, {1.5, 0}, {2.975, 1.5}, {w2, 0, w2, h2});
        row("Vlevo", 1, 2, {0, 0}, {1.5, 2.975}, {0, 0, w2, h});
        row("Maximalizace", 2, 2, {0, 0}, {2.975, 2.975}, {0, 0, w, h}, 2);
        row("Vpravo", 3, 2, {1.5, 0}, {2.975, 2.975}, {w2, 0, w2, h});
        row("Vlevo dole", 1, 3, {0, 1.5}, {1.5, 2.975}, {0, h2, w2, h2});
        row("Dole", 2, 3, {0, 1.5}, {2.975, 2.975}, {0, h2, w, h2});
        row("Vpravo dole", 3, 3, {1.5, 1.5}, {2.975, 2.975}, {w2, h2, w2, h2});
    }
    void cellsNameOutlineAndPlace() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, state);
        Page page;
        const QPoint at = middleOf(*page.page.PicPos, column, row);
        page.hover(at);
        QTEST(page.page.LabPos->Caption(), "name");
        QTEST(*page.page.PicPos->box(), "box");
        page.click(at);
        QCOMPARE(page.main.WindowState(), state);
        page.main.setWindowState(0); // the maximised window's normal rectangle
        QTEST(geometryOf(page.main), "placed");
    }

    // Grey lines in the hovered share of the black picture, nothing outside it.
    void drawsTheHoveredShare() {
        Page page;
        PlacementPicture& picture = *page.page.PicPos;
        page.hover(middleOf(picture, 3, 3));
        const auto greyIn = [&picture](QRect area) {
            const QImage drawn = picture.grab().toImage();
            int grey = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    grey += drawn.pixelColor(x, y) == QColor(128, 128, 128);
            return grey;
        };
        const QRect all = picture.rect();
        QCOMPARE(greyIn({0, 0, all.width() / 2 - 2, all.height()}), 0);
        QCOMPARE(greyIn({0, 0, all.width(), all.height() / 2 - 2}), 0);
        QVERIFY(greyIn({all.center(), all.bottomRight()}) > 0);
        page.hover({-5, 5});
        QCOMPARE(greyIn(all), 0);
    }

    void rightButtonPlacesAMaximisedWindowToo() {
        Page page;
        page.main.setWindowState(2);
        page.click(middleOf(*page.page.PicPos, 1, 2), Qt::RightButton);
        QCOMPARE(page.main.WindowState(), 0);
        QCOMPARE(geometryOf(page.main), (Geometry{0, 0, kScreenWidth / 2, kScreenHeight}));
    }

    // Outside the picture there is no cell: nothing drawn, the name kept, the window normal
    // where it was.
    void releaseOutsideOnlyRestores() {
        Page page;
        PlacementPicture& picture = *page.page.PicPos;
        page.hover(middleOf(picture, 1, 2));
        const Geometry before = geometryOf(page.main);
        page.main.setWindowState(1);
        QTest::mousePress(&picture, Qt::LeftButton, {}, middleOf(picture, 1, 2));
        const QPoint outside(-5, picture.height() / 2);
        page.hover(outside, Qt::LeftButton);
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, outside);
        QCOMPARE(page.page.LabPos->Caption(), QString::fromUtf8("Vlevo"));
        QVERIFY(!picture.box());
        QCOMPARE(page.main.WindowState(), 0);
        QCOMPARE(geometryOf(page.main), before);
    }

    void positionsOutsideTheGridHaveNoCell_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("cell");
        QTest::newRow("top left corner") << 0.0 << 0.0 << true;
        QTest::newRow("just inside the far corner") << 2.999 << 2.999 << true;
        QTest::newRow("left of the picture") << -0.001 << 1.0 << false;
        QTest::newRow("above the picture") << 1.0 << -0.5 << false;
        QTest::newRow("at the right edge") << 3.0 << 1.0 << false;
        QTest::newRow("at the bottom edge") << 1.0 << 3.0 << false;
        QTest::newRow("not a number") << qQNaN() << 1.0 << false;
    }
    void positionsOutsideTheGridHaveNoCell() {
        QFETCH(double, x);
        QFETCH(double, y);
        QTEST(placement::cellAt(x, y).has_value(), "cell");
    }
};

QZ_TEST(VisualPlacementPageTest)
#include "VisualPlacementPageTest.moc"
