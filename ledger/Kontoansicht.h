// What the ledger tab shows: the rows with their running balance, the balance, the member list of the
// members tab, the marks of booked statement payments, and the texts the two quick-entry lists fill in.
#pragma once

#include "Umgebung.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kontoansicht {

// One row of the ledger view; row i (from 1) stands for line i of the ledger.
struct Zeile {
    QString schluessel;             // "Zeile " + i
    std::array<QString, 5> spalten; // Buchungsdatum, Vorgang, Einzahlung, Abheben, Kontostand
    bool gueltig = true;            // false: the line is no sound entry, shown as read and counted 0
};

struct Ansicht {
    std::vector<Zeile> zeilen;
    float saldo = 0.0f;  // the running balance after the last line
    QString saldoText;   // saldo as "0.00 €"
    bool negativ = false; // the shown balance is below 0: shown in red
};

// The rows of the ledger in list order, amounts and running balance (single precision) as "#0.00 €".
// A line that is no sound entry shows its fields as they stand and leaves the balance unchanged.
Ansicht aufbauen(const QStringList& buchungsliste);
// Row i (from 0) of that view for its line alone, saldoNach being the running balance after it.
Zeile zeile(const QString& zeile, qsizetype i, float saldoNach);

// The rows of the member list of the members tab: each line of namensliste, followed by
// " SonderAbrechnung" when "SonderAbrechnung" + surname + jahr + ".xls" lies in the data folder as a
// file, its name in any case (surname: the text before the first ",").
QStringList mitgliederzeilen(const QStringList& namensliste, const QString& jahr, const Umgebung& umgebung);

// The marks of statement payments, one per entry of namenszeilen: an entry is marked when some line's
// Vorgang (field 1) contains both the whole surname (text before the first ",") and "Abrechnung",
// both case-sensitive.
std::vector<bool> markierungen(const QStringList& namenszeilen, const QStringList& buchungsliste);
// The marks after one line is added to the ledger: marken, the marks of the ledger without it, gets
// the marks that line's Vorgang gives. A line added can only add marks, so the result equals
// markierungen(namenszeilen, the ledger with zeile).
void markierungenDazu(const QStringList& namenszeilen, const QString& zeile, std::vector<bool>& marken);

// The six recurring transactions of List9, in their order.
QStringList wiederkehrendeVorgaenge();
// The booking text a click on List9 item position fills in: from position 3 on with " " + jahr.
QString wiederkehrenderVorgang(int position, const QString& jahr);

// What a click on entry i of the name list fills in while the bank account is active.
struct Ratenauswahl {
    QString vorgang;    // "Abrechnung " + surname up to its first blank
    QString einzahlung; // the statement total i as "0.00"; "0,00" when there is none
    QString raten;      // instalment count i + " Raten"
};
Ratenauswahl namenAuswahl(const QString& eintrag, qsizetype i, const QStringList& summenliste, const QStringList& list6);

} // namespace kontoansicht
