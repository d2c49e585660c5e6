#include "editor/core/PathHelpers.h"
#include "TestMain.h"
#include "editor/core/Globals.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class EnvScope {
public:
    EnvScope(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvScope() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

mode_t modeOf(const QString& path) {
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QString ownSharedFolder(const QString& tmp) {
    return tmp + "/qovrixzul-" + QString::number(getuid());
}

} // namespace

class PathHelpersTest : public QObject {
    Q_OBJECT
    QTemporaryDir files_;
    QString savedAppDir_;

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        QVERIFY(files_.isValid());
        QDir dir(files_.path());
        QVERIFY(dir.mkpath("folder"));
        for (const char* name : {"file.txt", "secret.txt"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::setPermissions(dir.filePath("secret.txt"), {}));
        QVERIFY(QFile::link(dir.filePath("file.txt"), dir.filePath("link.txt")));
        QVERIFY(QFile::link(dir.filePath("gone.txt"), dir.filePath("dangling.txt")));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    }
    void init() { savedAppDir_ = AppDir; }
    void cleanup() { AppDir = savedAppDir_; }

    void splitPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("full path") << "/home/jan/dopis.txt"
                                   << "/home/jan/"
                                   << "dopis"
                                   << "txt";
        QTest::newRow("name without dot") << "/home/jan/README"
                                          << "/home/jan/"
                                          << "README"
                                          << "";
        QTest::newRow("bare name") << "dopis.txt"
                                   << ""
                                   << "dopis"
                                   << "txt";
        QTest::newRow("ends in separator") << "/home/jan/"
                                           << "/home/jan/"
                                           << ""
                                           << "";
        QTest::newRow("dot in a folder only") << "/home/jan.novak/README"
                                              << "/home/jan.novak/"
                                              << "README"
                                              << "";
        QTest::newRow("two dots") << "/tmp/archiv.tar.gz"
                                  << "/tmp/"
                                  << "archiv"
                                  << "tar.gz";
        QTest::newRow("leading dot") << "/home/jan/.profile"
                                     << "/home/jan/"
                                     << ""
                                     << "profile";
        QTest::newRow("backslash is a name character") << "/tmp/a\\b.txt"
                                                       << "/tmp/"
                                                       << "a\\b"
                                                       << "txt";
        QTest::newRow("under the root") << "/Dopis.TXT"
                                        << "/"
                                        << "Dopis"
                                        << "TXT";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void splitPath() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(SplitPath(path, 1), folder);
        QCOMPARE(SplitPath(path, 2), name);
        QCOMPARE(SplitPath(path, 3), extension);
        QCOMPARE(SplitPath(path, 0), QString());
        QCOMPARE(SplitPath(path, 4), QString());
    }

    void relativePath_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("relative");
        QTest::newRow("same folder") << "/home/jan/web/index.html"
                                     << "/home/jan/web/Obr.png"
                                     << "Obr.png";
        QTest::newRow("folder differs in case only") << "/home/jan/Web/index.html"
                                                     << "/home/jan/web/Obr.png"
                                                     << "../web/Obr.png";
        QTest::newRow("subfolder keeps its case") << "/home/jan/web/index.html"
                                                  << "/home/jan/web/Obrazky/Logo.PNG"
                                                  << "Obrazky/Logo.PNG";
        QTest::newRow("one up, two down") << "/home/jan/web/a.html"
                                          << "/home/jan/Foto/Léto/Moře.jpg"
                                          << "../Foto/Léto/Moře.jpg";
        QTest::newRow("two up") << "/home/jan/web/stranky/a.html"
                                << "/home/jan/b.css"
                                << "../../b.css";
        QTest::newRow("folder names sharing a start") << "/home/jan/ab/x.html"
                                                      << "/home/jan/abc/y.png"
                                                      << "../abc/y.png";
        QTest::newRow("base is a folder") << "/home/jan/web/"
                                          << "/home/jan/web/css/s.css"
                                          << "css/s.css";
        QTest::newRow("no common folder") << "/home/jan/a.html"
                                          << "/srv/www/b.png"
                                          << "/srv/www/b.png";
        QTest::newRow("empty base, program folder") << ""
                                                    << "/home/jan/.local/share/qovrixzul/help.txt"
                                                    << "help.txt";
        QTest::newRow("empty base, above the program folder") << ""
                                                              << "/home/jan/Dopis.txt"
                                                              << "../../../Dopis.txt";
    }
    void relativePath() {
        QFETCH(QString, base);
        QFETCH(QString, target);
        QFETCH(QString, relative);
        AppDir = "/home/jan/.local/share/qovrixzul/";
        QCOMPARE(RelativePath(base, target), relative);
    }

    void filePathToURL_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("blanks and letters stay") << "/home/jan/můj dopis.html"
                                                 << "file:///home/jan/můj dopis.html";
        QTest::newRow("percent, hash, question mark") << "/tmp/100% #1?.html"
                                                      << "file:///tmp/100%25 %231%3F.html";
        QTest::newRow("empty") << ""
                               << "file:///";
    }
    void filePathToURL() {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QCOMPARE(FilePathToURL(path), url);
        if (!path.isEmpty()) QCOMPARE(QUrl(url).toLocalFile(), path);
    }

    void formatFileSize_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << ",b";
        QTest::newRow("bytes") << qint64(512) << "512,b";
        QTest::newRow("just below a kilobyte") << qint64(1023) << "1023,b";
        QTest::newRow("one kilobyte") << qint64(1024) << "1,Kb";
        QTest::newRow("half") << qint64(1536) << "1,5Kb";
        QTest::newRow("two decimals") << qint64(1100) << "1,07Kb";
        QTest::newRow("rounded up") << qint64(1030) << "1,01Kb";
        QTest::newRow("rounded to whole") << qint64(1029) << "1,Kb";
        QTest::newRow("just below a megabyte") << qint64(1048575) << "1024,Kb";
        QTest::newRow("one megabyte") << qint64(1048576) << "1,Mb";
        QTest::newRow("a quarter more") << qint64(1310720) << "1,25Mb";
        QTest::newRow("gigabytes") << qint64(5) * 1024 * 1024 * 1024 << "5120,Mb";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "8796093022208,Mb";
        QTest::newRow("negative") << qint64(-5) << "-5,b";
    }
    void formatFileSize() {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(FormatFileSize(size), text);
    }

    void formatFileSizeFollowsTheLocale() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = FormatFileSize(1536);
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        QCOMPARE(text, "1.5Kb");
    }

    void fileExists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("file") << "file.txt" << true;
        QTest::newRow("file, trailing separator dropped") << "file.txt/" << true;
        QTest::newRow("link to a file") << "link.txt" << true;
        QTest::newRow("dangling link") << "dangling.txt" << false;
        QTest::newRow("missing") << "missing.txt" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("folder with separator") << "folder/" << false;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("unreadable") << "secret.txt" << false;
    }
    void fileExists() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        if (name == "secret.txt" && geteuid() == 0) QSKIP("root reads every file");
        QCOMPARE(FileExists(files_.path() + "/" + name), exists);
    }

    void fileExistsOfNothing() {
        QVERIFY(!FileExists(""));
        QVERIFY(!FileExists("/"));
    }

    void trimAtNull_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("no NUL") << "jan"
                                << "jan";
        QTest::newRow("NUL inside") << QString::fromUtf8("jan\0\0xyz", 8) << "jan";
        QTest::newRow("NUL first") << QString::fromUtf8("\0jan", 4) << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void trimAtNull() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimAtNull(text), trimmed);
    }

    void tempFileName_data() {
        QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR: "set", "unset" or "missing"
        QTest::newRow("runtime folder") << "set";
        QTest::newRow("no runtime folder") << "unset";
        QTest::newRow("runtime folder gone") << "missing";
    }
    void tempFileName() {
        QFETCH(QString, runtime);
        QTemporaryDir runtimeDir, tmpDir;
        const QByteArray runtimePath = runtime == "set"       ? QFile::encodeName(runtimeDir.path())
                                       : runtime == "missing" ? QByteArray("/nonexistent/run")
                                                              : QByteArray();
        EnvScope xdg("XDG_RUNTIME_DIR", runtimePath);
        EnvScope tmp("TMPDIR", QFile::encodeName(tmpDir.path()));
        const QString folder =
            runtime == "set" ? runtimeDir.path() : ownSharedFolder(tmpDir.path());

        const QString first = TempFileName("html");
        const QString second = TempFileName("html");
        QVERIFY(first != second);
        for (const QString& path : {first, second}) {
            const QFileInfo info(path);
            QCOMPARE(info.absolutePath(), folder);
            QVERIFY2(QRegularExpression("^qtx[0-9A-F]+\\.html$").match(info.fileName()).hasMatch(),
                     qPrintable(info.fileName()));
            QVERIFY(info.isFile());
            QCOMPARE(info.size(), 0);
            QCOMPARE(modeOf(path), mode_t(0600));
        }
        if (runtime != "set") QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    }

    void tempFileNameIsReadAndWrittenByTheUserWhateverTheUmask() {
        QTemporaryDir runtimeDir;
        EnvScope xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
        const mode_t before = umask(0277);
        const QString path = TempFileName("html");
        umask(before);
        QCOMPARE(modeOf(path), mode_t(0600));
    }

    // A link or another user's folder where ours belongs must not receive the file.
    void tempFileNameRefusesAForeignFolder_data() {
        QTest::addColumn<bool>("link"); // else a folder of another user
        QTest::newRow("link") << true;
        QTest::newRow("other owner") << false;
    }
    void tempFileNameRefusesAForeignFolder() {
        QFETCH(bool, link);
        if (!link && geteuid() != 0) QSKIP("only root can give a folder to another user");
        QTemporaryDir tmpDir, elsewhere;
        const QString folder = ownSharedFolder(tmpDir.path());
        const QByteArray native = QFile::encodeName(folder);
        if (link)
            QVERIFY(QFile::link(elsewhere.path(), folder));
        else
            QVERIFY(mkdir(native.constData(), 0700) == 0 &&
                    chown(native.constData(), 65534, 65534) == 0);
        EnvScope xdg("XDG_RUNTIME_DIR", QByteArray());
        EnvScope tmp("TMPDIR", QFile::encodeName(tmpDir.path()));
        QCOMPARE(TempFileName("html"), QString());
        QVERIFY(QDir(link ? elsewhere.path() : folder).isEmpty());
    }

    void tempFileNameTightensOurLooseFolder() {
        QTemporaryDir tmpDir;
        const QString folder = ownSharedFolder(tmpDir.path());
        QCOMPARE(mkdir(QFile::encodeName(folder).constData(), 0777), 0);
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0777), 0);
        EnvScope xdg("XDG_RUNTIME_DIR", QByteArray());
        EnvScope tmp("TMPDIR", QFile::encodeName(tmpDir.path()));
        QVERIFY(TempFileName("txt").startsWith(folder + "/qtx"));
        QCOMPARE(modeOf(folder), mode_t(0700));
    }
};

QZ_TEST(PathHelpersTest)
#include "PathHelpersTest.moc"
