// The one reader of amounts the user types (booking amounts, prices, fees, premiums, areas, meter
// readings). Stricter than the file rule of Zahlen.h, which skips a "." wherever it stands: typed,
// "12.50" would silently become 1250, so a point is taken only where it can be nothing but a
// thousands mark.
#pragma once

#include <QString>

#include <optional>

namespace eingabe {

// Reads a typed amount in the German form: blanks around it, one leading "-" or "+", digits, "," as
// the decimal mark ("12,5", ",5", "12,"), and "." only as a thousands mark in the integer part, each
// before exactly three digits and after a first group of one to three digits not starting with 0
// ("1.234,50", "12.345.678"). nullopt for anything else: "12.50", "1,234.50", "0.5", "1.2345",
// "1.234.5", "zwei", "1E3", "1 234", the empty text.
std::optional<double> betrag(const QString& text);

// nullopt when text is an amount betrag() reads, or when it is blank and leerErlaubt; otherwise the
// message for the user: it names the field (by its label) and shows the right form, the typed value
// itself where it can be told ("12.50" -> "12,50"), else "12,50".
std::optional<QString> pruefeBetrag(const QString& text, const QString& feld, bool leerErlaubt = true);

} // namespace eingabe
