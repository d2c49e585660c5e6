#pragma once
// Ciphers that rewrite every character of code-page text by its code alone: a table over the
// 256 codes, applied at the cost of one lookup per character.
#include "editor/core/Progress.h"
#include <QString>
#include <algorithm>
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

// The text with each character replaced by map(character, index from 0), while the main
// window's progress bar counts up to the length + 1 (stepping once per chunk, since a
// repaint per character would cost more than the work).
template <class Map> QString RewriteShowingProgress(const QString& text, Map map) {
    constexpr qsizetype kChunk = 64 * 1024;
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    const QChar* in = text.constData();
    Progress progress(int(text.size()) + 1);
    for (qsizetype done = 0; done < text.size(); done += kChunk) {
        progress.step(int(done) + 1);
        const qsizetype end = std::min(done + kChunk, text.size());
        for (qsizetype i = done; i < end; ++i)
            out[i] = map(in[i], i);
    }
    return result;
}
