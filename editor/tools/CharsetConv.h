#pragma once
// "Konverze znakové sady ČJ": the Czech letters of the whole document re-encoded from one code
// page to another. A click on a code page shows the effect on the sample; OK converts the
// document and puts the window away.
#include "CzechCodePages.h"
#include "editor/core/DocumentDialog.h"
#include <QGroupBox>
#include <array>

class CharsetConv : public DocumentDialog {
    Q_OBJECT
public:
    CharsetConv();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    // Index 0 stands for the first code page; the chosen ones are kept in the first button's Tag.
    std::array<OptionButton*, kCzechCodePages> OptFromCHS;
    std::array<OptionButton*, kCzechCodePages> OptToCHS;
    TextBox* TxtFrom;
    TextBox* TxtTo;
    CommandButton* Command1;
    CommandButton* Command2;

    void OptFromCHS_Click(int index);
    void OptToCHS_Click(int index);

protected:
    void writeBack() override;

private:
    QGroupBox* addPageChoice(const QString& caption, int left,
                             std::array<OptionButton*, kCzechCodePages>& options);
    QString converted(const QString& text) const;
    void showPreview();
};
