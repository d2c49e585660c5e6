#include "editor/core/FileBytes.h"
#include "OddFiles.h"
#include "TestMain.h"
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <grp.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

QByteArray bytesOfLength(qint64 length) {
    QByteArray bytes(length, 'n');
    for (qint64 i = 0; i < length; i += 97)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

// Files of the process may grow to `limit` bytes only, and a write beyond fails instead of
// ending the process, until the scope ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered = {limit, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_ = {};
    void (*previous_)(int) = nullptr;
};

// A small file system of its own mounted on the folder, for as long as the scope lasts; only
// root may mount one.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder)
        : folder_(QFile::encodeName(folder)) {
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=128k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// Takes every free block of the file system holding the folder.
void fillUp(const QString& folder) {
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
}

// Runs the write in a child process that is the user nobody, and gives its result.
int writeAsNobody(const QString& path, const QByteArray& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped ? writeFileSafely(path, bytes, FileOwner::User) : 255);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class FileBytesTest : public QObject {
    Q_OBJECT
private slots:
    void oddFilesAreNeverRead_data() { addOddFileRows(4096); }
    void oddFilesAreNeverRead() {
        QFETCH(OddFile, kind);
        QFETCH(qint64, bound);
        QTemporaryDir dir;
        const QString path = dir.filePath("file");
        QVERIFY(makeOddFile(kind, path, bound));
        const FileRead read = readFileBounded(path, bound);
        QCOMPARE(read.outcome,
                 kind == OddFile::Oversized ? ReadOutcome::TooLarge : ReadOutcome::NotRegular);
        QVERIFY(read.bytes.isEmpty());
        QVERIFY(!read.ok());
    }

    void aFileUpToTheBoundIsReadWhole_data() {
        QTest::addColumn<qint64>("length");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("at the bound") << qint64(5000);
    }
    void aFileUpToTheBoundIsReadWhole() {
        QFETCH(qint64, length);
        QTemporaryDir dir;
        put(dir.filePath("file"), bytesOfLength(length));
        const FileRead read = readFileBounded(dir.filePath("file"), 5000);
        QCOMPARE(read.outcome, ReadOutcome::Read);
        QCOMPARE(read.bytes, bytesOfLength(length));
    }

    void aWriteStoppedPartWayKeepsTheOldFile_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("fullDisk"); // else a file size limit stops the write
        QTest::addColumn<FileOwner>("owner");
        QTest::newRow("few KB, size limit") << qint64(4096) << false << FileOwner::Program;
        QTest::newRow("1 MiB, size limit") << qint64(1 << 20) << false << FileOwner::User;
        QTest::newRow("few KB, full disk") << qint64(4096) << true << FileOwner::User;
        QTest::newRow("1 MiB, full disk") << qint64(1 << 20) << true << FileOwner::Program;
    }
    void aWriteStoppedPartWayKeepsTheOldFile() {
        QFETCH(qint64, length);
        QFETCH(bool, fullDisk);
        QFETCH(FileOwner, owner);
        QTemporaryDir dir;
        std::optional<SmallFileSystem> disk;
        if (fullDisk && !disk.emplace(dir.path()).mounted())
            QSKIP("a small file system needs root");
        const QString path = dir.filePath("doc.txt");
        const QByteArray old = bytesOfLength(1500);
        put(path, old);
        if (fullDisk) fillUp(dir.path());
        const QStringList before = entriesOf(dir.path());
        int error = 0;
        {
            const FileSizeLimit limit(fullDisk ? RLIM_INFINITY : 2048);
            error = writeFileSafely(path, bytesOfLength(length), owner);
        }
        QCOMPARE(error, fullDisk ? ENOSPC : EFBIG);
        QCOMPARE(contentOf(path), old);
        QCOMPARE(entriesOf(dir.path()), before);
    }

    void aNewFileGetsItsOwnersMode_data() {
        QTest::addColumn<FileOwner>("owner");
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        QTest::newRow("program's file") << FileOwner::Program << 022 << 0600;
        QTest::newRow("document, umask 022") << FileOwner::User << 022 << 0644;
        QTest::newRow("document, umask 007") << FileOwner::User << 007 << 0660;
    }
    void aNewFileGetsItsOwnersMode() {
        QFETCH(FileOwner, owner);
        QFETCH(int, umask);
        QTemporaryDir dir;
        const mode_t saved = ::umask(static_cast<mode_t>(umask));
        const int error = writeFileSafely(dir.filePath("new"), "bytes", owner);
        ::umask(saved);
        QCOMPARE(error, 0);
        QCOMPARE(contentOf(dir.filePath("new")), QByteArray("bytes"));
        QTEST(int(modeOf(dir.filePath("new"))), "mode");
    }

    // The folder belongs to root and is closed to others; nobody owns the file or not.
    void aFolderTheUserMayNotWrite_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("usersOwn");
        QTest::addColumn<int>("error");
        QTest::newRow("the user's file is written in place") << "doc.txt" << true << 0;
        QTest::newRow("another's file is refused") << "doc.txt" << false << EACCES;
        QTest::newRow("a new file is refused") << "new.txt" << false << EACCES;
    }
    void aFolderTheUserMayNotWrite() {
        QFETCH(QString, file);
        QFETCH(bool, usersOwn);
        QFETCH(int, error);
        if (::geteuid() != 0) QSKIP("becoming another user needs root");
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther);
        const QString folder = dir.filePath("locked");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + "/doc.txt";
        put(path, "old text");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        if (usersOwn) QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        const QStringList before = entriesOf(folder);
        QCOMPARE(writeAsNobody(folder + "/" + file, "new"), error);
        QCOMPARE(contentOf(path), QByteArray(error ? "old text" : "new"));
        QCOMPARE(modeOf(path), mode_t(0644));
        QCOMPARE(entriesOf(folder), before);
    }

    // The program's folder is "own"; "elsewhere" is outside it.
    void linksOfTheProgramsFilesStayInTheirFolder_data() {
        QTest::addColumn<FileOwner>("owner");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("error");
        QTest::newRow("to a file beside it") << FileOwner::Program << "own/real.ini" << 0;
        QTest::newRow("into a subfolder") << FileOwner::Program << "own/sub/real.ini" << 0;
        QTest::newRow("out of the folder") << FileOwner::Program << "elsewhere/real.ini" << ELOOP;
        QTest::newRow("out, to no file yet")
            << FileOwner::Program << "elsewhere/missing.ini" << ELOOP;
        QTest::newRow("out, through a link beside it")
            << FileOwner::Program << "own/hop.ini" << ELOOP;
        QTest::newRow("a document's link goes anywhere")
            << FileOwner::User << "elsewhere/real.ini" << 0;
    }
    void linksOfTheProgramsFilesStayInTheirFolder() {
        QFETCH(FileOwner, owner);
        QFETCH(QString, target);
        QFETCH(int, error);
        QTemporaryDir dir;
        for (const char* folder : {"own/sub", "elsewhere"})
            QVERIFY(QDir(dir.path()).mkpath(folder));
        for (const char* file : {"own/real.ini", "own/sub/real.ini", "elsewhere/real.ini"})
            put(dir.filePath(file), "old");
        QVERIFY(QFile::link(dir.filePath("elsewhere/real.ini"), dir.filePath("own/hop.ini")));
        const QString link = dir.filePath("own/qovrix.ini");
        QVERIFY(QFile::link(dir.filePath(target), link));
        const QStringList ownBefore = entriesOf(dir.filePath("own"));
        const QStringList elsewhereBefore = entriesOf(dir.filePath("elsewhere"));
        QCOMPARE(writeFileSafely(link, "new", owner), error);
        QCOMPARE(QFileInfo(link).symLinkTarget(), dir.filePath(target));
        QCOMPARE(contentOf(link),
                 QByteArray(error ? (target.contains("missing") ? "" : "old") : "new"));
        QCOMPARE(entriesOf(dir.filePath("own")), ownBefore);
        QCOMPARE(entriesOf(dir.filePath("elsewhere")), elsewhereBefore);
    }
};

QZ_TEST(FileBytesTest)
#include "FileBytesTest.moc"
