/*
 * Computes four sums over the edit box's text and shows them in one message. ShowTextChecksums
 * encodes the text once and hands the same bytes to each sum function, which differ only in group
 * size and combining expression; sumGroups does the walking.
 */
#include "Checksums.h"
#include "MainWindow.h"
#include "Progress.h"
#include "platform/Cp1250.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"

namespace {
// The sum of combine(codes, i) for i = 0, step, 2 step, ... while the group fits.
template <class Combine>
std::uint64_t sumGroups(const QByteArray& codes, qsizetype step, Combine combine) {
    // Plain char may be signed, so codes above 127 could otherwise enter the sums as negative
    // numbers.
    const auto* c = reinterpret_cast<const unsigned char*>(codes.constData());
    std::uint64_t sum = 0;
    // An incomplete last group is never read: with step 2, three codes give one group, and empty
    // input gives 0.
    for (qsizetype i = 0; i + step <= codes.size(); i += step)
        sum += combine(c + i);
    return sum;
}

// A sum of 255 reads "FF (255)" after the label.
QString sumLine(const char* label, std::uint64_t sum) {
    return QString::fromUtf8(label) + QString::number(sum, 16).toUpper() + " (" +
           QString::number(sum) + ")";
}
} // namespace

std::uint64_t MyCrc(const QByteArray& codes) {
    return sumGroups(codes, 1, [](const unsigned char* c) { return c[0]; });
}

std::uint64_t ContraCrc(const QByteArray& codes) {
    return sumGroups(codes, 2, [](const unsigned char* c) { return c[1] ^ c[0]; });
}

std::uint64_t ShortCrc(const QByteArray& codes) {
    // The codes 1, 3, 6, 7 give (7 & 6) ^ (3 & 1) = 6 ^ 1 = 7.
    return sumGroups(codes, 4,
                     [](const unsigned char* c) { return (c[3] & c[2]) ^ (c[1] & c[0]); });
}

std::uint64_t PairCrc(const QByteArray& codes) {
    return sumGroups(codes, 2, [](const unsigned char* c) { return c[1] & c[0]; });
}

QString ChecksumMessage(const TextChecksums& sums) {
    return sumLine("MyCRC součet je #", sums.myCrc) + "\r\n" +
           sumLine("ContraCRC součet je #", sums.contraCrc) + "\r\n" +
           sumLine("&CRC součet je #", sums.crc) + "\r\n" +
           sumLine("ShortCRC součet je #", sums.shortCrc);
}

void ShowTextChecksums() {
    const QByteArray codes = cp1250::encode(mainwindow::editBox().Text());
    TextChecksums sums;
    {
        Progress progress(4);
        progress.step(1);
        sums.myCrc = MyCrc(codes);
        progress.step(2);
        sums.contraCrc = ContraCrc(codes);
        progress.step(3);
        sums.shortCrc = ShortCrc(codes);
        progress.step(4);
        sums.crc = PairCrc(codes);
    }
    // The Progress object's block has ended before the message box opens.
    prompts::msgBox(ChecksumMessage(sums), "CRC", prompts::Buttons::Ok, prompts::Icon::Information);
}
