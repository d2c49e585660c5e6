#include "Poznamka.h"
#include "editor/core/FileBytes.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/Program.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Icons.h"
#include "platform/Prompts.h"
#include "platform/TopMost.h"
#include "platform/Twips.h"
#include "platform/Windows.h"
#include <QStyle>

namespace {
constexpr int kToolbarHeight = 360;
constexpr int kTabsHeight = 330;
constexpr int kWidth = 6600; // the five tabs side by side
constexpr int kHeight = 4500;

const char* const kQuitQuestion = "OPRAVDU UKONČIT Poznámky (Qovrix Zul) ?";

void tellUser(const QString& text) {
    prompts::msgBox(text, "Poznámky", prompts::Buttons::Ok, prompts::Icon::Exclamation);
}

QString cutSentence(int page, const QString& path) {
    return QString("Poznámka %1 je delší než 65 535 bajtů, do souboru %2 se uložilo jen jejích "
                   "prvních 65 535 bajtů.")
        .arg(page)
        .arg(path);
}

// The pages of a loaded window are kept at every end of the program, not only at its own.
const bool registered = [] {
    addClosingStep([]() -> WindowDataOutcome {
        if (!windows::isLoaded<Poznamka>()) return {};
        return windows::get<Poznamka>().keepPages();
    });
    return true;
}();

} // namespace

Poznamka::Poznamka() {
    setCaption("Poznámky");
    Tag = "_AUTOSNAP";
    centreOnFirstShow = true;
    resize(twips::toPixels(kWidth), twips::toPixels(kHeight));
    buildToolbar();
    TabStrip1 = new QTabWidget(this);
    for (int page = 1; page <= kNotePages; ++page)
        TabStrip1->addTab(new QWidget, "Poznámka " + QString::number(page));
    placeTwips(TabStrip1, 0, kToolbarHeight, kWidth, kHeight - kToolbarHeight);
    Text1 = new RichTextBox(this);
    placeTwips(Text1, 0, kToolbarHeight + kTabsHeight, kWidth,
               kHeight - kToolbarHeight - kTabsHeight);
    Text1->raise();
    connect(TabStrip1, &QTabWidget::currentChanged, this, &Poznamka::TabStrip1_Click);
}

void Poznamka::buildToolbar() {
    Toolbar1 = new Toolbar(this);
    Toolbar1->addButton("Copy", "Kopírovat výbět", icons::picture(6));
    Toolbar1->addButton("Paste", "Vložit ze schránky", icons::picture(7));
    Toolbar1->addSeparatorItem();
    // Dock stays pressed until clicked again.
    Toolbar1->addButton(
        "Dock", "Dokovat vedle hl. okna",
        QIcon::fromTheme("window-new", style()->standardIcon(QStyle::SP_TitleBarNormalButton)),
        true);
    Toolbar1->addSeparatorItem();
    Toolbar1->addButton("Close", "Zavřít okno", icons::picture(24));
    placeTwips(Toolbar1, 0, 0, kWidth, kToolbarHeight);
    connect(Toolbar1, &Toolbar::ButtonClick, this, &Poznamka::Toolbar1_ButtonClick);
}

void Poznamka::Form_Load() {
    SetAlwaysOnTop(this, true);
    // Set on the empty box, the font is the box's own: every text put in later takes it.
    Text1->setSelFontName(mainwindow::editBox().BaseFontName());
    readPages();
    Text1->setText(NotePages[0]);
}

// A file that cannot be read starts five empty pages and is never written over.
void Poznamka::readPages() {
    NotePages = {};
    const FileRead read = readFileBounded(NotesFilePath(), kMaxNotesFileBytes);
    if (read.outcome == ReadOutcome::Missing) return;
    if (!read.ok()) {
        keepAside_ = true;
        return tellUser(unreadableFileText(NotesFilePath(), read, "poznámky") +
                        "\r\nPoznámky se uloží do souboru " + NotesAsidePath() + ".");
    }
    const DecodedNotes notes = decodeNotes(read.bytes);
    NotePages = notes.pages;
    if (notes.cutPage != 0)
        tellUser(QString("Soubor %1 končí uprostřed poznámky %2, načetlo se jen to, co v něm je.")
                     .arg(NotesFilePath())
                     .arg(notes.cutPage));
}

void Poznamka::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

// A height the box cannot take (the window made very small) is skipped.
void Poznamka::Form_Resize() {
    const int width = ScaleWidth();
    const int height = ScaleHeight();
    placeTwips(Toolbar1, 0, 0, width, kToolbarHeight);
    const int toolbar = twips::fromPixels(Toolbar1->height());
    TabStrip1->resize(twips::toPixels(width), TabStrip1->height());
    if (toolbar + kTabsHeight >= height) return;
    TabStrip1->resize(TabStrip1->width(), twips::toPixels(height - toolbar));
    Text1->resize(twips::toPixels(width), twips::toPixels(height - kTabsHeight - toolbar));
}

// The page being left keeps the box's text; the box shows the page entered.
void Poznamka::TabStrip1_Click(int index) {
    NotePages[shownPage_] = Text1->Text();
    shownPage_ = index;
    Text1->setText(NotePages[index]);
}

void Poznamka::Toolbar1_ButtonClick(const QString& key) {
    if (key == "Copy")
        clipboard::setText(Text1->SelText());
    else if (key == "Paste")
        Text1->setSelText(clipboard::hasText() ? clipboard::text() : QString());
    else if (key == "Dock")
        Tag = Toolbar1->Button("Dock")->isChecked() ? "_AUTODOCK" : "_AUTOSNAP";
    else if (key == "Close")
        close();
}

Poznamka::PagesWrite Poznamka::writePages() {
    NotePages[shownPage_] = Text1->Text();
    const EncodedNotes notes = encodeNotes(NotePages);
    PagesWrite write;
    write.path = keepAside_ ? NotesAsidePath() : NotesFilePath();
    write.cutPages = notes.cutPages;
    write.told = lastWrite_ && lastWrite_->bytes == notes.bytes;
    if (write.told && lastWrite_->ok) return write;
    write.error = writeFileSafely(write.path, notes.bytes);
    lastWrite_ = Written{notes.bytes, write.error == 0};
    return write;
}

WindowDataOutcome Poznamka::outcomeOf(const PagesWrite& write) {
    WindowDataOutcome outcome;
    if (write.told) return outcome;
    if (write.error != 0) {
        outcome.failed << write.path;
        return outcome;
    }
    for (int page : write.cutPages)
        outcome.cut << cutSentence(page, write.path);
    return outcome;
}

WindowDataOutcome Poznamka::keepPages() {
    return outcomeOf(writePages());
}

void Poznamka::tell(const PagesWrite& write) {
    const WindowDataOutcome outcome = outcomeOf(write);
    if (!outcome.failed.isEmpty())
        return tellUser("Poznámky se nepodařilo uložit do souboru " + write.path + "!\r\n" +
                        systemErrorText(write.error));
    if (!outcome.cut.isEmpty()) tellUser(outcome.cut.join("\r\n"));
}

// As the program's only window it asks whether to quit, with the pages already written.
bool Poznamka::Form_QueryUnload() {
    if (RunMode != "P") return true;
    tell(writePages());
    askToQuit();
    return false;
}

void Poznamka::askToQuit() {
    if (prompts::msgBox(kQuitQuestion, "Konec", prompts::Buttons::YesNo, prompts::Icon::Stop, 1) ==
        prompts::Answer::Yes)
        return EndProgram();
    Show();
}

void Poznamka::Form_Unload() {
    tell(writePages());
}
