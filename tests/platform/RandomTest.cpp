#include "platform/Random.h"
#include "TestMain.h"
#include "platform/Clock.h"
#include <QTest>
#include <vector>

namespace {
std::vector<double> draw(Random& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}
} // namespace

class RandomTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { wallclock::pin(QDateTime()); }

    // The stream of a seed is part of the program's behaviour (cipher keys): it must not change.
    void pinnedStream_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<std::vector<double>>("first");
        QTest::newRow("0") << quint64(0)
                           << std::vector<double>{0.3148388052621527, 0.8438413544573831,
                                                  0.8549196095880783, 0.38351904452170205};
        QTest::newRow("12345") << quint64(12345)
                               << std::vector<double>{0.3378963020230864, 0.9093167225142686,
                                                      0.40508234762734696, 0.1392681034300619};
    }
    void pinnedStream() {
        QFETCH(quint64, seed);
        QFETCH(std::vector<double>, first);
        Random random(seed);
        const auto values = draw(random, int(first.size()));
        QCOMPARE(values, first);
        random.seed(seed);
        QCOMPARE(draw(random, int(first.size())), first);
    }

    void valuesInUnitInterval() {
        Random random(7);
        double sum = 0;
        for (double v : draw(random, 100000)) {
            QVERIFY(v >= 0.0 && v < 1.0);
            sum += v;
        }
        QVERIFY(qAbs(sum / 100000 - 0.5) < 0.01);
    }

    void clockSeedFollowsThePinnedClock() {
        const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9, 123));
        wallclock::pin(when);
        Random fromClock;
        fromClock.reseedFromClock();
        Random byValue(quint64(when.toMSecsSinceEpoch()));
        QCOMPARE(draw(fromClock, 5), draw(byValue, 5));
    }

    void seededAndClockedAreSeparate() {
        Random::seeded().seed(99);
        const auto alone = draw(Random::seeded(), 3);
        Random::seeded().seed(99);
        std::vector<double> interleaved;
        for (int i = 0; i < 3; ++i) {
            Random::clocked().next();
            interleaved.push_back(Random::seeded().next());
        }
        QCOMPARE(interleaved, alone);
    }
};

QZ_TEST(RandomTest)
#include "RandomTest.moc"
