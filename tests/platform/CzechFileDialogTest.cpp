/*
 * Qt's own file dialog is shown over temporary folders holding files of known sizes, and its list
 * is read back as text and compared with Czech words and number formats. The desktop is adapted
 * once before the first test and restored after the last, so the tests share that state. A dialog
 * takes the same path in both tests that open one: fill the folder, construct the dialog, pass it
 * to speakCzech, show it, then wait until the list holds the expected number of rows.
 */
#include "platform/CzechFileDialog.h"
#include "AdaptedDesktop.h"
#include "TestMain.h"
#include "platform/Desktop.h"
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {
void writeFile(const QString& path, qint64 size) {
    // The file is closed, and so flushed, when it goes out of scope: its full size is on disk
    // before a dialog lists the folder.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(size, 'a')), size);
}

// The dialog's file list with each row's name and its size, type and date as shown.
QMap<QString, QStringList> shownRows(const QTreeView& view) {
    QMap<QString, QStringList> rows;
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
        QStringList columns;
        for (int column = 1; column <= 3; ++column)
            columns << model.index(row, column, view.rootIndex()).data().toString();
        // Keyed by the shown name, so the order of the rows does not matter. In the list, index 0
        // is the size, 1 the type and 2 the date.
        rows[model.index(row, 0, view.rootIndex()).data().toString()] = columns;
    }
    return rows;
}
} // namespace

// The tests run in the C locale: whatever it says, the file dialog speaks Czech.
class CzechFileDialogTest : public QObject {
    Q_OBJECT
    AdaptedDesktop desktop_;

private slots:
    void initTestCase() { desktop_.adapt(); }
    void cleanupTestCase() { desktop_.restore(); }

    void theFileListSpeaksCzechWhateverTheLocale() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("podsložka"));
        writeFile(folder.filePath("a.txt"), 5);
        writeFile(folder.filePath("b.txt"), 1);
        writeFile(folder.filePath("velký.bin"), 123456);
        QFileDialog dialog(nullptr, "Otevři", folder.path(), "Vše (*)");
        speakCzech(dialog);
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>("treeView");
        QVERIFY(view);
        // QFileSystemModel gathers the folder in a thread of its own, so the rows arrive some time
        // after show. The four are the subfolder and three files.
        QTRY_COMPARE(shownRows(*view).size(), 4);
        const QMap<QString, QStringList> rows = shownRows(*view);
        QCOMPARE(rows["podsložka"].mid(0, 2), QStringList({"", "Složka"}));
        QCOMPARE(rows["a.txt"][0], "5 bajtů");
        QCOMPARE(rows["b.txt"][0], "1 bajt");
        // 123456 / 1024 is 120.5625, shown with two decimals and a decimal comma.
        QCOMPARE(rows["velký.bin"][0], "120,56 KiB");
        QVERIFY(!rows["a.txt"][1].isEmpty());
        QVERIFY2(rows["a.txt"][1] != "plain text document", qPrintable(rows["a.txt"][1]));
        QVERIFY2(rows["velký.bin"][1] != "unknown", qPrintable(rows["velký.bin"][1]));
        const QRegularExpression czechDate(R"(^\d{1,2}\.\d{1,2}\.\d{2,4} \d{1,2}:\d\d$)");
        for (const QStringList& columns : rows)
            QVERIFY2(czechDate.match(columns[2]).hasMatch(), qPrintable(columns[2]));

        const QAbstractItemModel& model = *view->model();
        QStringList headers;
        for (int column = 0; column <= 3; ++column)
            headers << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"Název", "Velikost", "Typ", "Datum změny"}));
    }

    // Each of the size, type and date columns is as wide as its texts.
    void theColumnsShowTheirTextsWhole() {
        QTemporaryDir folder;
        writeFile(folder.filePath("dokument s dlouhým jménem.html"), 7654321);
        QFileDialog dialog(nullptr, "Otevři", folder.path(), "Vše (*)");
        speakCzech(dialog);
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>("treeView");
        QTRY_COMPARE(shownRows(*view).size(), 1);
        QTest::qWait(50);
        const QStringList texts = shownRows(*view).first();
        // An item's text has PM_FocusFrameHMargin + 1 pixels on either side: where the style gives
        // 2, the column must be at least 6 pixels wider than the text.
        const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int column = 1; column <= 3; ++column)
            QVERIFY2(view->fontMetrics().horizontalAdvance(texts[column - 1]) + margin <=
                         view->header()->sectionSize(column),
                     qPrintable(texts[column - 1]));
    }

    void theFileSystemsOwnWordsAreCzech() {
        QFileSystemModel files;
        files.setRootPath("/");
        QCOMPARE(files.index("/", 2).data().toString(), "Jednotka");
        // Looked up by context, source text and disambiguation in the application's translators;
        // no dialog has been passed to speakCzech in this test.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                             "All other platforms"),
                 "Složka");
    }
};

QZ_TEST(CzechFileDialogTest)
#include "CzechFileDialogTest.moc"
