#include "platform/Screen.h"
#include "TestMain.h"
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <climits>

namespace {
constexpr int px = 15; // twips per pixel

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}
} // namespace

class ScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The rows below are drawn for the headless platform's one screen.
        QCOMPARE(QGuiApplication::screens().size(), 1);
        QCOMPARE(available(), QGuiApplication::primaryScreen()->geometry());
    }

    // Rows in pixels from the screen's corner; w and h are the screen's size.
    void usablePlacement_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("usable");
        const int x = available().x(), y = available().y();
        const int w = available().width(), h = available().height();
        const auto row = [&](const char* name, int left, int top, int width, int height,
                             bool usable) {
            QTest::newRow(name) << (x + left) * px << (y + top) * px << width * px << height * px
                                << usable;
        };
        row("first run", 0, 0, w / 2, h / 2, true);
        row("zeroed", 0, 0, 0, 0, false);
        row("empty settings file", 0, 0, 1, 18, false);
        row("least size", 0, 0, 200, 150, true);
        row("too narrow", 0, 0, 199, 300, false);
        row("too low", 0, 0, 400, 149, false);
        row("whole screen", 0, 0, w, h, true);
        row("larger than the screens", 0, 0, w + 1, h, false);
        row("enough on the right", w - 100, 0, 400, 300, true);
        row("too little on the right", w - 99, 0, 400, 300, false);
        row("enough above", 0, -250, 400, 300, true);
        row("too little above", 0, -251, 400, 300, false);
        row("enough on the left", -300, 0, 400, 300, true);
        row("below the screen", 0, h, 400, 300, false);
        row("negative size", 400, 300, -400, -300, false);
        QTest::newRow("lowest values") << INT_MIN << INT_MIN << INT_MIN << INT_MIN << false;
        QTest::newRow("highest values") << INT_MAX << INT_MAX << INT_MAX << INT_MAX << false;
        QTest::newRow("highest size") << 0 << 0 << INT_MAX << INT_MAX << false;
    }
    void usablePlacement() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QTEST(screen::isUsablePlacement(left, top, width, height), "usable");
    }

    void pinnedSizeUntilUnpinned() {
        const int width = screen::widthTwips(), height = screen::heightTwips();
        QCOMPARE(width, QGuiApplication::primaryScreen()->size().width() * px);
        screen::pinSizeTwips(15360, 11520);
        QCOMPARE(screen::widthTwips(), 15360);
        QCOMPARE(screen::heightTwips(), 11520);
        screen::unpinSize();
        QCOMPARE(screen::widthTwips(), width);
        QCOMPARE(screen::heightTwips(), height);
    }
};

QZ_TEST(ScreenTest)
#include "ScreenTest.moc"
