// The assignments of a year's statement payments, kept beside its two ledger files so the ledgers keep
// their format: "Zahlungen2013.txt", one line per assigned entry
//   ledger;date;amount;Vorgang;surname;first name;garden number;statement year
// ("Konto" or "Kasse"; the amount in cents as deposit minus withdrawal, "485,32" or "-50,00").
// An entry and its line belong together while date, Vorgang and amount agree; a line whose entry is
// gone (deleted, or the ledger changed outside the program) is dropped, never given to another entry.
#pragma once

#include "Buchung.h"
#include "Ergebnis.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zahlungsdatei {

// "Zahlungen" + jahr + ".txt": a name no loader or backup pattern of the other data files takes.
QString dateiname(const QString& jahr);

struct Zeile {
    bool kasse = false;
    QString datum;
    QString vorgang;
    qint64 cent = 0;
    Zahlungsbezug bezug;
    bool operator==(const Zeile&) const = default;
};

// One line of the file; nullopt for a line of any other form (it is left out, not guessed at).
std::optional<Zeile> lesen(QStringView zeile);
QString text(const Zeile& zeile);

// The lines of the file at pfad; a missing file holds none. An unreadable file gives its message.
Ergebnis dateiLesen(const QString& pfad, std::vector<Zeile>& zeilen);

// The entries of one ledger (kasse) get the assignments of the lines of that ledger that fit them:
// same date, Vorgang and amount; each line is given to one entry, the first free one in the ledger's
// order. Entries without a line keep no assignment.
void anheften(Buchungen& buchungen, bool kasse, const std::vector<Zeile>& zeilen);
// The lines of the assigned entries of one ledger, in its order.
std::vector<Zeile> zeilenAus(const Buchungen& buchungen, bool kasse);

} // namespace zahlungsdatei
