#pragma once
// The cipher windows opened from the Edit menu on a document, and typing into their boxes.
#include "HtmlEditor.h"
#include "editor/core/ToolWindow.h"
#include <QTest>

// The text goes in as it is: it may hold the characters that mark a selection.
template <class Window> Window& openedOn(EditorSandbox& sandbox, const QString& text) {
    startEditorWith(sandbox, "|");
    editBox().setText(text);
    return ShowBesideMain<Window>();
}

// Keys typed at the end of a box; "\n" presses Enter.
inline void typeInto(TextBox* box, const QString& keys) {
    QWidget* target = box->area() ? static_cast<QWidget*>(box->area()) : box->line();
    if (box->area()) box->area()->moveCursor(QTextCursor::End);
    const QStringList lines = keys.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClicks(target, lines[i]);
    }
}

inline bool progressHidden() {
    return windows::get<MainForm>().Status->isHidden();
}
