#pragma once
// The XOR stream cipher: each character's code-page code combined by exclusive or with the
// next byte (1 to 254) of a stream drawn from the key. An output code of 0 stays 0, so the
// same run with the same key gives every character back.
#include "platform/Random.h"
#include <QString>
#include <QStringView>

class XorKeyStream {
public:
    // A stream of its own, so that other uses of a generator while a run yields cannot
    // change it: the same key always gives the same stream.
    explicit XorKeyStream(double key);
    // The chunk's characters combined with the stream's next bytes, written from `out` on.
    // A character the code page lacks counts as "?".
    void apply(QStringView chunk, QChar* out);

private:
    Random generator_;
};

QString XorStreamCipher(const QString& text, double key);
