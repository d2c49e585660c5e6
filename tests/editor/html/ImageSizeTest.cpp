#include "editor/html/ImageSize.h"
#include "TestMain.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
QByteArray encoded(QSize size, const char* format, bool progressive = false) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

QByteArray word(int value) {
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8);
}

// A GIF of one colour, made by hand since Qt reads GIF but does not write it: a clear code
// before every pixel's code keeps all codes three bits wide.
QByteArray gif(QSize size, const char* version = "GIF89a") {
    QByteArray data;
    int bits = 0;
    int used = 0;
    auto put = [&](int code) {
        bits |= code << used;
        for (used += 3; used >= 8; used -= 8, bits >>= 8)
            data += char(bits & 0xFF);
    };
    for (int pixel = 0; pixel < size.width() * size.height(); ++pixel) {
        put(4);
        put(0);
    }
    put(5);
    if (used > 0) data += char(bits & 0xFF);
    QByteArray file = QByteArray(version) + word(size.width()) + word(size.height()) +
                      QByteArray("\x80\0\0\0\0\0\xFF\xFF\xFF", 9) + QByteArray(",\0\0\0\0", 5) +
                      word(size.width()) + word(size.height()) + QByteArray("\0\x02", 2);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        file += char(block.size()) + block;
    }
    return file + QByteArray("\0;", 2);
}

// A segment put in right after the start-of-image marker.
QByteArray withSegmentFirst(const QByteArray& jpeg, const QByteArray& segment) {
    return QByteArray(jpeg).insert(2, segment);
}

QByteArray app1(int length) {
    return QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) +
           QByteArray(length - 2, 'x');
}

// The JPEG with its frame header's marker code changed.
QByteArray withFrameCode(QByteArray jpeg, char code) {
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    jpeg[frame + 1] = code;
    return jpeg;
}

QByteArray cutInsideFrameHeader(const QByteArray& jpeg) {
    return jpeg.left(jpeg.indexOf(QByteArray("\xFF\xC0", 2)) + 6);
}

QString written(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("picture");
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

QSize sizeOf(const ImageSize& size) {
    return QSize(int(size.Width), int(size.Height));
}
} // namespace

class ImageSizeTest : public QObject {
    Q_OBJECT
private slots:
    void picturesGiveTheSizeQtReads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        const QByteArray jpeg = encoded({120, 90}, "jpeg");
        QTest::newRow("PNG") << encoded({100, 50}, "png") << QSize(100, 50);
        QTest::newRow("PNG wider than 16 bits") << encoded({70000, 1}, "png") << QSize(70000, 1);
        QTest::newRow("GIF89a") << gif({320, 240}) << QSize(320, 240);
        QTest::newRow("GIF87a") << gif({3, 700}, "GIF87a") << QSize(3, 700);
        QTest::newRow("JPEG, tables before the frame") << jpeg << QSize(120, 90);
        QTest::newRow("progressive JPEG") << encoded({1024, 768}, "jpeg", true) << QSize(1024, 768);
        QTest::newRow("JPEG with an APP1 longer than 32767 bytes")
            << withSegmentFirst(jpeg, app1(40000)) << QSize(120, 90);
        QTest::newRow("JPEG with fill bytes before a marker")
            << withSegmentFirst(jpeg, "\xFF\xFF\xFF") << QSize(120, 90);
    }
    void picturesGiveTheSizeQtReads() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = written(dir, bytes);
        QImageReader reader(path);
        reader.setAllocationLimit(0);
        QCOMPARE(reader.size(), size);
        QVERIFY(!reader.read().isNull());
        QCOMPARE(sizeOf(GetImageSize(path)), size);
    }

    // Bytes past the end count as 0; a JPEG walk ends where a segment header would pass it.
    void otherOrDamagedFilesGiveOnlyWhatTheyHold_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        const QByteArray png = encoded({70000, 50}, "png");
        const QByteArray jpeg = encoded({120, 90}, "jpeg");
        QTest::newRow("empty") << QByteArray() << QSize(0, 0);
        QTest::newRow("text") << QByteArray("Ahoj, světe\r\n") << QSize(0, 0);
        QTest::newRow("BMP") << encoded({40, 30}, "bmp") << QSize(0, 0);
        QTest::newRow("PNG signature alone") << QByteArray("\x89PNG") << QSize(0, 0);
        QTest::newRow("PNG cut inside its width") << png.left(19) << QSize(0x11100, 0);
        QTest::newRow("PNG cut before its height") << png.left(20) << QSize(70000, 0);
        QTest::newRow("GIF cut before its height") << gif({320, 240}).left(8) << QSize(320, 0);
        QTest::newRow("JPEG signature alone") << QByteArray("\xFF\xD8\xFF") << QSize(0, 0);
        QTest::newRow("JPEG cut inside its frame header")
            << cutInsideFrameHeader(jpeg) << QSize(0, 0);
        QTest::newRow("JPEG segment running past the end")
            << QByteArray("\xFF\xD8\xFF\xE0\xFF\xF0\0\0", 8) << QSize(0, 0);
        QTest::newRow("JPEG frame of another kind (SOF5)")
            << withFrameCode(jpeg, '\xC5') << QSize(0, 0);
        QTest::newRow("JPEG frame of SOF3 counts") << withFrameCode(jpeg, '\xC3') << QSize(120, 90);
    }
    void otherOrDamagedFilesGiveOnlyWhatTheyHold() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QTEST(sizeOf(GetImageSize(written(dir, bytes))), "size");
        QTEST(sizeOf(ImageSizeOf(bytes)), "size");
    }

    // Only the header is read, so the size of the file does not matter; the padding is a
    // hole where the file system allows one.
    void largePicturesGiveTheirSize_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PNG") << encoded({100, 50}, "png") << QSize(100, 50);
        QTest::newRow("GIF") << gif({320, 240}) << QSize(320, 240);
        QTest::newRow("JPEG") << encoded({120, 90}, "jpeg") << QSize(120, 90);
    }
    void largePicturesGiveTheirSize() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = written(dir, bytes);
        constexpr qint64 kLarge = 70 * 1024 * 1024;
        QVERIFY(QFile::resize(path, kLarge));
        QCOMPARE(QFileInfo(path).size(), kLarge);
        QTEST(sizeOf(GetImageSize(path)), "size");
    }

    void filesThatCannotBeReadGiveZeros() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.png");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& path :
             {dir.filePath("missing.png"), dir.path(), QString(), fifo, QString("/dev/zero")})
            QCOMPARE(sizeOf(GetImageSize(path)), QSize(0, 0));
    }

    void wordIsHighByteTimes256PlusLow() {
        QCOMPARE(MakeWord(0x40, 0x01), 320u);
        QCOMPARE(MakeWord(0xFF, 0xFF), 65535u);
    }
};

QZ_TEST(ImageSizeTest)
#include "ImageSizeTest.moc"
