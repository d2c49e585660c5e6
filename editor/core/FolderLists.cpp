#include "FolderLists.h"
#include "ErrorBox.h"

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

bool pointFolderLists(DriveListBox& drive, DirListBox& dir, const QString& folder) {
    drive.setDrive(folder);
    return dir.setPath(folder);
}
