#pragma once
// The editor's main window: the edit box, the five file tabs, the toolbar, the status bar,
// the progress bar, the state timer and the menus.
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "platform/Bars.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include "platform/Toolbar.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <functional>
#include <vector>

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
    QAction* mnuclean;
    QAction* mnunewclip;
    QAction* mnucreate;
    QAction* mnuHTML_fset;
    QAction* mnutemplate;
    QAction* mnuopen;
    QAction* mnu_open_st;
    QAction* Mnu_Reload_File;
    QAction* mnusave;
    QAction* mnu_save_st;
    QAction* Mnu_SaveFast;
    QAction* mnuulvyb;
    QMenu* MnuPopUp;
    QAction* mnucust;
    QAction* MnuTS;
    QAction* MnuSBS;
    QAction* mnuFTS;
    QAction* MnuAllTop;
    QAction* mnudir;
    QAction* mnucalk;
    QAction* mnupozn;
    QAction* mnuklavesnice;
    QAction* mnu_utiliti_dos_unix;
    QAction* Mnu_Conv_Charset;
    QAction* mnu_analysis;
    QAction* mnu_crc;
    QAction* Mnu_Lock;
    QAction* Mnu_Open_Next_Window;
    QAction* Mnu_FreeMen;
    QAction* mnuprint;
    QAction* mnuquit;
    QMenu* mnutext;
    QAction* mnubasic;
    QAction* mnuitalic;
    QAction* mnuEditBold;
    QMenu* mnusize;
    QAction* mnu08;
    QAction* mnu10;
    QAction* mnu12;
    QAction* mnu14;
    QAction* mnu17;
    QAction* mnu24;
    QAction* mnuinvert;
    QAction* mnu_Text_Dos;
    QAction* mnumore;
    QMenu* MnuHTML;

    // The menu items that the state tick enables by the file name, the clipboard, the text
    // and the selection; each menu adds its own.
    std::vector<QAction*> fileItems;
    std::vector<QAction*> clipboardItems;
    std::vector<QAction*> textItems;
    std::vector<QAction*> selectionItems;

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

    void mnunewclip_Click();
    void Mnu_Reload_File_Click();
    void Mnu_SaveFast_Click();
    void mnu_open_st_Click();
    void mnu_save_st_Click();
    void Mnu_Open_Next_Window_Click();
    void Mnu_FreeMen_Click();

    void mnubasic_Click();
    void mnuitalic_Click();
    void mnuEditBold_Click();
    void mnuinvert_Click();
    // The size items and their sizes, in menu order.
    std::vector<std::pair<QAction*, int>> sizeItems() const;

    // The document tabs.
    int currentSlot() const { return FileTab->SelectedIndex(); }
    void FileTab_BeforeClick(int leaving);
    void FileTab_Click(int entering);
    void Text1_Change();
    // A document slot; the current one with the edit box's text.
    const DocumentSlot& slot(int index);
    void markModified();
    bool isModified() const;

    void Timer1_Timer();

    // What the shared layer and the other windows use of the window.
    MainWindowParts parts();

    // A menu item by its name, for the menus built from tables.
    QAction* menuItem(const QString& name) const;

protected:
    bool Form_QueryUnload() override;
    void Form_CloseBox() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildFileMenu();
    void buildWindowOptions();
    void buildToolbar();
    void buildTextMenu();
    void buildHtmlMenu();
    QAction* addMenuItem(QMenu* menu, const char* caption, const char* name, const char* shortcut,
                         const std::function<void(MainForm&)>& action);
    void updateStatusPanels();
    void setBusy(bool busy);
    void buildClientArea();
    void showBar(QAction* item, QWidget* bar);
    void toggleBar(QAction* item, QWidget* bar);
    QWidget* client_;
    bool tickFailing_ = false;
    bool currentTextStale_ = false;
};

// Makes a window top-most or normal, keeping it shown when it was.
void SetAlwaysOnTop(QWidget* window, bool onTop);
