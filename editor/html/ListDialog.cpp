#include "ListDialog.h"
#include "HtmlControls.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

ListDialog::ListDialog(const QString& caption, const QString& tag, const QString& styleCaption,
                       const QList<OptionChoice>& styles)
    : HtmlDialog(caption, 6360, 4500)
    , tag_(tag) {
    buildRows();
    buildStyles(styleCaption, styles);
    buildTitle();
    Command3 = addControl<CommandButton>(this, "&Ok", {3720, 3960, 1215, 375});
    Command4 = addControl<CommandButton>(this, "&Storno", {5025, 3960, 1215, 375});
    connectButtons(Command3, Command4);
}

void ListDialog::buildRows() {
    Text1 = addTextBox(this, "Položka", {120, 120, 3000, 315});
    Command1 = addControl<CommandButton>(this, "&Přidej", {3240, 90, 1215, 375});
    Command2 = addControl<CommandButton>(this, "O&deber", {4545, 90, 1215, 375});
    Label1 = addControl<Label>(this, "Seznam :", {120, 540, 1500, 285});
    List1 = placed(new ListBox(this), {120, 840, 3000, 1920});
    List1->AddItem("Položka");
    connect(Command1, &QPushButton::clicked, this, &ListDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ListDialog::Command2_Click);
}

void ListDialog::buildStyles(const QString& caption, const QList<OptionChoice>& styles) {
    Check2 = addControl<CheckBox>(this, caption, {3240, 600, 3000, 285});
    Options = addOptionColumn(this, styles, {3480, 930, 2760, 285}, 0, 330);
    governInputs(Check2, QList<QWidget*>(Options.begin(), Options.end()));
}

void ListDialog::buildTitle() {
    Frame1 = placed(new QGroupBox("  Nadpis", this), {120, 2880, 3000, 780});
    Check1 = addControl<CheckBox>(Frame1, "&Nadpis", {120, 330, 1080, 285});
    Text2 = addTextBox(Frame1, "Nadpis", {1260, 300, 1620, 315});
    governInputs(Check1, {Text2});
    Check3 = addControl<CheckBox>(this, "Kompaktní seznam", {120, 3780, 3000, 285});
}

// A new row goes before the selected one, or at the end; its text as typed, even empty.
void ListDialog::Command1_Click() {
    insertRow(List1, Text1->Text());
    Command2->setEnabled(true);
}

void ListDialog::Command2_Click() {
    removeRow(List1, rowToRemove(List1));
    if (List1->ListCount() == 0) Command2->setEnabled(false);
}

QString ListDialog::openingTag() const {
    QString attributes = Check2->Value() == 1 ? chosenAttribute("TYPE", Options) : QString();
    if (Check3->Value() == 1) attributes += " COMPACT";
    return "<" + tag_ + attributes + ">";
}

void ListDialog::writeBack() {
    QString list = openingTag();
    if (Check1->Value() == 1) list += kCrLf + "<LH>" + Text2->Text() + "</LH>";
    for (int row = 0; row < List1->ListCount(); ++row)
        list += kCrLf + "<LI>" + List1->List(row) + "</LI>";
    InsertAtSelectionStart(list + kCrLf + "</" + tag_ + ">");
}
