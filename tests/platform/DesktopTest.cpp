#include "platform/Desktop.h"
#include "TestMain.h"
#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QTest>

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { adaptToDesktop(*qApp); }

    void qtsOwnButtonsAndDialogsSpeakCzech_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::newRow("Yes") << "QPlatformTheme"
                             << "&Yes";
        QTest::newRow("No") << "QPlatformTheme"
                            << "&No";
        QTest::newRow("Open") << "QPlatformTheme"
                              << "Open";
        QTest::newRow("Save As") << "QFileDialog"
                                 << "Save As";
        QTest::newRow("Look in") << "QFileDialog"
                                 << "Look in:";
    }
    void qtsOwnButtonsAndDialogsSpeakCzech() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        const QString czech = QCoreApplication::translate(context.toLatin1().constData(),
                                                          english.toUtf8().constData());
        QVERIFY2(czech != english, qPrintable(english));
    }

    // The icon is the program's drawing: its page and the red letter.
    void everyWindowCarriesTheProgramIcon() {
        QCOMPARE(QGuiApplication::desktopFileName(), QCoreApplication::applicationName());
        const QImage icon = QApplication::windowIcon().pixmap(64).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.pixelColor(16, 56), QColor("#fdfdf6"));
        QCOMPARE(icon.pixelColor(30, 32), QColor("#c0392b"));
        QWidget window;
        QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void theFixedPitchFontsStayFixedPitch_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("Courier New") << "Courier New";
        QTest::newRow("Courier New CE") << "Courier New CE";
    }
    void theFixedPitchFontsStayFixedPitch() {
        QFETCH(QString, family);
        const QFontInfo shown(QFont(family, 10));
        QVERIFY2(shown.fixedPitch(), qPrintable(shown.family()));
        QCOMPARE(shown.family(), "Liberation Mono");
    }
};

QZ_TEST(DesktopTest)
#include "DesktopTest.moc"
