#include "platform/Twips.h"
#include "TestMain.h"
#include <QTest>
#include <climits>
#include <limits>

class TwipsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toPixelsRoundsAndSaturates_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("rounded down") << 22.0 << 1;
        QTest::newRow("half rounds away") << -7.5 << -1;
        QTest::newRow("INT_MAX") << double(INT_MAX) << INT_MAX / 15;
        QTest::newRow("INT_MIN") << double(INT_MIN) << -(INT_MAX / 15) - 1;
        QTest::newRow("beyond int") << 1e300 << INT_MAX;
        QTest::newRow("below int") << -1e300 << INT_MIN;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void toPixelsRoundsAndSaturates() {
        QFETCH(double, twips);
        QTEST(twips::toPixels(twips), "pixels");
    }

    void fromPixelsSaturates_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("twips");
        QTest::newRow("ordinary") << -40 << -600;
        QTest::newRow("largest exact") << INT_MAX / 15 << INT_MAX / 15 * 15;
        QTest::newRow("INT_MAX") << INT_MAX << INT_MAX;
        QTest::newRow("INT_MIN") << INT_MIN << INT_MIN;
    }
    void fromPixelsSaturates() {
        QFETCH(int, pixels);
        QTEST(twips::fromPixels(pixels), "twips");
    }
};

QZ_TEST(TwipsTest)
#include "TwipsTest.moc"
