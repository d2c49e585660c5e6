#include "Hledani.h"
#include "editor/core/MainWindow.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"
#include <QKeyEvent>
#include <climits>

using mainwindow::editBox;

Hledani::Hledani()
    : ToolWindow("Hledání", 6240, 2760) {
    Label1 = addControl<Label>(this, "Hledaný text :", {120, 150, 1400, 255});
    Find = addTextBox(this, {}, {1560, 120, 2520, 315}, "Text na vyhledání");
    Find->setMaxLength(INT_MAX);
    Rozlisovat = addControl<CheckBox>(this, "&Rozlišovat malá a velká písmena",
                                      {120, 540, 3960, 255}, "Rozlišovat A/a?");
    Rozlisovat->setValue(1);
    ChkSelection = addControl<CheckBox>(this, "Hledat pouze ve &výběru", {120, 840, 3960, 255},
                                        "Zharnout do vyhledávání pouze výběr");
    Command1 =
        addControl<CommandButton>(this, "&Start hledání", {120, 1200, 1935, 375}, "Začni hledat");
    Command2 = addControl<CommandButton>(this, "&Další vyhledaný", {2145, 1200, 1935, 375},
                                         "Další vyhledaný");
    Command4 = addControl<CommandButton>(this, "&Nové hledání", {120, 1650, 1935, 375}, "Resetuj");
    Command3 = addControl<CommandButton>(this, "&Zavři okno", {2145, 1650, 1935, 375},
                                         "Ctrl+F pro znouotevření ...");
    Label2 = addControl<Label>(this, "Počet vyhledaných :", {120, 2160, 1800, 255});
    Label3 = addControl<Label>(this, {}, {1950, 2160, 2130, 255}, "Kolik se našlo");
    Label6 = addControl<Label>(this, "Historie", {4200, 150, 1920, 255});
    History = placed(new ListBox(this), {4200, 450, 1920, 2175}, "Historie hledání. ");
    setDefaultButton(Command4);
    Find->line()->installEventFilter(this);
    setCloseButton(Command3);
    connect(Command1, &QPushButton::clicked, this, &Hledani::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Hledani::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Hledani::ResetSearch);
    connect(History, &ListBox::Click, this, &Hledani::History_Click);
}

void Hledani::setSearching(bool searching) {
    for (QWidget* input :
         std::initializer_list<QWidget*>{Rozlisovat, ChkSelection, History, Find, Command1})
        input->setEnabled(!searching);
    Command2->setEnabled(searching);
}

void Hledani::ResetSearch() {
    setSearching(false);
    Label3->setCaption({});
    Find->setText(editBox().SelText());
}

void Hledani::Command1_Click() {
    setSearching(true);
    History->AddItem(Find->Text());
    search.start(editBox(), ChkSelection->Value() == 1);
    Command2_Click();
}

void Hledani::Command2_Click() {
    if (!search.step(editBox(), Find->Text(), Rozlisovat->Value() == 1)) return ResetSearch();
    Label3->setCaption(QString::number(search.FoundCount));
}

void Hledani::History_Click() {
    Find->setText(History->List(History->ListIndex()));
}

bool Hledani::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Find->line() || event->type() != QEvent::KeyPress)
        return ToolWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    Command1->click();
    return true;
}
