// Reading statement files of any of the three formats, recognised by their content, and joining
// several files into one list without repeating a transaction that two statements share.
#pragma once

#include "Umsatz.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kontoauszug {

// Statement files of a club are a few kilobytes; anything beyond this is refused unread.
constexpr qint64 kHoechstgroesse = 16 * 1024 * 1024;

// The format by content: XML is taken as CAMT.053 (its reader names a wrong version), then MT940, then
// CSV-CAMT; bytes with NUL characters or none of these are Unbekannt.
Format erkennen(const QByteArray& bytes);

// Reads the bytes in the format they have. An unknown format gives fehler naming dateiname.
Leseergebnis lesen(const QByteArray& bytes, const QString& dateiname);

// Reads the file at pfad: refused with a message when it cannot be opened, is empty or larger than
// kHoechstgroesse; then as lesen with the file's name.
Leseergebnis dateiLesen(const QString& pfad);

// Several statements as one: the transactions in file order, those whose reference an earlier file
// already had left out (overlapping statements); the count left out in doppelt.
struct Sammlung {
    std::vector<Umsatz> umsaetze;
    std::vector<Hinweis> hinweise;
    QStringList fehler; // one message per file refused
    int doppelt = 0;
};
Sammlung zusammenfuehren(const std::vector<Leseergebnis>& ergebnisse);

} // namespace kontoauszug
