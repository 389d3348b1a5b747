// One ledger entry line, "Datum;Vorgang;Einzahlung;Abheben", and the test whether a line is a sound entry.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace buchung {

constexpr int kFelder = 4;

// True for a text "dd.mm.yyyy" (digits at their places, "." between) that names a real calendar day.
bool istDatum(QStringView text);

// An amount field in single precision: empty or blank text is no amount, 0; other text must read as a
// German number. nullopt when it cannot be read.
std::optional<float> betrag(const QString& text);

// A sound entry has at least four fields, a date "dd.mm.yyyy" and two readable amounts. Any other line
// (hand-edited files) is kept as it stands and counts 0 in every balance.
bool istGueltig(const QStringList& felder);
// The two amounts of a sound entry as read (each within single range, empty as 0); nullopt for any
// other line.
struct Betraege {
    double einzahlung = 0.0;
    double abheben = 0.0;
};
std::optional<Betraege> betraege(const QStringList& felder);
bool istGueltig(const QString& zeile);

// Adds the deposit and then subtracts the withdrawal of a sound entry, each step in single precision;
// any other line leaves saldo as it is.
void verbuchen(float& saldo, const QString& zeile);

} // namespace buchung
