#include "Printer.h"
#include "Prompts.h"
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace {
// The lines of a text between its line ends: CR LF, a lone CR or a lone LF.
QStringList linesOf(const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    if (!text.contains(u'\r') && !text.contains(u'\n')) return {text};
    return text.split(lineEnd);
}
} // namespace

Printer::Printer()
    : printer_(QPrinter::HighResolution)
    , metrics_(font_, &printer_) {}

bool Printer::choose(QWidget* owner) {
    return prompts::current().print(printer_, owner);
}

void Printer::setFont(const QString& family, double points, bool bold, bool italic) {
    font_ = QFont(family);
    font_.setPointSizeF(points);
    font_.setBold(bold);
    font_.setItalic(italic);
    metrics_ = QFontMetricsF(font_, &printer_);
}

QRectF Printer::pageRect() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution());
}

double Printer::ScaleWidth() const {
    return pageRect().width();
}

double Printer::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, metrics_.horizontalAdvance(line));
    return widest;
}

void Printer::Print(const QString& text) {
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) NewLine();
        QString line = lines[i];
        line.replace(u'\t', u' ');
        if (line.isEmpty()) continue;
        pages_.back().push_back({QPointF(x_, y_ + metrics_.ascent()), line});
        x_ += metrics_.horizontalAdvance(line);
    }
}

// A line that would not fit on the page starts the next page.
void Printer::NewLine() {
    const double lineHeight = metrics_.lineSpacing();
    x_ = 0;
    y_ += lineHeight;
    if (y_ + lineHeight <= pageRect().height()) return;
    pages_.emplace_back();
    y_ = 0;
}

// Page indexes in the order they go out: the chosen range, once per copy unless the printer
// makes the copies itself, copy after copy when collated, else each page its copies at once.
std::vector<int> Printer::pagesToSend() const {
    int first = 1;
    int last = int(pages_.size());
    if (printer_.printRange() == QPrinter::PageRange && printer_.fromPage() > 0) {
        first = printer_.fromPage();
        last = std::min(last, std::max(printer_.toPage(), first));
    }
    const int copies = printer_.supportsMultipleCopies() ? 1 : std::max(printer_.copyCount(), 1);
    const bool collated = printer_.collateCopies();
    std::vector<int> order;
    for (int outer = 0; outer < (collated ? copies : 1); ++outer)
        for (int page = first; page <= last; ++page)
            for (int inner = 0; inner < (collated ? 1 : copies); ++inner)
                order.push_back(page - 1);
    return order;
}

bool Printer::EndDoc() {
    const std::vector<int> order = pagesToSend();
    if (order.empty()) return true;
    QPainter painter;
    if (!painter.begin(&printer_)) return false;
    painter.setFont(font_);
    bool sent = true;
    for (size_t i = 0; i < order.size() && sent; ++i) {
        if (i > 0) sent = printer_.newPage();
        for (const Piece& piece : pages_[size_t(order[i])])
            painter.drawText(piece.at, piece.text);
    }
    return painter.end() && sent;
}
