// Number texts in the German form the data files use: reading, plain text and the fixed patterns.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace zahlen {

// Reads a German number text: blanks around it are allowed, "," is the decimal mark, "." is a
// grouping mark skipped wherever it stands, one leading "+" or "-", and after the digits the exponent
// form that text() writes ("-7,629395E-06", "1,234568E+07"; "e" as well). Empty or other text, or a
// value beyond the range of a double, gives nullopt.
std::optional<double> leseDouble(QStringView text);
std::optional<double> leseDouble(const QString& text);
// As leseDouble, the value then stored as a 32-bit float (the ledger's and the statements' singles).
std::optional<float> leseSingle(QStringView text);
std::optional<float> leseSingle(const QString& text);

// A German number text read as a 16-bit integer, as the page fields and selection lists are: the value
// rounded half to even; nullopt for text that is no number or lies outside -32768..32767.
std::optional<int> leseInt16(const QString& text);

// The plain number text: at most 7 (float) or 15 (double) significant digits, trailing zeros and a
// trailing decimal mark dropped, "," as decimal mark, no grouping (1234.5f -> "1234,5", 0 -> "0").
QString text(float wert);
QString text(double wert);

// The fixed two-decimal patterns. The value is first written as its decimal text (15 or 7 significant
// digits), and that text is rounded half away from zero to two decimals.
enum class Muster {
    ZweiStellen,      // "0.00", "#0.00", "####0.00"  -> "-12,50"
    MinusZweiStellen, // "-0.00": a literal "-" in front   -> "-12,50", 0 -> "-0,00", -5 -> "--5,00"
    EuroEinLeer,      // "0.00 €", "#0.00 €"              -> "12,50 €"
    EuroZweiLeer,     // "0.00  €" (statement total)       -> "12,50  €"
};
QString format(double wert, Muster muster);
QString format(float wert, Muster muster);
// A text is formatted by its value as a double; a text that is no number comes out unchanged.
QString format(const QString& text, Muster muster);

// An amount in whole cents as the pattern "0.00" writes it (its decimal text rounded half away from
// zero): 2.675 -> 268, -0.004 -> 0. nullopt for a value that is not finite or reaches 10^13.
std::optional<qint64> cent(double wert);
std::optional<qint64> cent(float wert);

// Cents in the German form with thousands points and "€": 123456 -> "1.234,56 €", -5 -> "-0,05 €".
QString euro(qint64 cent);
// Cents as an amount field writes them, decimal comma, no thousands points: 123456 -> "1234,56",
// -5 -> "-0,05".
QString centText(qint64 cent);

// The statements' rounding on the binary value: an exact half goes to the even neighbour.
float round0(float wert);
double round0(double wert);
float round2(float wert);
double round2(double wert);

// Four-digit year arithmetic on texts ("2012" + -1 -> "2011"); a text that is no whole number gives "".
QString jahrPlus(const QString& jahr, int schritt);

} // namespace zahlen
