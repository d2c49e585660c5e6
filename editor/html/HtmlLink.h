#pragma once
// "HTML link (css)": a LINK tag to a chosen style sheet in front of the selection, with
// optional REL and TYPE. OK waits for a file.
#include "HtmlControls.h"
#include "HtmlDialog.h"
#include <QGroupBox>

class HtmlLink : public HtmlDialog {
    Q_OBJECT
public:
    HtmlLink();

    QGroupBox* Frame1;
    FileChoice* Files; // FileChoose, PathText, RelativePathChk, Glimvan
    CheckBox* Check1;
    TextBox* Text1;
    CheckBox* Check3;
    TextBox* Text2;
    CommandButton* Command1;
    CommandButton* Command2;

protected:
    void writeBack() override;
};
