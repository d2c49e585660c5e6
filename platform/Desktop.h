#pragma once
// Fits the program to the Linux desktop it runs on.
class QApplication;

// Qt's own buttons and dialogs speak Czech like the program, the fonts the windows ask for by
// their other platform's names resolve to metric-compatible ones, and every window carries the
// program's icon. The application's name is set before.
void adaptToDesktop(QApplication& app);

// Every window carries the program's icon, unless it sets its own.
void showProgramIcon();
