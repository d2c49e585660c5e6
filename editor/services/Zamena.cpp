#include "Zamena.h"
#include "editor/core/MainWindow.h"
#include "editor/core/Progress.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"
#include <algorithm>

using mainwindow::editBox;

namespace {
TextBox* addTextArea(QWidget* parent, const QString& text, TwipRect at) {
    TextBox* box = addTextBox(parent, text, at, {}, true);
    box->area()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}
} // namespace

Zamena::Zamena()
    : ToolWindow("Záměna", 7815, 3720) {
    Label6 = addControl<Label>(this, "Historie", {4815, 120, 2880, 255});
    Label7 = addControl<Label>(this, "Hledaný", {4815, 420, 1400, 255});
    History = placed(new ListBox(this), {4815, 690, 1400, 2865});
    Label8 = addControl<Label>(this, "Zaměněný", {6295, 420, 1400, 255});
    List1 = placed(new ListBox(this), {6295, 690, 1400, 2865});
    Label1[0] = addControl<Label>(this, "Hledaný text :", {120, 120, 3000, 255});
    Find = addTextArea(this, {}, {120, 390, 3000, 735});
    Label1[1] = addControl<Label>(this, "Text na zaměnění :", {120, 1200, 3000, 255});
    Chage = addTextArea(this, "Zaměň", {120, 1470, 3000, 735});
    Rozlisovat =
        addControl<CheckBox>(this, "&Rozlišovat malá a velká písmena", {120, 2280, 3000, 255});
    Rozlisovat->setValue(1);
    ChkSelection = addControl<CheckBox>(this, "Zaměňovat &pouze ve výběru", {120, 2580, 3000, 255});
    Command1 = addControl<CommandButton>(this, "&Start", {3240, 120, 1455, 375});
    Command2 = addControl<CommandButton>(this, "&Další", {3240, 540, 1455, 375});
    Command5 = addControl<CommandButton>(this, "&Zaměnit", {3240, 960, 1455, 375});
    Command6 = addControl<CommandButton>(this, "zaměnit &Vše", {3240, 1380, 1455, 375});
    Command4 = addControl<CommandButton>(this, "&Nová", {3240, 1800, 1455, 375});
    Command3 = addControl<CommandButton>(this, "&Zavři okno", {3240, 2220, 1455, 375});
    Label2 = addControl<Label>(this, "Počet vyhledaných :", {120, 2940, 1700, 255});
    Label3 = addControl<Label>(this, {}, {1850, 2940, 1270, 255});
    Label4 = addControl<Label>(this, "Počet zaměněných :", {120, 3240, 1700, 255});
    Label5 = addControl<Label>(this, {}, {1850, 3240, 1270, 255});
    setCloseButton(Command3);
    connect(Command1, &QPushButton::clicked, this, &Zamena::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Zamena::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &Zamena::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Zamena::Command6_Click);
    connect(Command4, &QPushButton::clicked, this, &Zamena::Command4_Click);
    connect(History, &ListBox::Click, this, &Zamena::History_Click);
    connect(List1, &ListBox::Click, this, &Zamena::List1_Click);
}

void Zamena::setSearching(bool searching) {
    for (QWidget* input : std::initializer_list<QWidget*>{History, List1, Chage, Rozlisovat,
                                                          ChkSelection, Find, Command1})
        input->setEnabled(!searching);
    for (QWidget* step : std::initializer_list<QWidget*>{Command2, Command5, Command6})
        step->setEnabled(searching);
}

void Zamena::Command4_Click() {
    Find->setText(editBox().SelText());
    setSearching(false);
    Label3->setCaption({});
    Label5->setCaption({});
}

void Zamena::Command1_Click() {
    setSearching(true);
    History->AddItem(Find->Text());
    List1->AddItem(Chage->Text());
    RichTextBox& box = editBox();
    search.start(box, selectionOnly());
    if (selectionOnly()) {
        SavedSelStart = box.SelStart();
        SavedSelLength = box.SelLength();
    }
    ReplacedCount = 0;
    Command2_Click();
}

void Zamena::Command2_Click() {
    if (!search.step(editBox(), Find->Text(), Rozlisovat->Value() == 1)) return Command4_Click();
    Label3->setCaption(QString::number(search.FoundCount));
}

// The step after it searches from one character behind the replaced match's start.
void Zamena::Command5_Click() {
    ++ReplacedCount;
    Label5->setCaption(QString::number(ReplacedCount));
    RichTextBox& box = editBox();
    const int start = box.SelStart();
    const QString replacement = Chage->Text();
    const int lengthChange = int(replacement.size()) - box.SelLength();
    ReplaceSelection(replacement);
    followReplacement(start, lengthChange);
    Command2_Click();
}

void Zamena::followReplacement(int start, int lengthChange) {
    if (start >= search.RangeEnd) return;
    search.RangeEnd = std::max(start, search.RangeEnd + lengthChange);
    if (selectionOnly()) SavedSelLength = std::max(0, search.RangeEnd - SavedSelStart);
}

// One edit of the document, and none when nothing occurs.
void Zamena::Command6_Click() {
    const BusyPointer pointer(Qt::WaitCursor);
    RichTextBox& box = editBox();
    const QString find = Find->Text();
    const bool matchCase = Rozlisovat->Value() == 1;
    if (selectionOnly()) {
        box.setSelStart(SavedSelStart);
        box.setSelLength(SavedSelLength);
        const QString selected = box.SelText();
        const QString replaced = ReplaceAll(selected, find, Chage->Text(), matchCase);
        if (replaced != selected) ReplaceSelection(replaced);
    } else {
        const QString text = box.Text();
        const QString replaced = ReplaceAll(text, find, Chage->Text(), matchCase);
        if (replaced != text) RewriteWholeText(replaced);
    }
    Command4_Click();
}

void Zamena::History_Click() {
    Find->setText(History->List(History->ListIndex()));
    List1->setListIndex(History->ListIndex());
    Chage->setText(List1->List(List1->ListIndex()));
}

void Zamena::List1_Click() {
    Chage->setText(List1->List(List1->ListIndex()));
    History->setListIndex(List1->ListIndex());
    Find->setText(History->List(History->ListIndex()));
}
