// The figures of the year's cash report as plain values computed from the ledgers and the member accounts,
// and the report pages as drawing lists for the one painter of the statements.
#pragma once

#include "Buchung.h"
#include "Konten.h"
#include "Mitglied.h"
#include "Mitgliedskonto.h"
#include "Preise.h"
#include "Seite.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace kassenbericht {

// Amounts are whole cents: each amount is taken as the ledger view shows it (two decimals, halves away
// from zero), so every printed sum is the sum of the printed lines.

// Cents in the German form with thousands points and "€": 123456 -> "1.234,56 €", -5 -> "-0,05 €".
QString euro(qint64 cent);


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
    // Last year's closing balance by its own ledger file, where the carry-over line differs from it.
    std::optional<qint64> vorjahresendbestand;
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

// Groups the entries of a ledger. A line whose Vorgang begins with "Übertrag Saldo" (or, in the first
// year, "Anfangsbestand") is the carried
// balance; a line that contains one of List9's texts belongs to that payee (the longest text that
// fits, so "Eon Avacon Wasser" is not taken for "Eon Avacon"); any other line with "Abrechnung" is a
// statement payment; everything else is "Sonstige". The deposit of an entry counts on the income side, its
// withdrawal on the expense side. Only groups with entries are listed. The balance is computed on a
// copy in date order, exactly as the ledger view does it.
Kontobericht kontoAuswerten(const Buchungen& buchungen);

// A member of the open items or the credits, from the member's account.
struct Mitgliedsposten {
    QString gartennummer;
    QString name; // "Vorname Name", the surname without the exemption mark "2" as the statement prints it
    qint64 soll = 0;    // the statement total
    qint64 bezahlt = 0; // the payments assigned to it, from both ledgers of this year and of next year
    qint64 offen = 0;   // soll − bezahlt; below 0 a credit
    mitgliedskonto::Zustand zustand = mitgliedskonto::Zustand::Offen;
};

// A ledger entry the report lists by itself: one paying nobody's statement, or last year's statement.
struct Zahlungsposten {
    bool kasse = false;
    QString datum;
    QString vorgang;
    qint64 cent = 0;        // deposit minus withdrawal
    QString mitglied;       // last year's member it pays, "Vorname Name"
    QStringList kandidaten; // the members an unassigned text could mean, "Vorname Name (Gartennummer)"
};

struct Mitgliederbericht {
    std::vector<Mitgliedsposten> offen;    // something open: "offen" or "teilweise bezahlt"
    std::vector<Mitgliedsposten> guthaben; // more paid than due, or a credit not paid out
    qint64 summeOffen = 0;    // of offen[i].offen
    qint64 summeGuthaben = 0; // of guthaben[i].offen (below 0)
    int ohneBetrag = 0; // members whose statement total is missing or unreadable
    // Entries of this year's ledgers that read as statement payments but are assigned to nobody: they
    // count for no member until the treasurer assigns them.
    std::vector<Zahlungsposten> unzugeordnet;
    qint64 summeUnzugeordnet = 0;
    // Entries of this year's ledgers that pay last year's statements: income of this year, but in no
    // account of this year.
    std::vector<Zahlungsposten> vorjahr;
    qint64 summeVorjahr = 0;
    // Payments of this year's statements booked in next year's ledgers (a January payment): in the
    // accounts, not in this year's income.
    int folgejahrAnzahl = 0;
    qint64 summeFolgejahr = 0;
};

// The members part from the accounts of the year (stand.konten[i] for member i of mitglieder); vorjahr
// holds last year's members, whom payments of last year's statements and their candidates name.
Mitgliederbericht mitgliederAuswerten(const mitgliedskonto::Kontenstand& stand, const std::vector<Mitglied>& mitglieder,
                                      const std::vector<Mitglied>& vorjahr);

struct Bericht {
    QString verein;
    QString jahr;
    QString bankname;
    QString kassenwart;
    QDate stand;               // the day the report is made
    QString abgeschlossenAm;   // the day the year was closed after the audit, if it was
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
// shows), the member accounts as they stand with them (Mitgliedskonten::stand), this year's and last
// year's members, the club's name and data.
Bericht auswerten(const Konten& konten, const mitgliedskonto::Kontenstand& stand, const std::vector<Mitglied>& mitglieder,
                  const std::vector<Mitglied>& vorjahr, const QString& vereinsname, const Vereinsdaten& verein, QDate heute);

// The report on A4 pages (794 x 1123 page pixels, 96 per inch), each with "Seite n von m" at its
// foot. Needs a running QGuiApplication (the texts are measured in the page font).
std::vector<Seite> seiten(const Bericht& bericht);

} // namespace kassenbericht
