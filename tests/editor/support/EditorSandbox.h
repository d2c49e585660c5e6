#pragma once
// A fresh editor for one test: its own program folder in a temporary folder, scripted
// prompts, a pinned clock, no windows and the program's state as a run starts; ending the
// program only records.
#include "HeadlessWebEngine.h"
#include "ScriptedPrompts.h"
#include "editor/core/Autosave.h"
#include "editor/core/Globals.h"
#include "editor/core/Program.h"
#include "editor/core/ProgramState.h"
#include "editor/core/SettingsFile.h"
#include "editor/main/MainForm.h"
#include "editor/main/mdlSubMain.h"
#include "platform/Clock.h"
#include "platform/Cp1250.h"
#include "platform/Shell.h"
#include "platform/Windows.h"
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

class EditorSandbox {
public:
    EditorSandbox() {
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        wallclock::pin(QDateTime(QDate(2026, 12, 21), QTime(9, 5, 7)));
        resetProgramState();
        QGuiApplication::clipboard()->clear();
        setEndProgramHook([this] { ++endings; });
        setStartInstanceHook([this](const QString& program, const QString& folder) {
            started << program + " in " + folder;
            return startSucceeds;
        });
        AppDir = ProgramFolder();
        setOpenWithDefaultProgramHook([this](const QString& path) {
            openedByDesktop << path;
            return desktopOpens;
        });
    }
    ~EditorSandbox() {
        windows::unloadAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setEndProgramHook({});
        setStartInstanceHook({});
        setOpenWithDefaultProgramHook({});
        wallclock::pin({});
        resetProgramState();
    }

    QString path(const QString& name) const { return AppDir + name; }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // Text as a document holds it: Windows-1250 bytes.
    void writeText(const QString& name, const QString& text) const {
        write(name, cp1250::encode(text));
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A settings file as a previous run of this version left it.
    void writeSettings(const std::function<void(SettingsRecord&)>& change = {}) const {
        SettingsRecord record;
        record.MainWidth = 9000;
        record.MainHeight = 6000;
        record.TextFontName = "Courier New CE";
        record.TextBackColor = 0xFFFFFF;
        record.TextFontSize = 10;
        record.ShowStartScreen = true;
        record.SnapDistance = 240;
        record.LastSaved = "12-20-2026 18:00:00";
        record.LastVersion = ProgramVersion();
        record.ShowToolbar = record.ShowStatusBar = record.ShowFileTabs = true;
        if (change) change(record);
        write("qovrix.ini", encodeSettings(record));
    }
    SettingsRecord savedSettings() const { return decodeSettings(read("qovrix.ini")); }

    // The editor as a user starts it with a settings file, without the start screen.
    MainForm& startEditor() {
        writeSettings();
        Main("-NOMSG");
        return windows::get<MainForm>();
    }
    // The same, then the text put into the edit box.
    MainForm& startEditor(const QString& text) {
        MainForm& main = startEditor();
        main.Text1->setText(text);
        return main;
    }
    // The same, with that part of the text selected.
    MainForm& startEditor(const QString& text, int selStart, int selLength) {
        MainForm& main = startEditor(text);
        main.Text1->setSelStart(selStart);
        main.Text1->setSelLength(selLength);
        return main;
    }

    QTemporaryDir dir;
    ScriptedScope prompts;
    int endings = 0;
    QStringList started;
    bool startSucceeds = true;
    QStringList openedByDesktop;
    bool desktopOpens = true;
};
