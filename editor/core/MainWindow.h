#pragma once
// The main window's parts that the shared layer and the other windows use. The main window
// registers how to reach it; nothing below it includes its header.
#include <QString>
#include <functional>

class Form;
class QProgressBar;
class RichTextBox;
class StatusBar;
class TabStrip;
class Toolbar;
struct SettingsRecord;

struct MainWindowParts {
    Form* window = nullptr;
    RichTextBox* Text1 = nullptr;
    TabStrip* FileTab = nullptr;
    Toolbar* Toolbar1 = nullptr;
    StatusBar* Bar1 = nullptr;
    QProgressBar* Status = nullptr;
    // A document slot's text; the current slot's comes from the edit box.
    std::function<QString(int slot)> slotText;
    // The window's live state (bars, placement, format) into the record, once start-up has
    // applied the settings to the window.
    std::function<void(SettingsRecord&)> takeLiveState;
    // While a long work yields to the event loop: the edit box read-only, the file tabs and the
    // items that would end the program or unload the work's window disabled.
    std::function<void(bool busy)> setBusy;
    // The size the text is shown in: the ticked size item's, in points.
    std::function<int()> shownFontSize;
};

namespace mainwindow {
using Provider = std::function<const MainWindowParts&()>;
// `provide` creates the window when it is not loaded; `loaded` tells whether it is.
void setProvider(Provider provide, std::function<bool()> loaded);
bool isLoaded();
const MainWindowParts& parts();
RichTextBox& editBox();
Form& window();
} // namespace mainwindow
