#pragma once
// The settings window "Qovrix Zul - Nastavení": four pages behind a tab strip. Each page's
// controls are built in its own file (VisualTextPage, VisualViewPage, VisualUserPage).
#include "VisualPlacementPage.h"
#include "VisualTextPage.h"
#include "VisualViewPage.h"
#include "platform/ControlLayout.h"
#include "platform/Form.h"
#include <QStackedWidget>
#include <QTabBar>

class QAction;

class Visual : public Form {
    Q_OBJECT
public:
    Visual();

    QTabBar* TabStrip1;
    QStackedWidget* pages;
    QWidget* Frame1; // view
    QWidget* Frame2; // text
    QWidget* Frame3; // user
    QWidget* Frame4; // window placement

    // The text page.
    PreviewBox* Label1;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    CommandButton* Command10;
    CheckBox* Check2;
    CheckBox* Check3;
    ComboBox* Combo1;
    CommandButton* Command8;
    CommandButton* Command9;
    CommandButton* Command1;
    CommandButton* Command3;
    CommandButton* Command4;
    CommandButton* Command11;
    CommandButton* Command2;

    // The view page.
    CommandButton* Command12;
    CommandButton* Command13;
    CommandButton* Command14;
    CommandButton* Command15;
    CommandButton* getDir;
    ScrollBar* VScroll7;
    DistancePicture* Picture1;
    Label* Label12;
    CommandButton* Command5;
    CommandButton* Command6;
    CommandButton* Command18;
    CommandButton* Command17;

    // The user page.
    TextBox* Text1;
    TextBox* Text2;
    CheckBox* Check1;
    TextBox* Text3;
    TextBox* Text4;
    CommandButton* Command16;

    // The window page.
    VisualPlacementPage* placementPage;
    CommandButton* Command19;
    CommandButton* Command20;

    void Command1_Click();
    void Command3_Click();
    void Command10_Click();
    void VScroll7_Change();
    void Command16_Click();
    void Check1_Click();

protected:
    void Form_Load() override;

private:
    void buildTextPage();
    void loadTextPage();
    void buildViewPage();
    void buildUserPage();
    void buildWindowPage();
    // A "&Uložit konfiguraci" or "&Zavři" button of a page.
    CommandButton* addSaveButton(QWidget* page, TwipRect at);
    CommandButton* addCloseButton(QWidget* page, TwipRect at);
};

// The licensee lines' way in: the user page, modal, without owner.
void ShowUserPage();

// A menu item of the main window by its name; the settings window drives the edit box's
// size, DOS look and bars through the very items the menus run.
QAction* mainMenuItem(const QString& name);
// Runs the item as a click on it does; an item not there does nothing.
void triggerMainMenuItem(const QString& name);
