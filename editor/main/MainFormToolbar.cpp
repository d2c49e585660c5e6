// The main window's toolbar: picture buttons that run the commands of menu items. A button is
// never disabled: it runs its command whatever the state that greys the item.
#include "MainForm.h"
#include "editor/files/RecentFiles.h"
#include "platform/Icons.h"

namespace {
struct Design {
    const char* key; // nullptr for a separator
    const char* toolTip;
    int picture;
    const char* command; // the menu item the button runs; nullptr for a drop-down
};

constexpr Design kButtons[] = {{"New", "Otevřít", 1, "mnuclean"},
                               {"Newhtml", "Nový HTML", 2, "mnucreate"},
                               {"Open", "Otevřít", 3, "mnuopen"},
                               {"Recent", "Předposlední soubor", 22, nullptr},
                               {"Save", "Uložit", 4, "mnusave"},
                               {nullptr, nullptr, 0, nullptr},
                               {"Cut", "Vyjmout", 5, "mnucut"},
                               {"Copy", "Kopítovat", 6, "mnucopysel"},
                               {"Paste", "Vložit", 7, "MnuAdd"},
                               {nullptr, nullptr, 0, nullptr},
                               {"Find", "Najít", 8, "mnufind"},
                               {nullptr, nullptr, 0, nullptr},
                               {"Image", "Obrázek", 9, "mnuobr"},
                               {"Bold", "Tučně", 10, "MnuBold"},
                               {"Italic", "Kurziva", 11, "MnuHtmlI"},
                               {"Underline", "Podtrženě", 12, "mnuHTMLU"},
                               {"Center", "Centrovat", 13, "MnuCenter"},
                               {"Table", "Tabulka", 14, "mnutable"},
                               {"Link", "Odkaz", 15, "mnuodkazjiny"},
                               {"Line", "Čára HR", 16, "mnuhr"},
                               {nullptr, nullptr, 0, nullptr},
                               {"Help", "Nápověda", 17, "mnuhlp"},
                               {nullptr, nullptr, 0, nullptr},
                               {"Print", "Tisk", 18, "mnuprint"},
                               {nullptr, nullptr, 0, nullptr},
                               {"Dos", "Dos obrazovka", 19, "mnu_Text_Dos"},
                               {"Lock", "Zámek", 20, "Mnu_Lock"},
                               {"Browser", "Interní browser", 21, "Mnu_Internal_Browser"},
                               {"Colors", "Zvýraznění formátování dokumentu", 23, nullptr}};

// The Text menu's colouring item that a Colors entry runs.
QString colourItem(const QString& key) {
    if (key == "edi") return "MnuColorEdit";
    return key == "mak" ? "MnuColorMakeIt" : "MnuColorOpenSet";
}

QStringList recentKeys() {
    QStringList keys;
    for (int i = 1; i <= 10; ++i)
        keys << "M" + QString::number(i);
    return keys;
}
} // namespace

void MainForm::buildToolbar() {
    for (const Design& button : kButtons) {
        const QIcon picture = icons::picture(button.picture);
        if (!button.key)
            Toolbar1->addSeparatorItem();
        else if (QString(button.key) == "Recent")
            Toolbar1->addDropDown(button.key, button.toolTip, picture, recentKeys());
        else if (QString(button.key) == "Colors")
            Toolbar1->addDropDown(button.key, button.toolTip, picture, {"edi", "mak", "ope"});
        else
            Toolbar1->addButton(button.key, button.toolTip, picture);
    }
    Toolbar1->ButtonMenu("Colors", 1)->setText("Editor");
    Toolbar1->ButtonMenu("Colors", 2)->setText("Zvýrazni");
    Toolbar1->ButtonMenu("Colors", 3)->setText("Nahraj nastavení");
    // The drop-downs' main parts have no menu item: Recent opens the file used before the
    // current one, Colors the rule manager.
    connect(Toolbar1, &Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == "Recent") return OpenRecentFile(2);
        if (key == "Colors") return runCommand("MnuColorEdit");
        for (const Design& button : kButtons)
            if (button.key && button.command && key == button.key) runCommand(button.command);
    });
    connect(Toolbar1, &Toolbar::ButtonMenuClick, this,
            [this](const QString& button, int index, const QString& entry) {
                if (button == "Recent") OpenRecentFile(index);
                if (button == "Colors") runCommand(colourItem(entry));
            });
}
