#include "CaseMask.h"
#include "CaseMaskRule.h"
#include "editor/core/WriteBack.h"
#include "platform/ControlLayout.h"

namespace {
const QString kSyntax =
    QStringLiteral("U-Uppercase L-Lowercase R-Randomcase I-Invertcase P-Presentcase");
} // namespace

CaseMask::CaseMask()
    : ToolWindow("Maska Case", 6225, 1440) {
    Label1 = addControl<Label>(this, "Maska :", {120, 150, 735, 255});
    TxtMask = addTextBox(this, "ULRIP", {900, 120, 5205, 315}, "Syntax : " + kSyntax);
    TxtMask->setMaxLength(30);
    TxtMask->setFont(QFont("Courier New"));
    Label2 = addControl<Label>(this, kSyntax, {120, 540, 5985, 255});
    CmndOK = addControl<CommandButton>(this, "&Ok", {3600, 900, 1215, 375}, "OK!");
    CmndStorno = addControl<CommandButton>(this, "&Storno", {4890, 900, 1215, 375}, "Cancel!");
    setDefaultButton(CmndOK);
    connect(TxtMask, &TextBox::Change, this, &CaseMask::TxtMask_Change);
    connect(CmndOK, &QAbstractButton::clicked, this, &CaseMask::CmndOK_Click);
    connect(CmndStorno, &QAbstractButton::clicked, this, [this] { dismiss(); });
}

void CaseMask::TxtMask_Change() {
    const QString typed = TxtMask->Text();
    const QString mask = CleanMask(typed);
    if (mask != typed) {
        QLineEdit* line = TxtMask->line();
        const int caret = int(CleanMask(typed.left(line->cursorPosition())).size());
        TxtMask->setText(mask);
        line->setCursorPosition(caret);
    }
    CmndOK->setEnabled(!mask.isEmpty());
}

void CaseMask::CmndOK_Click() {
    const QString selected = SelectedText();
    if (selected.isEmpty()) return;
    ReplaceSelection(MaskCase(selected, TxtMask->Text()));
}
