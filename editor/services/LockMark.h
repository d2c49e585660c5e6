#pragma once
// The mark a locked instance leaves in the program folder, so that an instance started while it
// is locked shows the lock first: a file "qovrix_lock_" followed by the process number, mode
// 0600, naming the process and the moment it started (a number reused by a later process does
// not match). A mark whose process has ended is stale and is ignored.
#include <QByteArray>
#include <QString>

QString LockMarkPath(qint64 pid);
// The mark's content for a running process; "" when there is no such process.
QByteArray LockMarkOf(qint64 pid);
// Writes this process's mark; where it cannot be written, only this instance is locked.
void LeaveLockMark();
void RemoveLockMark();
// True when another running instance left its mark; stale marks are removed.
bool AnotherInstanceLocked();
