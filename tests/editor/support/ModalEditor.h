#pragma once
// Answers the attribute editor that a caller opens next: the steps run while it is up modally
// and must put it away; the mode it was opened in goes into mode.
#include "platform/Windows.h"
#include <QTest>
#include <QTimer>
#include <functional>

template <class Editor>
void answerEditor(std::function<void(Editor&)> steps, QString* mode = nullptr) {
    QTimer::singleShot(0, [steps, mode] {
        Editor& editor = windows::get<Editor>();
        const bool modal = editor.isVisible() && editor.windowModality() == Qt::ApplicationModal;
        if (mode) *mode = editor.Tag;
        steps(editor);
        const bool left = windows::isLoaded<Editor>() && editor.isVisible();
        if (left) editor.Hide(); // a failed step must not leave the test waiting
        QVERIFY(modal);
        QVERIFY(!left);
    });
}
