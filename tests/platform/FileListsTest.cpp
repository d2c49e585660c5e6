#include "platform/FileLists.h"
#include "TestMain.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>

namespace {

void makeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList entriesOf(const DirListBox& dir) {
    QStringList entries;
    for (int i = 0; i < dir.ListCount(); ++i)
        entries << dir.List(i);
    return entries;
}

QStringList entriesOf(const FileListBox& files) {
    QStringList entries;
    for (int i = 0; i < files.ListCount(); ++i)
        entries << files.List(i);
    return entries;
}

// The ancestors of a folder as the folder list shows them, the root first.
QStringList treeDownTo(const QString& folder) {
    QStringList tree = {"/"};
    QString reached;
    for (const QString& name : folder.split('/', Qt::SkipEmptyParts))
        tree << (reached += "/" + name);
    return tree;
}

// Sets HOME for the life of a test.
class HomeScope {
public:
    explicit HomeScope(const QString& home)
        : old_(qgetenv("HOME")) {
        qputenv("HOME", home.toUtf8());
    }
    ~HomeScope() { qputenv("HOME", old_); }
    void set(const QString& home) { qputenv("HOME", home.toUtf8()); }

private:
    QByteArray old_;
};

} // namespace

class FileListsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).removeRecursively());
        QVERIFY(QDir().mkpath(folder.path()));
    }

    void driveListOffersRootAndHomeAndChoosesTheHoldingOne() {
        DriveListBox drives;
        QCOMPARE(drives.List(0), "/");
        QStringList roots;
        for (int i = 0; i < drives.ListCount(); ++i)
            roots << drives.List(i);
        QVERIFY(roots.contains(QDir::homePath()));
        for (const QString& root : roots)
            QVERIFY2(!root.startsWith("/proc") && !root.startsWith("/sys"), qPrintable(root));
        QSignalSpy change(&drives, &DriveListBox::Change);
        drives.setDrive("/usr/share");
        QCOMPARE(drives.Drive(), "/");
        drives.setDrive(QDir::homePath() + "/some/folder/");
        QCOMPARE(drives.Drive(), QDir::homePath());
        drives.setDrive(QDir::homePath());
        QCOMPARE(change.count(), QDir::homePath() == "/" ? 0 : 1);
    }

    void folderListShowsTheTreeAndTheSubfolders() {
        for (const char* name : {"b", ".skryta", "A"})
            QVERIFY(QDir(folder.path()).mkdir(name));
        makeFile(folder.filePath("soubor.txt"));
        DirListBox dir;
        QSignalSpy change(&dir, &DirListBox::Change);
        QVERIFY(dir.setPath(folder.path() + "/"));
        QCOMPARE(dir.Path(), folder.path());
        const QString top = folder.path();
        QCOMPARE(entriesOf(dir), treeDownTo(top) << top + "/.skryta" << top + "/A" << top + "/b");
        QCOMPARE(dir.highlighted(), top);
        QVERIFY(dir.setPath(top)); // the same folder again counts as opened
        QCOMPARE(change.count(), 2);
    }

    void rootHasOneSeparator() {
        DirListBox dir;
        QVERIFY(dir.setPath("/"));
        QCOMPARE(dir.Path(), "/");
        QVERIFY(dir.ListCount() > 1);
        for (const QString& entry : entriesOf(dir))
            QVERIFY2(!entry.contains("//"), qPrintable(entry));
        QCOMPARE(inFolder("/", "etc"), "/etc");
        QCOMPARE(inFolder("/etc", "hosts"), "/etc/hosts");
    }

    void arrowKeysHighlightAndOnlyEnterOrADoubleClickOpens_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }
    void arrowKeysHighlightAndOnlyEnterOrADoubleClickOpens() {
        QFETCH(bool, doubleClick);
        for (const char* name : {"a", "b"})
            QVERIFY(QDir(folder.path()).mkdir(name));
        DirListBox dir;
        dir.resize(300, 400);
        dir.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dir));
        QVERIFY(dir.setPath(folder.path()));
        QSignalSpy change(&dir, &DirListBox::Change);
        QSignalSpy keyUp(&dir, &DirListBox::KeyUp);
        QTest::keyClick(&dir, Qt::Key_Down);
        QTest::keyClick(&dir, Qt::Key_Down);
        QCOMPARE(dir.highlighted(), folder.filePath("b"));
        QCOMPARE(dir.Path(), folder.path());
        QCOMPARE(change.count(), 0);
        QCOMPARE(keyUp.count(), 2);
        QCOMPARE(keyUp.at(0).at(0).toInt(), int(Qt::Key_Down));
        if (doubleClick) {
            const QRect entry = dir.visualItemRect(dir.currentItem());
            // As the window system delivers it: a click, then the double click.
            QTest::mouseClick(dir.viewport(), Qt::LeftButton, {}, entry.center());
            QTest::mouseDClick(dir.viewport(), Qt::LeftButton, {}, entry.center());
        } else {
            QTest::keyClick(&dir, Qt::Key_Return);
        }
        QCOMPARE(dir.Path(), folder.filePath("b"));
        QCOMPARE(change.count(), 1);
    }

    void folderThatCannotBeReadIsRefused_data() {
        QTest::addColumn<QString>("name"); // inside the temporary folder; "-" for ""
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "chybi" << ENOENT;
        QTest::newRow("a file") << "soubor.txt" << ENOTDIR;
        QTest::newRow("empty path") << "-" << ENOENT;
    }
    void folderThatCannotBeReadIsRefused() {
        QFETCH(QString, name);
        QFETCH(int, error);
        makeFile(folder.filePath("soubor.txt"));
        DirListBox dir;
        QVERIFY(dir.setPath(folder.path()));
        QSignalSpy change(&dir, &DirListBox::Change);
        QVERIFY(!dir.setPath(name == "-" ? QString() : folder.filePath(name)));
        QCOMPARE(dir.lastError(), error);
        QCOMPARE(dir.Path(), folder.path());
        QCOMPARE(change.count(), 0);
    }

    void openingAVanishedFolderIsReported() {
        QVERIFY(QDir(folder.path()).mkdir("zmizi"));
        DirListBox dir;
        QVERIFY(dir.setPath(folder.path()));
        QSignalSpy failed(&dir, &DirListBox::OpenFailed);
        QTest::keyClick(&dir, Qt::Key_Down);
        QVERIFY(QDir(folder.path()).rmdir("zmizi"));
        QTest::keyClick(&dir, Qt::Key_Return);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), ENOENT);
        QCOMPARE(dir.Path(), folder.path());
    }

    void fileListMatchesThePatternInEitherCase_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("listed");
        const QStringList all = {".skryty.txt", "a.txt",     "B.TXT",        "c.htm",
                                 "c.html",      "odkaz.txt", "zadna_pripona"};
        QTest::newRow("*.* is every file") << "*.*" << all;
        QTest::newRow("empty is every file") << "" << all;
        QTest::newRow("lower case")
            << "*.txt" << QStringList{".skryty.txt", "a.txt", "B.TXT", "odkaz.txt"};
        QTest::newRow("upper case")
            << "*.TXT" << QStringList{".skryty.txt", "a.txt", "B.TXT", "odkaz.txt"};
        QTest::newRow("whole extension only") << "*.htm" << QStringList{"c.htm"};
        QTest::newRow("several") << "*.htm; *.html" << QStringList{"c.htm", "c.html"};
        QTest::newRow("one character") << "?.txt" << QStringList{"a.txt", "B.TXT"};
        QTest::newRow("brackets are plain") << "[ab].txt" << QStringList{};
        QTest::newRow("nothing matches") << "*.php" << QStringList{};
    }
    void fileListMatchesThePatternInEitherCase() {
        QFETCH(QString, pattern);
        for (const char* name :
             {"a.txt", "B.TXT", "c.htm", "c.html", "zadna_pripona", ".skryty.txt"})
            makeFile(folder.filePath(name));
        QVERIFY(QDir(folder.path()).mkdir("slozka.txt"));
        QVERIFY(QFile::link(folder.filePath("a.txt"), folder.filePath("odkaz.txt")));
        QVERIFY(QFile::link(folder.filePath("chybi.txt"), folder.filePath("mrtvy.txt")));
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("roura.txt")).constData(), 0600), 0);
        FileListBox files;
        files.setPath(folder.path());
        files.setPattern(pattern);
        QTEST(entriesOf(files), "listed");
    }

    void chosenFileStaysWhileListedInTheSameFolder() {
        for (const char* name : {"a.txt", "b.htm"})
            makeFile(folder.filePath(name));
        QVERIFY(QDir(folder.path()).mkdir("jina"));
        makeFile(folder.filePath("jina/a.txt"));
        FileListBox files;
        files.setPath(folder.path());
        QSignalSpy click(&files, &FileListBox::Click);
        QVERIFY(files.setFileName("a.txt"));
        QVERIFY(files.setFileName("a.txt")); // chosen again: a click again
        QCOMPARE(click.count(), 2);
        QVERIFY(!files.setFileName("chybi.txt"));
        makeFile(folder.filePath("c.txt"));
        files.setPath(folder.path());
        QCOMPARE(entriesOf(files), (QStringList{"a.txt", "b.htm", "c.txt"}));
        QCOMPARE(files.FileName(), "a.txt");
        files.setPattern("*.htm");
        QCOMPARE(files.FileName(), QString());
        files.setPattern("*");
        QCOMPARE(files.ListIndex(), -1);
        QVERIFY(files.setFileName("a.txt"));
        files.setPath(folder.filePath("jina"));
        QCOMPARE(files.FileName(), QString());
        QCOMPARE(click.count(), 3);
    }

    void unreadableFolderListsNoFiles() {
        FileListBox files;
        files.setPath(folder.filePath("chybi"));
        QCOMPARE(files.ListCount(), 0);
        QCOMPARE(files.Path(), folder.filePath("chybi"));
    }

    void driveThatCannotBeOpenedFallsBackHome_data() {
        QTest::addColumn<bool>("homeReadable");
        QTest::newRow("to the home folder") << true;
        QTest::newRow("to the root when home is gone too") << false;
    }
    void driveThatCannotBeOpenedFallsBackHome() {
        QFETCH(bool, homeReadable);
        const QString lost = folder.filePath("odpojeny");
        const QString home = folder.filePath("domov");
        QVERIFY(QDir().mkpath(lost));
        QVERIFY(QDir().mkpath(home));
        HomeScope scope(lost);
        DriveListBox drives; // lists the lost folder as the home drive
        DirListBox dir;
        QVERIFY(dir.setPath(home));
        QList<int> failures;
        followDrive(drives, dir, [&](int error) {
            failures << error;
            QCOMPARE(dir.Path(), home); // reported before the lists move
        });
        QVERIFY(QDir(lost).removeRecursively());
        scope.set(homeReadable ? home : folder.filePath("chybi"));
        drives.setDrive(lost);
        QCOMPARE(failures, QList<int>{ENOENT});
        QCOMPARE(dir.Path(), homeReadable ? home : QString("/"));
        QCOMPARE(drives.Drive(), "/");
    }

private:
    QTemporaryDir folder;
};

QZ_TEST(FileListsTest)
#include "FileListsTest.moc"
