// The savings banks' CSV export of the statement ("CSV-CAMT"): ";"-separated, quoted, a header line
// naming the columns, German dates and amounts, usually Windows-1252.
#pragma once

#include "Umsatz.h"

#include <QByteArray>
#include <QString>

namespace kontoauszug {

// True when the first line is a header with at least the columns "Buchungstag" and "Betrag" and one of
// "Verwendungszweck" or "Beguenstigter/Zahlungspflichtiger".
bool istCsvCamt(const QString& text);

// Reads every row, the columns found by their header names in any order. A row that is not well
// quoted, has a date or amount that cannot be read, or another number of fields than the header, is
// listed in hinweise with its line number and not taken; so are rows marked "vorgemerkt" and rows in
// another currency than EUR. An open quote at the end of the file refuses the file whole.
Leseergebnis lesenCsvCamt(const QByteArray& bytes, const QString& dateiname);

} // namespace kontoauszug
