/*
 * Checks the texts made from the wall clock, which a test can pin to a chosen moment. An invalid
 * QDateTime takes the pin away again.
 */
#include "platform/Clock.h"
#include "TestMain.h"
#include <QLocale>
#include <QTest>

class ClockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this after each test and each data row, even a failed one, so neither the pin
    // nor the Czech locale reaches the next.
    void cleanup() {
        wallclock::pin(QDateTime());
        QLocale::setDefault(QLocale::c());
    }

    void fixedForms_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // The month comes first: 5 March gives 03-05.
        QTest::newRow("morning") << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)) << "03-05-2024"
                                 << "07:08:09";
        QTest::newRow("evening") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58))
                                 << "12-31-1999"
                                 << "23:59:58";
    }
    void fixedForms() {
        QFETCH(QDateTime, when);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // Czech writes dates differently, so a form taken from the locale would fail here.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        wallclock::pin(when);
        QCOMPARE(wallclock::now(), when);
        QCOMPARE(wallclock::dateText(), date);
        QCOMPARE(wallclock::timeText(), time);
        QCOMPARE(wallclock::stampText(), date + QLatin1Char(' ') + time);
    }

    void unpinnedFollowsTheRealClock() {
        wallclock::pin(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        wallclock::pin(QDateTime());
        // The two clock readings are taken one after the other, hence the two seconds of
        // tolerance.
        QVERIFY(qAbs(wallclock::now().secsTo(QDateTime::currentDateTime())) <= 2);
    }
};

QZ_TEST(ClockTest)
#include "ClockTest.moc"
