/*
 * Measures what FeatherPad spends on a key by running it as a child process and reading its CPU
 * ticks from /proc. The program is started, its window is found and the caret placed with xdotool,
 * then the keys are typed between two tick readings. Each reading waits until the process has gone
 * quiet, so work still running after the last key is counted too. A missing tool, a failed start
 * or a window that is not found gives no value instead of a zero.
 */
#include "FeatherPad.h"
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace {

// User and system CPU ticks of a process so far.
long cpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or parentheses, so the
    // split starts after the last one. Field 0 is then the process state, the third field of the
    // line, and 11 and 12 are utime and stime, the fourteenth and fifteenth.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : 0;
}

// The process's ticks once it has used none for 300 ms.
long ticksWhenIdle(qint64 pid) {
    // No tick count is -1, so the first reading cannot count as a repeat.
    long last = -1;
    // Any change sets the count back to 0, so six equal readings in a row are needed.
    for (int same = 0; same < 6;) {
        QThread::msleep(50);
        const long now = cpuTicks(pid);
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

bool xdotool(const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // The limit also ends a synchronous search that never finds a window.
    const bool done = tool.waitForFinished(20000) && tool.exitCode() == 0;
    if (!done) tool.kill();
    if (output) *output = tool.readAllStandardOutput().trimmed();
    return done;
}

} // namespace

std::optional<double> featherPadKeyMs(const QString& pagePath, const QString& home, bool atEnd,
                                      int keys) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QStandardPaths::findExecutable(QStringLiteral("featherpad")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return std::nullopt;
    QProcess featherPad;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    featherPad.setProcessEnvironment(environment);
    featherPad.start(QStringLiteral("featherpad"), {pagePath});
    if (!featherPad.waitForStarted()) return std::nullopt;
    const qint64 pid = featherPad.processId();
    QByteArray window;
    std::optional<double> perKey;
    if (xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(pid)}, &window)) {
        // The search prints one window id per line; the first is driven.
        window = window.split('\n').first();
        ticksWhenIdle(pid);
        xdotool({"windowactivate", "--sync", QString::fromLatin1(window)});
        xdotool({"key", "--clearmodifiers", atEnd ? "ctrl+End" : "ctrl+Home"});
        // Read after the caret has moved and the page is drawn there, so neither start-up nor the
        // jump is charged to the keys.
        const long before = ticksWhenIdle(pid);
        xdotool({"type", "--delay", "20", QString(keys, QLatin1Char('x'))});
        const long after = ticksWhenIdle(pid);
        // Ticks to milliseconds, then per key: at 100 ticks a second, 40 ticks over 200 keys are
        // 400 ms, or 2 ms a key.
        perKey = double(after - before) * 1000.0 / double(sysconf(_SC_CLK_TCK)) / keys;
    }
    featherPad.kill();
    featherPad.waitForFinished();
    return perKey;
}
