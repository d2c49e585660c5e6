#include "SettingsRecord.h"
#include "RecordFields.h"
#include "platform/Cp1250.h"
#include <new>
#include <sodium.h>
#include <stdexcept>

namespace {

// One list of the fields in file order, used for both directions.
template <typename Io, typename Record> void visitFields(Io& io, Record& r) {
    io.int32(r.MainWidth);
    io.int32(r.MainHeight);
    io.int32(r.MainTop);
    io.int32(r.MainLeft);
    io.boolean(r.MainOnTop);
    io.string(r.TextFontName);
    io.int32(r.TextColor);
    io.int32(r.TextBackColor);
    io.uint8(r.TextFontSize);
    io.boolean(r.TextBold);
    io.boolean(r.TextItalic);
    io.string(r.UserName);
    io.string(r.UserEmail);
    io.boolean(r.ShowStartScreen);
    io.int32(r.SnapDistance);
    io.string(r.LockPassword);
    for (auto& recent : r.RecentFiles)
        io.string(recent);
    io.int32(r.MainWindowState);
    io.string(r.LastSaved);
    io.string(r.LastVersion);
    io.boolean(r.ShowToolbar);
    io.boolean(r.ShowStatusBar);
    io.boolean(r.ShowFileTabs);
}

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium failed to start");
}

} // namespace

QByteArray encodeSettings(const SettingsRecord& record) {
    RecordWriter writer;
    visitFields(writer, record);
    return writer.bytes;
}

SettingsRecord decodeSettings(const QByteArray& bytes) {
    SettingsRecord record;
    RecordReader reader(bytes);
    visitFields(reader, record);
    return record;
}

// Hashing fails only when the memory it needs cannot be had; that is reported as such
// rather than storing the password in a weaker form.
QString hashPassword(const QString& password) {
    if (password.isEmpty()) return {};
    ensureSodium();
    const QByteArray bytes = cp1250::encode(password);
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, bytes.constData(), bytes.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(hashed);
}

bool isHashedPassword(const QString& stored) {
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

// An empty stored value means that no password is set: only an empty entry opens the lock.
// A clear value from an older file is compared exactly, in constant time.
bool passwordMatches(const QString& stored, const QString& typed) {
    ensureSodium();
    if (isHashedPassword(stored)) {
        const QByteArray hashed = stored.toLatin1();
        const QByteArray typedBytes = cp1250::encode(typed);
        return crypto_pwhash_str_verify(hashed.constData(), typedBytes.constData(),
                                        typedBytes.size()) == 0;
    }
    return stored.size() == typed.size() &&
           sodium_memcmp(stored.utf16(), typed.utf16(), typed.size() * sizeof(char16_t)) == 0;
}
