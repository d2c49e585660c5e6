#pragma once
// The read-only number fields of the calculator and the base converter, filled from their
// on-screen keys: a key pressed on "0" replaces it, and a field emptied by a removal shows
// "0" again.
#include "platform/ControlLayout.h"
#include <climits>

// A locked, right-aligned field of any length.
TextBox* addKeypadField(QWidget* parent, const QString& text, TwipRect at);
// The key appended, the field kept to `limit` characters.
void enterKey(TextBox* field, const QString& key, int limit = INT_MAX);
void removeLastKey(TextBox* field);
void removeFirstKey(TextBox* field);
