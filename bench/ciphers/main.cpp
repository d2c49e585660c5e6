// Measures the XOR stream, bit-rotation and letter-shift ciphers on the largest document the
// program opens, each beside a plain loop over the same code-page bytes. Prints medians;
// exits 1 when a cipher costs 2x its reference or gives another result.
#include "bench/support/BenchSupport.h"
#include "editor/tools/ShiftByteCipher.h"
#include "editor/tools/ShiftKodCipher.h"
#include "editor/tools/ZaKodCipher.h"
#include <bit>

using namespace bench;

namespace {
constexpr int kRuns = 7;
constexpr double kKey = 4711;
constexpr int kRotation = 3;
constexpr int kShift = 5;
constexpr double kBudget = 2.0;

// Each byte rewritten by the function, the result decoded back into text.
template <class Rewrite> QString eachByte(const QByteArray& codes, Rewrite rewrite) {
    QByteArray out(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i)
        out[i] = char(rewrite(static_cast<unsigned char>(codes[i])));
    return cp1250::decode(out);
}

QString xorReference(const QByteArray& codes) {
    Random stream(std::bit_cast<std::uint64_t>(kKey));
    return eachByte(codes, [&](unsigned char c) { return c ^ (int(stream.next() * 254) + 1); });
}

QString rotationReference(const QByteArray& codes) {
    return eachByte(codes, [](unsigned char c) { return std::rotl(c, kRotation); });
}

unsigned char shiftedLetter(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return 'A' + (c - 'A' + kShift) % 26;
    if (c >= 'a' && c <= 'z') return 'a' + (c - 'a' + kShift) % 26;
    return c;
}
} // namespace

int main(int argc, char** argv) {
    bench::prepareRun();
    QApplication app(argc, argv);
    const QString document = makeDocument();
    const QByteArray codes = cp1250::encode(document);

    const std::vector<CompareRow> rows = {
        {"XOR stream", [&] { return XorStreamCipher(document, kKey); },
         [&] { return xorReference(codes); }},
        {"bit rotation", [&] { return RotateCharBits(document, kRotation); },
         [&] { return rotationReference(codes); }},
        {"letter shift", [&] { return ShiftLetters(document, kShift); },
         [&] { return eachByte(codes, shiftedLetter); }},
    };
    return reportRows(rows, kRuns, kBudget) ? 0 : 1;
}
