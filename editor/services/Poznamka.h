#pragma once
// The notes window "Poznámky": five pages of free text that outlive the run in notes.dat,
// always on top. Its box is also the Edit menu's checkpoint store; whatever the program's
// end, the pages of a loaded window reach the file (a closing step).
#include "NotesFile.h"
#include "editor/core/Closing.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include "platform/Toolbar.h"
#include <QTabWidget>
#include <optional>

class Poznamka : public Form {
    Q_OBJECT
public:
    Poznamka();

    Toolbar* Toolbar1;
    QTabWidget* TabStrip1; // its pages stay empty: Text1 lies over them
    RichTextBox* Text1;
    NotePageTexts NotePages;

    void Toolbar1_ButtonClick(const QString& key);
    void TabStrip1_Click(int index);
    void Form_Resize();

    // The pages into the notes file, without a question; what could not be kept. Pages
    // already written, or whose failure was already told, are not told again.
    WindowDataOutcome keepPages();

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PagesWrite {
        QString path;
        int error = 0;
        std::vector<int> cutPages;
        bool told = false; // these very pages were written or told about before
    };
    struct Written {
        QByteArray bytes;
        bool ok = false;
    };
    void buildToolbar();
    void readPages();
    PagesWrite writePages();
    static WindowDataOutcome outcomeOf(const PagesWrite& write);
    void tell(const PagesWrite& write);
    void askToQuit();

    int shownPage_ = 0;
    // The file exists but could not be read: it is left alone and the pages go beside it.
    bool keepAside_ = false;
    std::optional<Written> lastWrite_;
};
