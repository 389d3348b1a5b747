// The four booking fields of the ledger tab as a plain value, their check before posting, and what a
// posting, an edit or a deletion of Konten comes to.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace buchen {

// The booking fields Text10 items 0 to 3: Datum, Vorgang, Einzahlen, Abheben, as typed.
using Felder = std::array<QString, 4>;

// nullopt when the fields may be booked; otherwise the German message why not: a date that is not a
// real day written "dd.mm.yyyy", a ";" or a character Windows-1252 cannot store in the Vorgang, an
// amount that is not a typed German number (eingabe::betrag: "12.50" is refused) or too large for the
// ledger. An empty amount field is allowed and books as "0,00".
std::optional<QString> pruefen(const Felder& felder);

// The entry line of the fields: the texts as typed, an empty amount as "0,00".
QString zeile(const Felder& felder);

enum class Ausgang {
    Nichts,    // date or Vorgang empty (or nothing picked to delete): nothing changed, nothing to show
    Abgelehnt, // meldung says why; the fields keep what was typed
    Gebucht,   // the ledger changed; the ledger counts as changed, the caller clears the fields and refreshes
};
struct Ergebnis {
    Ausgang ausgang = Ausgang::Nichts;
    QString meldung;
};

// True when the date field is a real date of a year other than jahr: such a booking is asked about first.
bool ausserhalbDesJahres(const Felder& felder, const QString& jahr);

} // namespace buchen
