#include "Maker.h"
#include "O.h"
#include "Start.h"
#include "Visual.h"
#include "editor/core/Globals.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"

void Visual::buildUserPage() {
    addControl<Label>(Frame3, "Konfigurace ", {120, 120, 2000, 285});
    addControl<Label>(Frame3, "1. spuštění programu", {2200, 120, 3000, 285});
    addControl<Label>(Frame3, "Vaše jméno :", {120, 600, 1600, 285});
    Text1 = addTextBox(Frame3, {}, {1800, 600, 3000, 315}, "Jméno, nebo nick");
    addControl<Label>(Frame3, "Váš E-ma@il :", {120, 1080, 1600, 285});
    Text2 = addTextBox(Frame3, {}, {1800, 1080, 3000, 315}, "Mail kontakt");
    Check1 = addControl<CheckBox>(Frame3, "Heslo ( nep. )", {120, 1560, 1600, 315},
                                  "Heslo používané při zamykání programu");
    Text3 = addTextBox(Frame3, {}, {1800, 1560, 3000, 315}, "Heslo");
    Text4 = addTextBox(Frame3, {}, {1800, 2040, 3000, 315}, "Ověření");
    for (TextBox* box : {Text3, Text4}) {
        box->setPasswordChar(true);
        box->setMaxLength(8);
        box->setEnabled(false);
    }
    addControl<Label>(Frame3, "A to je vše ...", {120, 2640, 2000, 285});
    Command16 = addControl<CommandButton>(Frame3, "&Ok", {3600, 2640, 1215, 375}, "Ok, vyplněno");
    connect(Check1, &CheckBox::Click, this, &Visual::Check1_Click);
    connect(Command16, &QPushButton::clicked, this, &Visual::Command16_Click);
}

void Visual::Check1_Click() {
    const bool on = Check1->Value() == 1;
    Text3->setEnabled(on);
    Text4->setEnabled(on);
}

// Unticked means no lock password: an entry nobody confirmed must not lock the user out.
void Visual::Command16_Click() {
    auto refuse = [](const QString& text) {
        prompts::msgBox(text, "Config", prompts::Buttons::Ok, prompts::Icon::Information);
    };
    const bool password = Check1->Value() == 1;
    if (Text1->Text().isEmpty()) return refuse("Vyplňte prosím své jméno.");
    if (Text2->Text().isEmpty()) return refuse("Vyplňte prosím E-m@il.");
    if (password && Text3->Text() != Text4->Text())
        return refuse("Zkontrolujete zprávnot zadaného hesla.");
    Settings.UserName = Text1->Text();
    Settings.UserEmail = Text2->Text();
    Settings.LockPassword = password ? hashPassword(Text3->Text()) : QString();
    if (windows::isLoaded<Start>()) windows::get<Start>().Label9->setCaption(LicenseeLine());
    if (windows::isLoaded<O>()) windows::get<O>().showTitles();
    Unload();
}

void ShowUserPage() {
    Visual& settings = windows::get<Visual>();
    settings.TabStrip1->setCurrentIndex(2);
    settings.ShowModal();
}
