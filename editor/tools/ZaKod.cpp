#include "ZaKod.h"
#include "KeyNumber.h"
#include "ZaKodCipher.h"
#include "editor/core/Globals.h"
#include "editor/core/Progress.h"
#include "editor/core/WriteBack.h"
#include "platform/Bars.h"
#include "platform/ControlLayout.h"
#include "platform/RichTextBox.h"

namespace {
// Characters enciphered between two yields to the event loop.
constexpr qsizetype kChunk = 4096;

int currentSlot() {
    return mainwindow::parts().FileTab->SelectedIndex();
}

// Into the edit box while its document is the current one, else into the document's slot.
void writeBackInto(int slot, const QString& text) {
    if (currentSlot() == slot) {
        RewriteWholeText(text);
        return;
    }
    Docs[slot].DocText = text;
    Docs[slot].DocModified = true;
}
} // namespace

ZaKod::ZaKod()
    : ToolWindow("Kódovat", 3900, 1440) {
    Label2 = addControl<Label>(this, "Kód :", {120, 180, 600, 255});
    Text1 = addTextBox(this, {}, {780, 120, 2955, 405});
    Text1->setMaxLength(15);
    QFont font("Courier New", 15);
    font.setBold(true);
    Text1->setFont(font);
    Command1 = addControl<CommandButton>(this, "&Aplikuj", {1260, 690, 1215, 375});
    Command2 = addControl<CommandButton>(this, "&Zavři", {2520, 690, 1215, 375});
    setDefaultButton(Command1);
    setCloseButton(Command2);
    connect(Text1, &TextBox::Change, this, &ZaKod::Text1_Change);
    connect(Command1, &QAbstractButton::clicked, this, &ZaKod::Command1_Click);
}

void ZaKod::Text1_Change() {
    const QString number = NumberText(ReadNumber(Text1->Text()));
    if (number != Text1->Text()) Text1->setText(number);
}

void ZaKod::Command1_Click() {
    if (YieldingWork::running()) return;
    const int slot = currentSlot();
    const QString text = mainwindow::editBox().Text();
    XorKeyStream stream(ReadNumber(Text1->Text()));
    QString result(text.size(), Qt::Uninitialized);
    Progress progress(int(text.size()));
    {
        YieldingWork work(1);
        for (qsizetype done = 0; done < text.size(); done += kChunk) {
            const QStringView chunk = QStringView(text).mid(done, kChunk);
            stream.apply(chunk, result.data() + done);
            progress.step(int(done + chunk.size()));
            work.step();
        }
    }
    writeBackInto(slot, result);
}
