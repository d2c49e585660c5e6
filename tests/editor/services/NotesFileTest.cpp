#include "editor/services/NotesFile.h"
#include "NotesPage.h"
#include "TestMain.h"
#include "platform/Cp1250.h"
#include <QTest>

namespace {
NotePageTexts pagesOf(const QStringList& texts) {
    NotePageTexts pages;
    for (int page = 0; page < texts.size(); ++page)
        pages[page] = texts[page];
    return pages;
}
} // namespace

class NotesFileTest : public QObject {
    Q_OBJECT
private slots:
    void fivePagesAreWrittenByteForByte_data() {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("five empty pages") << QStringList() << QByteArray(10, '\0');
        QTest::newRow("line ends and a NUL kept")
            << QStringList{"a\r\nb", "\r", "\n", QString("x") + QChar(0) + "y", "konec\r\n"}
            << notesPage("a\r\nb") + notesPage("\r") + notesPage("\n") +
                   notesPage(QString("x") + QChar(0) + "y") + notesPage("konec\r\n");
        QTest::newRow("code-page text")
            << QStringList{"", "Žluťoučký kůň"}
            << notesPage("") + notesPage("Žluťoučký kůň") + QByteArray(6, '\0');
    }
    void fivePagesAreWrittenByteForByte() {
        QFETCH(QStringList, pages);
        QFETCH(QByteArray, bytes);
        const EncodedNotes encoded = encodeNotes(pagesOf(pages));
        QCOMPARE(encoded.bytes, bytes);
        QVERIFY(encoded.cutPages.empty());
        const DecodedNotes decoded = decodeNotes(bytes);
        QCOMPARE(decoded.pages, pagesOf(pages));
        QCOMPARE(decoded.cutPage, 0);
    }

    // A page the file ends inside keeps what there is of it; the pages after it stay empty.
    void aShortFileLeavesTheMissingPagesEmpty_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("cutPage");
        QTest::newRow("nothing") << QByteArray() << QStringList() << 0;
        QTest::newRow("two whole pages")
            << notesPage("jedna") + notesPage("dva") << QStringList{"jedna", "dva"} << 0;
        QTest::newRow("a count beyond the end")
            << notesPage("jedna") + QByteArray("\x0A\x00", 2) + "dv" << QStringList{"jedna", "dv"}
            << 2;
        QTest::newRow("half a count")
            << notesPage("jedna") + notesPage("dva") + QByteArray(1, '\x05')
            << QStringList{"jedna", "dva"} << 3;
        QTest::newRow("the most a count says, nothing after it")
            << QByteArray("\xFF\xFF", 2) << QStringList() << 1;
    }
    void aShortFileLeavesTheMissingPagesEmpty() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pages);
        const DecodedNotes decoded = decodeNotes(bytes);
        QCOMPARE(decoded.pages, pagesOf(pages));
        QTEST(decoded.cutPage, "cutPage");
    }

    void bytesAfterTheFifthPageAreIgnored() {
        const QByteArray five =
            notesPage("1") + notesPage("2") + notesPage("3") + notesPage("4") + notesPage("");
        const DecodedNotes decoded = decodeNotes(five + notesPage("ocas starého souboru"));
        QCOMPARE(decoded.pages, pagesOf({"1", "2", "3", "4", ""}));
        QCOMPARE(decoded.cutPage, 0);
    }

    // The count never wraps: the file gets the page's first 65,535 bytes.
    void aPageTooLongForItsCountIsCut() {
        const QString longPage = QString(kMaxNotePageBytes, 'a') + "bc";
        const EncodedNotes encoded = encodeNotes(pagesOf({"krátká", longPage}));
        QCOMPARE(encoded.cutPages, std::vector<int>{2});
        QCOMPARE(encoded.bytes, notesPage("krátká") + "\xFF\xFF" +
                                    QByteArray(kMaxNotePageBytes, 'a') + QByteArray(6, '\0'));
        QCOMPARE(decodeNotes(encoded.bytes).pages[1], QString(kMaxNotePageBytes, 'a'));
    }
};

QZ_TEST(NotesFileTest)
#include "NotesFileTest.moc"
