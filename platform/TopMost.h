#pragma once
// Windows kept above every other window of the desktop.
class QWidget;

// Makes a window top-most or normal, keeping it shown when it was.
void SetAlwaysOnTop(QWidget* window, bool onTop);
