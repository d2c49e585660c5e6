#pragma once
// A small window of our own with what the file system tells about a file: its name, folder,
// size, dates, owner and permissions.
#include <QDialog>
#include <QList>
#include <utility>

class FileProperties : public QDialog {
    Q_OBJECT
public:
    using Rows = QList<std::pair<QString, QString>>;
    FileProperties(const QString& title, const Rows& rows, QWidget* owner);
    // The value shown beside a caption, "" when there is no such row.
    QString value(const QString& caption) const;

private:
    Rows rows_;
};

// Shows the file's properties in a modeless window above the owner and returns it; nullptr
// when the file cannot be examined, with error set to the system's error number.
FileProperties* showFileProperties(const QString& path, QWidget* owner, int* error = nullptr);
