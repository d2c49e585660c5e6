/*
 * Checks that the tabs of a TabStrip stay inside the strip, however long their captions are. The
 * strip is shown at a fixed size, filled, and then measured tab by tab.
 */
#include "platform/Bars.h"
#include "TestMain.h"
#include <QTest>

class BarsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTabStaysInView_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("short") << "a.txt";
        QTest::newRow("long") << "velmi_dlouhe_jmeno_souboru_ktere_se_nevejde_na_zalozku.html";
        QTest::newRow("no breaks") << QString(300, u'ž');
    }
    void everyTabStaysInView() {
        QFETCH(QString, caption);
        QWidget window;
        auto* strip = new TabStrip(5, &window);
        strip->setGeometry(0, 0, 200, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The strip counts its tabs from 1, while the bar inside it, used below, counts from 0.
        for (int tab = 1; tab <= strip->TabCount(); ++tab)
            strip->setCaption(tab, caption);
        QCOMPARE(strip->Caption(1), caption);
        const QRect shown = strip->rect();
        for (int tab = 0; tab < strip->TabCount(); ++tab) {
            // tabRect is relative to the bar, so it is moved by the bar's position before
            // comparing it with the strip.
            const QRect place = strip->bar()->tabRect(tab).translated(strip->bar()->pos());
            QVERIFY2(shown.contains(place), qPrintable(QString::number(tab + 1)));
        }
    }
};

QZ_TEST(BarsTest)
#include "BarsTest.moc"
