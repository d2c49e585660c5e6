#pragma once
// Windows that the desktop's task bar and pager leave out.
class QWidget;

// Marks a window not yet shown as one the task bar and the pager skip (on X11).
void keepOutOfTaskBar(QWidget* window);
