#pragma once
// "Vzorky": eleven built-in sample documents; a click shows one in the preview, OK makes it
// the whole document. OK waits for the first choice, so it never writes the preview's
// designed text.
#include "HtmlDialog.h"
#include <QTreeWidget>

class Template : public HtmlDialog {
    Q_OBJECT
public:
    Template();

    QTreeWidget* ListView1;
    Label* Label1;
    TextBox* Text1;
    CommandButton* Command1;
    CommandButton* Command2;

    void ListView1_ItemClick(QTreeWidgetItem* item);

protected:
    void Form_Load() override;
    void writeBack() override;

private:
    QString chosen_; // the sample last shown, exactly as the preview box got it
};
