#include "platform/Clipboard.h"
#include "ExactBytes.h"
#include "TestMain.h"
#include "platform/Cp1250.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

class ClipboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textComesInWithCrLf_data() {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("inside");
        QTest::newRow("lone LF") << "a\nb\n"
                                 << "a\r\nb\r\n";
        QTest::newRow("CR LF stays") << "a\r\nb"
                                     << "a\r\nb";
        // Only LF without a CR before it is changed; a CR alone is left as it is.
        QTest::newRow("lone CR stays") << "a\rb"
                                       << "a\rb";
        QTest::newRow("LF first") << "\n\nx"
                                  << "\r\n\r\nx";
        // ñ and 中 are not in cp1250 and become question marks, one for each; ř and € are in it and
        // stay.
        QTest::newRow("code page lacks") << QStringLiteral("ñ中ř€") << QStringLiteral("??ř€");
    }
    void textComesInWithCrLf() {
        QFETCH(QString, outside);
        QFETCH(QString, inside);
        QGuiApplication::clipboard()->setText(outside);
        QVERIFY(clipboard::hasText());
        QCOMPARE(clipboard::text(), inside);
    }

    void textGoesOutWithLf_data() {
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("outside");
        QTest::newRow("CR LF") << "a\r\nb\r\n"
                               << "a\nb\n";
        QTest::newRow("lone CR and LF") << "a\rb\nc"
                                        << "a\rb\nc";
        // Only the CR directly before the LF is dropped, so of two one remains.
        QTest::newRow("CR CR LF") << "a\r\r\nb"
                                  << "a\r\nb";
    }
    void textGoesOutWithLf() {
        QFETCH(QString, inside);
        QFETCH(QString, outside);
        clipboard::setText(inside);
        QCOMPARE(QGuiApplication::clipboard()->text(), outside);
    }

    void copyAndPasteInsideGiveBackTheText() {
        // Holds both a CR LF pair and a lone CR, as the two must still differ after the way out
        // and back.
        const QString text = QStringLiteral("Řádek\r\ndruhý\rtřetí\r\n");
        clipboard::setText(text);
        QCOMPARE(clipboard::text(), text);
    }

    // Other programs get the plain text; the program's own format holds the bytes.
    void theProgramsOwnFormatHoldsTheBytes_data() { addExactByteRows(); }
    void theProgramsOwnFormatHoldsTheBytes() {
        QFETCH(QString, text);
        clipboard::setText(text);
        const QMimeData* held = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(held->data(clipboard::kCodePageFormat), cp1250::encode(text));
        QCOMPARE(held->text(), clipboard::toOutside(text));
        QVERIFY(clipboard::hasText());
        QCOMPARE(clipboard::text(), text);
    }

    // The bytes win over the plain text beside them; the bytes alone are text too.
    void theProgramsOwnBytesArePreferred() {
        auto* both = new QMimeData;
        both->setText("plain\n");
        both->setData(clipboard::kCodePageFormat, QByteArray("own\n"));
        QGuiApplication::clipboard()->setMimeData(both);
        QCOMPARE(clipboard::text(), "own\n");
        auto* bytesAlone = new QMimeData;
        bytesAlone->setData(clipboard::kCodePageFormat, QByteArray());
        QGuiApplication::clipboard()->setMimeData(bytesAlone);
        QVERIFY(clipboard::hasText());
        QCOMPARE(clipboard::text(), QString());
    }

    void emptyClipboardHasNoText() {
        QGuiApplication::clipboard()->clear();
        QVERIFY(!clipboard::hasText());
        QCOMPARE(clipboard::text(), QString());
    }
};

QZ_TEST(ClipboardTest)
#include "ClipboardTest.moc"
