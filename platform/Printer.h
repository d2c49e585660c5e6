#pragma once
// The printer as the program prints on it: running text from a current position, line after
// line and page after page, on the printer and with the settings that the user chose in the
// print dialog. The pages are kept until the end of the document, which sends the chosen page
// range as many times as the copies ask.
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QPrinter>
#include <QString>
#include <vector>

class QWidget;

class Printer {
public:
    Printer();
    // The print dialog (through Prompts); false when the user cancelled it.
    bool choose(QWidget* owner);

    void setFont(const QString& family, double points, bool bold, bool italic);
    // Positions and widths in the printer's units, across the printable part of the page.
    double CurrentX() const { return x_; }
    double ScaleWidth() const;
    double TextWidth(const QString& text) const; // of its widest line
    // The text from the current position on; a line end in it starts a new line, and none
    // follows it. A tab prints as a blank.
    void Print(const QString& text);
    void NewLine();
    // Sends the document; false when the printer failed.
    bool EndDoc();

private:
    struct Piece {
        QPointF at; // base line
        QString text;
    };
    using Page = std::vector<Piece>;

    QRectF pageRect() const;
    std::vector<int> pagesToSend() const;

    QPrinter printer_;
    QFont font_;
    QFontMetricsF metrics_;
    std::vector<Page> pages_{1};
    double x_ = 0;
    double y_ = 0; // top of the current line
};
