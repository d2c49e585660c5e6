/*
 * Fills and links three lists for choosing a file: places to start from, a folder tree and the
 * files of a folder. Each entry of the first two carries its absolute folder as item data, so
 * captions serve display alone. A drive choice reaches the folder list through followDrive, and
 * DirListBox::setPath announces success with Change; the file list is not connected here and gets
 * its folder through its own setPath. Paths pass through absoluteFolder first, because the prefix
 * and equality tests need one spelling per folder. Changes made by the code itself are wrapped in
 * signal blockers where a signal would start the chain again.
 */
#include "FileLists.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <cerrno>
#include <dirent.h>

namespace {

const QChar kSeparator = u'/';
constexpr int kFolderRole = Qt::UserRole;

// The folder as an absolute clean path; "" stays "".
QString absoluteFolder(const QString& folder) {
    // Without this test "" would resolve to the current folder.
    if (folder.isEmpty()) return {};
    // Relative paths start at the current folder, and cleaning removes ".." and a trailing "/":
    // with /home/u current, "docs/../img/" becomes "/home/u/img".
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

bool isUnder(const QString& path, const QString& folder) {
    // The separator keeps "/media/usb2" from counting as part of "/media/usb". The root needs its
    // own case, since adding a separator to it would give "//", which no clean path starts with.
    return folder == QStringLiteral("/") || path == folder || path.startsWith(folder + kSeparator);
}

// ---- drives --------------------------------------------------------------------------

struct Place {
    QString root;
    QString name;
};

// Kernel and memory file systems hold nothing a user opens or saves.
bool isPseudoFileSystem(const QByteArray& type) {
    static const QList<QByteArray> pseudo = {
        "proc",        "sysfs",          "devtmpfs",   "devpts",     "tmpfs",    "ramfs",
        "cgroup",      "cgroup2",        "securityfs", "pstore",     "debugfs",  "tracefs",
        "configfs",    "fusectl",        "mqueue",     "hugetlbfs",  "bpf",      "autofs",
        "binfmt_misc", "efivarfs",       "nsfs",       "rpc_pipefs", "squashfs", "overlay",
        "fuse.portal", "fuse.gvfsd-fuse"};
    return pseudo.contains(type);
}

// Folders of the system itself; removable media under /run/media stay.
bool isSystemFolder(const QString& root) {
    // Must come before the loop, whose "/run" entry would reject /run/media as well.
    if (isUnder(root, QStringLiteral("/run/media"))) return false;
    for (const char* system : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/var/lib"})
        if (isUnder(root, QString::fromLatin1(system))) return true;
    return false;
}

bool isUserVolume(const QStorageInfo& volume) {
    // A file system can also be mounted over a single file; isDir leaves such a mount out, because
    // an entry here has to be a folder.
    return volume.isValid() && volume.isReady() && !isPseudoFileSystem(volume.fileSystemType()) &&
           !isSystemFolder(volume.rootPath()) && QFileInfo(volume.rootPath()).isDir();
}

// The root comes first, then the home folder, then the volumes sorted by path.
// DriveListBox::setDrive relies on the root being at index 0.
QList<Place> places() {
    QList<Place> found = {{QStringLiteral("/"), QStorageInfo::root().name()}};
    const QString home = QDir::homePath();
    if (home != QStringLiteral("/")) found.append({home, {}});
    QList<Place> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        const auto same = [&](const Place& place) { return place.root == root; };
        // The mounted volumes include the root again and perhaps the home folder, and one mount
        // point can appear twice when something is mounted over it; the first entry for a path
        // stays.
        if (!isUserVolume(volume) || std::ranges::any_of(found, same) ||
            std::ranges::any_of(volumes, same))
            continue;
        volumes.append({root, volume.name()});
    }
    std::ranges::sort(volumes, {}, &Place::root);
    return found + volumes;
}

// ---- folders -------------------------------------------------------------------------

// The subfolders of a folder, hidden ones too; the system's error number when it cannot be
// read.
int readSubfolders(const QString& folder, QStringList& subfolders) {
    // An empty name is answered here, since QDir would take it for the current folder.
    if (folder.isEmpty()) return ENOENT;
    // entryList returns an empty list for an unreadable folder as well as for an empty one, so a
    // trial opendir supplies the reason. errno is read at once, before another call can change it.
    DIR* opened = opendir(QFile::encodeName(folder).constData());
    if (!opened) return errno;
    closedir(opened);
    subfolders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                        QDir::Name | QDir::IgnoreCase);
    return 0;
}

QListWidgetItem* folderEntry(const QString& caption, const QString& folder, int depth,
                             QStyle::StandardPixmap picture) {
    // The indent is three spaces a level. It belongs to the caption alone; the real path is kept
    // under kFolderRole.
    auto* entry = new QListWidgetItem(QString(depth * 3, u' ') + caption);
    entry->setData(kFolderRole, folder);
    entry->setIcon(QApplication::style()->standardIcon(picture));
    return entry;
}

// ---- files ---------------------------------------------------------------------------

// One wildcard of a pattern: "*" any run of characters, "?" one character, "*.*" any name.
QRegularExpression wildcard(const QString& part) {
    // Translated literally, "*.*" would demand a dot and miss a name such as "Makefile".
    if (part == QStringLiteral("*.*")) return QRegularExpression(QStringLiteral(".*"));
    QString expression;
    for (const QChar ch : part) {
        if (ch == u'*')
            expression += QStringLiteral(".*");
        else if (ch == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(ch));
    }
    // Anchoring makes the expression cover the whole name: "*.txt" accepts "A.TXT" but not
    // "a.txt.bak".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

// "*.txt; ;*.rtf" gives two wildcards, as blank parts are dropped. A pattern with nothing but
// blanks and ";" gives an empty list, which matchesAny takes as a match for any name.
QList<QRegularExpression> compilePattern(const QString& pattern) {
    QList<QRegularExpression> wildcards;
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty()) wildcards.append(wildcard(part.trimmed()));
    return wildcards;
}

bool matchesAny(const QList<QRegularExpression>& wildcards, const QString& name) {
    return wildcards.isEmpty() || std::ranges::any_of(wildcards, [&](const auto& wildcard) {
               return wildcard.match(name).hasMatch();
           });
}

} // namespace

QString inFolder(const QString& folder, const QString& name) {
    return folder.endsWith(kSeparator) ? folder + name : folder + kSeparator + name;
}

// ---- DriveListBox ----------------------------------------------------------------------

DriveListBox::DriveListBox(QWidget* parent)
    : QComboBox(parent) {
    // Filling comes before the connection, so the first entry becoming current raises no Change.
    fill();
    connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::Change);
}

void DriveListBox::fill() {
    for (const Place& place : places())
        addItem(place.name.isEmpty() ? place.root : place.root + " [" + place.name + "]",
                place.root);
}

QString DriveListBox::Drive() const {
    return currentData().toString();
}

QString DriveListBox::List(int index) const {
    return itemData(index).toString();
}

void DriveListBox::setDrive(const QString& path) {
    const QString target = absoluteFolder(path);
    if (target.isEmpty()) return;
    // Index 0 is the root, which holds any absolute path, so there is always an answer. For
    // "/home/u/x" the entry "/home/u" beats "/" because its folder is longer. Change follows only
    // if the index really moves.
    int best = 0;
    for (int index = 1; index < count(); ++index)
        if (isUnder(target, List(index)) && List(index).size() > List(best).size()) best = index;
    setCurrentIndex(best);
}

void DriveListBox::showPopup() {
    const QString chosen = Drive();
    {
        // clear() and the refill move the current index, which would raise Change and reopen a
        // folder though the user has chosen nothing yet. The block ends before the popup opens, so
        // the user's own choice is reported.
        const QSignalBlocker quiet(this);
        clear();
        fill();
        setDrive(chosen);
    }
    QComboBox::showPopup();
}

// ---- DirListBox ------------------------------------------------------------------------

DirListBox::DirListBox(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::openHighlighted);
}

bool DirListBox::setPath(const QString& folder) {
    const QString target = absoluteFolder(folder);
    QStringList subfolders;
    // The new folder is read before anything is changed, so a failure leaves path_ and the entries
    // as they were and sets just error_. On success the state and the entries are complete before
    // Change, whose receivers may query them.
    if (const int error = readSubfolders(target, subfolders)) {
        error_ = error;
        return false;
    }
    error_ = 0;
    path_ = target;
    fill(target, subfolders);
    Q_EMIT Change();
    return true;
}

// For "/home/u" with the subfolders a and b the rows are "/", "home", "u", a, b at depths 0, 1, 2,
// 3, 3, and row 2, the open folder, becomes current. For "/" the split gives no names and row 0 is
// the open one.
void DirListBox::fill(const QString& folder, const QStringList& subfolders) {
    clear();
    addItem(folderEntry(QStringLiteral("/"), QStringLiteral("/"), 0, QStyle::SP_DirOpenIcon));
    const QStringList names = folder.split(kSeparator, Qt::SkipEmptyParts);
    QString reached = QStringLiteral("/");
    for (int depth = 0; depth < names.size(); ++depth) {
        reached = inFolder(reached, names[depth]);
        addItem(folderEntry(names[depth], reached, depth + 1, QStyle::SP_DirOpenIcon));
    }
    const int open = count() - 1;
    for (const QString& name : subfolders)
        addItem(folderEntry(name, inFolder(folder, name), int(names.size()) + 1,
                            QStyle::SP_DirClosedIcon));
    setCurrentRow(open);
}

QString DirListBox::highlighted() const {
    return currentItem() ? currentItem()->data(kFolderRole).toString() : path_;
}

QString DirListBox::List(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(kFolderRole).toString() : QString();
}

void DirListBox::openHighlighted() {
    // A failed setPath reports by its return value; OpenFailed is raised here alone, so code that
    // calls setPath directly handles the error itself.
    if (!setPath(highlighted())) Q_EMIT OpenFailed(error_);
}

void DirListBox::keyReleaseEvent(QKeyEvent* event) {
    QListWidget::keyReleaseEvent(event);
    // A held key sends repeated releases; skipping them gives one KeyUp per press and opens one
    // folder, not several in a row. KeyUp comes before the opening, so its receivers still see the
    // old folder.
    if (event->isAutoRepeat()) return;
    Q_EMIT KeyUp(event->key());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) openHighlighted();
}

void DirListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    Q_EMIT GotFocus();
}

void DirListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    Q_EMIT LostFocus();
}

// ---- FileListBox -----------------------------------------------------------------------

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // Losing the selection also raises itemSelectionChanged, for instance when the list is
        // cleared; that is not a Click.
        if (!selectedItems().isEmpty()) Q_EMIT Click();
    });
}

// Links to files count as files; pipes, devices and broken links are left out.
void FileListBox::setPath(const QString& folder) {
    const QString target = absoluteFolder(folder);
    // Read before path_ changes and the list is cleared. In a different folder the choice is
    // dropped, even if a file there has the same name.
    const QString keep = target == path_ ? FileName() : QString();
    path_ = target;
    files_ = target.isEmpty() ? QStringList()
                              : QDir(target).entryList(QDir::Files | QDir::Hidden,
                                                       QDir::Name | QDir::IgnoreCase);
    refill(keep);
}

// Filters the names already in files_ without reading the folder again; a new file appears after
// the next setPath.
void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refill(FileName());
}

void FileListBox::refill(const QString& keepChosen) {
    clear();
    const QList<QRegularExpression> wildcards = compilePattern(pattern_);
    for (const QString& name : std::as_const(files_))
        if (matchesAny(wildcards, name)) addItem(name);
    const QList<QListWidgetItem*> kept =
        findItems(keepChosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (keepChosen.isEmpty() || kept.isEmpty()) return;
    // Restoring the earlier choice is not a new one, so Click stays silent.
    const QSignalBlocker quiet(this);
    setCurrentItem(kept.first());
}

QString FileListBox::FileName() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

int FileListBox::ListIndex() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}

QString FileListBox::List(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

bool FileListBox::setFileName(const QString& name) {
    const QList<QListWidgetItem*> found =
        findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (name.isEmpty() || found.isEmpty()) return false;
    // Choosing the file that is already chosen would leave the selection unchanged and raise no
    // Click, so it is cleared first.
    clearSelection();
    setCurrentItem(found.first());
    return true;
}

// ---- the lists together ----------------------------------------------------------------

void openFirstReadable(DriveListBox& drive, DirListBox& dir, const QStringList& folders) {
    // The search does the opening itself: setPath runs on each folder in turn, and the first
    // success ends it. That success raises the folder list's Change.
    const auto opened =
        std::ranges::find_if(folders, [&](const QString& folder) { return dir.setPath(folder); });
    if (opened == folders.end()) dir.setPath(QStringLiteral("/"));
    // With followDrive connected, an unblocked Change would make the folder list jump from the
    // folder just opened up to the drive's own folder.
    const QSignalBlocker quiet(&drive);
    drive.setDrive(dir.Path());
}

void followDrive(DriveListBox& drive, DirListBox& dir, std::function<void(int error)> failed) {
    // With dir as the context object the connection ends when dir is destroyed, so the captured
    // reference is not used after that.
    QObject::connect(&drive, &DriveListBox::Change, &dir, [&drive, &dir, failed] {
        if (dir.setPath(drive.Drive())) return;
        // lastError() must be read before the fallback, because the next successful setPath resets
        // it to 0.
        failed(dir.lastError());
        openFirstReadable(drive, dir, {QDir::homePath()});
    });
}
