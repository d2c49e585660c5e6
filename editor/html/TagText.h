#pragma once
// The HTML tag around a caret: where it stands, its name and attributes, and the tag written
// back from them.
#include <QList>
#include <QString>
#include <optional>

// From the last "<" at or before the caret (0-based) to the first ">" after that "<"; nothing
// when there is no such "<" or no ">" follows it.
struct TagRange {
    int start;
    int length;
};
std::optional<TagRange> FindTagAround(const QString& text, int caret);

// A valueless attribute has an empty value; a quoted value is held without its quotes.
struct TagAttribute {
    QString name;
    QString value;
    bool operator==(const TagAttribute&) const = default;
};

struct ParsedTag {
    QString name;
    QList<TagAttribute> attributes;
    bool operator==(const ParsedTag&) const = default;
};

// The tag from its "<" to its ">": the name, then attributes split at blanks, tabs and line
// ends outside quotes, each NAME, NAME=value, NAME="value" or NAME='value'.
ParsedTag ParseTag(const QString& tag);

// "<", the name, then for each attribute a blank and its name, followed by "=" and the value
// in double quotes (in single quotes when it holds a double quote) unless it is empty; ">".
QString ComposeTag(const ParsedTag& tag);
