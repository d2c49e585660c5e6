#include "PrintText.h"
#include "ErrorBox.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Progress.h"
#include "platform/Form.h"
#include "platform/Printer.h"
#include "platform/RichTextBox.h"
#include <algorithm>
#include <cmath>

namespace {
// Kept free at the right of every line.
const QString kMarginReserve = QStringLiteral("ZZZZZZZZ");
constexpr int kPrinterError = 482;

// The box's format at the selection; where it mixes, the last format of the whole text and
// the size the text is shown in.
void takeFontFrom(const RichTextBox& box, Printer& printer) {
    printer.setFont(box.SelFontName().value_or(CurrentFormat.FormatFontName),
                    box.SelFontSize().value_or(mainwindow::parts().shownFontSize()),
                    box.SelBold().value_or(CurrentFormat.FormatBold),
                    box.SelItalic().value_or(CurrentFormat.FormatItalic));
}

// The text from `from` up to the next blank, or to its end; `from` moves past that blank.
QString nextWord(const QString& text, qsizetype& from) {
    qsizetype blank = text.indexOf(u' ', from);
    if (blank < 0) blank = text.size();
    const QString word = text.mid(from, blank - from);
    from = std::min(blank + 1, text.size());
    return word;
}

// Word by word from the front: only blanks part words, each word goes out after a blank, and
// a word that would pass the margin starts a new line first. The bar moves by a thousandth
// of the text at least, since a repaint per word would cost more than the printing.
void printWords(const QString& text, Printer& printer) {
    Progress progress(int(text.size()) + 1);
    const qsizetype stride = std::max<qsizetype>(text.size() / 1000, 1);
    const double lineEnd = std::floor(printer.ScaleWidth()) - printer.TextWidth(kMarginReserve);
    qsizetype from = 0;
    qsizetype shown = 0;
    while (from < text.size()) {
        const QString word = nextWord(text, from);
        if (printer.CurrentX() + printer.TextWidth(word) > lineEnd) printer.NewLine();
        printer.Print(u' ' + word);
        if (from - shown < stride && from < text.size()) continue;
        progress.step(int(from) + 1);
        shown = from;
    }
}
} // namespace

void PrintText() {
    Printer printer;
    if (!printer.choose(&mainwindow::window())) return;
    BusyPointer hourglass(Qt::WaitCursor);
    RichTextBox& box = mainwindow::editBox();
    takeFontFrom(box, printer);
    const QString selected = box.SelText();
    printWords(selected.isEmpty() ? box.Text() : selected, printer);
    if (printer.EndDoc()) return;
    raiseError(kPrinterError, QStringLiteral("Chyba tiskárny"), QStringLiteral("PrintText"));
    ShowErrorMessage();
}
