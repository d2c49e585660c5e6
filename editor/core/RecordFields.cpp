#include "RecordFields.h"
#include "platform/Cp1250.h"

void RecordWriter::string(const QString& text) {
    const QByteArray encoded = cp1250::encode(text).left(0xFFFF);
    put(std::uint16_t(encoded.size()));
    bytes.append(encoded);
}

void RecordReader::string(QString& field) {
    std::uint16_t count = 0;
    if (!get(count)) return;
    if (!has(count)) {
        failed_ = true;
        return;
    }
    field = cp1250::decode(bytes_.mid(position_, count));
    position_ += count;
}
