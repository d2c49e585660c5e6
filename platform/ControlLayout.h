#pragma once
// A window's controls are built one statement each: made on their parent, placed in twips,
// with caption and tool tip, and handed back typed.
#include "Controls.h"
#include <QStringList>

// Where a control stands in its parent, in twips.
struct TwipRect {
    int left, top, width, height;
};

// Places a control made in its own way, gives it the tool tip if there is one, and hands it back.
template <class Control> Control* placed(Control* control, TwipRect at, const QString& tip = {}) {
    placeTwips(control, at.left, at.top, at.width, at.height);
    if (!tip.isEmpty()) control->setToolTip(tip);
    return control;
}

// A control made with its caption: Label, CheckBox, OptionButton, CommandButton or their kin.
template <class Control>
Control* addControl(QWidget* parent, const QString& caption, TwipRect at, const QString& tip = {}) {
    return placed(new Control(caption, parent), at, tip);
}

// A single-line text box, or a multi-line one, starting with the text.
TextBox* addTextBox(QWidget* parent, const QString& text, TwipRect at, const QString& tip = {},
                    bool multiline = false);
// A single-line box of any length that the program fills and the user cannot type into.
TextBox* addLockedBox(QWidget* parent, const QString& text, TwipRect at);
// A drop-down list of the items, nothing chosen.
ComboBox* addComboBox(QWidget* parent, const QStringList& items, TwipRect at,
                      const QString& tip = {});
// An editable combo box with the items to choose from, starting with the text typed.
ComboBox* addEditCombo(QWidget* parent, const QString& text, const QStringList& items, TwipRect at,
                       const QString& tip = {});

// The control's text and background colours, with its background painted.
void setColours(QWidget* control, const QColor& ink, const QColor& background);
