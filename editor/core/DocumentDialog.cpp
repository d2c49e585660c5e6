/*
 * Creates and wires the button pair; each derived dialog supplies writeBack(), which runs on the
 * OK click before dismiss() puts the window away.
 */
#include "DocumentDialog.h"

void DocumentDialog::makeButtons(CommandButton*& ok, CommandButton*& cancel, Enter enter) {
    ok = new CommandButton("&Ok", this);
    cancel = new CommandButton("&Storno", this);
    connectButtons(ok, cancel, enter);
}

void DocumentDialog::connectButtons(CommandButton* ok, CommandButton* cancel, Enter enter) {
    connect(ok, &QPushButton::clicked, this, [this] {
        writeBack();
        dismiss();
    });
    setCloseButton(cancel);
    if (enter == Enter::PressesOk) setDefaultButton(ok);
}
