#include "QuickTextPane.h"
#include "platform/Cp1250.h"
#include <QGridLayout>

namespace {
TextBox* addBox(QWidget* parent, bool locked) {
    auto* box = new TextBox(parent, true);
    box->area()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLocked(locked);
    return box;
}
} // namespace

QuickTextPane::QuickTextPane(const QString& checkCaption, QWidget* parent)
    : QWidget(parent)
    , check(new CheckBox(checkCaption, this))
    , input(addBox(this, false))
    , preview(addBox(this, true)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(check, 0, 0);
    layout->addWidget(input, 1, 0);
    layout->addWidget(preview, 1, 1);
}

QString QuickTextPane::inputText() const {
    return cp1250::fit(input->Text());
}
