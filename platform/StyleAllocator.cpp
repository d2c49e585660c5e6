/*
 * Maps each distinct character format to a style number, reusing an equal format's number before
 * taking a free one. A new format normally takes two numbers, linked both ways through twin_. When
 * none is left, pairs absent from the text are reclaimed and the search repeats.
 */
#include "StyleAllocator.h"
#include <Qsci/qsciscintillabase.h>
#include <utility>

namespace {

bool isReserved(int style) {
    return style >= QsciScintillaBase::STYLE_DEFAULT &&
           style <= QsciScintillaBase::STYLE_LASTPREDEFINED;
}

} // namespace

StyleAllocator::StyleAllocator(std::function<void(int, const CharFormat&)> apply,
                               std::function<Styles()> inUse)
    : apply_(std::move(apply))
    , inUse_(std::move(inUse)) {}

std::optional<int> StyleAllocator::styleFor(const CharFormat& format, bool mayRecycle) {
    for (int style = 0; style < kStyles; ++style)
        if (!isTwin_[style] && formats_[style] == format) return style;
    std::optional<int> style = freeStyle();
    if (!style && mayRecycle) {
        // A style handed out earlier but not yet on any text counts as unused and may be
        // reassigned here.
        recycle();
        style = freeStyle();
    }
    if (style) define(*style, format);
    return style;
}

void StyleAllocator::define(int style, const CharFormat& format) {
    formats_[style] = format;
    apply_(style, format);
    twin_[style] = style;
    // The format is stored first, so this search cannot return style itself. Defining 0 first
    // makes 1 its twin; the next format gets 2 and 3.
    const std::optional<int> cutter = freeStyle();
    if (!cutter) return; // the format's text then goes uncut
    formats_[*cutter] = format;
    apply_(*cutter, format);
    twin_[style] = *cutter;
    twin_[*cutter] = style;
    isTwin_.set(*cutter);
}

void StyleAllocator::recycle() {
    const Styles used = inUse_();
    for (int style = 1; style < kStyles; ++style) {
        // Without a twin, twin_[style] is style itself, so the resets below free just that one.
        if (!formats_[style] || isTwin_[style] || used[style] || used[twin_[style]]) continue;
        formats_[style].reset();
        formats_[twin_[style]].reset();
        isTwin_.reset(twin_[style]);
    }
}

std::optional<double> StyleAllocator::onlySize() const {
    const double size = formatOf(0).size;
    for (int style = 1; style < kStyles; ++style)
        if (formats_[style] && formats_[style]->size != size) return std::nullopt;
    return size;
}

std::optional<int> StyleAllocator::freeStyle() const {
    // Style 0 is skipped, so only a direct define changes it.
    for (int style = 1; style < kStyles; ++style)
        if (!isReserved(style) && !formats_[style]) return style;
    return std::nullopt;
}
