#include "TagText.h"

namespace {
bool isBlank(QChar ch) {
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n';
}

// Reads the tag's inside one token at a time.
class TagReader {
public:
    explicit TagReader(QString inside)
        : text_(std::move(inside)) {}

    bool atEnd() {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        return pos_ >= text_.size();
    }
    // Up to a blank or one of the stops.
    QString word(const QString& stops = {}) {
        const qsizetype from = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_]) && !stops.contains(text_[pos_]))
            ++pos_;
        return text_.mid(from, pos_ - from);
    }
    bool take(QChar ch) {
        if (atEnd() || text_[pos_] != ch) return false;
        ++pos_;
        return true;
    }
    // A quoted value to its closing quote (or to the end when there is none), or a bare word.
    QString value() {
        if (atEnd()) return {};
        const QChar quote = text_[pos_];
        if (quote != u'"' && quote != u'\'') return word();
        const qsizetype from = ++pos_;
        const qsizetype close = text_.indexOf(quote, from);
        pos_ = close < 0 ? text_.size() : close + 1;
        return text_.mid(from, (close < 0 ? text_.size() : close) - from);
    }

private:
    QString text_;
    qsizetype pos_ = 0;
};

QString quoted(const QString& value) {
    const QChar quote = value.contains(u'"') ? u'\'' : u'"';
    return quote + value + quote;
}
} // namespace

std::optional<TagRange> FindTagAround(const QString& text, int caret) {
    if (text.isEmpty()) return std::nullopt;
    const qsizetype start = text.lastIndexOf(u'<', std::min<qsizetype>(caret, text.size() - 1));
    if (start < 0) return std::nullopt;
    const qsizetype end = text.indexOf(u'>', start);
    if (end < 0) return std::nullopt;
    return TagRange{int(start), int(end - start + 1)};
}

ParsedTag ParseTag(const QString& tag) {
    TagReader reader(tag.mid(1, tag.size() - 2));
    ParsedTag parsed;
    if (!reader.atEnd()) parsed.name = reader.word();
    while (!reader.atEnd()) {
        TagAttribute attribute{reader.word("="), {}};
        if (reader.take(u'=')) attribute.value = reader.value();
        parsed.attributes << attribute;
    }
    return parsed;
}

QString ComposeTag(const ParsedTag& tag) {
    QString text = "<" + tag.name;
    for (const TagAttribute& attribute : tag.attributes) {
        text += " " + attribute.name;
        if (!attribute.value.isEmpty()) text += "=" + quoted(attribute.value);
    }
    return text + ">";
}
