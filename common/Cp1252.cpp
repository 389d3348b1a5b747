// The table of the 0x80-0x9F block; the rest of the code page coincides with Latin-1.
#include "Cp1252.h"

#include <QList>

#include <array>
#include <cstdint>
#include <cstring>

namespace cp1252 {
namespace {

// Converts between code page bytes and QString and finds characters that have no byte. Decoding
// reads this table by index, while encoding and the field check both search it through byteVon, so
// what the check accepts is exactly what kodieren writes without a '?'. An entry's position is its
// byte minus 0x80, so the order must stay.
constexpr std::array<char16_t, 32> kBlock80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<unsigned char> byteVon(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    // U+20AC sits at index 0 and gives 0x80; U+0080 itself is not in the table and so has no byte.
    for (std::size_t i = 0; i < kBlock80.size(); ++i)
        if (kBlock80[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace

QString dekodieren(QByteArrayView bytes)
{
    // Latin-1 gives every byte but those of the 0x80-0x9F block, which are rare: they are mended after,
    // found eight bytes at a time (bit 7 set, bits 6 and 5 clear).
    QString out = QString::fromLatin1(bytes);
    const char* b = bytes.data();
    const qsizetype n = bytes.size();
    QChar* ziel = nullptr;
    const auto mende = [&](qsizetype i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if ((c & 0xE0) == 0x80) {
            // Fetched at the first hit only; Latin-1 decoding yields one QChar per byte, so index
            // i fits both sides.
            if (!ziel)
                ziel = out.data();
            ziel[i] = QChar(kBlock80[c - 0x80]);
        }
    };
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, b + i, sizeof w);
        // The shifts bring bits 6 and 5 up to bit 7 of their own byte: 0x93 is a hit, 0xE4 is not
        // because its bit 6 is set.
        if (w & ~(w << 1) & ~(w << 2) & 0x8080808080808080ULL)
            for (qsizetype k = i; k < i + 8; ++k)
                mende(k);
    }
    for (; i < n; ++i)
        mende(i);
    return out;
}

QString dekodieren(const QByteArray& bytes) { return dekodieren(QByteArrayView(bytes)); }

QByteArray kodieren(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Whole code points, so a surrogate pair becomes one '?' instead of two.
    for (char32_t c : text.toUcs4()) {
        auto b = byteVon(c);
        out.append(b ? static_cast<char>(*b) : '?');
    }
    return out;
}

std::optional<QString> ersterFremder(const QString& text)
{
    for (char32_t c : text.toUcs4())
        if (!byteVon(c))
            return QString::fromUcs4(&c, 1);
    return std::nullopt;
}

std::optional<QString> pruefeFeld(const QString& text, const QString& feldname)
{
    auto fremd = ersterFremder(text);
    if (!fremd)
        return std::nullopt;
    return QStringLiteral("Das Zeichen \"%1\" im Feld \"%2\" kann nicht gespeichert werden. "
                          "Bitte ersetzen Sie es, zum Beispiel durch einen Buchstaben ohne Akzent.")
        .arg(*fremd, feldname);
}

} // namespace cp1252
