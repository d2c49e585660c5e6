#pragma once
// "Html Odstavec": the selection wrapped in a P element with the alignment chosen.
#include "HtmlControls.h"
#include "HtmlDialog.h"

class Odstavec : public HtmlDialog {
    Q_OBJECT
public:
    Odstavec();

    Label* Label1;
    QList<OptionButton*> Options; // Option1 to Option5; Option5 writes no alignment
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
