#pragma once
// The controls the HTML dialogs share: option check boxes, value labels, colour rows and the
// file-choice group.
#include "editor/core/FileDialogs.h"
#include "platform/ControlLayout.h"
#include "platform/Controls.h"
#include "platform/RichTextBox.h"
#include <QFrame>
#include <QList>
#include <functional>
#include <initializer_list>
#include <utility>

// The filters of the file-choice group; the document filter is kDocumentFilter (Documents.h),
// the image filter kImageFilter (FileDialogs.h).
inline const QString kStyleSheetFilter = "Cascading style sheet (*.css)|*.css";

// An option check box: value 1 enables the inputs it governs, any other value disables them.
// The dialog's output asks the box's value, never the inputs' state.
void governInputs(CheckBox* option, const QList<QWidget*>& inputs);

ScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, int min, int max, int value,
                         int largeChange = 1);
// A label that shows the bar's value (and a suffix such as "%"), the start value included, so
// that what the dialog writes from the label is what the bar shows.
Label* makeValueLabel(ScrollBar* bar, QWidget* parent, const QString& suffix = {});

// A picture box showing one colour.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    ColorSwatch(Rgb colour, QWidget* parent);
    Rgb BackColor() const { return colour_; }
    void setBackColor(Rgb colour);

private:
    Rgb colour_;
};

// The hex label of a colour row, in Courier New.
Label* makeHexLabel(QWidget* parent);
// A colour row: "Vyber" opens the picker with the swatch's colour; the hex label and the swatch
// take the answer, then the dialog's previews. The hex label starts with the swatch's colour.
void connectColorChoice(CommandButton* choose, ColorSwatch* swatch, Label* hex,
                        std::function<void(Rgb)> previews = {});

// The file-choice group: a chosen file shown relative to the current document or in full, and
// previewed in the editor's browser window. FileChoose.Tag holds the chosen file's full path,
// "" until one is chosen.
class FileChoice : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 4800;
    static constexpr int kHeightTwips = 960;

    FileChoice(const QString& filter, QWidget* parent);

    CommandButton* FileChoose;
    TextBox* PathText;
    CheckBox* RelativePathChk;
    CommandButton* Glimvan;

    // The four controls, for an option check box that governs the group.
    QList<QWidget*> controls() const { return {FileChoose, PathText, RelativePathChk, Glimvan}; }
    // What the dialog writes: the relative path as shown, or the file address of the full path.
    QString Address() const;

    void FileChoose_Click();
    void RelativePathChk_Click();
    void Glimvan_Click();

Q_SIGNALS:
    // A file was chosen; the dialog adds its own steps (enabling its OK, reading the file).
    void Chosen();

private:
    QString shownPath() const;
    QString filter_;
};

// The rows of a dialog's list box. Adding and removing rows is no click on a row, so a list
// that follows another's selection stays where it is.
// A new row goes before the selected row, or at the end when none is selected.
void insertRow(ListBox* list, const QString& text);
// The row a removal takes: the selected one, or the last; -1 in an empty list.
int rowToRemove(const ListBox* list);
// Removes the row (none when it is -1); afterwards no row is selected.
void removeRow(ListBox* list, int row);

// An OK that waits for a file: disabled until the group's first choice.
void waitForFile(FileChoice* files, QWidget* ok);

// Two lists whose rows belong together: clicking a row of either selects the same row of the
// other.
void selectRowsTogether(ListBox* first, ListBox* second);

// A value label that shows the bar's value, with "%" while the box is ticked. It follows the
// bar's changes; the dialog refreshes it when the box switches the bar's mode.
class PercentLabel : public Label {
    Q_OBJECT
public:
    PercentLabel(ScrollBar* bar, CheckBox* percent, QWidget* parent);
    void refresh();

private:
    ScrollBar* bar_;
    CheckBox* percent_;
};

// A width label (PercentLabel) whose box also limits the bar to 100 per cent or 800 pixels.
PercentLabel* makePercentWidth(ScrollBar* bar, CheckBox* percent, QWidget* parent);

// One choice of an option column: the caption and the value it writes ("" for none).
struct OptionChoice {
    QString caption;
    QString value;
};
// Option buttons one under the other from `first` down, `step` twips apart, each keeping its
// value in its Tag; the button at `selected` is chosen.
QList<OptionButton*> addOptionColumn(QWidget* parent, const QList<OptionChoice>& choices,
                                     TwipRect first, int selected, int step = 300);
// The chosen button's value, "" when none is chosen: the value in its Tag, or paired with it.
QString chosenValue(const QList<OptionButton*>& options);
QString chosenValue(std::initializer_list<std::pair<OptionButton*, const char*>> options);
// The attribute with the chosen button's value; "" when that button stands for none.
QString chosenAttribute(const QString& name, const QList<OptionButton*>& options);
