#include "ControlLayout.h"
#include <climits>

TextBox* addTextBox(QWidget* parent, const QString& text, TwipRect at, const QString& tip,
                    bool multiline) {
    auto* box = new TextBox(parent, multiline);
    box->setText(text);
    return placed(box, at, tip);
}

TextBox* addLockedBox(QWidget* parent, const QString& text, TwipRect at) {
    TextBox* box = addTextBox(parent, text, at);
    box->setMaxLength(INT_MAX);
    box->setLocked(true);
    return box;
}

namespace {
ComboBox* filledCombo(ComboBox* combo, const QStringList& items, TwipRect at, const QString& tip) {
    for (const QString& item : items)
        combo->AddItem(item);
    return placed(combo, at, tip);
}
} // namespace

ComboBox* addComboBox(QWidget* parent, const QStringList& items, TwipRect at, const QString& tip) {
    return filledCombo(new ComboBox(parent), items, at, tip);
}

ComboBox* addEditCombo(QWidget* parent, const QString& text, const QStringList& items, TwipRect at,
                       const QString& tip) {
    ComboBox* combo = filledCombo(new ComboBox(parent, true), items, at, tip);
    combo->setEditText(text);
    return combo;
}

void setColours(QWidget* control, const QColor& ink, const QColor& background) {
    QPalette colours = control->palette();
    colours.setColor(QPalette::WindowText, ink);
    colours.setColor(QPalette::Text, ink);
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::Base, background);
    control->setPalette(colours);
    control->setAutoFillBackground(true);
}
