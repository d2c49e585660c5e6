#pragma once
// The four additive sums over the code-page codes of a text that the "CRC" item shows. They
// are the program's own, not a cyclic redundancy check; 64 bits wide, so no text overflows.
#include <QByteArray>
#include <QString>
#include <cstdint>

// Every code.
std::uint64_t MyCrc(const QByteArray& codes);
// Each pair's codes XORed; a last code without partner is left out.
std::uint64_t ContraCrc(const QByteArray& codes);
// Of each group of four, the second pair ANDed XOR the first pair ANDed; a rest is left out.
std::uint64_t ShortCrc(const QByteArray& codes);
// Each pair's codes ANDed; a last code without partner is left out.
std::uint64_t PairCrc(const QByteArray& codes);

struct TextChecksums {
    std::uint64_t myCrc = 0;
    std::uint64_t contraCrc = 0;
    std::uint64_t shortCrc = 0;
    std::uint64_t crc = 0;
};

// The four lines of the result message, each sum in hexadecimal and in decimal.
QString ChecksumMessage(const TextChecksums& sums);
// Sums the edit box's whole text with the progress in the main window and shows the result.
void ShowTextChecksums();
