#pragma once
// Facts about the user and the machine that the program shows or stores.
#include <QString>

namespace systeminfo {
QString loginName();    // from the user database; "" when unknown
QString computerName(); // the host name; "" when unknown
} // namespace systeminfo
