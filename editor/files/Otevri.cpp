#include "Otevri.h"
#include "Documents.h"
#include "FolderLists.h"
#include "Previews.h"
#include "editor/core/ErrorBox.h"
#include "editor/core/PathHelpers.h"
#include "platform/ControlLayout.h"
#include "platform/Cp1250.h"
#include "platform/FileProperties.h"
#include "platform/Icons.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files of this length or longer are not previewed.
constexpr qint64 kPreviewLimit = 32000;

struct FileHead {
    struct stat st {};
    QByteArray bytes; // at most the limit, as far as the file really goes
};

int readUpTo(int fd, qint64 limit, QByteArray& bytes) {
    bytes.resize(limit);
    qint64 got = 0;
    while (got < limit) {
        const ssize_t now = read(fd, bytes.data() + got, size_t(limit - got));
        if (now < 0 && errno == EINTR) continue;
        if (now < 0) return errno;
        if (now == 0) break;
        got += now;
    }
    bytes.resize(got);
    return 0;
}

// Opened without blocking, so that a pipe put in a file's place cannot hang the window.
int readHead(const QString& path, qint64 limit, FileHead& head) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    if (fstat(fd, &head.st) != 0)
        error = errno;
    else if (!S_ISREG(head.st.st_mode))
        error = S_ISDIR(head.st.st_mode) ? EISDIR : EINVAL;
    else
        error = readUpTo(fd, limit, head.bytes);
    close(fd);
    return error;
}

QString previewOf(const FileHead& head, const QString& name, qint64 length) {
    if (head.bytes.size() < kPreviewLimit) return cp1250::decode(head.bytes);
    return QStringLiteral("Není:\r\n(Pro náhled nelze otevřít soubor delší než ") +
           FormatFileSize(kPreviewLimit) + QStringLiteral(", soubor ") + name +
           QStringLiteral(" má délku ") + FormatFileSize(length) + QStringLiteral(")");
}

QDateTime modifiedOf(const struct stat& st) {
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                          st.st_mtim.tv_nsec / 1000000);
}

// The marks only show the file's state; the user cannot tick them.
CheckBox* addMark(QWidget* parent, const QString& caption, int left, int top) {
    auto* mark = addControl<CheckBox>(parent, caption, {left, top, 1500, 255});
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setFocusPolicy(Qt::NoFocus);
    return mark;
}

} // namespace

Otevri::Otevri() {
    setCaption("Otevřít");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    buildLists();
    buildPreviewPage();
    buildInfoPage();
    buildButtons();
    connectHandlers();
    setFixedSize(twips::toPixels(9000), twips::toPixels(4035));
}

void Otevri::buildLists() {
    Drive1 = placed(new DriveListBox(this), {120, 120, 2760, 315});
    Dir1 = placed(new DirListBox(this), {120, 495, 2760, 2505});
    Text1 = addEditCombo(this, "*.*", {"*.htm", "*.txt", "*.bat", "*.ini", "*.*", "*.html"},
                         {3000, 120, 2400, 315});
    File1 = placed(new FileListBox(this), {3000, 495, 2400, 2505});
    openFirstReadable(*Drive1, *Dir1, {QDir::currentPath(), QDir::homePath()});
    File1->setPath(Dir1->Path());
    Label1 = addControl<Label>(this, "Nastav soubor !", {120, 3120, 8760, 255});
    TabStrip1 = placed(new QTabBar(this), {5520, 120, 3360, 330});
    TabStrip1->setTabData(TabStrip1->addTab("Náhled"), "Pre");
    TabStrip1->setTabToolTip(0, "Náhled souboru");
    TabStrip1->setTabData(TabStrip1->addTab("Informace"), "Inf");
    TabStrip1->setTabToolTip(1, "Informace o souboru");
}

void Otevri::buildPreviewPage() {
    FrPre = placed(new QFrame(this), {5520, 450, 3360, 2550});
    FrPre->setFrameShape(QFrame::StyledPanel);
    Label2 = addControl<Label>(FrPre, "Náhled :", {60, 90, 1500, 255});
    Glimvan = addControl<CommandButton>(FrPre, {}, {2880, 30, 420, 360},
                                        "Zobrazit v interním html browseru");
    Glimvan->setIcon(icons::picture(21));
    Glimvan->setEnabled(false);
    Text2 = placed(new RichTextBox(FrPre), {60, 420, 3240, 2070});
    Text2->setText("Není k dispozici\r\n");
    Text2->setReadOnly(true);
}

void Otevri::buildInfoPage() {
    FrInf = placed(new QFrame(this), {5520, 450, 3360, 2550});
    FrInf->setFrameShape(QFrame::StyledPanel);
    FrInf->hide();
    Label3 = addControl<Label>(FrInf, "Typ:", {60, 90, 1500, 255});
    Label7 = addControl<Label>(FrInf, {}, {1620, 90, 1680, 255});
    Label4 = addControl<Label>(FrInf, "Velikost souboru:", {60, 390, 1500, 255});
    Label5 = addControl<Label>(FrInf, "0b", {1620, 390, 1680, 255});
    Label10 = addControl<Label>(FrInf, "Datum a čas:", {60, 690, 1500, 255});
    Label11 = addControl<Label>(FrInf, {}, {1620, 690, 1680, 255});
    Label6 = addControl<Label>(FrInf, "Atributy:", {60, 990, 1500, 255});
    Check1 = addMark(FrInf, "Jen ke čtení", 180, 1290);
    Check2 = addMark(FrInf, "Skrytý", 1740, 1290);
    Check3 = addMark(FrInf, "Systémový", 180, 1590);
    Check4 = addMark(FrInf, "Archivovat", 1740, 1590);
    Check3->setEnabled(false);
    Check4->setEnabled(false);
    CmndInfo = addControl<CommandButton>(FrInf, "Další &Informace", {60, 2010, 1800, 375},
                                         "Systémový dialog vlastností");
}

void Otevri::buildButtons() {
    Command1 = addControl<CommandButton>(this, "&Otevři", {6240, 3540, 1215, 375});
    Command1->setEnabled(false);
    Command2 = addControl<CommandButton>(this, "&Storno", {7665, 3540, 1215, 375});
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

// Connected once the initial state is set, which is not a user's change.
void Otevri::connectHandlers() {
    connectFolderLists(*this, *Drive1, *Dir1, *File1, Command1);
    connect(Dir1, &DirListBox::Change, this, [this] { File1->setPath(Dir1->Path()); });
    connect(Text1, &QComboBox::editTextChanged, File1, &FileListBox::setPattern);
    connect(File1, &FileListBox::Click, this, &Otevri::File1_Click);
    connect(Glimvan, &QPushButton::clicked, this, [this] { PreviewFile(Label1->Caption()); });
    connect(TabStrip1, &QTabBar::currentChanged, this, &Otevri::TabStrip1_Click);
    connect(CmndInfo, &QPushButton::clicked, this, &Otevri::CmndInfo_Click);
    connect(Command1, &QPushButton::clicked, this, &Otevri::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form::Hide);
}

bool Otevri::setFolder(const QString& folder) {
    return pointFolderLists(*Drive1, *Dir1, folder);
}

// After a failure the labels may show a mix of the new and the previous file.
void Otevri::File1_Click() {
    Command1->setEnabled(true);
    Glimvan->setEnabled(true);
    Label1->setCaption(inFolder(File1->Path(), File1->FileName()));
    if (const int error = showFile(Label1->Caption(), File1->FileName())) {
        Command1->setEnabled(false);
        ShowSystemError(error, "File1_Click");
    }
}

int Otevri::showFile(const QString& path, const QString& name) {
    FileHead head;
    if (const int error = readHead(path, kPreviewLimit, head)) return error;
    // A file the system gives no length for (as in /proc) is as long as what was read.
    const qint64 length = std::max<qint64>(head.st.st_size, head.bytes.size());
    Text2->setText(previewOf(head, name, length));
    Label5->setCaption(FormatFileSize(length));
    // The owner's write bit is the file's read-only mark, whoever looks (root writes anyway).
    Check1->setValue((head.st.st_mode & S_IWUSR) ? 0 : 1);
    Check2->setValue(name.startsWith(u'.') ? 1 : 0);
    Label11->setCaption(QLocale().toString(modifiedOf(head.st), QLocale::ShortFormat));
    Label7->setCaption(cp1250::toUpper(SplitPath(path, 3)));
    return 0;
}

void Otevri::TabStrip1_Click() {
    const QString key = TabStrip1->tabData(TabStrip1->currentIndex()).toString();
    if (key != "Inf" && key != "Pre") return;
    FrInf->setVisible(key == "Inf");
    FrPre->setVisible(key == "Pre");
}

void Otevri::CmndInfo_Click() {
    int error = 0;
    if (!showFileProperties(Label1->Caption(), this, &error))
        ShowSystemError(error, "CmndInfo_Click");
}

void Otevri::Command1_Click() {
    if (prompts::msgBox("Opravdu otevřít soubor ?", "Soubor", prompts::Buttons::YesNo,
                        prompts::Icon::Exclamation) != prompts::Answer::Yes)
        return;
    OpenDocument(Label1->Caption());
    Hide();
}
