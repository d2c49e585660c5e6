#include "FolderLists.h"
#include "editor/core/ErrorBox.h"
#include <QSignalBlocker>

void connectFolderLists(Form& window, DriveListBox& drive, DirListBox& dir, FileListBox& files,
                        QAbstractButton* defaultButton) {
    followDrive(drive, dir, [](int error) { ShowSystemError(error, "Drive1_Change"); });
    QObject::connect(&dir, &DirListBox::KeyUp, &files,
                     [&dir, &files] { files.setPath(dir.highlighted()); });
    QObject::connect(&dir, &DirListBox::OpenFailed, &window,
                     [](int error) { ShowSystemError(error, "Dir1"); });
    QObject::connect(&dir, &DirListBox::GotFocus, &window,
                     [&window] { window.setDefaultButton(nullptr); });
    QObject::connect(&dir, &DirListBox::LostFocus, &window,
                     [&window, defaultButton] { window.setDefaultButton(defaultButton); });
}

// The drive is set only once the folder has opened: set first, its change would move the
// folder list to the drive's root even when the folder then fails to open.
bool pointFolderLists(DriveListBox& drive, DirListBox& dir, const QString& folder) {
    if (!dir.setPath(folder)) return false;
    const QSignalBlocker quiet(&drive);
    drive.setDrive(folder);
    return true;
}
