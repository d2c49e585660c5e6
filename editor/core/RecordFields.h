#pragma once
// The fields of the program's binary records: little-endian numbers, a boolean as 16 bits
// (all ones for true), a text as its 16-bit byte count and its Windows-1250 bytes.
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>

class RecordWriter {
public:
    QByteArray bytes;

    void int32(std::int32_t value) { put(value); }
    void uint8(std::uint8_t value) { bytes.append(char(value)); }
    void boolean(bool value) { put(value ? std::uint16_t(0xFFFF) : std::uint16_t(0)); }
    // A text longer than the 16-bit count can describe is cut at 65,535 bytes.
    void string(const QString& text);

private:
    template <typename T> void put(T value) {
        char raw[sizeof(T)];
        qToLittleEndian(value, raw);
        bytes.append(raw, sizeof(T));
    }
};

// Reads fields in order; once a field does not fit in what is left, it and every later
// field stay as they are, failed() tells so, and nothing past the end is touched.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes)
        : bytes_(bytes) {}

    void int32(std::int32_t& field) { get(field); }
    void uint8(std::uint8_t& field) { get(field); }
    void boolean(bool& field) {
        std::uint16_t raw = 0;
        if (get(raw)) field = raw != 0;
    }
    void string(QString& field);
    bool failed() const { return failed_; }

private:
    bool has(qsizetype count) const { return bytes_.size() - position_ >= count; }

    template <typename T> bool get(T& field) {
        if (failed_ || !has(sizeof(T))) {
            failed_ = true;
            return false;
        }
        field = qFromLittleEndian<T>(bytes_.constData() + position_);
        position_ += sizeof(T);
        return true;
    }

    const QByteArray& bytes_;
    qsizetype position_ = 0;
    bool failed_ = false;
};
