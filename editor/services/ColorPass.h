#pragma once
// The colouring pass: the scheme's rules colour the edit box's text, span by span.
#include "editor/services/ColorScheme.h"
#include "platform/RichTextBox.h"
#include <functional>
#include <vector>

// The spans the rules give a text, in the order they are coloured (where they overlap, the
// later one wins), positions 0-based. A span begins at a start text at or after `from` and
// ends with the first end text found from that start text on, which must begin before `to`;
// a rule's search ends at the first span that fails this. Case is ignored unless the scheme
// tells to differ it. A rule with an empty start or end text is skipped, as it would find
// itself forever. `beforeRule` is told each rule's number, counting from 1.
std::vector<ColourRange> findColourSpans(const QString& text, const ColorScheme& scheme, int from,
                                         int to, const std::function<void(int)>& beforeRule = {});

// Colours the edit box by the program's scheme, in the whole text or, when the scheme says so,
// from the selection on; outside the spans the text takes the scheme's text colour and the
// box its background. The text, its other attributes and the selection stay. Gives the number
// of spans coloured.
int ApplyColorHighlighting();
