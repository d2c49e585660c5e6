#pragma once
// A benchmark that runs the editor: the application with a program folder of its own in a
// temporary folder, so that no user's files are read or written.
#include "bench/support/BenchSupport.h"
#include "editor/core/Globals.h"
#include "editor/main/MainForm.h"
#include "editor/main/mdlSubMain.h"
#include "platform/Cp1250.h"
#include "platform/Windows.h"
#include <QApplication>
#include <QFile>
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

    // The document as a Windows-1250 file in the scratch folder; "" when it could not be
    // written whole.
    QString writeDocument(const QString& name, const QString& document) const {
        QFile file(filePath(name));
        const QByteArray bytes = cp1250::encode(document);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }

    // The main window at the size every benchmark measures it in.
    static MainForm& showMainWindow() {
        MainForm& main = windows::get<MainForm>();
        main.resize(800, 600);
        main.Show();
        return main;
    }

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
