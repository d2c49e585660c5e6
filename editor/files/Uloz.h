#pragma once
// The program's own Save window "Uložit": a drive, a folder, a name and an extension make the
// target path, and a button saves the edit box's text there.
#include "platform/Controls.h"
#include "platform/FileLists.h"
#include "platform/Form.h"

class Uloz : public Form {
    Q_OBJECT
public:
    Uloz();

    DriveListBox* Drive1;
    DirListBox* Dir1;
    FileListBox* File1; // shows what the folder holds
    TextBox* Text1;     // the name without extension
    ComboBox* Text2;    // the extension without the dot
    Label* Label1;      // the target path
    CommandButton* Command1;
    CommandButton* Command2;

    // Points the drive and folder lists at a folder; false (the lists unchanged) when it
    // cannot be read.
    bool setFolder(const QString& folder);
    // Proposes the path: its folder, its name up to the first dot and the rest as the
    // extension; the target shown is the path itself. Any path is taken: a folder that cannot
    // be read leaves the lists where they were.
    void pointAt(const QString& path);

private:
    void buildControls();
    void connectHandlers();
    void targetChanged();
    void Command1_Click();
};
