// The figures of the year's cash report as plain values computed from the ledgers and the members,
// and the report pages as drawing lists for the one painter of the statements.
#pragma once

#include "Abrechnung.h"
#include "Buchung.h"
#include "Konten.h"
#include "Mitglied.h"
#include "Preise.h"
#include "Seite.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kassenbericht {

// Amounts are whole cents: each amount is taken as the ledger view shows it (two decimals, halves away
// from zero), so every printed sum is the sum of the printed lines.

// Cents in the German form with thousands points and "€": 123456 -> "1.234,56 €", -5 -> "-0,05 €".
QString euro(qint64 cent);

// The deposit and withdrawal of a sound ledger entry in cents; false for any other entry, which counts
// 0 as in the ledger view.
bool centBetraege(const Buchung& buchung, qint64& einzahlung, qint64& abheben);

// One line of a side: its label, the number of entries and their sum.
struct Posten {
    QString text;
    int anzahl = 0;
    qint64 summe = 0;
};

// Labels of the groups. Statement payments are the entries whose Vorgang contains "Abrechnung"
// (upper and lower case distinguished, as the ledger marks payments).
inline const QString kAbrechnungen = QStringLiteral("Abrechnungen der Mitglieder");
inline const QString kSonstigeEinnahmen = QStringLiteral("Sonstige Einnahmen");
inline const QString kSonstigeAusgaben = QStringLiteral("Sonstige Ausgaben");

// The report of one ledger.
struct Kontobericht {
    qint64 uebertrag = 0;          // the "Übertrag Saldo" lines: deposit minus withdrawal
    std::vector<Posten> einnahmen; // statement payments, the recurring payees, then "Sonstige Einnahmen"
    std::vector<Posten> ausgaben;  // likewise, ending with "Sonstige Ausgaben"
    qint64 summeEinnahmen = 0;
    qint64 summeAusgaben = 0;
    float saldo = 0.0f;     // the balance as the ledger view computes it (single precision, date order)
    qint64 endbestand = 0;  // that balance as the ledger view shows it, in cents
    int buchungen = 0;      // sound entries, the carry-over line included
    int unlesbar = 0;       // lines that are no sound entry: counted 0, as in the ledger view

    // Übertrag + Einnahmen − Ausgaben.
    qint64 rechnerisch() const { return uebertrag + summeEinnahmen - summeAusgaben; }
    // What the ledger view shows beyond (or below) the reckoned figure; 0 when the check holds.
    qint64 differenz() const { return endbestand - rechnerisch(); }
};

// Groups the entries of a ledger. A line whose Vorgang begins with "Übertrag Saldo" is the carried
// balance; a line that contains one of List9's texts belongs to that payee (the longest text that
// fits, so "Eon Avacon Wasser" is not taken for "Eon Avacon"); any other line with "Abrechnung" is a
// statement payment; everything else is "Sonstige". The deposit of an entry counts on the income side, its
// withdrawal on the expense side. Only groups with entries are listed. The balance is computed on a
// copy in date order, exactly as the ledger view does it.
Kontobericht kontoAuswerten(const Buchungen& buchungen);

// The paid marks of the members: member i is marked when the bank account or the cash box marks it
// (zahlungsmarken::bezahlt, the ledger's rule).
std::vector<bool> bezahlt(const std::vector<Mitglied>& mitglieder, const Buchungen& konto, const Buchungen& kasse);

struct Mitgliedsposten {
    QString gartennummer;
    QString name; // "Vorname Name", the surname without the exemption mark "2" as the statement prints it
    qint64 summe = 0;
};

struct Mitgliederbericht {
    std::vector<Mitgliedsposten> offen;    // statement total at least 0,01 € and no paid mark
    std::vector<Mitgliedsposten> guthaben; // statement total below 0
    qint64 summeOffen = 0;
    qint64 summeGuthaben = 0;
    int ohneBetrag = 0; // members whose statement total is missing or unreadable
};

// Open items and credits from the statement totals (item i for member i) and the marks.
Mitgliederbericht mitgliederAuswerten(const std::vector<Mitglied>& mitglieder, const std::vector<abrechnung::Gesamtsumme>& summen,
                                      const std::vector<bool>& bezahlt);

struct Bericht {
    QString verein;
    QString jahr;
    QString bankname;
    QString kassenwart;
    QDate stand;               // the day the report is made
    bool ungespeichert = false; // the ledgers hold postings not yet saved
    QString kontoUnlesbar;      // the ledger file of the year that could not be read, if any
    QString kasseUnlesbar;
    QString kontoFehlt;         // the ledger file of the year when it does not exist yet (nothing carried over)
    QString kasseFehlt;
    Kontobericht konto;
    Kontobericht kasse;
    Mitgliederbericht mitglieder;
};

// The whole report of the loaded year: both ledgers as they stand in memory (what the ledger tab
// shows), the members, the statement totals, the club's name and data.
Bericht auswerten(const Konten& konten, const std::vector<Mitglied>& mitglieder,
                  const std::vector<abrechnung::Gesamtsumme>& summen, const QString& vereinsname,
                  const Vereinsdaten& verein, QDate heute);

// The report on A4 pages (794 x 1123 page pixels, 96 per inch), each with "Seite n von m" at its
// foot. Needs a running QGuiApplication (the texts are measured in the page font).
std::vector<Seite> seiten(const Bericht& bericht);

} // namespace kassenbericht
