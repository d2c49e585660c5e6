#include "Pass.h"
#include "LockMark.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/Program.h"
#include "platform/Bars.h"
#include "platform/ControlLayout.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"
#include "platform/TaskBar.h"
#include "platform/Twips.h"
#include "platform/Windows.h"
#include <QIcon>

namespace {
constexpr int kTextPanels = 4;
} // namespace

Pass::Pass() {
    setCaption("Heslo !");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Label1 =
        addControl<Label>(this, "Program je zamknut, zadejte prosím heslo", {120, 120, 4200, 285});
    Label2 = addControl<Label>(this, "Heslo :", {120, 600, 900, 285});
    Text1 = addTextBox(this, {}, {1080, 600, 2000, 315});
    Text1->setPasswordChar(true);
    Text1->setMaxLength(8);
    Command1 = addControl<CommandButton>(this, "&Ok", {3240, 570, 1095, 375});
    connect(Command1, &QPushButton::clicked, this, &Pass::Command1_Click);
    setDefaultButton(Command1);
    setCancelButton(Command1);
    setFixedSize(twips::toPixels(4500), twips::toPixels(1200));
}

void Pass::blankStatusPanels(StatusBar& bar) {
    for (int panel = 1; panel <= kTextPanels && panel <= bar.PanelCount(); ++panel) {
        bar.Panel(panel)->clear();
        bar.Panel(panel)->setToolTip({});
        bar.setPanelPicture(panel, QIcon());
    }
}

// The selection is kept to be given back; the selections other programs could read are given up.
void Pass::Form_Load() {
    LeaveLockMark();
    const MainWindowParts& main = mainwindow::parts();
    selStart_ = main.Text1->SelStart();
    selLength_ = main.Text1->SelLength();
    selections_.release();
    main.Text1->setVisible(false);
    keepOutOfTaskBar(this);
    if (main.Bar1) blankStatusPanels(*main.Bar1);
    hideDocumentViews();
    move(main.window->frameGeometry().center() - rect().center());
}

// Tool windows may show the document's text or the clipboard; they come back on unlocking.
void Pass::hideDocumentViews() {
    for (Form* window : windows::loaded()) {
        if (window == this || window == mainwindow::parts().window || !window->isVisible())
            continue;
        hiddenWindows_.emplace_back(window);
        window->hide();
    }
}

// Only the end of the session may close the lock; the closing steps then keep the data.
bool Pass::Form_QueryUnload() {
    return ProcessEnding();
}

void Pass::Form_Unload() {
    RemoveLockMark();
    if (ProcessEnding()) return;
    RichTextBox& box = *mainwindow::parts().Text1;
    box.setVisible(true);
    box.setSelStart(selStart_);
    box.setSelLength(selLength_);
    selections_.restore();
    for (const QPointer<Form>& window : hiddenWindows_)
        if (window) window->show();
}

void Pass::Command1_Click() {
    if (passwordMatches(Settings.LockPassword, Text1->Text())) return Unload();
    prompts::msgBox("Špatné helso!", "Zámek", prompts::Buttons::Ok, prompts::Icon::Information);
    Text1->setText({});
    Text1->setFocus();
}

void LockProgram() {
    windows::get<Pass>().ShowModal();
}

void LockWhileAnotherIsLocked() {
    if (AnotherInstanceLocked()) LockProgram();
}
