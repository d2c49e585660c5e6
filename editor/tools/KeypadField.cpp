#include "KeypadField.h"
#include <algorithm>

namespace {
void showAtLeastZero(TextBox* field, const QString& text) {
    field->setText(text.isEmpty() ? QStringLiteral("0") : text);
}
} // namespace

TextBox* addKeypadField(QWidget* parent, const QString& text, TwipRect at) {
    TextBox* field = addLockedBox(parent, text, at);
    field->line()->setAlignment(Qt::AlignRight);
    return field;
}

void enterKey(TextBox* field, const QString& key, int limit) {
    const QString shown = field->Text();
    field->setText(((shown == "0" ? QString() : shown) + key).left(limit));
}

void removeLastKey(TextBox* field) {
    const QString shown = field->Text();
    showAtLeastZero(field, shown.chopped(std::min<qsizetype>(1, shown.size())));
}

void removeFirstKey(TextBox* field) {
    showAtLeastZero(field, field->Text().mid(1));
}
