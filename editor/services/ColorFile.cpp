#include "ColorFile.h"
#include "ColorControl.h"
#include "ColorText.h"
#include "editor/core/Closing.h"
#include "editor/core/ErrorBox.h"
#include "editor/core/FileBytes.h"
#include "editor/core/FileDialogs.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/OwnFiles.h"
#include "editor/core/SettingsFile.h"
#include "platform/Cp1250.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include <QtEndian>

namespace {
constexpr int kHexChars = 7;
// Far more rules than anyone keeps; a larger file is no colour-definition file.
constexpr qint64 kMaxColorFileBytes = qint64(kColorRecordBytes) * 100000;

QByteArray markField(const QString& text) {
    return cp1250::encode(text.left(kColorMarkBytes)).leftJustified(kColorMarkBytes, ' ', true);
}

void appendRecord(QByteArray& bytes, Rgb colour, const QString& start, const QString& end) {
    char number[4];
    qToLittleEndian<quint32>(colour, number);
    bytes.append(number, 4);
    bytes.append(markField(start));
    bytes.append(markField(end));
}

// Only blanks are trimmed: line ends in a description survive a save and a load.
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.mid(first, last - first);
}

struct Record {
    Rgb colour;
    QString start;
    QString end; // untrimmed: the header keeps the background at its end
};

Record readRecord(const QByteArray& bytes, qsizetype at) {
    const char* data = bytes.constData() + at;
    return {qFromLittleEndian<quint32>(data), cp1250::decode(QByteArray(data + 4, kColorMarkBytes)),
            cp1250::decode(QByteArray(data + 4 + kColorMarkBytes, kColorMarkBytes))};
}

void tellUser(const QString& text) {
    prompts::msgBox(text, "Barvy", prompts::Buttons::Ok, prompts::Icon::Exclamation);
}

QString withExtension(const QString& path) {
    return path.endsWith(".qcd") ? path : path + ".qcd";
}

// The scheme is written with every settings save and at every end of the program.
const bool registered = [] {
    addSettingsSaveStep([] { SaveColorDefinitions(DefaultColorFilePath()); });
    addClosingStep([]() -> WindowDataOutcome {
        const QString path = DefaultColorFilePath();
        if (writeOwnFile(path, encodeColorFile(colorScheme())) == 0) return {};
        return {{path}, {}};
    });
    return true;
}();

// A window not yet created shows the scheme when it is.
void showSavedScheme() {
    if (!windows::isLoaded<ColorControl>()) return;
    ColorControl& window = windows::get<ColorControl>();
    window.showScheme();
    if (colorScheme().rules.isEmpty()) window.EnableColorListButtons(false);
}

void showLoadedScheme() {
    if (!windows::isLoaded<ColorControl>()) return;
    ColorControl& window = windows::get<ColorControl>();
    window.showScheme(false);
    window.EnableColorListButtons(!colorScheme().rules.isEmpty());
}

QWidget* dialogOwner() {
    if (windows::isLoaded<ColorControl>() && windows::get<ColorControl>().isVisible())
        return &windows::get<ColorControl>();
    return mainwindow::isLoaded() ? &mainwindow::window() : nullptr;
}
} // namespace

QByteArray encodeColorFile(const ColorScheme& scheme) {
    QByteArray bytes;
    const QString authorAndBack =
        scheme.author.left(kColorAuthorChars).leftJustified(kColorAuthorChars, ' ') +
        ColorToHex(scheme.backColour);
    appendRecord(bytes, scheme.textColour, scheme.description, authorAndBack);
    for (const ColorRule& rule : scheme.rules)
        appendRecord(bytes, rule.colour, rule.start, rule.end);
    return bytes;
}

std::optional<ColorScheme> decodeColorFile(const QByteArray& bytes) {
    if (bytes.size() < kColorRecordBytes) return std::nullopt;
    const Record header = readRecord(bytes, 0);
    ColorScheme scheme;
    scheme.textColour = header.colour;
    scheme.description = trimBlanks(header.start);
    scheme.author = trimBlanks(header.end.left(kColorAuthorChars));
    scheme.backColour = HexToColor(header.end.mid(kColorAuthorChars, kHexChars));
    for (qsizetype at = kColorRecordBytes; at + kColorRecordBytes <= bytes.size();
         at += kColorRecordBytes) {
        const Record rule = readRecord(bytes, at);
        scheme.rules.append({rule.colour, trimBlanks(rule.start), trimBlanks(rule.end)});
    }
    return scheme;
}

QString DefaultColorFilePath() {
    return AppDir + "default.qcd";
}

int SaveColorDefinitions(const QString& path) {
    if (path.isEmpty()) return 0;
    ColorScheme& scheme = colorScheme();
    scheme.currentFile = withExtension(path);
    const int error = writeOwnFile(scheme.currentFile, encodeColorFile(scheme));
    showSavedScheme();
    if (error != 0) ShowSystemError(error, "SaveColorDefinitions");
    return error;
}

void LoadColorDefinitions(const QString& path) {
    const QString chosen = path.isEmpty() ? ShowOpenDialog(kColorFileFilter, dialogOwner()) : path;
    if (chosen.isEmpty()) return;
    const FileRead read = readFileBounded(chosen, kMaxColorFileBytes);
    if (read.outcome == ReadOutcome::Missing) return;
    std::optional<ColorScheme> loaded;
    if (read.ok()) loaded = decodeColorFile(read.bytes);
    if (!loaded) {
        // The program's own scheme is written with every save: a file it could not take stays.
        const bool own = chosen == DefaultColorFilePath();
        if (own) KeepUnreadable(chosen);
        const QString kept = own ? " " + KeptUnreadableText(chosen) : QString();
        if (!read.ok()) return tellUser(unreadableFileText(chosen, read, "barvy") + kept);
        return tellUser("Soubor " + chosen +
                        " není soubor s definicemi barev, nastavení barev zůstává beze změny." +
                        kept);
    }
    ColorScheme& scheme = colorScheme();
    loaded->differCase = scheme.differCase;
    loaded->selectionOnly = scheme.selectionOnly;
    loaded->currentFile = chosen;
    scheme = *loaded;
    showLoadedScheme();
}
