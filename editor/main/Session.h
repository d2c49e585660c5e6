#pragma once
// How the program meets the desktop session.

// On a Wayland desktop, asks Qt for XWayland (window placement needs X11) unless the user
// chose a platform. Call before the application object exists.
void preferX11Platform();
// SIGTERM and SIGHUP keep the user's data (the main window's saving steps) and end the
// program without a question; the desktop's log-out keeps the data too.
void endSessionOnSignals();
// The steps that keep data, reporting only on standard error, then the process ends at once.
void EndSession();
