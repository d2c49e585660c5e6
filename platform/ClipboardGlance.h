#pragma once
// What a periodic look at the clipboard needs, kept from the clipboard's change signal: whether
// it offers text, whether that text is empty, and its start. The whole text is read once per
// change of the clipboard, never at each look, so a text of many megabytes costs nothing while
// it only lies there.
#include <QString>

namespace clipboard {

// More characters than any panel of a screen can show.
constexpr int kGlanceChars = 8192;

struct Glance {
    bool hasText = false;  // the clipboard offers text
    bool nonEmpty = false; // and that text is not ""
    QString start;         // its first kGlanceChars characters, as text() gives them
};

const Glance& glance();

} // namespace clipboard
