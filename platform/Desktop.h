#pragma once
// Fits the program to the Linux desktop it runs on.
class QApplication;

// Qt's own buttons and dialogs speak Czech like the program, and the fonts the windows ask
// for by their other platform's names resolve to metric-compatible ones.
void adaptToDesktop(QApplication& app);
