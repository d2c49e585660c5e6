#pragma once
// Thin controls with the behaviour the program's windows rely on: a Tag on each, a Click
// that setting a value from code raises like a user's click, and a Change that fires only on
// a real change.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

// Places a control at a position in twips within its parent.
void placeTwips(QWidget* control, int left, int top, int width, int height);

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);
    QString Tag;
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption = {}, QWidget* parent = nullptr);
    QString Tag;
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
Q_SIGNALS:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Value 0 unticked, 1 ticked, 2 grey; every change of Value raises Click.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);
    QString Tag;
    int Value() const;
    void setValue(int value);
Q_SIGNALS:
    void Click();
};

// Selecting one button of a parent's group clears the others; selecting raises Click.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);
    QString Tag;
    bool Value() const { return isChecked(); }
    void setValue(bool value);
Q_SIGNALS:
    void Click();
};

// A single-line text box (or multi-line one, with Multiline) whose Change fires only when
// the text really changes. A multi-line box's text has CR LF line ends.
class TextBox : public QWidget {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr, bool multiline = false);
    QString Tag;
    QString Text() const;
    void setText(const QString& text);
    void setMaxLength(int length);
    void setPasswordChar(bool on);
    void setLocked(bool locked);
    // The selection, counted in Text(), where a line end takes two characters.
    void setSelection(int start, int length);
    int SelStart() const;
    int SelLength() const;
    QLineEdit* line() const { return line_; }
    QPlainTextEdit* area() const { return area_; }
Q_SIGNALS:
    void Change();

private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    QString last_;
};

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    QString Tag;
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Value() const { return value(); }
    void setMin(int min) { setMinimum(min); }
    void setMax(int max) { setMaximum(max); }
    void setValue(int value) { QScrollBar::setValue(value); }
    void setSmallChange(int step) { setSingleStep(step); }
    void setLargeChange(int step) { setPageStep(step); }
Q_SIGNALS:
    // Fires on every real change of the value, also when a new Max clamps it.
    void Change();
};

// List and combo boxes count entries from 0; ListIndex is -1 with nothing chosen.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    QString Tag;
    QString List(int index) const;
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    void AddItem(const QString& text) { addItem(text); }
    void RemoveItem(int index) { delete takeItem(index); }
Q_SIGNALS:
    void Click();
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr, bool editable = false);
    QString Tag;
    QString List(int index) const { return itemText(index); }
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    void AddItem(const QString& text) { addItem(text); }
    void RemoveItem(int index) { removeItem(index); }
    QString Text() const { return currentText(); }
Q_SIGNALS:
    // An entry was chosen, by the user or from code.
    void Click();
};

class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(int interval, QObject* parent = nullptr);
    bool Enabled() const { return isActive(); }
    void setEnabled(bool enabled) { enabled ? start() : stop(); }
};
