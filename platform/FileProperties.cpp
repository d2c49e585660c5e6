/*
 * Gathers what the file system reports about a path into caption and value rows and shows them in
 * a dialog. showFileProperties first calls stat, which decides whether the file can be examined
 * and gives the error number; describe then combines that result with a QFileInfo for names, dates
 * and link data. The dialog keeps its rows, so value() answers from them and not from the labels.
 * Captions and values are Czech.
 */
#include "FileProperties.h"
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>
#include <sys/stat.h>

namespace {

QString dateText(const QDateTime& when, const QString& unknown) {
    // An invalid date means that the system has none to offer, as with creation time on some file
    // systems; the caller supplies the wording for that.
    return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : unknown;
}

QString kindOf(mode_t mode) {
    if (S_ISREG(mode)) return QStringLiteral("soubor");
    if (S_ISDIR(mode)) return QStringLiteral("složka");
    return QStringLiteral("zvláštní soubor");
}

// "rwxr-x---" and the octal form, which also shows the set-id and sticky bits.
QString permissionsOf(mode_t mode) {
    static const char letters[] = "rwxrwxrwx";
    QString text;
    // 0400 is the owner's read bit, and each shift moves one letter to the right, down to 0001.
    // Mode 0750 gives "rwxr-x--- (0750)"; with the set-user-id bit, 04755 gives "rwxr-xr-x
    // (4755)".
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400 >> bit)) ? QChar::fromLatin1(letters[bit]) : QChar(u'-');
    return text + QStringLiteral(" (%1)").arg(mode & 07777, 4, 8, QChar(u'0'));
}

QString nameOr(const QString& name, unsigned id) {
    // An id without an account on this system has no name, so its number is shown.
    return name.isEmpty() ? QString::number(id) : name;
}

// The root has no name of its own.
QString nameOf(const QFileInfo& info) {
    return info.fileName().isEmpty() ? info.absoluteFilePath() : info.fileName();
}

FileProperties::Rows describe(const QFileInfo& info, const struct stat& st) {
    FileProperties::Rows rows = {{QStringLiteral("Název:"), nameOf(info)},
                                 {QStringLiteral("Složka:"), info.absolutePath()},
                                 {QStringLiteral("Druh:"), kindOf(st.st_mode)}};
    // stat follows links, so kind, size and permissions describe the target; this row is what
    // tells the user that the path itself is a link.
    if (info.isSymLink()) rows.append({QStringLiteral("Odkaz na:"), info.symLinkTarget()});
    rows += {
        {QStringLiteral("Velikost:"),
         QLocale().toString(qint64(st.st_size)) + QStringLiteral(" bajtů")},
        {QStringLiteral("Změněno:"), dateText(info.lastModified(), QStringLiteral("neznámé"))},
        {QStringLiteral("Poslední přístup:"), dateText(info.lastRead(), QStringLiteral("neznámé"))},
        {QStringLiteral("Vytvořeno:"),
         dateText(info.birthTime(), QStringLiteral("systém souborů neuvádí"))},
        {QStringLiteral("Vlastník:"), nameOr(info.owner(), st.st_uid)},
        {QStringLiteral("Skupina:"), nameOr(info.group(), st.st_gid)},
        {QStringLiteral("Oprávnění:"), permissionsOf(st.st_mode)}};
    return rows;
}

} // namespace

FileProperties::FileProperties(const QString& title, const Rows& rows, QWidget* owner)
    : QDialog(owner)
    , rows_(rows) {
    setWindowTitle(title);
    // The dialog deletes itself when closed, also through reject(), so a caller that keeps the
    // returned pointer needs a QPointer or the destroyed signal.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const auto& [caption, value] : rows_) {
        auto* shown = new QLabel(value, this);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, shown);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&Zavřít"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString FileProperties::value(const QString& caption) const {
    // The caption must match exactly, colon included, as in "Velikost:".
    for (const auto& [shownCaption, shownValue] : rows_)
        if (shownCaption == caption) return shownValue;
    return {};
}

FileProperties* showFileProperties(const QString& path, QWidget* owner, int* error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || stat(native.constData(), &st) != 0) {
        // stat is not called for an empty path, so errno would be left over from something else;
        // ENOENT stands in. A broken link fails too, because stat looks for its target. On success
        // *error is not touched.
        const int reason = path.isEmpty() ? ENOENT : errno;
        if (error) *error = reason;
        return nullptr;
    }
    const QFileInfo info(path);
    auto* dialog = new FileProperties(QStringLiteral("Vlastnosti - ") + nameOf(info),
                                      describe(info, st), owner);
    dialog->show();
    return dialog;
}
