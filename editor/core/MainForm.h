#pragma once
// The editor's main window: the edit box, the five file tabs, the toolbar, the status bar,
// the progress bar, the state timer and the menus.
#include "platform/Bars.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

class MainForm : public Form {
    Q_OBJECT
public:
    MainForm();

    RichTextBox* Text1;
    TabStrip* FileTab;
    Toolbar* Toolbar1;
    StatusBar* Bar1;
    QProgressBar* Status;
    Timer* Timer1;

    QMenuBar* menuBar;
    QMenu* mnufile;
    QMenu* MnuPopUp;
    QAction* mnucust;
    QAction* MnuTS;
    QAction* MnuSBS;
    QAction* mnuFTS;
    QAction* MnuAllTop;
    QMenu* mnutext;
    QAction* mnumore;

    // Inner size of the window below the menu bar, in twips.
    int clientWidth() const;
    int clientHeight() const;
    // Whether start-up has applied the settings to the window, so a save takes its live state.
    bool settingsApplied = false;

    void ArrangeMainWindow();
    void popupWindowOptions(QPoint globalPos);

    void MnuTS_Click();
    void MnuSBS_Click();
    void mnuFTS_Click();
    void MnuAllTop_Click();
    void mnumore_Click();

protected:
    bool Form_QueryUnload() override;
    void Form_CloseBox() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildClientArea();
    void showBar(QAction* item, QWidget* bar);
    void toggleBar(QAction* item, QWidget* bar);
    QWidget* client_;
};

// Makes a window top-most or normal, keeping it shown when it was.
void SetAlwaysOnTop(QWidget* window, bool onTop);
