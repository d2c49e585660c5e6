// The Insert menu: pieces of text at the caret and the windows that make them.
#include "MainForm.h"
#include "MenuCommands.h"
#include "editor/core/Globals.h"
#include "editor/core/InsertTexts.h"
#include "editor/core/WriteBack.h"
#include "editor/html/AsciiKod.h"
#include "editor/html/Smajl.h"
#include "editor/tools/Morse.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {
// A text made at the moment of the command, written like a fixed one.
menus::Handler inserting(std::function<QString()> text) {
    return [text = std::move(text)](MainForm&) { InsertAtSelectionStart(text()); };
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
        item("&&", "mnuand", "", inserts("&")),
        item("&$", "mnudolar", "", inserts("$")),
        item("&#", "mnucross", "", inserts("#")),
        item("&ß", "mnuSS", "", inserts("ß")),
        item("&@", "mnuZav", "", inserts("@")),
        item("&\\", "mnubackslash", "", inserts("\\")),
        item("©", "mnucop", "", inserts("©")),
        item("®", "mnureg", "", inserts("®")),
        item("™", "mnutm", "", inserts("™")),
        separator("mnuline3"),
        item("&E-m@il", "mnuemail", "", inserting(mailAddressLine)),
        item("\"Smajl\"", "mnusmajl", "", shows<Smajl>),
        item("Da&tum", "mnudate", "F5", inserting(wallclock::dateText)),
        item("&Čas", "mnutime", "", inserting(wallclock::timeText)),
        separator("mnu02"),
        item("Náhodný text", "mnunahtex", "F11", insertingRandom(RandomSentence)),
        item("Náhodné slovo", "mnunahslovo", "", insertingRandom(RandomWord)),
        item("Náhodné jméno", "mnunahjmeno", "", insertingRandom(RandomName)),
        separator("Mnu"),
        item("Morseovku . . .", "mnumorse", "", shows<Morse>),
        separator("mnuline1"),
        item("Vložit ASCII Kód", "mnuASCII", "", shows<AsciiKod>),
    };
}
