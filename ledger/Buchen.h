// Posting, editing and deleting entries of the active ledger from the four booking fields.
#pragma once

#include "Programmzustand.h"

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

// "OK": appends the entry to the active ledger, or replaces the picked line while Bearbeitungsmodus is
// on (then ends it); every other sound entry keeps only its first four fields. Refused while the active
// ledger's year file could not be read (its entries are not in memory and it cannot be saved).
Ergebnis ok(Programmzustand& zustand, const Felder& felder);

// "Löschen": removes the picked line when date and Vorgang are not empty and a line is picked.
// Both record an undo step in zustand.buchungsstand for the change they make.
Ergebnis loeschen(Programmzustand& zustand, const Felder& felder);

// Ctrl+Z: puts the active ledger back as it was before its last posting, change or deletion (or the
// last group of postings) and ends Bearbeitungsmodus. False, and nothing changed, when there is no step
// left since the ledger was last saved or loaded.
bool rueckgaengig(Programmzustand& zustand);

// True when the date field is a real date of a year other than jahr: such a booking is asked about first.
bool ausserhalbDesJahres(const Felder& felder, const QString& jahr);

// Picking row `zeile` (from 1) of the ledger view: turns Bearbeitungsmodus on and returns fields 0 to 3
// of that line (missing fields empty). nullopt, and nothing changed, when there is no such line.
std::optional<Felder> waehlen(Programmzustand& zustand, int zeile);

} // namespace buchen
