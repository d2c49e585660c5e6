#pragma once
// The edit box's 256 styles, each standing for one character format. Scintilla measures a line
// in segments of one style and keeps the measures of short segments for reuse, while a long run
// of one style costs Qt's text layout time that grows with the square of its length. So each
// format has a twin style, alike in every way, that the box puts on the characters cutting its
// text into short segments that repeat: wrapping a large text then takes a fraction of the time.
#include "Rgb.h"
#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <optional>

// The character format of a range; a box starts in the designed font of the document view.
struct CharFormat {
    Rgb colour = 0x000000;
    QString font = QStringLiteral("Courier New");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool operator==(const CharFormat&) const = default;
};

class StyleAllocator {
public:
    static constexpr int kStyles = 256;
    using Styles = std::bitset<kStyles>;

    // apply gives a style its format in the box; inUse tells which styles the text holds now.
    StyleAllocator(std::function<void(int, const CharFormat&)> apply,
                   std::function<Styles()> inUse);

    // The style of a format, defined with its twin when no style has it yet; nothing when every
    // style is taken by text that uses it (or, not recycling, taken at all).
    std::optional<int> styleFor(const CharFormat& format, bool mayRecycle = true);
    // Gives a style a format, and the format a twin while a style is free.
    void define(int style, const CharFormat& format);
    // Styles that no text uses any more are given back, a format's with its twin.
    void recycle();

    bool isDefined(int style) const { return formats_[style].has_value(); }
    // A style's format; a style never defined shows the box's first format.
    CharFormat formatOf(int style) const { return formats_[style].value_or(CharFormat{}); }
    // The style that names a twin's format; any other style names its own.
    int formatStyle(int style) const { return isTwin_[style] ? twin_[style] : style; }
    int twinOf(int style) const { return twin_[style]; }
    // The size of every format defined, if they have one.
    std::optional<double> onlySize() const;

private:
    std::optional<int> freeStyle() const;

    std::function<void(int, const CharFormat&)> apply_;
    std::function<Styles()> inUse_;
    std::array<std::optional<CharFormat>, kStyles> formats_;
    std::array<int, kStyles> twin_{}; // a format's style <-> its twin
    Styles isTwin_;
};
