#pragma once
// The quick-text pane of the cipher windows: a check box ("Rychlotext", blanks and an arrow),
// an input box and a read-only preview box beside it. The window decides on which events the
// preview shows its input transformed; the pane never touches the document.
#include "platform/Controls.h"
#include <QWidget>

class QuickTextPane : public QWidget {
    Q_OBJECT
public:
    QuickTextPane(const QString& checkCaption, QWidget* parent);

    CheckBox* check;
    TextBox* input;
    TextBox* preview;

    bool ticked() const { return check->Value() == 1; }
    // What the ciphers work on: code-page text with CR LF line ends.
    QString inputText() const;
    void showResult(const QString& text) { preview->setText(text); }
    QString previewText() const { return preview->Text(); }
};
