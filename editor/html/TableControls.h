#pragma once
// What the table window and its cell and row editors share: the alignment boxes of cells and
// rows, their attribute boxes, and the modal editing of attributes for a caller.
#include "platform/ControlLayout.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include <QWidget>

// The editors' Tag while they work for a caller: OK then hands back the attributes alone.
inline const QString kForTable = "_TABLE";
inline const QString kForRow = "_ROW";

// The attribute part of a start tag ("<TD", "<TH" or "<TR", the attributes, ">"): "" when
// there is none, else the attributes with their leading blank.
QString attributePart(const QString& startTag);

// The horizontal alignment (with the character to align on) and the vertical alignment of a
// cell or a row.
class TableAlignment : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 6000;
    static constexpr int kHeightTwips = 1260;

    explicit TableAlignment(QWidget* parent);

    CheckBox* Check1;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    OptionButton* Option4;
    TextBox* Text1;
    CheckBox* Check2;
    OptionButton* Option5;
    OptionButton* Option6;
    OptionButton* Option7;

    // " ALIGN=" (and " CHAR=" when aligned on a character that is given), then " VALIGN=",
    // each while its box is ticked.
    QString Attributes() const;

private:
    void buildHorizontal();
    void buildVertical();
    void followCharacterOption();
};

// The locked box of a cell's or a row's attributes, with "Edituj ..." and "Vynuluj" under it;
// "Vynuluj" empties the box, "Edituj ..." is the caller's to connect.
TextBox* addAttributeBox(QWidget* parent, TwipRect at, CommandButton*& edit, CommandButton*& clear);

// Shows an attribute editor modally for the caller, in the mode, with the input that the mode
// has no use for disabled meanwhile; then the editor is back in its own mode.
void editAttributes(Form& editor, const QString& mode, QWidget* unused, QWidget* caller);
