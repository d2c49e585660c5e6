#pragma once
// The editor's main window: the edit box, the five file tabs, the toolbar, the status bar,
// the progress bar, the state timer and the menus.
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/main/MenuTable.h"
#include "platform/Bars.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include "platform/Toolbar.h"
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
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
    // The items that other code reaches; menuItem() finds any item by its name.
    QMenu* MnuPopUp;
    QAction* MnuTS;
    QAction* MnuSBS;
    QAction* mnuFTS;
    QAction* MnuAllTop;
    QAction* mnuitalic;
    QAction* mnuEditBold;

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
    int shownFontSize() const;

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
    void Text1_MouseDown(Qt::MouseButton button, QPoint globalPos);

    // What the shared layer and the other windows use of the window.
    const MainWindowParts& parts() const { return parts_; }

    // A menu item by its object name, also one no menu shows yet; nullptr for an unknown name.
    QAction* menuItem(const QString& name) const;
    // Runs a menu item's command whatever the item's state, as the toolbar's keys do.
    void runCommand(const QString& name);

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_CloseBox() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    // Each menu's rows.
    static std::vector<menus::Row> fileMenuRows();
    static std::vector<menus::Row> windowOptionRows();
    static std::vector<menus::Row> editMenuRows();
    static std::vector<menus::Row> checkpointRows();
    static std::vector<menus::Row> selectionMenuRows();
    static std::vector<menus::Row> searchMenuRows();
    static std::vector<menus::Row> insertMenuRows();
    static std::vector<menus::Row> textMenuRows();
    static std::vector<menus::Row> htmlMenuRows();
    static std::vector<menus::Row> helpMenuRows();
    void addRows(QWidget* menu, const std::vector<menus::Row>& rows);
    QAction* addRow(const menus::Row& row, QObject* parent);
    void buildToolbar();
    void updateStatusPanels();
    void setBusy(bool busy);
    void buildClientArea();
    void fillParts();
    void showBar(QAction* item, QWidget* bar);
    void toggleBar(QAction* item, QWidget* bar);
    QWidget* client_;
    QHash<QString, QAction*> items_;          // by object name
    QHash<QString, menus::Handler> commands_; // the items' commands, by object name
    // The items the state tick switches, each with its rule.
    std::vector<std::pair<QAction*, menus::Rule>> ruledItems_;
    bool tickFailing_ = false;
    bool currentTextStale_ = false;
    MainWindowParts parts_;
};
