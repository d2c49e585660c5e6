#pragma once
// The desktop's file and folder dialogs, opened in the current document's folder.
#include <QString>

class QWidget;

// The pictures' filter, whose first entry offers every file.
inline const QString kImageFilter =
    "Všechno (*.*)|*.*|Jpeg Pressed Graphics (*.jpg)|*.jpg|Jpeg (*.jpeg)|*.jpeg|Graphic "
    "Interchange Format (*.gif)|*.gif|Portable Network Graphics (*.png)|*.png|BitMaP "
    "(*.bmp)|*.bmp";

// The chosen file's full path, or "" when the user cancelled or the dialog gave back a path
// that names no file (that is reported). The filter is "description|pattern|...".
QString ShowOpenDialog(const QString& filter, QWidget* owner);
QString ShowSaveDialog(const QString& filter, QWidget* owner);
// The chosen folder, or "" when the user cancelled.
QString ShowFolderDialog(const QString& title, QWidget* owner);
