// The Edit menu's checkpoints, kept in the notes window's box.
#include "MainForm.h"

std::vector<menus::Row> MainForm::checkpointRows() {
    using namespace menus;
    return {waiting("Ulož checkpoint", "mnu_chp_s"), waiting("Zobraz checkpoint", "mnu_chp_v"),
            waiting("Vrať Checkpoint", "mnu_chp_r")};
}
