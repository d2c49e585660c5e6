#pragma once
// The toolbar's customise dialog: the design's buttons not on the bar (and a separator, which
// may be added any number of times) beside the bar's items in order; every change applies to
// the bar at once.
#include "platform/Controls.h"
#include <QDialog>
#include <functional>

class Toolbar;

class ToolbarCustomize : public QDialog {
    Q_OBJECT
public:
    ToolbarCustomize(Toolbar& toolbar, QWidget* owner = nullptr);

    ListBox* lstAvailable; // the separator entry comes first
    ListBox* lstCurrent;
    CommandButton* cmdAdd;
    CommandButton* cmdRemove;
    CommandButton* cmdUp;
    CommandButton* cmdDown;
    CommandButton* cmdReset;
    CommandButton* cmdClose;

    // How Toolbar::Customize runs the dialog: exec() unless a test set its own way; an empty
    // function goes back to exec().
    static void setRunner(std::function<void(ToolbarCustomize&)> runner);
    void run();

private:
    void buildLayout();
    void refresh(int currentRow);
    void addChosen();
    void removeChosen();
    void moveChosen(int step);
    void resetBar();
    void updateButtons();

    Toolbar& toolbar_;
};
