#pragma once
// The document view: an edit box over QScintilla that holds code-page text exactly.
// Text is a QString whose every QChar is the Unicode form of one Windows-1250 byte (see
// Cp1250.h); positions and lengths count those characters, a CR LF counting two. Line ends
// are kept as they came: CR LF, lone CR, lone LF; NUL survives.
#include "Rgb.h"
#include <QPointer>
#include <Qsci/qsciscintilla.h>
#include <optional>
#include <vector>

// Characters from start on that take one colour (see RichTextBox::colourRanges).
struct ColourRange {
    int start;
    int length;
    Rgb colour;
    bool operator==(const ColourRange&) const = default;
};

class RichTextBox : public QsciScintilla {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    QString Tag;

    QString Text() const;
    void setText(const QString& text) override;
    int TextLength() const;

    // Out-of-range positions and lengths are clamped to the text. A position between a CR and
    // its LF is kept as it is, like any other: SelStart reads it back, SelText inserts there.
    // The view scrolls to a selection set from code once control is back in the event loop.
    int SelStart() const;
    void setSelStart(int start); // moves the caret, nothing selected
    int SelLength() const;
    void setSelLength(int length); // from SelStart; 0 collapses to the start
    QString SelText() const;
    void setSelText(const QString& text); // replaces the selection, caret after it

    // The selection's format (the insertion point's with nothing selected); nothing when the
    // selection mixes values. Setting one changes only that attribute of the selection.
    std::optional<Rgb> SelColor() const;
    void setSelColor(Rgb colour);
    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double points);
    std::optional<bool> SelBold() const;
    void setSelBold(bool bold);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool italic);
    // Colour, weight, slant and font of the whole text in one pass, each run keeping its size;
    // the selection stays. In an empty box, the format that typed text takes.
    void setTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName);
    // Colours the whole text at once, with no selection per range: each range its colour (a
    // later one wins where they overlap), the rest `otherwise`; each run keeps its font, size,
    // weight and slant. The selection stays.
    void colourRanges(const std::vector<ColourRange>& ranges, Rgb otherwise);
    // The same colouring, and the whole text in one weight, slant and font (each run keeping
    // its size), in the same pass.
    void colourText(const std::vector<ColourRange>& ranges, Rgb otherwise, bool bold, bool italic,
                    const QString& fontName);

    // The box's designed font, which no range format changes.
    QString BaseFontName() const;

    Rgb BackColor() const;
    void setBackColor(Rgb colour);

    // The displayed (wrapped) line that holds a position, 0-based, and their count.
    int LineFromChar(int position) const;
    int LineCount() const;

    // The edit commands, each one change of the text; the clipboard goes through Clipboard.h.
    void undo() override;
    void redo() override;
    void cut() override;
    void copy() override;
    void paste() override;
    void clear() override;

Q_SIGNALS:
    // Raised synchronously for every change of the text, by the user or by code.
    void Change();
    // A mouse button went down over the box, at that global position.
    void MouseDown(Qt::MouseButton button, QPoint globalPos);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

private:
    struct Impl;
    Impl* d;
};

// While it lives, the edits made to the box are one undo step: a command that edits several
// times (a replace all, a tool's write-back) is undone at once. Groups nest; the outermost
// one makes the step. An assignment of Text inside a group still empties the undo history.
class UndoGroup {
public:
    explicit UndoGroup(RichTextBox& box);
    ~UndoGroup();
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;

private:
    QPointer<RichTextBox> box_;
};
