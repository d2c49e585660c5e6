// The main window's toolbar: picture buttons for commands found elsewhere too.
#include "MainForm.h"
#include "TextLook.h"
#include "editor/core/TextFormat.h"
#include "editor/files/Documents.h"
#include "editor/files/Otevri.h"
#include "editor/files/Previews.h"
#include "editor/files/RecentFiles.h"
#include "editor/files/Uloz.h"
#include "editor/html/Vytvor.h"
#include "platform/Clipboard.h"
#include "platform/Icons.h"
#include "platform/Windows.h"

namespace {
struct Design {
    const char* key; // nullptr for a separator
    const char* toolTip;
    int picture;
};

constexpr Design kButtons[] = {{"New", "Otevřít", 1},
                               {"Newhtml", "Nový HTML", 2},
                               {"Open", "Otevřít", 3},
                               {"Recent", "Předposlední soubor", 22},
                               {"Save", "Uložit", 4},
                               {nullptr, nullptr, 0},
                               {"Cut", "Vyjmout", 5},
                               {"Copy", "Kopítovat", 6},
                               {"Paste", "Vložit", 7},
                               {nullptr, nullptr, 0},
                               {"Find", "Najít", 8},
                               {nullptr, nullptr, 0},
                               {"Image", "Obrázek", 9},
                               {"Bold", "Tučně", 10},
                               {"Italic", "Kurziva", 11},
                               {"Underline", "Podtrženě", 12},
                               {"Center", "Centrovat", 13},
                               {"Table", "Tabulka", 14},
                               {"Link", "Odkaz", 15},
                               {"Line", "Čára HR", 16},
                               {nullptr, nullptr, 0},
                               {"Help", "Nápověda", 17},
                               {nullptr, nullptr, 0},
                               {"Print", "Tisk", 18},
                               {nullptr, nullptr, 0},
                               {"Dos", "Dos obrazovka", 19},
                               {"Lock", "Zámek", 20},
                               {"Browser", "Interní browser", 21},
                               {"Colors", "Zvýraznění formátování dokumentu", 23}};

// The buttons that run an Html menu command.
QString htmlCommandOf(const QString& key) {
    if (key == "Bold") return "MnuBold";
    if (key == "Italic") return "MnuHtmlI";
    if (key == "Underline") return "mnuHTMLU";
    if (key == "Center") return "MnuCenter";
    return {};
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
    connect(Toolbar1, &Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == "New")
            NewDocument();
        else if (key == "Newhtml")
            windows::get<Vytvor>().Show(this);
        else if (key == "Open")
            windows::get<Otevri>().Show(this);
        else if (key == "Recent")
            OpenRecentFile(2);
        else if (key == "Save")
            windows::get<Uloz>().Show(this);
        else if (key == "Cut") {
            clipboard::setText(Text1->SelText());
            Text1->setSelText({});
        } else if (key == "Copy")
            clipboard::setText(Text1->SelText());
        else if (key == "Dos")
            ApplyDosLook();
        else if (key == "Browser")
            ShowInInternalBrowser();
        else if (QAction* html = menuItem(htmlCommandOf(key)))
            html->trigger();
    });
    connect(Toolbar1, &Toolbar::ButtonMenuClick, this,
            [](const QString& button, int index, const QString&) {
                if (button == "Recent") OpenRecentFile(index);
            });
}
