#include "CharsetConv.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"

namespace {
const char* const kPageCaptions[kCzechCodePages] = {"852 (DOS)", "Windows 1250", "Kamenických",
                                                    "KOI8CS", "MAC"};

CzechCodePage pageOf(const OptionButton* first) {
    return static_cast<CzechCodePage>(first->Tag.toInt());
}
} // namespace

CharsetConv::CharsetConv()
    : DocumentDialog("Konverze znakové sady ČJ", 4920, 3660) {
    Frame1 = addPageChoice(" Z ", 120, OptFromCHS);
    Frame2 = addPageChoice(" Do ", 2520, OptToCHS);
    TxtFrom = addTextBox(this, "Žluťoučký kůň úpěl ďábelské ódy.", {120, 1920, 4680, 615},
                         "Sen napšte vzorek", true);
    TxtTo = addTextBox(this, {}, {120, 2580, 4680, 615}, "Tady se objeví výsledek", true);
    makeButtons(Command1, Command2);
    placeTwips(Command1, 2340, 3240, 1215, 375);
    placeTwips(Command2, 3585, 3240, 1215, 375);
    for (int i = 0; i < kCzechCodePages; ++i) {
        connect(OptFromCHS[i], &OptionButton::Click, this, [this, i] { OptFromCHS_Click(i + 1); });
        connect(OptToCHS[i], &OptionButton::Click, this, [this, i] { OptToCHS_Click(i + 1); });
    }
}

QGroupBox* CharsetConv::addPageChoice(const QString& caption, int left,
                                      std::array<OptionButton*, kCzechCodePages>& options) {
    QGroupBox* frame = placed(new QGroupBox(caption, this), {left, 60, 2280, 1800});
    for (int i = 0; i < kCzechCodePages; ++i)
        options[i] =
            addControl<OptionButton>(frame, kPageCaptions[i], {120, 240 + i * 300, 2040, 255});
    options[0]->setValue(true);
    options[0]->Tag = "1";
    return frame;
}

void CharsetConv::OptFromCHS_Click(int index) {
    OptFromCHS[0]->Tag = QString::number(index);
    showPreview();
}

void CharsetConv::OptToCHS_Click(int index) {
    OptToCHS[0]->Tag = QString::number(index);
    showPreview();
}

QString CharsetConv::converted(const QString& text) const {
    return ConvertCzechLetters(text, pageOf(OptFromCHS[0]), pageOf(OptToCHS[0]));
}

void CharsetConv::showPreview() {
    TxtTo->setText(converted(TxtFrom->Text()));
}

void CharsetConv::writeBack() {
    RewriteWholeText(converted(mainwindow::editBox().Text()));
}
