#pragma once
// "Morseovka": a scratch pad for Morse code. Its menus insert single codes, a typed key inserts
// the code of its character, and its selection or the clipboard text is turned into Morse
// code. It never touches the document.
#include "LockedBox.h"
#include "editor/core/ToolWindow.h"
#include <QMenuBar>

class Morse : public ToolWindow {
    Q_OBJECT
public:
    Morse();

    QMenuBar* menuBar;
    LockedBox* Text1;

    // The selection collapses to its start and the code goes in there.
    void insertCode(const QString& code);
    void mnu_clipmorse_Click();
    void mnuMakeMorse_Click();
    void Text1_KeyPress(QChar key);

private:
    void buildMenus();
};
