#pragma once
// The start screen "Start Qovrix Zul": a splash while start-up runs, then a small launcher.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include <QFrame>

class Start : public Form {
    Q_OBJECT
public:
    Start();

    Label* Label1;
    Label* Label8[2];
    QLabel* AdImage;
    RichTextBox* AdText;
    Label* Label7;
    Label* Action;
    QFrame* MenuFrame;
    CommandButton* Command1;
    CommandButton* Command2;
    CommandButton* Command3;
    CheckBox* Check1;
    Label* Label9;

    // Shows a start-up step in the status line and paints it at once.
    void showAction(const QString& text);
    void setWelcome(const QString& caption);

    void Command1_Click();
    void Command2_Click();
    void Check1_Click();
    void Label9_Click();
    void AdImage_MouseMove(double y);

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSplash();
    void buildMenuFrame();
};
