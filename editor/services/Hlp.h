#pragma once
// The help window "Help k Qovrix Zul": the help text shipped with the program, searched from
// the top with a question at each match.
#include "platform/ControlLayout.h"
#include "platform/Form.h"

class Hlp : public Form {
    Q_OBJECT
public:
    Hlp();

    QLabel* Image1;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command4;
    CommandButton* Command5;
    TextBox* Text2;
    TextBox* Text1;

    void Command2_Click();
    void Command5_Click();

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void readHelpFile();
    void fitToText(const QString& text);
};
