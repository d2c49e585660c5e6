#include "mdlSubMain.h"
#include "MainForm.h"
#include "TextLook.h"
#include "browser/frmBrowser.h"
#include "editor/core/Autosave.h"
#include "editor/core/Globals.h"
#include "editor/core/PathHelpers.h"
#include "editor/core/Program.h"
#include "editor/core/SettingsFile.h"
#include "editor/core/TextFormat.h"
#include "editor/files/Documents.h"
#include "editor/files/Previews.h"
#include "editor/files/RecentFiles.h"
#include "editor/services/ColorFile.h"
#include "editor/services/Maker.h"
#include "editor/services/Pass.h"
#include "editor/services/Poznamka.h"
#include "editor/services/Start.h"
#include "editor/services/Visual.h"
#include "editor/tools/Kalkul.h"
#include "platform/Clipboard.h"
#include "platform/Cp1250.h"
#include "platform/Prompts.h"
#include "platform/Screen.h"
#include "platform/SystemInfo.h"
#include "platform/TopMost.h"
#include "platform/Windows.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

Start& splash() {
    return windows::get<Start>();
}

// A name the system gave, or "?" when it gave none.
QString nameOrQuestionMark(const QString& name) {
    return name.trimmed().isEmpty() ? QString("?") : TrimAtNull(name);
}

void showBars(MainForm& main, bool toolbar, bool statusBar, bool fileTabs) {
    main.Toolbar1->setVisible(toolbar);
    main.MnuTS->setChecked(toolbar);
    main.Bar1->setVisible(statusBar);
    main.MnuSBS->setChecked(statusBar);
    main.FileTab->setVisible(fileTabs);
    main.mnuFTS->setChecked(fileTabs);
}

void firstRun() {
    splash().showAction("Soubor " + SettingsFilePath() + " nenalezen." + "Defaultuji Konfiguraci");
    SetFirstRunSettings();
    showBars(windows::get<MainForm>(), true, true, true);
    Visual& settings = windows::get<Visual>();
    settings.Label1->setForeColor(0x000000);
    settings.Label1->setBackColor(0xFFFFFF);
    settings.Text1->setText(nameOrQuestionMark(systeminfo::loginName()));
    settings.Text2->setText(settings.Text1->Text() + "@" +
                            nameOrQuestionMark(systeminfo::computerName()) + ".cz");
    settings.TabStrip1->setCurrentIndex(2);
    settings.TabStrip1->setEnabled(false);
    QPointer<Visual> shown(&settings);
    settings.ShowModal();
    if (shown && !shown->isUnloading()) shown->TabStrip1->setEnabled(true);
    splash().showAction("Ukládám novou konfiguraci (qovrix.ini)");
    SaveSettings();
}

void announceVersionChange() {
    if (AppVersion == Settings.LastVersion) return;
    prompts::msgBox("Od posledního spuštění programu došlo ke změně verze,\r\nnaposledy, " +
                        Settings.LastSaved + ", to byla " + Settings.LastVersion + ", nyní to je " +
                        AppVersion + ".",
                    "Qovrix Zul");
    Settings.LastVersion = AppVersion;
}

void applySettings(MainForm& main) {
    if (Settings.TextColor == Settings.TextBackColor) {
        Settings.TextColor = 0x000000;
        Settings.TextBackColor = 0xFFFFFF;
    }
    showBars(main, Settings.ShowToolbar, Settings.ShowStatusBar, Settings.ShowFileTabs);
    main.Text1->setBackColor(static_cast<Rgb>(Settings.TextBackColor));
    Visual& settings = windows::get<Visual>();
    settings.Label1->setForeColor(static_cast<Rgb>(Settings.TextColor));
    settings.Label1->setBackColor(static_cast<Rgb>(Settings.TextBackColor));
    SetFontSize(Settings.TextFontSize);
    main.mnuEditBold->setChecked(Settings.TextBold);
    main.mnuitalic->setChecked(Settings.TextItalic);
    RefreshRecentMenu();
    // A placement off every screen or too small to use (a zeroed file) is not kept.
    if (!screen::isUsablePlacement(Settings.MainLeft, Settings.MainTop, Settings.MainWidth,
                                   Settings.MainHeight))
        PlaceAsAtFirstRun();
    main.Move(Settings.MainLeft, Settings.MainTop, Settings.MainWidth, Settings.MainHeight);
    AlwaysOnTop = Settings.MainOnTop;
    main.MnuAllTop->setChecked(AlwaysOnTop);
    if (Settings.MainWindowState > 2 || Settings.MainWindowState < 0) Settings.MainWindowState = 0;
    main.setWindowState(Settings.MainWindowState);
    SetAlwaysOnTop(&main, AlwaysOnTop);
    main.ArrangeMainWindow();
    main.settingsApplied = true;
}

// A file that exists but cannot be read, or is longer than a document, is told once; the exit
// leaves it as it is and keeps a new text of its slot beside it.
void readAutosaveFiles() {
    QStringList unreadable;
    for (int slot = 1; slot <= 5; ++slot) {
        splash().showAction("Otevírám standartní soubory - " + AutosavePath(slot));
        if (ReadAutosaveFile(slot)) continue;
        const bool tooLong = Autosaves[slot].state == AutosaveSlot::State::TooLong;
        unreadable << AutosavePath(slot) + (tooLong ? " (příliš velký)" : "");
    }
    if (!unreadable.isEmpty())
        prompts::msgBox("Nelze přečíst automaticky uložené soubory, zůstanou beze změny:\r\n" +
                            unreadable.join("\r\n"),
                        "Qovrix Zul", prompts::Buttons::Ok, prompts::Icon::Exclamation);
}

void fillEditBox(MainForm& main) {
    main.Text1->setText(Docs[1].DocText);
    if (clipboard::hasText() && main.Text1->Text().isEmpty())
        main.Text1->setText(clipboard::text());
    Docs[1].DocModified = false;
    main.setCaption("Qovrix Zul ()");
}

void applyStoredFormat() {
    ApplyTextFormat(static_cast<Rgb>(Settings.TextColor), Settings.TextBold, Settings.TextItalic,
                    Settings.TextFontName);
}

void showStandalone() {
    if (RunMode == "C") return windows::get<Kalkul>().Show();
    if (RunMode == "P") return windows::get<Poznamka>().Show();
    frmBrowser& browser = windows::get<frmBrowser>();
    browser.Button("Close")->setToolTip("Ukončit program");
    browser.Show();
}

// The first slot without text, where a file given at the start goes; 0 when all five hold text.
int firstEmptySlot() {
    for (int slot = 1; slot <= 5; ++slot)
        if (Docs[slot].DocText.isEmpty()) return slot;
    return 0;
}

// A file given at the start never replaces a restored text unasked: it goes into the first tab
// without text, or, when all five hold text, into tab 1 if the user agrees.
bool makeRoomForStartFile(MainForm& main, int emptySlot, const QString& path) {
    if (emptySlot == 0)
        return prompts::msgBox("Všech pět záložek obsahuje text. Nahradit text záložky 1 "
                               "souborem " +
                                   path + " ?",
                               "Soubor", prompts::Buttons::YesNo,
                               prompts::Icon::Exclamation) == prompts::Answer::Yes;
    if (emptySlot != main.currentSlot()) {
        main.FileTab_BeforeClick(main.currentSlot());
        main.FileTab->setSelectedIndex(emptySlot);
    }
    return true;
}

void readCommandLine(const QString& arguments, MainForm& main, int emptySlot) {
    splash().showAction("Parsuji parametry příkazové řádky. Parametr je: \"" + arguments + "\"");
    const QString command = cp1250::toUpper(arguments);
    if (arguments.isEmpty()) {
        splash().MenuFrame->show();
        if (Settings.ShowStartScreen) {
            splash().activateWindow();
            splash().Command1->setFocus();
            return;
        }
        splash().Hide();
        main.Show();
    } else if (command == "-CALC" || command == "-NOTE" || command == "-BROWSER") {
        RunMode = command == "-CALC" ? "C" : command == "-NOTE" ? "P" : "B";
        splash().Hide();
        showStandalone();
    } else if (command == "-NOMSG") {
        splash().Hide();
        splash().MenuFrame->show();
        main.Show();
    } else {
        OpenDocument(arguments, [&] { return makeRoomForStartFile(main, emptySlot, arguments); });
        if (ProcessEnding()) return;
        splash().Hide();
        main.Show();
    }
}

} // namespace

QString ProgramFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = base + "/qovrixzul/";
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString ProgramVersion() {
    return QString("%1.%2.%3b CZ")
        .arg(QZ_VERSION_MAJOR)
        .arg(QZ_VERSION_MINOR)
        .arg(QZ_VERSION_REVISION);
}

void Main(const QString& arguments) {
    setUpEditorBrowser();
    splash().Show();
    splash().showAction("Nahrávám konstanty");
    AppVersion = ProgramVersion();
    splash().setWelcome("Vítá vás textový editor Qovrix Zul v" + AppVersion);
    AppDir = ProgramFolder();
    splash().showAction("Otevírám konfiguraci barev ze souboru " + DefaultColorFilePath());
    LoadColorDefinitions(DefaultColorFilePath());
    splash().showAction("Nahrávám hlavní konfiguraci ze souboru " + SettingsFilePath());
    MainForm& main = windows::get<MainForm>();
    if (!ReadSettingsFile()) firstRun();
    if (ProcessEnding()) return;
    // Nothing of the documents is read while another instance is locked.
    LockWhileAnotherIsLocked();
    if (ProcessEnding()) return;
    announceVersionChange();
    if (ProcessEnding()) return;
    splash().showAction("Aplikuji konfiguraci");
    applySettings(main);
    splash().Label9->setCaption(LicenseeLine());
    if (!Settings.ShowStartScreen) splash().Check1->setValue(1);
    readAutosaveFiles();
    if (ProcessEnding()) return;
    // Applied while the box is still empty, the stored format goes with every text put in.
    applyStoredFormat();
    const int emptySlot = firstEmptySlot(); // before the clipboard's text may fill slot 1
    fillEditBox(main);
    readCommandLine(arguments, main, emptySlot);
    if (ProcessEnding()) return;
    splash().MenuFrame->show();
}
