#include "Uloz.h"
#include "Documents.h"
#include "FolderLists.h"
#include "editor/core/MainWindow.h"
#include "editor/core/PathHelpers.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "platform/Windows.h"
#include <QDir>

Uloz::Uloz() {
    setCaption("Uložit");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    buildControls();
    connectHandlers();
    setFixedSize(twips::toPixels(7800), twips::toPixels(4035));
}

void Uloz::buildControls() {
    Drive1 = placed(new DriveListBox(this), {120, 120, 2760, 315});
    Dir1 = placed(new DirListBox(this), {120, 495, 2760, 2505});
    File1 = placed(new FileListBox(this), {3000, 120, 2400, 2880});
    openFirstReadable(*Drive1, *Dir1, {QDir::currentPath(), QDir::homePath()});
    File1->setPath(Dir1->Path());
    Text1 = addTextBox(this, "Jméno", {5520, 120, 2160, 315});
    Text2 = addEditCombo(this, "html", {"htm", "txt", "bat", "ini", "html", "php", "inc"},
                         {5520, 495, 2160, 315});
    Label1 = addControl<Label>(this, "Vložte údaje !", {120, 3120, 7560, 255});
    Command1 = addControl<CommandButton>(this, "&Ulož", {5040, 3540, 1215, 375});
    Command1->setEnabled(false);
    Command2 = addControl<CommandButton>(this, "&Storno", {6465, 3540, 1215, 375});
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

// Connected once the initial state is set, which is not a user's change.
void Uloz::connectHandlers() {
    connectFolderLists(*this, *Drive1, *Dir1, *File1, Command1);
    connect(Dir1, &DirListBox::Change, this, [this] {
        File1->setPath(Dir1->Path());
        targetChanged();
    });
    connect(Text1, &TextBox::Change, this, &Uloz::targetChanged);
    connect(Text2, &QComboBox::editTextChanged, this, &Uloz::targetChanged);
    connect(Text2, &ComboBox::Click, this, &Uloz::targetChanged);
    connect(Command1, &QPushButton::clicked, this, &Uloz::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form::Hide);
}

bool Uloz::setFolder(const QString& folder) {
    return pointFolderLists(*Drive1, *Dir1, folder);
}

void Uloz::targetChanged() {
    Command1->setEnabled(true);
    Label1->setCaption(inFolder(Dir1->Path(), Text1->Text()) + "." + Text2->currentText());
}

void Uloz::pointAt(const QString& path) {
    setFolder(SplitPath(path, 1));
    Text1->setText(SplitPath(path, 2));
    Text2->setEditText(SplitPath(path, 3));
    Command1->setEnabled(true);
    Label1->setCaption(path);
}

// The window goes away whatever the save did, also when its overwrite question was declined.
void Uloz::Command1_Click() {
    SaveDocument(Label1->Caption(), mainwindow::editBox().Text());
    Hide();
}
