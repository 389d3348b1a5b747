// Who has paid the statement, the one rule for it: a member is marked as paid when a ledger holds an
// entry whose Vorgang contains both "Abrechnung" and the member's whole surname, case-sensitive.
#pragma once

#include "Buchung.h"

#include <QStringList>

#include <vector>

namespace zahlungsmarken {

// The surname a member's name-list row ("Name,Vorname") is looked for by: its text before the first ",".
QStringView nachname(QStringView namenszeile);
// The rule for one text: it contains both "Abrechnung" and the whole surname, case-sensitive.
bool markiert(QStringView vorgang, QStringView nachname);

// One mark per entry of namenszeilen ("Name,Vorname"; the surname is the text before the first ","):
// marked when some entry of buchungen has a Vorgang that contains both the whole surname and
// "Abrechnung". An empty surname is in every such text.
std::vector<bool> finden(const QStringList& namenszeilen, const Buchungen& buchungen);
// The marks after one entry is added to the ledger: marken, the marks of the ledger without it, gets
// the marks that entry's Vorgang gives. An entry added can only add marks, so the result equals
// finden(namenszeilen, the ledger with neu).
void dazu(const QStringList& namenszeilen, const Buchung& neu, std::vector<bool>& marken);
// The paid marks of both ledgers of a year: marked when the bank account or the cash box marks it.
std::vector<bool> bezahlt(const QStringList& namenszeilen, const Buchungen& konto, const Buchungen& kasse);

} // namespace zahlungsmarken
