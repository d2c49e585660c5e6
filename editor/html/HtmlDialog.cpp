#include "HtmlDialog.h"
#include "platform/Twips.h"

QString attribute(const QString& name, const QString& value) {
    return " " + name + "=\"" + value + "\"";
}

HtmlDialog::HtmlDialog(const QString& caption, int widthTwips, int heightTwips) {
    setCaption(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

void HtmlDialog::makeButtons(CommandButton*& ok, CommandButton*& cancel, Enter enter) {
    ok = new CommandButton("&Ok", this);
    cancel = new CommandButton("&Storno", this);
    connectButtons(ok, cancel, enter);
}

void HtmlDialog::connectButtons(CommandButton* ok, CommandButton* cancel, Enter enter) {
    connect(ok, &QPushButton::clicked, this, [this] {
        writeBack();
        dismiss();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { dismiss(); });
    if (enter == Enter::PressesOk) setDefaultButton(ok);
    setCancelButton(cancel);
}
