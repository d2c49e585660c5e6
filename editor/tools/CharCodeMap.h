#pragma once
// Ciphers that rewrite every character of code-page text by its code alone: a table over the
// 256 codes, applied at the cost of one lookup per character.
#include "editor/core/Progress.h"
#include <QString>
#include <array>
#include <vector>

// The output code for each input code.
using CodeTable = std::array<unsigned char, 256>;

class CharCodeMap {
public:
    explicit CharCodeMap(const CodeTable& table);
    QChar operator()(QChar ch) const { return QChar(map_[ch.unicode()]); }
    QString apply(const QString& text) const;

private:
    // By UTF-16 unit; a character that the code page lacks counts as "?", as in a document.
    std::vector<char16_t> map_;
};

// The text with each character replaced by map(character, index from 0), with the progress
// of a long rewrite.
template <class Map> QString MapShowingProgress(const QString& text, Map map) {
    return RewriteShowingProgress(text, [&](QStringView chunk, qsizetype at) {
        QString mapped(chunk.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < chunk.size(); ++i)
            mapped[i] = map(chunk[i], at + i);
        return mapped;
    });
}
