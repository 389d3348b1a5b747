// What the ledger tab shows of an entry: the texts of its row with the running balance, and the texts
// the two quick-entry lists fill in.
#pragma once

#include "Buchung.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kontoansicht {

// One row of the ledger view; row i (from 1) stands for entry i of the ledger.
struct Zeile {
    QString schluessel;             // "Zeile " + i
    std::array<QString, 5> spalten; // Buchungsdatum, Vorgang, Einzahlung, Abheben, Kontostand
    bool gueltig = true;            // false: the entry is no sound one, shown as read and counted 0
};

// The key of row i (from 0) of the ledger view: "Zeile " + (i + 1).
QString zeilenschluessel(qsizetype i);

// Row i (from 0) of the ledger view for entry b, saldoNach being the running balance after it
// (buchung::verbuchen). The amounts of a sound entry show by their value as a double in "#0.00 €"
// (an empty amount stays empty); an entry that is no sound one shows its fields as they stand.
Zeile zeile(const Buchung& b, qsizetype i, float saldoNach);

// The six recurring transactions of List9, in their order.
QStringList wiederkehrendeVorgaenge();
// The booking text a click on List9 item position fills in: from position 3 on with " " + jahr.
QString wiederkehrenderVorgang(int position, const QString& jahr);

// What a click on an entry of the name list fills in while the bank account is active.
struct Ratenauswahl {
    QString vorgang;    // "Abrechnung " + surname up to its first blank
    QString einzahlung; // the member's statement total as "0.00"; "0,00" when there is none
    QString raten;      // the member's instalment count + " Raten"
};
// eintrag is the name list's row ("Name,Vorname"), summe the member's statement total (single
// precision), ratenanzahl field 7 of the member's record.
Ratenauswahl namenAuswahl(const QString& eintrag, std::optional<float> summe, const QString& ratenanzahl);

} // namespace kontoansicht
