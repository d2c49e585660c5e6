#pragma once
// A benchmark that runs the editor: the application with a program folder of its own in a
// temporary folder, so that no user's files are read or written.
#include "bench/support/BenchSupport.h"
#include "editor/core/Globals.h"
#include "editor/main/mdlSubMain.h"
#include <QApplication>
#include <QTemporaryDir>

namespace bench {

class EditorBench {
public:
    EditorBench(int& argc, char** argv)
        : home_(scratchHome())
        , app_(argc, argv) {
        AppDir = ProgramFolder();
    }
    QString filePath(const QString& name) const { return home_.filePath(name); }

private:
    static QTemporaryDir scratchHome() {
        prepareRun();
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        return home;
    }
    QTemporaryDir home_;
    QApplication app_;
};

} // namespace bench
