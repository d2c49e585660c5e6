#include "platform/Desktop.h"
#include "AdaptedDesktop.h"
#include "TestMain.h"
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QTest>

class DesktopTest : public QObject {
    Q_OBJECT
    AdaptedDesktop desktop_;

private slots:
    void initTestCase() { desktop_.adapt(); }
    void cleanupTestCase() { desktop_.restore(); }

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

    // Each name the windows use resolves to the family of its metrics, whatever fontconfig
    // would choose for it.
    void theWindowsFontNamesResolveToMetricCompatibleFamilies_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("resolved");
        const std::pair<const char*, const char*> rows[] = {
            {"MS Sans Serif", "Liberation Sans"},
            {"Microsoft Sans Serif", "Liberation Sans"},
            {"MS Shell Dlg", "Liberation Sans"},
            {"Arial", "Liberation Sans"},
            {"Tahoma", "Liberation Sans"},
            {"Times New Roman", "Liberation Serif"},
            {"Times New Roman CE", "Liberation Serif"},
            {"Courier New", "Liberation Mono"},
            {"Courier New CE", "Liberation Mono"},
            {"Terminal", "Liberation Mono"}};
        for (const auto& [family, resolved] : rows)
            QTest::newRow(family) << family << resolved;
    }
    void theWindowsFontNamesResolveToMetricCompatibleFamilies() {
        QFETCH(QString, family);
        QFETCH(QString, resolved);
        QCOMPARE(QFontInfo(QFont(family, 8)).family(), resolved);
    }

    // The dialog font of the original: 8 points of "MS Sans Serif", whose letters average a
    // little over 6 pixels at 96 dpi; the stand-in keeps within a tenth of that.
    void theInterfaceFontHasTheOriginalsWidths() {
        const QFont font = QApplication::font();
        QCOMPARE(font.family(), "MS Sans Serif");
        QCOMPARE(font.pointSize(), 8);
        QCOMPARE(QFontInfo(font).family(), "Liberation Sans");
        const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const double average = QFontMetricsF(font).horizontalAdvance(letters) / letters.size() *
                               96.0 / QFontMetricsF(font).fontDpi();
        QVERIFY2(average > 5.6 && average < 6.8, qPrintable(QString::number(average)));
    }
};

QZ_TEST(DesktopTest)
#include "DesktopTest.moc"
