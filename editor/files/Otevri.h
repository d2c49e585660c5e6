#pragma once
// The program's own Open window "Otevřít": drives, folders and files of the file system, the
// chosen file's preview and information, and a button that opens it into the current tab.
#include "platform/Controls.h"
#include "platform/FileLists.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include <QFrame>
#include <QTabBar>

class Otevri : public Form {
    Q_OBJECT
public:
    Otevri();

    DriveListBox* Drive1;
    DirListBox* Dir1;
    FileListBox* File1;
    ComboBox* Text1; // the file pattern
    Label* Label1;   // the chosen file's path
    QTabBar* TabStrip1;

    QFrame* FrPre;
    Label* Label2;
    RichTextBox* Text2; // the preview, read-only
    CommandButton* Glimvan;

    QFrame* FrInf;
    Label* Label3;
    Label* Label7; // type
    Label* Label4;
    Label* Label5; // size
    Label* Label10;
    Label* Label11; // date and time of the last change
    Label* Label6;
    CheckBox* Check1; // read-only
    CheckBox* Check2; // hidden
    CheckBox* Check3; // system: Linux has no such mark
    CheckBox* Check4; // archive: Linux has no such mark
    CommandButton* CmndInfo;

    CommandButton* Command1;
    CommandButton* Command2;

    // Points the drive and folder lists at a folder; false (the lists unchanged) when it
    // cannot be read.
    bool setFolder(const QString& folder);

private:
    void buildLists();
    void buildPreviewPage();
    void buildInfoPage();
    void buildButtons();
    void connectHandlers();
    void File1_Click();
    // Shows the file's preview and information; the system's error number when it cannot.
    int showFile(const QString& path, const QString& name);
    void TabStrip1_Click();
    void CmndInfo_Click();
    void Command1_Click();
};
