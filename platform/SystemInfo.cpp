#include "SystemInfo.h"
#include <climits>
#include <pwd.h>
#include <unistd.h>

namespace systeminfo {

QString loginName() {
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return QString::fromLocal8Bit(name);
}

} // namespace systeminfo
