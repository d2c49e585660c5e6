#pragma once
// "HTML - Seznam Definic": a definition list (DL) from term and definition rows kept in two
// lists side by side; one index adds, selects and removes a row in both, so a term never
// loses its definition.
#include "HtmlDialog.h"

class SeznamDef : public HtmlDialog {
    Q_OBJECT
public:
    SeznamDef();

    TextBox* Atribut;
    TextBox* Hodnota;
    Label* Label1;
    ListBox* Atributs;
    Label* Label2;
    ListBox* Values;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command3;
    CommandButton* Command4;

    void Atribut_Change();
    void Hodnota_Change();
    void Command1_Click();
    void Command2_Click();

protected:
    void writeBack() override;

private:
    void buildLists();
};
