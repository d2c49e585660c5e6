#include "Morse.h"
#include "MorseCode.h"
#include "editor/core/Progress.h"
#include "platform/Clipboard.h"
#include <QVBoxLayout>
#include <span>

namespace {
// A menu item and the code it inserts; letters and digits insert their caption's own code.
struct Code {
    const char* name;
    const char* caption;
    const char* code = nullptr;
};

const Code kLetters[] = {
    {"mnua", "A"}, {"mnub", "B"}, {"mnuc", "C"},   {"mnud", "D"}, {"mnue", "E"}, {"mnuf", "F"},
    {"mnuG", "G"}, {"mnuH", "H"}, {"mnuCH", "CH"}, {"mnui", "I"}, {"mnuJ", "J"}, {"mnuk", "K"},
    {"mnul", "L"}, {"mnum", "M"}, {"mnuN", "N"},   {"mnuo", "O"}, {"mnup", "P"}, {"mnuQ", "Q"},
    {"mnur", "R"}, {"MnuS", "S"}, {"mnuT", "T"},   {"mnuU", "U"}, {"mnuv", "V"}, {"mnuW", "W"},
    {"mnux", "X"}, {"mnuY", "Y"}, {"mnuz", "Z"}};

const Code kDigits[] = {{"mnu1", "1"}, {"mnu2", "2"}, {"mnu3", "3"}, {"Mnu4", "4"}, {"mnu5", "5"},
                        {"mnu6", "6"}, {"mnu7", "7"}, {"mnu8", "8"}, {"mnu9", "9"}, {"mnu0", "0"}};

const Code kShortDigits[] = {{"mnumorcz1", "1", ".-/"},   {"mnumorcz2", "2", "..-/"},
                             {"mnumorcz3", "3", "...-/"}, {"mnumorcz7", "7", "-.../"},
                             {"mnumorcz8", "8", "-../"},  {"mnumorcz9", "9", "-./"},
                             {"mnumorcz0", "0", "-/"}};

const Code kSigns[] = {
    {"mnumotec", "Tečka (.)", "....../"},         {"mnumocar", "Čárka (,)", ".-.-.-/"},
    {"mnumoapo", "Apostrof (\")", ".---./"},      {"mnumodvo", "Dvojtečka (:)", "---.../"},
    {"mnumopom", "Pomlčka (-)", "-....-/"},       {"mnumoota", "Otazník (?)", "..--../"},
    {"mnumozlom", "Zlomková čára (/)", "-..-./"}, {"mnumokri", "Kříž (+)", ".-.-./"},
    {"mnumorzavor", "Závorka ) (", "-.--.-/"}};

const Code kMessages[] = {{"mnusos", "S.O.S.", "...---.../"},
                          {"mnuend", "Konec", "...-.-/"},
                          {"mnupozor", "Pozor !", "-.-.-./"},
                          {"mnurorumím", "Rozumím", "...-./"},
                          {"mnunerorum", "Nerozumím", "...../"},
                          {"mnumorsemiscPoma", "Pomaleji !", "-.-.-../"},
                          {"mnumorsemiscOpak", "Opakuj !", "..--../"},
                          {"mnumorsemiscCekej", "Čekej !", ".-.../"},
                          {"mnumorsemiscOddel", "Oddělovač", "-...-/"},
                          {"mnumorsemiscPoZpra", "Podávej zprávu !", "-.-/"}};

QAction* addItem(QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    return item;
}

QMenu* addMenu(QWidget* parent, const char* name, const char* caption) {
    auto* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    return menu;
}
} // namespace

Morse::Morse()
    : ToolWindow("Morseovka", 5010, 3375, Frame::Sizable) {
    Tag = "_AUTOSNAP";
    menuBar = new QMenuBar(this);
    Text1 = new LockedBox(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(Text1);
    buildMenus();
    resize(width(), height() + menuBar->sizeHint().height());
    connect(Text1, &LockedBox::KeyPress, this, &Morse::Text1_KeyPress);
}

void Morse::buildMenus() {
    auto addCodes = [this](QMenu* menu, std::span<const Code> codes) {
        for (const Code& code : codes) {
            const QString text = code.code ? QString(code.code) : TextToMorse(code.caption);
            connect(addItem(menu, code.name, code.caption), &QAction::triggered, this,
                    [this, text] { insertCode(text); });
        }
    };
    QMenu* text = addMenu(menuBar, "mnu_Txt", "&Text");
    connect(addItem(text, "mnu_clipmorse", "Morse ze schránky"), &QAction::triggered, this,
            &Morse::mnu_clipmorse_Click);
    connect(addItem(text, "mnuMakeMorse", "Vytvoř morseovku"), &QAction::triggered, this,
            &Morse::mnuMakeMorse_Click);
    QMenu* letters = addMenu(menuBar, "mnumorsechar", "&Písmeno");
    addCodes(letters, kLetters);
    QMenu* digits = addMenu(menuBar, "mnumorsenumber", "&Ćíslo");
    addCodes(digits, kDigits);
    QMenu* shortDigits = addMenu(digits, "mnumorsecisskr", "Číslo - Zkráceně");
    addCodes(shortDigits, kShortDigits);
    digits->addMenu(shortDigits);
    QMenu* signs = addMenu(menuBar, "mnumorzn", "&Znak");
    addCodes(signs, kSigns);
    QMenu* messages = addMenu(menuBar, "mnu_morseMessage", "Z&práva");
    addCodes(messages, kMessages);
    for (QMenu* menu : {text, letters, digits, signs, messages})
        menuBar->addMenu(menu);
}

void Morse::insertCode(const QString& code) {
    Text1->collapseSelection();
    Text1->setSelText(code);
}

void Morse::mnu_clipmorse_Click() {
    if (clipboard::hasText()) Text1->setSelText(TextToMorse(clipboard::text()));
}

void Morse::mnuMakeMorse_Click() {
    const BusyPointer busy;
    Text1->setSelText(TextToMorse(Text1->SelText()));
}

// A character without a code inserts nothing; the locked box never inserts the key itself.
void Morse::Text1_KeyPress(QChar key) {
    const QString code = TextToMorse(key);
    if (code != key) Text1->setSelText(code);
}
