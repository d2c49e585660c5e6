// The Edit menu's checkpoints, kept in the notes window's box: the page it shows. Referring
// to the box loads the window, hidden, when it is not loaded.
#include "MainForm.h"
#include "editor/services/Poznamka.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"

namespace {
RichTextBox& checkpointBox() {
    return *windows::get<Poznamka>().Text1;
}

void storeCheckpoint(MainForm& main) {
    checkpointBox().setText(main.Text1->Text());
}

void restoreCheckpoint(MainForm& main) {
    const QString checkpoint = checkpointBox().Text();
    if (checkpoint.isEmpty()) return;
    if (prompts::msgBox("Opravdu vše vrátit ?", "Checkpoint", prompts::Buttons::YesNo,
                        prompts::Icon::Exclamation) == prompts::Answer::Yes)
        main.Text1->setText(checkpoint);
}
} // namespace

std::vector<menus::Row> MainForm::checkpointRows() {
    using namespace menus;
    return {item("Ulož checkpoint", "mnu_chp_s", "", storeCheckpoint, Rule::Text),
            item("Zobraz checkpoint", "mnu_chp_v", "",
                 [](MainForm&) { windows::get<Poznamka>().Show(); }),
            item("Vrať Checkpoint", "mnu_chp_r", "", restoreCheckpoint)};
}
