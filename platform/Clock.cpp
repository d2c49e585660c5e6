#include "Clock.h"

namespace wallclock {
namespace {
QDateTime& pinned() {
    static QDateTime when;
    return when;
}
} // namespace

QDateTime now() {
    return pinned().isValid() ? pinned() : QDateTime::currentDateTime();
}

void pin(const QDateTime& when) {
    pinned() = when;
}

// Fixed forms, whatever the user's locale says.
QString dateText() {
    return now().toString(QStringLiteral("MM-dd-yyyy"));
}
QString timeText() {
    return now().toString(QStringLiteral("HH:mm:ss"));
}
QString stampText() {
    const QDateTime when = now(); // one reading, so date and time agree at midnight
    return when.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
}

} // namespace wallclock
