// The advance-width table of MS Sans Serif 8.25 pt (96 dpi); facts about the font, kept as our own table.
#include "Messung.h"

#include <array>
#include <cstdint>

namespace messung {
namespace {

constexpr int kStandard = 3; // the font's default character

// 0x20 to 0x7E.
constexpr std::array<std::uint8_t, 95> kAscii = {
    // space ! " # $ % & ' ( ) * + , - . /
    3, 3, 5, 7, 6, 8, 6, 2, 3, 3, 4, 6, 3, 3, 3, 5,
    // 0 - 9
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
    // : ; < = > ? @
    3, 3, 6, 6, 6, 6, 11,
    // A - Z
    7, 7, 7, 8, 7, 6, 8, 8, 3, 5, 7, 6, 9, 8, 8, 7, 8, 8, 7, 7, 8, 7, 11, 7, 7, 7,
    // [ \ ] ^ _ `
    3, 5, 3, 6, 6, 3,
    // a - z
    6, 6, 6, 6, 6, 3, 6, 6, 2, 2, 6, 2, 8, 6, 6, 6, 6, 3, 5, 3, 6, 6, 8, 5, 5, 5,
    // { | } ~
    4, 2, 4, 7,
};

// 0xA0 to 0xFF (Latin-1, same code points in Unicode).
constexpr std::array<std::uint8_t, 96> kLatin1 = {
    3, 3, 6, 6, 6, 6, 2, 6, 3, 9, 4, 6, 6, 3, 8, 6, // A0-AF
    4, 6, 3, 3, 3, 6, 6, 3, 3, 3, 4, 6, 8, 8, 8, 6, // B0-BF
    7, 7, 7, 7, 7, 7, 10, 7, 7, 7, 7, 7, 3, 3, 3, 3, // C0-CF
    8, 8, 8, 8, 8, 8, 8, 6, 8, 8, 8, 8, 8, 7, 7, 6, // D0-DF
    6, 6, 6, 6, 6, 6, 10, 6, 6, 6, 6, 6, 2, 4, 4, 4, // E0-EF
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 6, 5, // F0-FF
};

struct Sonderzeichen {
    char32_t zeichen;
    std::uint8_t breite;
};

// The characters of Windows-1252 0x80-0x9F.
constexpr Sonderzeichen kCp1252[] = {
    {U'\u20AC', 6}, {U'\u201A', 3}, {U'\u0192', 3}, {U'\u201E', 5}, {U'\u2026', 6}, {U'\u2020', 5},
    {U'\u2021', 5}, {U'\u02C6', 3}, {U'\u2030', 11}, {U'\u0160', 7}, {U'\u2039', 6}, {U'\u0152', 10},
    {U'\u017D', 7}, {U'\u2018', 3}, {U'\u2019', 3}, {U'\u201C', 4}, {U'\u201D', 4}, {U'\u2022', 6},
    {U'\u2013', 5}, {U'\u2014', 6}, {U'\u02DC', 3}, {U'\u2122', 9}, {U'\u0161', 5}, {U'\u203A', 6},
    {U'\u0153', 10}, {U'\u017E', 5}, {U'\u0178', 7},
};

} // namespace

int zeichenbreite(char32_t zeichen)
{
    if (zeichen >= 0x20 && zeichen <= 0x7E)
        return kAscii[zeichen - 0x20];
    if (zeichen >= 0xA0 && zeichen <= 0xFF)
        return kLatin1[zeichen - 0xA0];
    for (const auto& s : kCp1252)
        if (s.zeichen == zeichen)
            return s.breite;
    return kStandard;
}

int breitePixel(const QString& text)
{
    int summe = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            summe += zeichenbreite(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            summe += zeichenbreite(c.unicode());
        }
    }
    return summe;
}

int breiteTwips(const QString& text) { return breitePixel(text) * 15; }

} // namespace messung
