#pragma once
// A multi-line box that only the program writes: the user selects and copies its text, while a
// typed character is reported through KeyPress instead of going in. Its line ends read as
// CR LF; a lone CR or LF written into it becomes one too.
#include <QPlainTextEdit>

class LockedBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LockedBox(QWidget* parent = nullptr);

    QString Text() const;
    QString SelText() const;
    // Replaces the selection, or goes in at the caret; the caret ends after the text.
    void setSelText(const QString& text);
    // Collapses the selection to its start.
    void collapseSelection();

Q_SIGNALS:
    // A typed character, as the code page holds it.
    void KeyPress(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A copy or a drag carries the selection's exact code-page bytes, as the edit box's do.
    QMimeData* createMimeDataFromSelection() const override;
};
