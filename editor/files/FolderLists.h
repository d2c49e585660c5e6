#pragma once
// The drive, folder and file lists that the own Open and Save windows share.
#include "platform/FileLists.h"
#include "platform/Form.h"

// The folder list follows the drive, the file list the folder and the highlighted folder;
// while the folder list has the focus Enter is its own, not the default button's.
void connectFolderLists(Form& window, DriveListBox& drive, DirListBox& dir, FileListBox& files,
                        QAbstractButton* defaultButton);
// Points both lists at a folder; false when it cannot be read.
bool pointFolderLists(DriveListBox& drive, DirListBox& dir, const QString& folder);
