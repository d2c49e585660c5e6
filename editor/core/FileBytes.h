#pragma once
// Files read and written whole, as bytes.
#include <QByteArray>
#include <QString>

// What became of reading a file.
enum class ReadOutcome {
    Read,       // every byte is in `bytes`
    Missing,    // there is no file at the path
    NotRegular, // a folder, pipe, device or socket: never read
    TooLarge,   // more than the bound: nothing was kept
    Failed,     // it exists but could not be read (permissions, an input error)
};

struct FileRead {
    ReadOutcome outcome = ReadOutcome::Failed;
    QByteArray bytes;
    int error = 0; // the system error number of a failure
    bool ok() const { return outcome == ReadOutcome::Read; }
};

// A regular file opened for reading, never blocking on a pipe put in its place; closed with
// the object. When it could not be opened, `outcome` says why (never Read) and `error` gives
// the system's error number.
class RegularFile {
public:
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    ReadOutcome outcome = ReadOutcome::Read;
    int error = 0;
    qint64 size = 0; // as it was when opened
    // Up to `count` bytes from `offset` into `into`: how many were read (fewer at the end),
    // -1 on an input error.
    qint64 readAt(qint64 offset, char* into, qint64 count) const;

private:
    int fd_ = -1;
};

// Reads a regular file of at most `most` bytes, without ever blocking on a pipe or reading
// past the bound.
FileRead readFileBounded(const QString& path, qint64 most);

// Why a read failed, for a message to the user: what could not be read from the file is
// named by `contents` ("poznámky", "barvy").
QString unreadableFileText(const QString& path, const FileRead& read, const QString& contents);
// The system's text of an error number.
QString systemErrorText(int error);

// Whose file a write makes: the program's own files (settings, autosave, notes) are the
// user's alone; a document gets the usual mode.
enum class FileOwner { Program, User };

// Writes a file whole through a temporary file beside it, synced to the disk and renamed
// over the old one, so a failed write never destroys the old content; success only when
// every byte reached the disk. A link is written through to its target, except that a
// program's own file is never written through a link leading out of its folder (ELOOP). In a
// folder the user may not write, a file the user may write is written in place. A new file
// gets mode 0600 (Program) or 0666 less the umask (User); an existing one keeps its mode.
// 0 on success, else the system error number of the failure.
int writeFileSafely(const QString& path, const QByteArray& bytes,
                    FileOwner owner = FileOwner::Program);
