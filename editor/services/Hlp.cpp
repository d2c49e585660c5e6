#include "Hlp.h"
#include "Maker.h"
#include "O.h"
#include "editor/core/FileBytes.h"
#include "editor/core/Globals.h"
#include "editor/core/PathHelpers.h"
#include "editor/core/TextSearch.h"
#include "platform/Cp1250.h"
#include "platform/Icons.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "platform/Windows.h"
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>

namespace {
// More than any help text; a larger file is not the program's.
constexpr qint64 kMaxHelpBytes = kMaxDocumentBytes;

// Lines centred, and the match stays marked while the search box has the focus.
void styleHelpBox(TextBox* box) {
    QPlainTextEdit* area = box->area();
    QTextOption option = area->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    area->document()->setDefaultTextOption(option);
    area->setFont(QFont("Courier New"));
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = area->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    area->setPalette(colours);
    box->setLocked(true);
}
} // namespace

Hlp::Hlp() {
    Tag = "_AUTOSNAP";
    centreOnFirstShow = true;
    Image1 = placed(new QLabel(this), {0, 0, 480, 480});
    Image1->setPixmap(icons::picture(17).pixmap(Image1->size()));
    Command1 = addControl<CommandButton>(this, "&Ok", {480, 0, 1095, 255});
    Command2 = addControl<CommandButton>(this, "&About", {1560, 0, 975, 255});
    Command4 = addControl<CommandButton>(this, "&Freeware", {2520, 0, 1215, 255});
    Command5 = addControl<CommandButton>(this, "&Hledej Text :", {480, 240, 1455, 255});
    Text2 = addTextBox(this, "Najít", {1920, 240, 1815, 285});
    Text1 = addTextBox(this, {}, {0, 480, 3015, 1455}, {}, true);
    styleHelpBox(Text1);
    resize(twips::toPixels(3735), twips::toPixels(3615));
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Text2);
    setTabOrder(Text2, Command5);
    setCancelButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &Form::Unload);
    connect(Command2, &QPushButton::clicked, this, &Hlp::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &ShowFreewareTerms);
    connect(Command5, &QPushButton::clicked, this, &Hlp::Command5_Click);
}

void Hlp::Form_Load() {
    setCaption("Help k Qovrix Zul " + AppVersion);
    readHelpFile();
}

// A missing help file leaves the box empty; one that cannot be read is told.
void Hlp::readHelpFile() {
    const QString path = ShippedFilePath("qovrix.txt");
    if (path.isEmpty()) return;
    const FileRead read = readFileBounded(path, kMaxHelpBytes);
    if (!read.ok()) {
        prompts::msgBox(unreadableFileText(path, read, "nápovědu"), "Soubor");
        return;
    }
    const QString text = cp1250::decode(read.bytes);
    Text1->setText(text);
    fitToText(text);
}

// The designed box is narrower than the help's lines in any fixed-pitch font: the window opens
// as wide as the longest line and two thirds of the screen high, within the screen.
void Hlp::fitToText(const QString& text) {
    QPlainTextEdit* area = Text1->area();
    const QFontMetrics metrics(area->font());
    int longest = 0;
    for (const QString& line : text.split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(QString(line).remove(u'\r')));
    const int margins = 2 * (area->frameWidth() + int(area->document()->documentMargin())) +
                        area->verticalScrollBar()->sizeHint().width() + metrics.averageCharWidth();
    const QRect screen = this->screen()->availableGeometry();
    const int width = std::clamp(longest + margins, twips::toPixels(3735), screen.width() * 9 / 10);
    const int height = std::clamp(screen.height() * 2 / 3, twips::toPixels(3615), screen.height());
    resize(width, height);
}

void Hlp::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    const int width = event->size().width(), height = event->size().height();
    const int iconHeight = Image1->height(), searchWidth = Image1->width() + Command5->width();
    Text1->resize(width, height > iconHeight ? height - iconHeight : Text1->height());
    if (searchWidth < width) Text2->resize(width - searchWidth, Text2->height());
}

void Hlp::Command2_Click() {
    windows::get<O>().Show();
}

// Every press starts at the top; each next search begins one character after the last
// match's start, so overlapping matches are found too.
void Hlp::Command5_Click() {
    int found = 0;
    for (;;) {
        found = FindForward(Text1->Text(), Text2->Text(), found + 1, false);
        if (found == 0) return;
        Text1->setSelection(found - 1, int(Text2->Text().size()));
        if (prompts::msgBox("Nalezeno na " + QString::number(found) + " místě, pokračovat ?",
                            "hledání", prompts::Buttons::YesNo,
                            prompts::Icon::Exclamation) != prompts::Answer::Yes)
            return;
    }
}
