#pragma once
// The engine must be prepared before the test runner creates the application; headless it
// draws without a GPU. Including this header is enough.
#include "platform/WebBrowser.h"

inline const bool headlessWebEngineReady = [] {
    prepareWebEngine();
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.append(" --disable-gpu").trimmed());
    return true;
}();
