#pragma once
// The random-table cipher: each of 29 symbols (A to Z, blank, CR, LF) has a code of `Depth`
// digits 0 and 1, and the alphabet is split into the letters that stand for 0 and those that
// stand for 1. A cipher text writes every digit of every code as a random letter of its set.
#include "platform/Random.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

constexpr int kTableSymbols = 29;
constexpr int kLeastDepth = 8;
constexpr int kMostDepth = 64;

struct CipherTableRecord {
    std::array<QString, kTableSymbols> Codes; // of the symbols "A" … "Z", blank, CR, LF
    quint8 Depth = 0;
    QString OneLetters;
    QString ZeroLetters;
    QString TableNote;

    bool operator==(const CipherTableRecord&) const = default;
};

// The text in capitals without Czech diacritics, keeping only A to Z, blanks and line ends.
QString LettersOnly(const QString& text);

// New pairwise different codes of the depth; the letter sets stay.
void MakeCodes(CipherTableRecord& table, int depth, Random& random);
// New letter sets, drawn again until neither is empty; the codes stay.
void MakeLetterSets(CipherTableRecord& table, Random& random);

// Characters without a symbol are left out.
QString EncipherWithTable(const CipherTableRecord& table, const QString& text, Random& random);
// Each letter of the 0-set reads as 0 and every other character as 1; each group of `Depth`
// digits gives the last symbol whose code holds it, a group no code holds repeats the symbol
// before it.
QString DecipherWithTable(const CipherTableRecord& table, const QString& text);

// The code list and the letter sets as the window's lists show them.
QStringList CodeListLines(const CipherTableRecord& table);
QStringList LetterSetLines(const CipherTableRecord& table);
// How even the digits of the codes and the sizes of the letter sets are: 1 is perfect.
QString BalanceFigures(const CipherTableRecord& table);

// The table file: counted code-page strings and the depth byte, little-endian, no header.
QByteArray EncodeTable(const CipherTableRecord& table);
// Nothing when the bytes hold no sound table; bytes after the record are ignored.
std::optional<CipherTableRecord> DecodeTable(const QByteArray& bytes);
