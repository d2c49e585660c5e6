#pragma once
// The date and time, in the program's fixed forms; tests pin the time.
#include <QDateTime>
#include <QString>

namespace wallclock {
QDateTime now();
void pin(const QDateTime& when); // tests only; an invalid QDateTime goes back to the real clock
QString dateText();              // "MM-dd-yyyy"
QString timeText();              // "HH:mm:ss" on the 24-hour clock
QString stampText();             // dateText() + " " + timeText()
} // namespace wallclock
