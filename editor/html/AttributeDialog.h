#pragma once
// The base of the attribute editors: a name and a value combo box, "&Přidej" and "O&deber",
// and two parallel lists, names and values, row i of one belonging to row i of the other: a
// row clicked in one list is selected in the other too.
#include "HtmlDialog.h"

class AttributeDialog : public HtmlDialog {
    Q_OBJECT
public:
    Label* Label1;
    ComboBox* Atribut;
    Label* Label2;
    ComboBox* Hodnota;
    ListBox* Atributs;
    ListBox* Values;
    CommandButton* Command1;
    CommandButton* Command2;

    // "&Přidej" follows the combo box changed last: enabled while its text is not empty.
    virtual void Atribut_Change();
    virtual void Hodnota_Change();
    // Each combo box's text goes in before its own list's selected row, or at the end.
    void Command1_Click();
    // Each list loses its selected row, or its last one, and is left with none selected.
    void Command2_Click();

protected:
    AttributeDialog(const QString& caption, int widthTwips, int heightTwips);
    // The rows go in after the window's own first inputs, so that the tab order and the first
    // focus start at those.
    void buildAttributeRows();
    // A row at the end of both lists.
    void addRow(const QString& name, const QString& value);
};
