#pragma once
// Shared text functions over code-page text.
#include <QString>

// The text without its tags: from each "<" to the next ">"; a "<" never closed drops the rest.
QString StripTags(const QString& text);
