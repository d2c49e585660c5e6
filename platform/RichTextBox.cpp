#include "RichTextBox.h"
#include "Clipboard.h"
#include "Cp1250.h"
#include "QuietAccessible.h"
#include "StyleAllocator.h"
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

using Sci = QsciScintillaBase;

namespace {

using Format = CharFormat;
constexpr int kStyles = StyleAllocator::kStyles;
constexpr int kUtf32 = Sci::SC_LINECHARACTERINDEX_UTF32;
// UTF-8 bytes from which an inserted or replaced text counts as big (see editText).
constexpr qsizetype kBigInsert = 64 * 1024;
// Up to this size a line query may wrap the whole text at once.
constexpr long kWrapAtOnceBytes = 256 * 1024;

// Code-page characters are all in the Basic Multilingual Plane: one to three UTF-8 bytes.
char* putUtf8(char* out, char16_t ch) {
    if (ch < 0x80) {
        *out++ = char(ch);
    } else if (ch < 0x800) {
        *out++ = char(0xC0 | (ch >> 6));
        *out++ = char(0x80 | (ch & 0x3F));
    } else {
        *out++ = char(0xE0 | (ch >> 12));
        *out++ = char(0x80 | ((ch >> 6) & 0x3F));
        *out++ = char(0x80 | (ch & 0x3F));
    }
    return out;
}

// The text as UTF-8, characters that the code page lacks as "?".
QByteArray codePageUtf8(const QString& text) {
    static const std::bitset<0x10000> inCodePage = [] {
        std::bitset<0x10000> chars;
        for (int byte = 0; byte < 256; ++byte)
            chars.set(cp1250::toUnicode(uchar(byte)).unicode());
        return chars;
    }();
    QByteArray utf8(text.size() * 3, Qt::Uninitialized);
    char* out = utf8.data();
    for (const QChar ch : text)
        out = putUtf8(out, inCodePage[ch.unicode()] ? ch.unicode() : u'?');
    utf8.truncate(out - utf8.data());
    return utf8;
}

bool isLeadByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The range's cells, one a character, take the value; a range past the text is cut at its end.
template <class T> void fillRange(std::vector<T>& cells, const ColourRange& range, T value) {
    const int count = int(cells.size());
    const int from = std::clamp(range.start, 0, count);
    const int to = from + std::clamp(range.length, 0, count - from);
    std::fill(cells.begin() + from, cells.begin() + to, value);
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// The characters that take the twin style: blanks, so that words are segments of their own,
// and every other digit of a number, since numbers are the words that seldom repeat, while
// digits do. A digit's turn counts from its number's first digit, so that an edit changes the
// cut of its own number only: the text after it keeps its styles, and is neither re-laid out
// nor re-wrapped.
bool cutsSegment(char byte, long digitsBefore) {
    return byte == ' ' || (isDigit(byte) && digitsBefore % 2 == 0);
}

// The keys of a plain rich edit box; Scintilla's other bindings (line cut, duplicate, case,
// zoom...) are dropped so that they do not take the window's own shortcuts.
bool isPlainEditCommand(QsciCommand::Command command) {
    using C = QsciCommand;
    switch (command) {
    case C::LineDown:
    case C::LineDownExtend:
    case C::LineUp:
    case C::LineUpExtend:
    case C::LineScrollDown:
    case C::LineScrollUp:
    case C::CharLeft:
    case C::CharLeftExtend:
    case C::CharRight:
    case C::CharRightExtend:
    case C::WordLeft:
    case C::WordLeftExtend:
    case C::WordRight:
    case C::WordRightExtend:
    case C::Home:
    case C::HomeExtend:
    case C::HomeDisplay:
    case C::HomeDisplayExtend:
    case C::HomeWrap:
    case C::HomeWrapExtend:
    case C::VCHome:
    case C::VCHomeExtend:
    case C::VCHomeWrap:
    case C::VCHomeWrapExtend:
    case C::LineEnd:
    case C::LineEndExtend:
    case C::LineEndDisplay:
    case C::LineEndDisplayExtend:
    case C::LineEndWrap:
    case C::LineEndWrapExtend:
    case C::DocumentStart:
    case C::DocumentStartExtend:
    case C::DocumentEnd:
    case C::DocumentEndExtend:
    case C::PageUp:
    case C::PageUpExtend:
    case C::PageDown:
    case C::PageDownExtend:
    case C::Delete:
    case C::DeleteBack:
    case C::DeleteWordLeft:
    case C::DeleteWordRight:
    case C::SelectAll:
    case C::SelectionCut:
    case C::SelectionCopy:
    case C::Paste:
    case C::EditToggleOvertype:
    case C::Newline:
    case C::Tab:
    case C::Undo:
    case C::Redo:
        return true;
    default:
        return false;
    }
}

} // namespace

struct RichTextBox::Impl {
    explicit Impl(RichTextBox& owner)
        : box(owner)
        , styles([this](int style, const Format& format) { applyStyle(style, format); },
                 [this] { return stylesIn(0, length()); }) {}

    RichTextBox& box;
    QMetaObject::Connection modifiedConnection;
    StyleAllocator styles;         // the twins cut the text (see cutSegments)
    std::optional<Format> pending; // the format text typed at pendingAt gets (SelBold etc. on
    long pendingAt = -1;           // an empty selection), kept while the caret stays there
    Format emptyFormat;            // the format of the last text deleted from an empty box
    Rgb back = 0xFFFFFF;
    int depth = 0;             // open change scopes
    bool changed = false;      // the text changed in the innermost scope
    bool changeQueued = false; // a Change waits for the event loop
    bool scrollQueued = false; // so does scrolling the caret into view
    struct Insertion {
        long pos;
        long count;
        Format format;
    };
    std::optional<Insertion> insertion; // the last insertion, still to be formatted

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return box.SendScintilla(message, wParam, lParam);
    }

    // Runs an operation as one change of the text: Change is raised once when it returns,
    // if the text changed (or always, as assigning Text does).
    template <class Operation> void changing(Operation operation, bool always = false) {
        const bool outer = std::exchange(changed, false);
        ++depth;
        operation();
        --depth;
        formatInsertion();
        if (std::exchange(changed, outer) || always) Q_EMIT box.Change();
    }

    // An edit made by code, allowed in a read-only box too (read-only stops the user only).
    template <class Operation> void editByCode(Operation operation, bool always = false) {
        changing(
            [&] {
                const bool readOnly = send(Sci::SCI_GETREADONLY) != 0;
                if (readOnly) send(Sci::SCI_SETREADONLY, 0);
                operation();
                if (readOnly) send(Sci::SCI_SETREADONLY, 1);
            },
            always);
    }

    // --- positions: characters outside, UTF-8 bytes inside -----------------------------
    long length() const { return send(Sci::SCI_GETLENGTH); }
    int charCount() const {
        return int(send(Sci::SCI_INDEXPOSITIONFROMLINE, send(Sci::SCI_GETLINECOUNT), kUtf32));
    }
    const char* bytesAt(long from, long count) const {
        return reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, from, count));
    }
    long lineStart(long line) const { return send(Sci::SCI_POSITIONFROMLINE, line); }
    long selectionStart() const { return send(Sci::SCI_GETSELECTIONSTART); }
    long selectionEnd() const { return send(Sci::SCI_GETSELECTIONEND); }

    // The line character index finds the line; only that line is scanned.
    long byteOf(int position) const {
        const int ch = std::clamp(position, 0, charCount());
        const long line = send(Sci::SCI_LINEFROMINDEXPOSITION, ch, kUtf32);
        const long start = lineStart(line);
        const long count = lineStart(line + 1) - start;
        long skip = ch - send(Sci::SCI_INDEXPOSITIONFROMLINE, line, kUtf32);
        const char* bytes = bytesAt(start, count);
        long i = 0;
        for (; i < count; ++i)
            if (isLeadByte(bytes[i]) && skip-- == 0) break;
        return start + i;
    }

    int charOf(long pos) const {
        const long line = send(Sci::SCI_LINEFROMPOSITION, pos);
        const long start = lineStart(line);
        const char* bytes = bytesAt(start, pos - start);
        long ch = send(Sci::SCI_INDEXPOSITIONFROMLINE, line, kUtf32);
        for (long i = 0; i < pos - start; ++i)
            ch += isLeadByte(bytes[i]);
        return int(ch);
    }

    QString textOf(long from, long to) const {
        return QString::fromUtf8(bytesAt(from, to - from), to - from);
    }

    void select(long anchor, long caret) {
        pending.reset();
        placeCaret(anchor, caret);
    }

    // Sets the selection now and scrolls it into view once control is back in the event
    // loop, so that a run of SelStart/SelLength/SelText scrolls once. The caret is moved on
    // the selection range itself: a selection made by code is no X11 primary selection (that
    // would convert the selected text for the clipboard each time), only the user's is.
    void placeCaret(long anchor, long caret) {
        send(Sci::SCI_SETEMPTYSELECTION, anchor);
        if (caret != anchor) send(Sci::SCI_SETSELECTIONNCARET, 0, caret);
        if (std::exchange(scrollQueued, true)) return;
        QMetaObject::invokeMethod(
            &box,
            [this] {
                scrollQueued = false;
                send(Sci::SCI_SCROLLCARET);
            },
            Qt::QueuedConnection);
    }

    // --- formats -------------------------------------------------------------------------
    int styleAt(long pos) const { return int(send(Sci::SCI_GETSTYLEAT, pos) & 0xFF); }
    Format formatAt(long pos) const { return styles.formatOf(styleAt(pos)); }

    // The format of text inserted at pos: the pending one, else that of the character
    // before, else of the one after.
    Format formatAround(long pos) const {
        if (pending && pendingAt == pos) return *pending;
        if (pos > 0) return formatAt(pos - 1);
        if (length() > 0) return formatAt(0);
        return emptyFormat;
    }

    void pend(long pos, const Format& format) {
        pending = format;
        pendingAt = pos;
    }

    void dropStalePending() {
        if (pending && (selectionStart() != pendingAt || selectionEnd() != pendingAt))
            pending.reset();
    }

    void applyStyle(int style, const Format& format) {
        const auto number = static_cast<unsigned long>(style);
        box.SendScintilla(Sci::SCI_STYLESETFORE, number, toQColor(format.colour));
        box.SendScintilla(Sci::SCI_STYLESETBACK, number, toQColor(back));
        box.SendScintilla(Sci::SCI_STYLESETFONT, number, format.font.toUtf8().constData());
        send(Sci::SCI_STYLESETSIZEFRACTIONAL, number,
             std::lround(format.size * double(Sci::SC_FONT_SIZE_MULTIPLIER)));
        send(Sci::SCI_STYLESETBOLD, number, format.bold);
        send(Sci::SCI_STYLESETITALIC, number, format.italic);
    }

    std::vector<char> styledText(long from, long to) const {
        std::vector<char> cells(2 * static_cast<size_t>(to - from) + 2);
        box.SendScintilla(Sci::SCI_GETSTYLEDTEXT, from, to, cells.data());
        return cells;
    }

    std::bitset<kStyles> stylesIn(long from, long to) const {
        const std::vector<char> cells = styledText(from, to);
        std::bitset<kStyles> used;
        for (long i = 0; i < to - from; ++i)
            used.set(static_cast<unsigned char>(cells[2 * i + 1]));
        return used;
    }

    // Gives a range a format's style. The characters that cut it get the twin only when
    // Scintilla asks for the range's styling, before it shows or wraps it (cutSegments), so
    // that a large text goes in at once.
    void setStyle(long from, long count, int style) {
        styleUncut(from, [&] { send(Sci::SCI_SETSTYLING, count, style); });
    }

    // Styling moves Scintilla's styled end past the range; it is put back to where the twins
    // are still to be put on.
    template <class Styling> void styleUncut(long from, Styling styling) {
        const long uncut = std::min(from, send(Sci::SCI_GETENDSTYLED));
        send(Sci::SCI_STARTSTYLING, from, 0xFF);
        styling();
        send(Sci::SCI_STARTSTYLING, uncut, 0xFF);
    }

    void leaveUncut(long from) {
        send(Sci::SCI_STARTSTYLING, std::min(from, send(Sci::SCI_GETENDSTYLED)), 0xFF);
    }

    // The digits just before a position, of the number it is in.
    long digitsBefore(long pos) const {
        long digits = 0;
        while (pos - digits > 0 && isDigit(char(send(Sci::SCI_GETCHARAT, pos - digits - 1))))
            ++digits;
        return digits;
    }

    // The text from where the styling stopped up to the end of the line of upTo: each
    // character takes its format's style or, where it cuts a segment, the twin.
    void cutSegments(long upTo) {
        const long from = send(Sci::SCI_GETENDSTYLED);
        const long to =
            std::clamp(lineStart(send(Sci::SCI_LINEFROMPOSITION, upTo) + 1), from, length());
        const std::vector<char> cells = styledText(from, to);
        std::vector<char> cut(static_cast<size_t>(to - from));
        long digits = digitsBefore(from);
        for (long i = 0; i < to - from; ++i) {
            const char byte = cells[2 * i];
            const int style = styles.formatStyle(static_cast<unsigned char>(cells[2 * i + 1]));
            cut[i] = char(cutsSegment(byte, digits) ? styles.twinOf(style) : style);
            digits = isDigit(byte) ? digits + 1 : 0;
        }
        send(Sci::SCI_STARTSTYLING, from, 0xFF);
        box.SendScintilla(Sci::SCI_SETSTYLINGEX, to - from, cut.data());
    }

    // Changes one attribute of the selection, run by run; with nothing selected, of the text
    // typed next at the caret.
    template <class Change> void reformatSelection(Change change) {
        const long start = selectionStart();
        const long end = selectionEnd();
        if (start == end) {
            Format format = formatAround(start);
            change(format);
            // An empty box has no text to carry its format: the caret's format is the box's.
            if (length() == 0) emptyFormat = format;
            return pend(start, format);
        }
        reformat(start, end, change);
    }

    template <class Change> void reformat(long start, long end, Change change) {
        restyle(
            start, end, [](long) { return Rgb(0); }, [&](Format& format, Rgb) { change(format); });
    }

    // Gives each byte of [start, end) its format's style changed by change(format, key) with
    // the key of its character (counted from 0), in one call. While the new styles are not in
    // the text, the text does not show which styles are meant: they are taken, not recycled,
    // and when they run short the unused ones are recycled after the call and the range is
    // gone over once more.
    template <class Key, class Change> void restyle(long start, long end, Key key, Change change) {
        for (bool recycled = false;; recycled = true) {
            bool ranShort = false;
            const std::vector<char> cells = styledText(start, end);
            std::vector<char> restyled(static_cast<size_t>(end - start));
            long ch = charOf(start) - 1;
            std::unordered_map<std::uint64_t, int> styleOf; // by (old style, key)
            std::uint64_t last = ~std::uint64_t(0);
            int lastStyle = 0;
            for (long i = 0; i < end - start; ++i) {
                ch += isLeadByte(cells[2 * i]);
                const int old = styles.formatStyle(static_cast<unsigned char>(cells[2 * i + 1]));
                const Rgb each = key(ch);
                const std::uint64_t wanted = std::uint64_t(old) << 32 | each;
                if (wanted != last) {
                    auto [found, added] = styleOf.try_emplace(wanted, old);
                    if (added) {
                        Format format = styles.formatOf(old);
                        change(format, each);
                        const std::optional<int> style = styles.styleFor(format, false);
                        ranShort |= !style;
                        found->second = style.value_or(old);
                    }
                    lastStyle = found->second;
                    last = wanted;
                }
                restyled[i] = char(lastStyle);
            }
            styleUncut(start, [&] {
                box.SendScintilla(Sci::SCI_SETSTYLINGEX, end - start, restyled.data());
            });
            if (!ranShort || recycled) return;
            styles.recycle();
        }
    }

    // Each character's colour first, then the whole text restyled at once.
    template <class Look = void (*)(Format&)>
    void colourRanges(
        const std::vector<ColourRange>& ranges, Rgb otherwise, Look look = [](Format&) {}) {
        const std::vector<Rgb> colours = colourOfEachChar(ranges, otherwise);
        pending.reset();
        restyle(
            0, length(), [&](long ch) { return colours[static_cast<size_t>(ch)]; },
            [&](Format& format, Rgb colour) {
                format.colour = colour;
                look(format);
            });
    }

    // With one size in the whole text, a character's new format follows from its colour
    // alone: each colour's style is found once, painted per character, and the old styles are
    // never read. False, with nothing changed in the text, when the text has several sizes or
    // the colours need more styles than are free.
    bool colourInOneSize(const std::vector<ColourRange>& ranges, Format format) {
        const std::optional<double> size = styles.onlySize();
        if (!size) return false;
        format.size = *size;
        std::unordered_map<Rgb, int> styleOf;
        const auto styleOfColour = [&](Rgb colour) -> std::optional<int> {
            auto [found, added] = styleOf.try_emplace(colour, -1);
            if (added) {
                format.colour = colour;
                found->second = styles.styleFor(format, false).value_or(-1);
            }
            if (found->second < 0) return std::nullopt;
            return found->second;
        };
        const std::optional<int> otherwise = styleOfColour(format.colour);
        if (!otherwise) return false;
        std::vector<char> charStyles(static_cast<size_t>(charCount()), char(*otherwise));
        for (const ColourRange& range : ranges) {
            const std::optional<int> style = styleOfColour(range.colour);
            if (!style) return false;
            fillRange(charStyles, range, char(*style));
        }
        const long bytes = length();
        const char* text = bytesAt(0, bytes);
        std::vector<char> restyled(static_cast<size_t>(bytes));
        for (long i = 0, ch = -1; i < bytes; ++i) {
            ch += isLeadByte(text[i]);
            restyled[i] = charStyles[static_cast<size_t>(ch)];
        }
        pending.reset();
        styleUncut(0, [&] { box.SendScintilla(Sci::SCI_SETSTYLINGEX, bytes, restyled.data()); });
        return true;
    }

    std::vector<Rgb> colourOfEachChar(const std::vector<ColourRange>& ranges, Rgb otherwise) const {
        std::vector<Rgb> colours(static_cast<size_t>(charCount()), otherwise);
        for (const ColourRange& range : ranges)
            fillRange(colours, range, range.colour);
        return colours;
    }

    template <class T> std::optional<T> selected(T Format::*attribute) const {
        const long start = selectionStart();
        const long end = selectionEnd();
        if (start == end) return formatAround(start).*attribute;
        const std::bitset<kStyles> used = stylesIn(start, end);
        std::optional<T> value;
        for (int style = 0; style < kStyles; ++style) {
            if (!used[style]) continue;
            const T each = styles.formatOf(style).*attribute;
            if (value && *value != each) return std::nullopt;
            value = each;
        }
        return value;
    }

    // --- modifications -------------------------------------------------------------------
    // Scintilla is told of a modification just before it is made. (Being told after it, as
    // SC_MOD_INSERTTEXT would, makes QScintilla count the characters from the start of the
    // document for its accessibility events: milliseconds per key in a large document.)
    void aboutToModify(long pos, int type, long count) {
        formatInsertion();
        if (type & Sci::SC_MOD_BEFOREINSERT) {
            insertion = Insertion{pos, count, formatAround(pos)};
            pending.reset();
        } else {
            if (pos == 0 && count == length()) emptyFormat = formatAt(0);
            if (pending && pos < pendingAt) pending.reset();
        }
        noteChange();
    }

    // Inserted text arrives in style 0; once it is in place it takes the format that the
    // insertion point had.
    void formatInsertion() {
        if (!insertion) return;
        const Insertion done = *std::exchange(insertion, std::nullopt);
        const int style = styles.styleFor(done.format).value_or(0);
        if (style != 0)
            setStyle(done.pos, done.count, style);
        else
            leaveUncut(done.pos);
    }

    void noteChange() {
        if (depth > 0) {
            changed = true;
            return;
        }
        // Only edits through the raw Scintilla interface get here, with no end of the edit
        // to wait for: Change follows once control is back in the event loop.
        if (std::exchange(changeQueued, true)) return;
        QMetaObject::invokeMethod(
            &box,
            [this] {
                changeQueued = false;
                formatInsertion();
                Q_EMIT box.Change();
            },
            Qt::QueuedConnection);
    }

    // A big text goes in (or out) with word wrap off (with it on, every line would be wrapped
    // at once; this way wrapping follows lazily as lines are shown) and without the line
    // character index, which is cheaper built once afterwards than kept up line by line.
    template <class Edit> void editText(bool big, Edit edit) {
        const long wrap = send(Sci::SCI_GETWRAPMODE);
        if (big) {
            send(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_NONE);
            send(Sci::SCI_RELEASELINECHARACTERINDEX, kUtf32);
        }
        edit();
        if (big) {
            send(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf32);
            send(Sci::SCI_SETWRAPMODE, wrap);
        }
    }

    void insertAtCaret(const QByteArray& utf8) {
        editText(utf8.size() > kBigInsert, [&] {
            box.SendScintilla(Sci::SCI_ADDTEXT, static_cast<uintptr_t>(utf8.size()),
                              utf8.constData());
        });
    }

    // Replaces [from, to) by code-page text, the caret after it.
    void replace(long from, long to, const QByteArray& utf8) {
        editText(std::max<qsizetype>(utf8.size(), to - from) > kBigInsert, [&] {
            send(Sci::SCI_SETTARGETRANGE, from, to);
            box.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()),
                              utf8.constData());
        });
        const long caret = from + utf8.size();
        placeCaret(caret, caret);
    }

    // --- displayed lines -------------------------------------------------------------------
    // Scintilla wraps lazily, in the background. In a text of moderate size asking for a line
    // to be visible wraps whatever is still pending, so the numbers are exact; a larger text
    // is not wrapped whole at once (that costs a good half second): its numbers follow the
    // wrapping done so far and are exact once the background wrapping has finished.
    long displayedLine(long pos) const {
        const long line = send(Sci::SCI_LINEFROMPOSITION, pos);
        if (length() <= kWrapAtOnceBytes) send(Sci::SCI_ENSUREVISIBLE, line);
        const long first = send(Sci::SCI_VISIBLEFROMDOCLINE, line);
        const long start = lineStart(line);
        if (pos == start || send(Sci::SCI_WRAPCOUNT, line) < 2) return first;
        const long height = std::max(1L, send(Sci::SCI_TEXTHEIGHT, line));
        const long dy =
            send(Sci::SCI_POINTYFROMPOSITION, 0, pos) - send(Sci::SCI_POINTYFROMPOSITION, 0, start);
        return first + dy / height;
    }

    void setUp() {
        send(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        send(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf32);
        send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
        send(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
        send(Sci::SCI_SETHSCROLLBAR, 0);
        // Keeping the layout of the shown lines makes a typed key re-lay only its own line.
        send(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
        send(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
        for (long margin = 0; margin < send(Sci::SCI_GETMARGINS); ++margin)
            send(Sci::SCI_SETMARGINWIDTHN, margin, 0);
        applyStyle(Sci::STYLE_DEFAULT, Format{});
        send(Sci::SCI_STYLECLEARALL);
        styles.define(0, Format{});
        for (QsciCommand* command : box.standardCommands()->commands()) {
            if (isPlainEditCommand(command->command())) continue;
            command->setKey(0);
            command->setAlternateKey(0);
        }
    }
};

RichTextBox::RichTextBox(QWidget* parent)
    : QsciScintilla(parent)
    , d(new Impl(*this)) {
    accessibility::quietUntilListened(QString::fromLatin1(staticMetaObject.className()));
    d->setUp();
    setContextMenuPolicy(Qt::NoContextMenu);
    d->modifiedConnection = connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
                                    [this](int pos, int type, const char*, int count, int, int, int,
                                           int, int, int) { d->aboutToModify(pos, type, count); });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { d->cutSegments(position); });
}

RichTextBox::~RichTextBox() {
    disconnect(d->modifiedConnection);
    delete d;
}

QString RichTextBox::Text() const {
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(bytes, d->length());
}

// Like assigning Text: the whole text replaced (not undoable), caret at the start, Change
// raised even for the same text. The new text takes the format of the old text's start.
void RichTextBox::setText(const QString& text) {
    const QByteArray utf8 = codePageUtf8(text);
    d->editByCode(
        [&] {
            d->pend(0, d->formatAround(0));
            d->send(SCI_SETUNDOCOLLECTION, 0);
            d->send(SCI_CLEARALL);
            d->insertAtCaret(utf8);
            d->send(SCI_SETUNDOCOLLECTION, 1);
            d->send(SCI_EMPTYUNDOBUFFER);
            d->send(SCI_GOTOPOS, 0);
        },
        true);
}

int RichTextBox::TextLength() const {
    return d->charCount();
}

int RichTextBox::SelStart() const {
    return d->charOf(d->selectionStart());
}

void RichTextBox::setSelStart(int start) {
    const long pos = d->byteOf(start);
    d->select(pos, pos);
}

int RichTextBox::SelLength() const {
    return d->charOf(d->selectionEnd()) - d->charOf(d->selectionStart());
}

void RichTextBox::setSelLength(int length) {
    const int start = SelStart();
    d->select(d->byteOf(start), d->byteOf(start + std::max(length, 0)));
}

QString RichTextBox::SelText() const {
    return d->textOf(d->selectionStart(), d->selectionEnd());
}

// The new text takes the format of the first selected character, or the insertion point's.
void RichTextBox::setSelText(const QString& text) {
    const QByteArray utf8 = codePageUtf8(text);
    d->editByCode([&] {
        const long start = d->selectionStart();
        const long end = d->selectionEnd();
        d->pend(start, start < end ? d->formatAt(start) : d->formatAround(start));
        d->replace(start, end, utf8);
    });
}

std::optional<Rgb> RichTextBox::SelColor() const {
    return d->selected(&Format::colour);
}

void RichTextBox::setSelColor(Rgb colour) {
    d->reformatSelection([&](Format& format) { format.colour = colour; });
}

std::optional<QString> RichTextBox::SelFontName() const {
    return d->selected(&Format::font);
}

void RichTextBox::setSelFontName(const QString& name) {
    d->reformatSelection([&](Format& format) { format.font = name; });
}

std::optional<double> RichTextBox::SelFontSize() const {
    return d->selected(&Format::size);
}

void RichTextBox::setSelFontSize(double points) {
    d->reformatSelection([&](Format& format) { format.size = points; });
}

std::optional<bool> RichTextBox::SelBold() const {
    return d->selected(&Format::bold);
}

void RichTextBox::setSelBold(bool bold) {
    d->reformatSelection([&](Format& format) { format.bold = bold; });
}

std::optional<bool> RichTextBox::SelItalic() const {
    return d->selected(&Format::italic);
}

void RichTextBox::setSelItalic(bool italic) {
    d->reformatSelection([&](Format& format) { format.italic = italic; });
}

void RichTextBox::setTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName) {
    const auto change = [&](Format& format) {
        format.colour = colour;
        format.bold = bold;
        format.italic = italic;
        format.font = fontName;
    };
    d->pending.reset();
    if (d->length() > 0) return d->reformat(0, d->length(), change);
    Format format = d->formatAround(0);
    change(format);
    d->emptyFormat = format;
}

void RichTextBox::colourRanges(const std::vector<ColourRange>& ranges, Rgb otherwise) {
    d->colourRanges(ranges, otherwise);
}

void RichTextBox::colourText(const std::vector<ColourRange>& ranges, Rgb otherwise, bool bold,
                             bool italic, const QString& fontName) {
    if (d->length() == 0) return setTextFormat(otherwise, bold, italic, fontName);
    if (d->colourInOneSize(ranges, {otherwise, fontName, 0, bold, italic})) return;
    d->colourRanges(ranges, otherwise, [&](Format& format) {
        format.bold = bold;
        format.italic = italic;
        format.font = fontName;
    });
}

QString RichTextBox::BaseFontName() const {
    return Format{}.font;
}

Rgb RichTextBox::BackColor() const {
    return d->back;
}

void RichTextBox::setBackColor(Rgb colour) {
    d->back = colour;
    SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(STYLE_DEFAULT), toQColor(colour));
    for (int style = 0; style < kStyles; ++style)
        if (d->styles.isDefined(style))
            SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(style), toQColor(colour));
}

int RichTextBox::LineFromChar(int position) const {
    return int(d->displayedLine(d->byteOf(position)));
}

int RichTextBox::LineCount() const {
    return int(d->displayedLine(d->length())) + 1;
}

void RichTextBox::undo() {
    d->changing([this] { QsciScintilla::undo(); });
}

void RichTextBox::redo() {
    d->changing([this] { QsciScintilla::redo(); });
}

UndoGroup::UndoGroup(RichTextBox& box)
    : box_(&box) {
    box.beginUndoAction();
}

UndoGroup::~UndoGroup() {
    if (box_) box_->endUndoAction();
}

void RichTextBox::cut() {
    copy();
    if (!isReadOnly()) setSelText(QString());
}

void RichTextBox::copy() {
    if (d->selectionStart() != d->selectionEnd()) clipboard::setText(SelText());
}

void RichTextBox::paste() {
    if (!isReadOnly() && clipboard::hasText()) setSelText(clipboard::text());
}

void RichTextBox::clear() {
    d->changing([this] { QsciScintilla::clear(); });
}

// Whatever an event does to the text (typing, a drop, a paste) is one change. A window's
// enabled menu item with the paste key takes it first, as menu keys did on the original
// platform; the box pastes by itself only when no such item does.
bool RichTextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return true;
    bool handled = false;
    d->changing([&] { handled = QsciScintilla::event(event); });
    d->dropStalePending();
    return handled;
}

bool RichTextBox::viewportEvent(QEvent* event) {
    bool handled = false;
    d->changing([&] { handled = QsciScintilla::viewportEvent(event); });
    d->dropStalePending();
    return handled;
}

// The clipboard keys go through the code-page clipboard, which keeps NUL and lone CR; a
// typed character that the code page lacks becomes "?".
void RichTextBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text[0].isPrint() &&
                       !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (typed) {
        const QString fitted = cp1250::fit(text);
        if (fitted == text) return QsciScintilla::keyPressEvent(event);
        QKeyEvent key(event->type(), event->key(), event->modifiers(), fitted,
                      event->isAutoRepeat(), event->count());
        QsciScintilla::keyPressEvent(&key);
    } else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else
        return QsciScintilla::keyPressEvent(event);
    event->accept();
}

// The middle button is the window's (a menu pops up there), so it pastes no X11 selection.
void RichTextBox::mousePressEvent(QMouseEvent* event) {
    Q_EMIT MouseDown(event->button(), event->globalPosition().toPoint());
    if (event->button() == Qt::MiddleButton) return event->accept();
    QsciScintilla::mousePressEvent(event);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = cp1250::fit(event->commitString());
    if (committed == event->commitString()) return QsciScintilla::inputMethodEvent(event);
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QsciScintilla::inputMethodEvent(&fitted);
    event->accept();
}

// Scintilla's own drop gives the text the document's line ends and ends it at a NUL, so the
// program's own bytes are dropped here; a drop from another program goes Scintilla's way, its
// line ends made CR LF by fromMimeData. A drag inside the box moves the selection unless Ctrl
// is held, as Scintilla's does; the dragging box removes what went to another.
void RichTextBox::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (isReadOnly() || !data->hasFormat(QLatin1String(clipboard::kCodePageFormat)))
        return QsciScintilla::dropEvent(event);
    QDragLeaveEvent leave; // takes the drop caret away
    QsciScintilla::dragLeaveEvent(&leave);
    const QPoint point = event->position().toPoint();
    int at = d->charOf(d->send(Sci::SCI_POSITIONFROMPOINT,
                               static_cast<unsigned long>(std::max(point.x(), 0)), point.y()));
    const bool inside = event->source() == this || event->source() == viewport();
    const bool moving = inside && !(event->modifiers() & Qt::ControlModifier);
    event->setDropAction(!inside  ? event->proposedAction()
                         : moving ? Qt::MoveAction
                                  : Qt::CopyAction);
    event->accept();
    const int start = SelStart();
    const int length = SelLength();
    if (moving && at >= start && at <= start + length) return;
    const QString text = clipboard::textOf(data);
    UndoGroup step(*this);
    if (moving) {
        setSelText({});
        if (at > start) at -= length;
    }
    setSelStart(at);
    setSelText(text);
    setSelStart(at);
    setSelLength(int(text.size()));
}

// A drag inside the box carries what the clipboard would.
bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return clipboard::hasTextIn(source);
}

QByteArray RichTextBox::fromMimeData(const QMimeData* source, bool& rectangular) const {
    rectangular = false;
    return clipboard::textOf(source).toUtf8();
}

QMimeData* RichTextBox::toMimeData(const QByteArray& text, bool) const {
    return clipboard::mimeDataFor(QString::fromUtf8(text));
}
