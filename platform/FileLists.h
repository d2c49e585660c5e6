#pragma once
// The three file-system lists of the program's own open and save windows: the drives, the
// folders and the files of one folder. Folders are absolute, use "/" and keep their case;
// only the root ends in "/".
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <functional>

// A name inside a folder: the root "/" gets no second "/".
QString inFolder(const QString& folder, const QString& name);

// The places a user starts from: the root, the home folder and the mounted volumes.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);
    QString Tag;
    // The chosen drive's folder.
    QString Drive() const;
    // Chooses the drive that holds the path (the one with the longest matching folder).
    void setDrive(const QString& path);
    int ListCount() const { return count(); }
    QString List(int index) const;
Q_SIGNALS:
    // The chosen drive changed, by the user or by code.
    void Change();

protected:
    // The volumes are read again whenever the list opens, so a new medium shows up.
    void showPopup() override;

private:
    void fill();
};

// The folder tree down to the open folder, then the open folder's subfolders. The
// highlighted entry follows the arrow keys; only a double click or Enter opens it.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString Tag;
    QString Path() const { return path_; }
    // Opens the folder and reads its subfolders again; false, with the old folder kept and
    // lastError() telling the system's reason, when it cannot be read.
    bool setPath(const QString& folder);
    int lastError() const { return error_; }
    // The folder of the highlighted entry; the open folder when none is highlighted.
    QString highlighted() const;
    int ListCount() const { return count(); }
    QString List(int index) const; // the entry's whole folder
Q_SIGNALS:
    // A folder was opened, also the same one again.
    void Change();
    // A double click or Enter could not open the highlighted folder.
    void OpenFailed(int error);
    void KeyUp(int key);
    void GotFocus();
    void LostFocus();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void openHighlighted();
    void fill(const QString& folder, const QStringList& subfolders);
    QString path_;
    int error_ = 0;
};

// The files of one folder whose names match a pattern, in either case. A pattern is one or
// more wildcards ("*", "?") separated by ";"; "*.*" and "" mean every file.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString Tag;
    QString Path() const { return path_; }
    // Reads the folder again; one that cannot be read lists nothing. A file chosen in the
    // same folder stays chosen while it is listed.
    void setPath(const QString& folder);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // The chosen file's name, "" when none is chosen.
    QString FileName() const;
    // Chooses the listed file of that name, which raises Click; false when it is not listed.
    bool setFileName(const QString& name);
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const;
Q_SIGNALS:
    // A file was chosen, by the user or by code.
    void Click();

private:
    void refill(const QString& keepChosen);
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QStringList files_;
};

// Opens the first of the folders that can be read, "/" when none can, and chooses its drive
// without raising the drive list's Change.
void openFirstReadable(DriveListBox& drive, DirListBox& dir, const QStringList& folders);
// Makes the folder list follow the drive list: choosing a drive opens its folder. When that
// folder cannot be read, failed(error) runs first and then both lists go back to the home
// folder.
void followDrive(DriveListBox& drive, DirListBox& dir, std::function<void(int error)> failed);
