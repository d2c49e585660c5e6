#pragma once
// The persisted settings and their binary file "qovrix.ini": one record, fields in order,
// little-endian numbers, booleans as 0 / 65535, strings as a 16-bit byte count and
// Windows-1250 bytes, no padding.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

struct SettingsRecord {
    std::int32_t MainWidth = 0;
    std::int32_t MainHeight = 0;
    std::int32_t MainTop = 0;
    std::int32_t MainLeft = 0;
    bool MainOnTop = false;
    QString TextFontName;
    std::int32_t TextColor = 0;
    std::int32_t TextBackColor = 0;
    std::uint8_t TextFontSize = 0;
    bool TextBold = false;
    bool TextItalic = false;
    QString UserName;
    QString UserEmail;
    bool ShowStartScreen = false;
    std::int32_t SnapDistance = 0;
    QString LockPassword; // "" or the stored (hashed) form; a legacy file may hold it in clear
    std::array<QString, 10> RecentFiles;
    std::int32_t MainWindowState = 0;
    QString LastSaved;
    QString LastVersion;
    bool ShowToolbar = false;
    bool ShowStatusBar = false;
    bool ShowFileTabs = false;

    bool operator==(const SettingsRecord&) const = default;
};

QByteArray encodeSettings(const SettingsRecord& record);
// Reads the record from the first byte. A cut-short file leaves the fields it lacks cleared.
SettingsRecord decodeSettings(const QByteArray& bytes);

// The stored form of the lock password (libsodium's Argon2id string of its Windows-1250
// bytes); "" stays "". Throws std::bad_alloc when the memory for hashing cannot be had.
QString hashPassword(const QString& password);
// Whether a stored value is a hashed form (otherwise a clear password of an older file).
bool isHashedPassword(const QString& stored);
// Whether a typed password opens a lock whose stored value is given; an empty stored value
// (no password set) is opened by an empty entry only.
bool passwordMatches(const QString& stored, const QString& typed);
