#pragma once
// "Klávesnice": a clickable Czech keyboard that types at the caret of the document. Shift gives
// the capital of the next key, Caps of every key; keys typed on the real keyboard while the
// window is active go into the document too, and go no further.
#include "editor/core/ToolWindow.h"
#include "platform/Controls.h"
#include <QKeyEvent>
#include <array>

class Klavesnice : public ToolWindow {
    Q_OBJECT
public:
    Klavesnice();

    std::array<CommandButton*, 64> CmnChar;
    CommandButton* Command50;
    CommandButton* Command2;
    CommandButton* Command51;
    CommandButton* Command1;
    CheckBox* chkCaps;
    CheckBox* Check2;
    CheckBox* Check1;

    void CmnChar_Click(int index);
    // Whether the key was the keyboard's to handle; such a key goes no further.
    bool Form_KeyPress(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKeys();
    void buildNamedKeys();
    bool shifted() const { return Check1->Value() == 1; }
};
