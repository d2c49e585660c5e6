#include "EdiTag.h"
#include "HtmlControls.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/PathHelpers.h"
#include "editor/core/WriteBack.h"
#include "editor/files/Documents.h"
#include "editor/services/ColorDialog.h"
#include "editor/services/ColorText.h"
#include "platform/ControlLayout.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"

namespace {
// The document pairs, then the picture pairs.
QString fileFilter() {
    return kDocumentFilter + "|" + kImageFilter;
}

void setRow(ListBox* list, const QString& text) {
    if (QListWidgetItem* row = list->currentItem()) row->setText(text);
}
} // namespace

EdiTag::EdiTag()
    : AttributeDialog("HTML - přidat atribut", 5400, 4440) {
    Label8 = addControl<Label>(this, "Tag :", {120, 150, 1700, 285});
    Text1 = addTextBox(this, {}, {1860, 120, 1740, 315}, "Název tagu");
    buildAttributeRows();
    buildValueHelpers();
    for (ListBox* list : {Atributs, Values})
        connect(list, &ListBox::Click, this, &EdiTag::copyRowIntoInputs);
    makeButtons(Command3, Command4);
    placeTwips(Command3, 2700, 3960, 1215, 375);
    placeTwips(Command4, 3960, 3960, 1215, 375);
}

void EdiTag::buildValueHelpers() {
    Label4 = addControl<Label>(this, "Procenta :", {120, 3390, 1000, 255});
    HScroll1 = placed(makeScrollBar(this, Qt::Horizontal, 1, 100, 1, 10), {1140, 3390, 1440, 255});
    connect(HScroll1, &ScrollBar::Change, this, &EdiTag::HScroll1_Change);
    Command5 = addControl<CommandButton>(this, "&Barva", {2700, 3330, 735, 375});
    Command6 = addControl<CommandButton>(this, "&Soubor", {3480, 3330, 735, 375});
    Check1 = addControl<CheckBox>(this, "Relativně", {4260, 3375, 1080, 285});
    connect(Command5, &QPushButton::clicked, this, &EdiTag::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &EdiTag::Command6_Click);
}

// Without a whole tag before the caret nothing is selected, so OK only inserts.
void EdiTag::Form_Load() {
    RichTextBox& box = mainwindow::editBox();
    const std::optional<TagRange> range = FindTagAround(box.Text(), box.SelStart());
    if (!range) {
        box.setSelLength(0);
        prompts::msgBox("Není tag!", "EdiTag");
        return;
    }
    box.setSelStart(range->start);
    box.setSelLength(range->length);
    found_ = box.SelText();
    opened_ = ParseTag(*found_);
    Text1->setText(opened_.name);
    for (const TagAttribute& attribute : opened_.attributes)
        addRow(attribute.name, attribute.value);
}

ParsedTag EdiTag::EditedTag() const {
    ParsedTag tag{Text1->Text(), {}};
    for (int row = 0; row < Atributs->ListCount(); ++row)
        tag.attributes << TagAttribute{Atributs->List(row), Values->List(row)};
    return tag;
}

void EdiTag::Atribut_Change() {
    AttributeDialog::Atribut_Change();
    setRow(Atributs, Atribut->Text());
}

void EdiTag::Hodnota_Change() {
    AttributeDialog::Hodnota_Change();
    setRow(Values, Hodnota->Text());
}

void EdiTag::copyRowIntoInputs() {
    Atribut->setEditText(Atributs->List(Atributs->ListIndex()));
    Hodnota->setEditText(Values->List(Values->ListIndex()));
}

void EdiTag::HScroll1_Change() {
    Hodnota->setEditText(QString::number(HScroll1->Value()) + "%");
}

void EdiTag::Command5_Click() {
    if (const std::optional<Rgb> colour = PickConfirmedColor(0))
        Hodnota->setEditText(ColorToHex(*colour));
}

void EdiTag::Command6_Click() {
    const QString path = ShowOpenDialog(fileFilter(), this);
    if (path.isEmpty()) return;
    Hodnota->setEditText(Check1->Value() == 1 ? RelativePath(CurrentFile, path)
                                              : FilePathToURL(path));
}

// A tag left as it was read goes back exactly as it stood, spacing and quotes included.
void EdiTag::writeBack() {
    const ParsedTag edited = EditedTag();
    ReplaceSelection(found_ && edited == opened_ ? *found_ : ComposeTag(edited));
}
