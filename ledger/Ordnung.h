// Date order of a ledger: entries sorted through the key yyyymmdd of their date, then by their texts.
#pragma once

#include "Buchung.h"

#include <QString>

namespace ordnung {

// The sort key of a date text by character positions: the last four characters, the two from the
// fourth on, the first two ("15.03.2012" -> "20120315"). A shorter or odd text gives shorter parts,
// never an error ("5.1.2012" -> "2012.25.").
QString schluessel(QStringView datum);

// Reorders the entries in place. Each entry is compared by the text key + ";" + Vorgang + ";" +
// Einzahlung + ";" + Abheben, as a whole, without regard to case, by German collation ("beitrag"
// before "Miete" on the same day); entries that compare equal keep their order. A sound entry comes out
// with exactly its first four fields. Any other entry (too few fields, a date not "dd.mm.yyyy", an
// unreadable amount) is placed by the same key of the fields it has and comes out unchanged. O(n log n).
void NachDatumOrdnen(Buchungen& buchungen);

// A posting into an ordered ledger: geordnet must be a result of NachDatumOrdnen. Afterwards it equals
// NachDatumOrdnen(geordnet + neu), the new entry placed by binary search (O(log n) comparisons and
// one insertion) instead of a look at every entry.
void Einordnen(Buchungen& geordnet, const Buchung& neu);

} // namespace ordnung
