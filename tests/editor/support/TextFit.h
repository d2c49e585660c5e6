#pragma once
// Finds the texts that a window cuts: every shown label, button, check box, option button,
// group box title, tab, list column and status panel whose text needs more room than its
// control has where it stands in the window, at the control's own font and the style's margins.
#include "editor/services/ColorList.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTreeWidget>

namespace textfit {

// The part of the control that its parents leave in view, in the control's own coordinates.
inline QRect shownRect(const QWidget* control, const QWidget* window) {
    QRect shown = control->rect();
    QPoint offset;
    for (const QWidget* part = control; part != window && part->parentWidget();
         part = part->parentWidget()) {
        offset += part->pos();
        shown &= part->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

inline QString plain(QString text) {
    return text.replace("&&", "\x01").remove(u'&').replace(u'\x01', u'&');
}

struct Checker {
    const QWidget* window;
    QString windowName;
    QStringList faults;

    void fault(const QWidget* control, const QString& text, int needed, int has,
               const char* measure = "wide") {
        const QString name = control->objectName().isEmpty() ? control->metaObject()->className()
                                                             : control->objectName();
        faults << QString("%1: %2 \"%3\" needs %4 px, is %5 px %6")
                      .arg(windowName, name, text)
                      .arg(needed)
                      .arg(has)
                      .arg(measure);
    }

    void need(const QWidget* control, const QString& text, int neededWidth, int neededHeight) {
        const QRect shown = shownRect(control, window);
        if (neededWidth > shown.width()) fault(control, text, neededWidth, shown.width());
        if (neededHeight > shown.height())
            fault(control, text, neededHeight, shown.height(), "high");
    }

    void label(const QLabel* label) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
        if (label->wordWrap()) {
            const int high = label->heightForWidth(label->width());
            if (high > shownRect(label, window).height())
                fault(label, label->text(), high, shownRect(label, window).height(), "high");
            return;
        }
        // The label's own text, not its size hint, which grows to a minimum width.
        const QMargins frame = label->contentsMargins();
        const int indent = label->indent() > 0 ? label->indent()
                           : label->frameWidth() > 0
                               ? label->fontMetrics().horizontalAdvance(u'x') / 2
                               : 0;
        QSize text = label->fontMetrics().size(0, label->text());
        // One line needs its glyphs' height; the leading counts between lines only.
        if (!label->text().contains(u'\n')) text.setHeight(label->fontMetrics().height());
        need(label, label->text(),
             text.width() + frame.left() + frame.right() + 2 * label->margin() + indent,
             text.height() + frame.top() + frame.bottom() + 2 * label->margin());
    }

    void pushButton(const QPushButton* button) {
        if (button->text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->isDefault() || button->autoDefault()
                              ? QStyleOptionButton::AutoDefaultButton
                              : QStyleOptionButton::None;
        const QSize margins =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, {}, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // A button's edges are part of what it shows.
        if (shownRect(button, window) != button->rect())
            fault(button, plain(button->text()), button->width(), shownRect(button, window).width(),
                  "wide in view");
        need(button, plain(button->text()), text.width() + icon + margins.width(),
             button->fontMetrics().height());
    }

    // A check box or option button: the caption starts after the indicator and its spacing.
    void choice(const QAbstractButton* button, QStyle::SubElement contents) {
        if (button->text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        need(button, plain(button->text()), room.left() + text.width(), text.height());
    }

    void groupBox(const QGroupBox* box) {
        if (box->title().isEmpty()) return;
        const int frame = 2 * box->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        need(box, box->title(),
             box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width() + frame, 0);
    }

    void tabBar(const QTabBar* bar) {
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        const QRect shown = shownRect(bar, window);
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QString text = bar->tabText(tab);
            const int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, text).width() + space;
            const QRect place = bar->tabRect(tab) & shown;
            if (needed > place.width()) fault(bar, plain(text), needed, place.width());
        }
    }

    void header(const QTreeWidget* tree) {
        const QHeaderView* header = tree->header();
        const int headerMargin = 2 * tree->style()->pixelMetric(QStyle::PM_HeaderMargin);
        const int itemMargin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const QFontMetrics metrics(tree->font());
        for (int column = 0; column < tree->columnCount(); ++column) {
            if (header->isSectionHidden(column)) continue;
            const int width =
                std::min(header->sectionSize(column),
                         tree->viewport()->width() - header->sectionViewportPosition(column));
            const QString title = tree->headerItem()->text(column);
            if (metrics.horizontalAdvance(title) + headerMargin > width)
                fault(tree, title, metrics.horizontalAdvance(title) + headerMargin, width);
            const int indent = column == 0 && tree->rootIsDecorated() ? tree->indentation() : 0;
            for (int row = 0; row < tree->topLevelItemCount(); ++row) {
                const QString text = tree->topLevelItem(row)->text(column);
                const int needed = metrics.horizontalAdvance(text) + itemMargin + indent;
                if (needed > width) fault(tree, text, needed, width);
            }
        }
    }

    void columns(const ColorList* list) {
        const QFontMetrics metrics(list->font());
        for (int column = 0; column < list->headers().size(); ++column) {
            const int width = list->columnWidth(column) - ColorList::kTextInset;
            QStringList texts = {list->headers()[column]};
            for (int row = 0; row < list->ListCount(); ++row)
                texts << list->Item(row, column);
            for (const QString& text : texts)
                if (!text.trimmed().isEmpty() && metrics.horizontalAdvance(text) > width)
                    fault(list, text, metrics.horizontalAdvance(text), width);
        }
    }

    void control(const QWidget* widget) {
        if (auto* l = qobject_cast<const QLabel*>(widget)) return label(l);
        if (auto* b = qobject_cast<const QPushButton*>(widget)) return pushButton(b);
        if (auto* c = qobject_cast<const QCheckBox*>(widget))
            return choice(c, QStyle::SE_CheckBoxContents);
        if (auto* r = qobject_cast<const QRadioButton*>(widget))
            return choice(r, QStyle::SE_RadioButtonContents);
        if (auto* g = qobject_cast<const QGroupBox*>(widget)) return groupBox(g);
        if (auto* t = qobject_cast<const QTabBar*>(widget)) return tabBar(t);
        if (auto* t = qobject_cast<const QTreeWidget*>(widget)) return header(t);
        if (auto* c = qobject_cast<const ColorList*>(widget)) return columns(c);
    }

    void check() {
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (widget->window() == window && widget->isVisibleTo(window)) control(widget);
    }
};

// The faults of the window as it stands now, each naming the window, the control and its text.
inline QStringList cutTexts(const QWidget& window, const QString& name) {
    Checker checker{&window, name, {}};
    checker.check();
    return checker.faults;
}

} // namespace textfit
