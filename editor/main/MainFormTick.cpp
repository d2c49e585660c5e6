// The main window's 500 ms state tick: window placement, command states and the status panels.
#include "MainForm.h"
#include "editor/core/ErrorBox.h"
#include "editor/core/Globals.h"
#include "editor/core/Snapping.h"
#include "editor/services/Pass.h"
#include "platform/ClipboardGlance.h"
#include "platform/Icons.h"
#include "platform/Windows.h"
#include <exception>

namespace {
constexpr int kSelectionPicture = 6;
constexpr int kClipboardPicture = 7;
constexpr int kEmptyPicture = 24;

using RuledItems = std::vector<std::pair<QAction*, menus::Rule>>;

void enable(const RuledItems& items, menus::Rule rule, bool on) {
    for (auto [item, itemRule] : items)
        if (itemRule == rule) item->setEnabled(on);
}

void showPanel(QLabel* panel, const QString& text, const QString& tip, int picture) {
    panel->setText(text);
    panel->setToolTip(tip);
    panel->setProperty("picture", picture);
}
} // namespace

void MainForm::Timer1_Timer() {
    if (tickFailing_) return;
    try {
        snapping::placeTaggedWindows();
        using menus::Rule;
        enable(ruledItems_, Rule::FileName, !CurrentFile.isEmpty());
        enable(ruledItems_, Rule::ClipboardText, clipboard::glance().nonEmpty);
        enable(ruledItems_, Rule::Text, Text1->TextLength() != 0);
        enable(ruledItems_, Rule::Selection, Text1->SelLength() != 0);
        updateStatusPanels();
    } catch (const std::exception& failure) {
        tickFailing_ = true;
        raiseError(-1, QString::fromLocal8Bit(failure.what()), "Timer1_Timer");
        ShowErrorMessage();
        tickFailing_ = false;
    }
}

// Panel 4 carries its picture number as a property, so that what it shows can be read back.
void MainForm::updateStatusPanels() {
    if (windows::isLoaded<Pass>()) return Pass::blankStatusPanels(*Bar1);
    QLabel* content = Bar1->Panel(4);
    const int start = Text1->SelStart();
    const QString selected = Text1->SelText();
    const int count = Text1->LineCount();
    if (selected.isEmpty()) {
        Bar1->Panel(1)->setText("Počet znaků : " + QString::number(Text1->TextLength()));
        Bar1->Panel(2)->setText("Pozice kurzoru : " + QString::number(start));
        Bar1->Panel(3)->setText("Řádek " + QString::number(Text1->LineFromChar(start) + 1) + " z " +
                                QString::number(count));
        // No panel shows more characters than its bar is pixels wide.
        if (clipboard::glance().hasText)
            showPanel(content, clipboard::glance().start.left(Bar1->width()), "Schránka",
                      kClipboardPicture);
        else
            showPanel(content, {}, "Výběr", kSelectionPicture);
    } else {
        const int end = start + int(selected.size());
        Bar1->Panel(1)->setText("Znaky Výběru : " + QString::number(selected.size()));
        Bar1->Panel(2)->setText("Pozice výběru : " + QString::number(start));
        Bar1->Panel(3)->setText("Řádky " + QString::number(Text1->LineFromChar(start) + 1) + "-" +
                                QString::number(Text1->LineFromChar(end) + 1) + " z " +
                                QString::number(count));
        showPanel(content, selected.left(50), "Výběr", kSelectionPicture);
    }
    if (content->text().isEmpty()) content->setProperty("picture", kEmptyPicture);
    Bar1->setPanelPicture(4, icons::picture(content->property("picture").toInt()));
}
