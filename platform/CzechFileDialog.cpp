#include "CzechFileDialog.h"
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QTranslator>
#include <QTreeView>

namespace {

// "1 bajt", "2 bajty", "5 bajtů", as Czech counts them (the locale has one word for all).
QString bytesText(qint64 count) {
    const char* word = count == 1 ? "bajt" : count >= 2 && count <= 4 ? "bajty" : "bajtů";
    return QString::number(count) + ' ' + QString::fromUtf8(word);
}

class MissingCzechWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QByteArray where(context), what(source);
        if (where != "QAbstractFileIconProvider" && where != "QFileIconProvider") return {};
        if (what == "Folder" || what == "File Folder") return QString::fromUtf8("Složka");
        if (what == "Drive") return "Jednotka";
        if (what == "File") return "Soubor";
        return {};
    }
};

// The file system model's columns 1 to 3 (size, type, date) written in Czech.
class CzechColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case 1:
            if (info.isDir()) return QString();
            if (info.size() < 1024) return bytesText(info.size());
            return czechLocale().formattedDataSize(info.size());
        case 2:
            return info.isFile() ? czechComment(info) : QIdentityProxyModel::data(index, role);
        default:
            return czechLocale().toString(info.lastModified(), QLocale::ShortFormat);
        }
    }

private:
    // A type's comment is read in the default locale; it is Czech for the one reading, on the
    // thread of the windows.
    static QString czechComment(const QFileInfo& info) {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
        const QLocale before;
        QLocale::setDefault(czechLocale());
        const QString comment = type.comment();
        QLocale::setDefault(before);
        return comment;
    }
};

} // namespace

const QLocale& czechLocale() {
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    return czech;
}

void installMissingCzechWords(QApplication& app) {
    QApplication::installTranslator(new MissingCzechWords(&app));
}

void speakCzech(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new CzechColumns(&dialog));
    for (QTreeView* view : dialog.findChildren<QTreeView*>())
        for (int column = 1; column <= 3; ++column)
            view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}
