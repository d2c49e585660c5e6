#include "Tagy.h"
#include "editor/core/WriteBack.h"
#include "platform/Windows.h"
#include <QSignalBlocker>

namespace {
Label* addLabel(QWidget* parent, const QString& caption, int top) {
    auto* label = new Label(caption, parent);
    placeTwips(label, 120, top, 1700, 285);
    return label;
}

ComboBox* addCombo(QWidget* parent, const QString& tip, const QStringList& items,
                   const QString& text, int top) {
    auto* combo = new ComboBox(parent, true);
    combo->setToolTip(tip);
    for (const QString& item : items)
        combo->AddItem(item);
    combo->setEditText(text);
    placeTwips(combo, 1860, top, 1740, 315);
    return combo;
}

CommandButton* addButton(QWidget* parent, const QString& caption, const QString& tip, int left,
                         int top) {
    auto* button = new CommandButton(caption, parent);
    button->setToolTip(tip);
    placeTwips(button, left, top, 1215, 375);
    return button;
}

ListBox* addList(QWidget* parent, const QString& tip, int left) {
    auto* list = new ListBox(parent);
    list->setToolTip(tip);
    placeTwips(list, left, 1440, 2460, 1800);
    return list;
}

// Adding and removing rows is no click on a row: the other list's selection stays.
void insertRow(ListBox* list, const QString& text) {
    const QSignalBlocker quiet(list);
    list->insertItem(list->ListIndex() < 0 ? list->ListCount() : list->ListIndex(), text);
}

// The selected row, or the last one; afterwards no row is selected.
void removeRow(ListBox* list) {
    const QSignalBlocker quiet(list);
    list->RemoveItem(list->ListIndex() < 0 ? list->ListCount() - 1 : list->ListIndex());
    list->setListIndex(-1);
}
} // namespace

Tagy::Tagy()
    : HtmlDialog("HTML - Vlastní tag", 5400, 3960) {
    buildInputs();
    buildLists();
}

void Tagy::buildInputs() {
    Label3 = addLabel(this, "Tag :", 150);
    TagText = new TextBox(this);
    TagText->setText("TAG");
    TagText->setToolTip("Název tagu");
    placeTwips(TagText, 1860, 120, 1740, 315);
    Check1 = new CheckBox("&Uzavřený tag", this);
    Check1->setToolTip("Ohraničený, nebo single");
    Check1->setValue(1);
    placeTwips(Check1, 3720, 135, 1620, 285);
    Label1 = addLabel(this, "Atribut tagu :", 570);
    Atribut = addCombo(this, "Jméno atributu", {"ALIGN", "WIDTH", "HEIGHT", "SIZE", "COLOR", "URL"},
                       "Atribut", 540);
    Label2 = addLabel(this, "Hodnota atributu :", 990);
    Hodnota = addCombo(this, "Hodnota atributu",
                       {"LEFT", "RIGHT", "CENTER", "TOP", "MIDDLE", "DOWN", "#000000", "#FFFFFF",
                        "100%", "50%", "file:///?.htm", "http://www.?.cz/"},
                       "Hodnota", 960);
    Command1 = addButton(this, "&Přidej", "Přidá vybranou hodnotu", 3720, 510);
    Command2 = addButton(this, "O&deber", "Odebre vybranou položku", 3720, 930);
    connect(Atribut, &QComboBox::editTextChanged, this, &Tagy::Atribut_Change);
    connect(Hodnota, &QComboBox::editTextChanged, this, &Tagy::Hodnota_Change);
    connect(Command1, &QPushButton::clicked, this, &Tagy::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Tagy::Command2_Click);
}

void Tagy::buildLists() {
    Atributs = addList(this, "Vybrané atributy", 120);
    Values = addList(this, "Vybrané hodnoty", 2700);
    connect(Atributs, &ListBox::Click, this, &Tagy::Atributs_Click);
    connect(Values, &ListBox::Click, this, &Tagy::Values_Click);
    Command3 = addButton(this, "&Ok", "OK", 2700, 3420);
    Command4 = addButton(this, "&Storno", "Storno", 3960, 3420);
    connectButtons(Command3, Command4);
}

QString Tagy::AttributeText() const {
    QString text;
    for (int row = 0; row < Atributs->ListCount(); ++row)
        text += attribute(Atributs->List(row), Values->List(row));
    return text;
}

void Tagy::Atribut_Change() {
    Command1->setEnabled(!Atribut->Text().isEmpty());
}

void Tagy::Hodnota_Change() {
    Command1->setEnabled(!Hodnota->Text().isEmpty());
}

void Tagy::Atributs_Click() {
    Values->setListIndex(Atributs->ListIndex());
}

void Tagy::Values_Click() {
    Atributs->setListIndex(Values->ListIndex());
}

void Tagy::Command1_Click() {
    insertRow(Atributs, Atribut->Text());
    insertRow(Values, Hodnota->Text());
    Command2->setEnabled(true);
}

void Tagy::Command2_Click() {
    for (ListBox* list : {Atributs, Values}) {
        if (list->ListCount() > 0) removeRow(list);
        if (list->ListCount() == 0) Command2->setEnabled(false);
    }
}

// The mode is the name box's enabled state alone.
void Tagy::writeBack() {
    if (TagText->isEnabled())
        InsertCustomTag();
    else
        InsertAtSelectionStart(AttributeText());
}

// Reads the window whatever its mode: the name and the closed-tag box count even disabled.
void InsertCustomTag() {
    const Tagy& tags = windows::get<Tagy>();
    const QString name = tags.TagText->Text();
    const QString open = "<" + name + tags.AttributeText() + ">";
    if (tags.Check1->Value() == 1)
        ReplaceSelection(open + SelectedText() + "</" + name + ">");
    else
        InsertAtSelectionStart(open);
}
