// The Insert menu: pieces of text at the caret and the windows that make them.
#include "MainForm.h"
#include "editor/core/Globals.h"
#include "editor/core/InsertTexts.h"
#include "editor/core/ToolWindow.h"
#include "editor/core/WriteBack.h"
#include "editor/html/AsciiKod.h"
#include "editor/html/Smajl.h"
#include "editor/tools/Morse.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {
// Every item writes before the selection, which stays in place unselected.
menus::Handler inserting(std::function<QString()> text) {
    return [text = std::move(text)](MainForm&) { InsertAtSelectionStart(text()); };
}

menus::Handler insertingSymbol(const QString& symbol) {
    return inserting([symbol] { return symbol; });
}

// The random texts share the generator seeded from the clock once per run.
menus::Handler insertingRandom(QString (*make)(const RandomDraw&)) {
    return inserting([make] { return make([] { return Random::clocked().next(); }); });
}

QString mailAddressLine() {
    return MailAddressLine(Settings.UserName, Settings.UserEmail);
}
} // namespace

std::vector<menus::Row> MainForm::insertMenuRows() {
    using namespace menus;
    return {
        item("&&", "mnuand", "", insertingSymbol("&")),
        item("&$", "mnudolar", "", insertingSymbol("$")),
        item("&#", "mnucross", "", insertingSymbol("#")),
        item("&ß", "mnuSS", "", insertingSymbol("ß")),
        item("&@", "mnuZav", "", insertingSymbol("@")),
        item("&\\", "mnubackslash", "", insertingSymbol("\\")),
        item("©", "mnucop", "", insertingSymbol("©")),
        item("®", "mnureg", "", insertingSymbol("®")),
        item("™", "mnutm", "", insertingSymbol("™")),
        separator("mnuline3"),
        item("&E-m@il", "mnuemail", "", inserting(mailAddressLine)),
        item("\"Smajl\"", "mnusmajl", "", [](MainForm&) { ShowBesideMain<Smajl>(); }),
        item("Da&tum", "mnudate", "F5", inserting(wallclock::dateText)),
        item("&Čas", "mnutime", "", inserting(wallclock::timeText)),
        separator("mnu02"),
        item("Náhodný text", "mnunahtex", "F11", insertingRandom(RandomSentence)),
        item("Náhodné slovo", "mnunahslovo", "", insertingRandom(RandomWord)),
        item("Náhodné jméno", "mnunahjmeno", "", insertingRandom(RandomName)),
        separator("Mnu"),
        item("Morseovku . . .", "mnumorse", "", [](MainForm&) { ShowBesideMain<Morse>(); }),
        separator("mnuline1"),
        item("Vložit ASCII Kód", "mnuASCII", "", [](MainForm&) { ShowBesideMain<AsciiKod>(); }),
    };
}
