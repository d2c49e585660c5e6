#include "TableControls.h"
#include "HtmlControls.h"
#include "HtmlDialog.h"
#include "editor/core/MainWindow.h"
#include "platform/ControlLayout.h"
#include <QPointer>

QString attributePart(const QString& startTag) {
    if (startTag.size() <= 4) return {};
    return startTag.mid(3, startTag.size() - 4);
}

TableAlignment::TableAlignment(QWidget* parent)
    : QWidget(parent) {
    buildHorizontal();
    buildVertical();
}

// The options of each direction sit in a group of their own, so that each keeps its choice.
void TableAlignment::buildHorizontal() {
    Check1 = addControl<CheckBox>(this, "&Zarovnání", {0, 0, 2400, 285});
    auto* group = placed(new QWidget(this), {240, 300, 5760, 315});
    Option1 = addControl<OptionButton>(group, "Do &leva", {0, 15, 1200, 285});
    Option2 = addControl<OptionButton>(group, "Na &střed", {1260, 15, 1200, 285});
    Option3 = addControl<OptionButton>(group, "Do&prava", {2520, 15, 1200, 285});
    Option4 = addControl<OptionButton>(group, "&Na znak", {3780, 15, 1200, 285});
    Text1 = addTextBox(group, ",", {5040, 0, 420, 315});
    Text1->setMaxLength(1);
    Option2->setValue(true);
    governInputs(Check1, {Option1, Option2, Option3, Option4});
    connect(Check1, &CheckBox::Click, this, &TableAlignment::followCharacterOption);
    for (OptionButton* option : {Option1, Option2, Option3, Option4})
        connect(option, &OptionButton::Click, this, &TableAlignment::followCharacterOption);
    followCharacterOption();
}

void TableAlignment::buildVertical() {
    Check2 = addControl<CheckBox>(this, "&Vertikální zarovnání", {0, 660, 2400, 285});
    auto* group = placed(new QWidget(this), {240, 960, 5760, 300});
    Option5 = addControl<OptionButton>(group, "Nahoru", {0, 0, 1200, 285});
    Option6 = addControl<OptionButton>(group, "Doprostřed", {1260, 0, 1440, 285});
    Option7 = addControl<OptionButton>(group, "Dolu", {2760, 0, 1200, 285});
    Option6->setValue(true);
    governInputs(Check2, {Option5, Option6, Option7});
}

// The character box counts only for the alignment on a character.
void TableAlignment::followCharacterOption() {
    Text1->setEnabled(Check1->Value() == 1 && Option4->Value());
}

QString TableAlignment::Attributes() const {
    QString text;
    if (Check1->Value() == 1) {
        text += attribute(
            "ALIGN",
            chosenValue(
                {{Option1, "LEFT"}, {Option2, "CENTER"}, {Option3, "RIGHT"}, {Option4, "CHAR"}}));
        if (Option4->Value() && !Text1->Text().isEmpty()) text += attribute("CHAR", Text1->Text());
    }
    if (Check2->Value() == 1)
        text += attribute(
            "VALIGN", chosenValue({{Option5, "TOP"}, {Option6, "MIDDLE"}, {Option7, "BOTTOM"}}));
    return text;
}

TextBox* addAttributeBox(QWidget* parent, TwipRect at, CommandButton*& edit,
                         CommandButton*& clear) {
    TextBox* box = addTextBox(parent, {}, at);
    box->setLocked(true);
    edit = addControl<CommandButton>(parent, "Edituj ...", {at.left, at.top + 420, 1215, 375});
    clear = addControl<CommandButton>(parent, "Vynuluj", {at.left + 1320, at.top + 420, 1215, 375});
    QObject::connect(clear, &QPushButton::clicked, box, [box] { box->setText({}); });
    return box;
}

// An editor open on its own is put away first and comes back modal. Closed through its title
// bar it is gone, and there is nothing to restore. Afterwards it is handed back to the main
// window, so that unloading the caller does not take the editor and its settings with it.
void editAttributes(Form& editor, const QString& mode, QWidget* unused, QWidget* caller) {
    const QPointer<Form> alive(&editor);
    editor.Tag = mode;
    unused->setEnabled(false);
    editor.Hide();
    editor.ShowModal(caller);
    if (!alive) return;
    editor.Tag.clear();
    unused->setEnabled(true);
    editor.setParent(&mainwindow::window(), editor.windowFlags());
}
