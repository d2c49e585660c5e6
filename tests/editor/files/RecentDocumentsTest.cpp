#include "editor/files/RecentDocuments.h"
#include "EditorSandbox.h"
#include "OddFiles.h"
#include "TestMain.h"
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>
#include <sys/stat.h>

namespace {

const QString kBookmarkNs = "http://www.freedesktop.org/standards/desktop-bookmarks";
const QString kMimeNs = "http://www.freedesktop.org/standards/shared-mime-info";

QString listPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/recently-used.xbel";
}

QByteArray readList() {
    QFile file(listPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeList(const QByteArray& bytes) {
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString urlOf(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// The elements of the list, one line each, in document order: depth, namespace and name,
// attributes in their order, and any text; the list is checked to be well-formed on the way.
QStringList outline(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    QStringList lines;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            QString line = QString("%1{%2}%3")
                               .arg(QString(depth++, u' '), reader.namespaceUri(), reader.name());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                line += QString(" %1=%2").arg(attribute.qualifiedName(), attribute.value());
            lines << line;
        } else if (reader.isEndElement()) {
            --depth;
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            lines << QString("%1\"%2\"").arg(QString(depth, u' '), reader.text());
        }
    }
    if (reader.hasError()) lines << "error: " + reader.errorString();
    return lines;
}

// The outline of one bookmark with what it holds.
QStringList bookmarkOutline(const QByteArray& bytes, const QString& url) {
    QStringList found;
    bool inside = false;
    for (const QString& line : outline(bytes)) {
        if (line.startsWith(" {")) inside = line.startsWith(" {}bookmark href=" + url + " ");
        if (inside) found << line;
    }
    return found;
}

// The sandbox's clock, and the form the list writes times in.
const QDateTime kPinned(QDate(2026, 12, 21), QTime(9, 5, 7));
QString stampOf(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODate);
}

const QByteArray kOtherProgramsList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    "      xmlns:x=\"urn:example:extra\">\n"
    "  <!-- kept by another program -->\n"
    "  <bookmark href=\"file:///home/u/photo%20one.png\" added=\"2025-01-02T03:04:05Z\" "
    "modified=\"2025-01-02T03:04:05Z\" visited=\"2025-01-02T03:04:05Z\">\n"
    "    <title>Photo &amp; more</title>\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"image/png\"/>\n"
    "        <bookmark:groups><bookmark:group>Graphics</bookmark:group></bookmark:groups>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"Viewer\" exec=\"&apos;viewer %u&apos;\" "
    "modified=\"2025-01-02T03:04:05Z\" count=\"3\"/>\n"
    "        </bookmark:applications>\n"
    "        <bookmark:private/>\n"
    "      </metadata>\n"
    "      <metadata owner=\"urn:example:other\">\n"
    "        <x:extra x:level=\"2\">custom data</x:extra>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "  <bookmark href=\"file:///home/u/shared.txt\" added=\"2025-01-02T03:04:05Z\" "
    "modified=\"2025-01-02T03:04:05Z\" visited=\"2025-01-02T03:04:05Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"text/x-log\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"Writer\" exec=\"&apos;writer %u&apos;\" "
    "modified=\"2025-01-02T03:04:05Z\" count=\"1\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "</xbel>\n";

} // namespace

class RecentDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void aNewListHoldsTheDocument_data() {
        QTest::addColumn<bool>("emptyFileBefore");
        QTest::newRow("no list yet") << false;
        QTest::newRow("empty list file") << true;
    }
    void aNewListHoldsTheDocument() {
        QFETCH(bool, emptyFileBefore);
        EditorSandbox sandbox;
        if (emptyFileBefore) writeList({});
        const QString path = sandbox.path("my notes #1 ž.html");
        AddToRecentDocuments(path);
        const QString url = urlOf(path);
        QVERIFY(url.startsWith("file:///") && url.endsWith("/my%20notes%20%231%20%C5%BE.html"));
        const QString stamp = stampOf(kPinned);
        QCOMPARE(outline(readList()),
                 QStringList({"{}xbel version=1.0",
                              " {}bookmark href=" + url + " added=" + stamp + " modified=" + stamp +
                                  " visited=" + stamp,
                              "  {}info", "   {}metadata owner=http://freedesktop.org",
                              "    {" + kMimeNs + "}mime-type type=text/html",
                              "    {" + kBookmarkNs + "}applications",
                              "     {" + kBookmarkNs +
                                  "}application name=qovrixzul exec='qovrixzul %f' modified=" +
                                  stamp + " count=1"}));
    }

    void usingADocumentAgainKeepsOneBookmark() {
        EditorSandbox sandbox;
        const QString path = sandbox.path("a.txt");
        AddToRecentDocuments(path);
        const QDateTime later(QDate(2026, 12, 22), QTime(10, 0, 0));
        wallclock::pin(later);
        AddToRecentDocuments(path);
        const QStringList lines = outline(readList());
        QCOMPARE(lines.filter("{}bookmark ").size(), 1);
        const QString first = stampOf(kPinned);
        const QString second = stampOf(later);
        QVERIFY(lines[1].contains("added=" + first + " modified=" + second + " visited=" + second));
        QCOMPARE(lines.filter("}application ").size(), 1);
        QVERIFY(lines.filter("}application ")[0].endsWith("modified=" + second + " count=2"));
        QCOMPARE(lines.filter("}mime-type type=text/plain").size(), 1);
    }

    void otherProgramsEntriesStayAsTheyWere() {
        EditorSandbox sandbox;
        writeList(kOtherProgramsList);
        const QString photo = "file:///home/u/photo%20one.png";
        const QStringList photoBefore = bookmarkOutline(kOtherProgramsList, photo);
        QVERIFY(photoBefore.size() > 8);
        AddToRecentDocuments("/home/u/shared.txt");
        AddToRecentDocuments(sandbox.path("mine.txt"));
        const QByteArray after = readList();
        QVERIFY(!outline(after).join('\n').contains("error"));
        QCOMPARE(bookmarkOutline(after, photo), photoBefore);
        QVERIFY(after.contains("<!-- kept by another program -->"));
        const QStringList shared = bookmarkOutline(after, "file:///home/u/shared.txt");
        QVERIFY(shared.contains("    {" + kMimeNs + "}mime-type type=text/x-log"));
        QVERIFY(shared.filter("name=Writer exec='writer %u' modified=2025-01-02T03:04:05Z count=1")
                    .size() == 1);
        QCOMPARE(shared.filter("name=qovrixzul").size(), 1);
        QCOMPARE(outline(after).filter("{}bookmark ").size(), 3);
        QVERIFY(!bookmarkOutline(after, urlOf(sandbox.path("mine.txt"))).isEmpty());
    }

    void aDamagedListIsLeftAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9);
        QTest::newRow("cut short") << kOtherProgramsList.left(kOtherProgramsList.size() / 2);
        QTest::newRow("another kind of document") << QByteArray("<html><body/></html>");
        QTest::newRow("undeclared prefix") << QByteArray("<xbel><bookmark:x/></xbel>");
        QTest::newRow("nested too deep")
            << QByteArray("<xbel>") + QByteArray("<a>").repeated(5000) +
                   QByteArray("</a>").repeated(5000) + QByteArray("</xbel>");
    }
    void aDamagedListIsLeftAlone() {
        QFETCH(QByteArray, bytes);
        EditorSandbox sandbox;
        writeList(bytes);
        AddToRecentDocuments(sandbox.path("a.txt"));
        QCOMPARE(readList(), bytes);
    }

    void anOddListIsLeftAlone_data() { addOddFileRows(16 << 20); }
    void anOddListIsLeftAlone() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        EditorSandbox sandbox;
        QVERIFY(makeOddFile(kind, listPath(), bound));
        const QString before = whatIsAt(listPath());
        const QDir folder(sandbox.dir.path());
        const auto filters = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        const QStringList entries = folder.entryList(filters);
        AddToRecentDocuments(sandbox.path("a.txt"));
        QCOMPARE(whatIsAt(listPath()), before);
        QCOMPARE(folder.entryList(filters), entries);
    }

    // The list is the desktop's, shared with the user's other programs.
    void theListHasTheUsersMode_data() {
        QTest::addColumn<int>("before"); // 0: no list yet
        QTest::addColumn<int>("after");
        QTest::newRow("new list") << 0 << 0644;
        QTest::newRow("list of mode 0640") << 0640 << 0640;
    }
    void theListHasTheUsersMode() {
        QFETCH(int, before);
        EditorSandbox sandbox;
        if (before) {
            writeList(kOtherProgramsList);
            QVERIFY(::chmod(QFile::encodeName(listPath()).constData(), mode_t(before)) == 0);
        }
        const mode_t saved = ::umask(022);
        AddToRecentDocuments(sandbox.path("a.txt"));
        ::umask(saved);
        QTEST(int(modeOf(listPath())), "after");
        QVERIFY(readList().contains("qovrixzul"));
    }
};

QZ_TEST(RecentDocumentsTest)
#include "RecentDocumentsTest.moc"
