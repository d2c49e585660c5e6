#pragma once
// Headless, the engine draws without a GPU; it reads its flags when it starts, with the first
// page. Including this header is enough.
#include <QByteArray>
#include <QtGlobal>

inline const bool headlessWebEngineReady = [] {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.append(" --disable-gpu").trimmed());
    return true;
}();
