// The statement pages of a year: their layout and amounts, and every member's total, without widgets.
#pragma once

#include "Mitglied.h"
#include "Preise.h"
#include "Seite.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace abrechnung {

// A member's grand total (row 18) as the statement computes it, in single precision.
struct Gesamtsumme {
    float wert = 0.0f;

    // The plain number text ("1234,5", "-12,5"), as the statement-total list has always held it.
    QString text() const;
    // The total in cents as row 18 prints it (two decimals of its text, halves away from zero);
    // nullopt beyond 10^13 euro.
    std::optional<qint64> cent() const;
    bool operator==(const Gesamtsumme&) const = default;
};

// Everything a layout run reads, as values.
struct Eingaben {
    std::vector<Mitglied> mitglieder;              // of the year, one page each
    std::vector<std::optional<Mitglied>> vorjahr;  // item i: last year's record of member i, if any
    Preise preise;
    Vereinsdaten verein;
    QString jahr;        // four digits
    QString vereinsname;
    QDate heute;         // printed in the closing line
};

// The grand totals alone: those of the pages, but no page text is made or measured.
std::vector<Gesamtsumme> Summen(const Eingaben& eingaben);

// The statements subsystem's state: a layout run whose pages are made when they are first asked for.
// The totals of every member are there at once (the ledger, the reports and the statement import
// read them). Page i is member i's: the layout shared by every page (head, the nineteen grid rows with
// their unit prices, foot, contact blocks, closing line), then member i's address and amounts, then
// the payment code. Every member starts from zero: no value or text passes from one member's page to
// another's, so a page is the same whenever and in whatever order it is made.
class Seitenlauf {
public:
    Seitenlauf() = default;
    explicit Seitenlauf(Eingaben eingaben);

    const Eingaben& eingaben() const { return m_eingaben; }
    qsizetype anzahl() const { return static_cast<qsizetype>(m_seiten.size()); }
    const std::vector<Gesamtsumme>& summen() const { return m_summen; }
    // Member i's total; nullopt when the run has no member i.
    std::optional<Gesamtsumme> summe(qsizetype i) const;
    // Page i, 0 <= i < anzahl().
    const Seite& seite(qsizetype i) const;
    // Every page, those from von to bis (clamped to the run) made; the others may still be empty.
    const std::vector<Seite>& seiten(qsizetype von, qsizetype bis) const;
    // How many pages have been made so far.
    qsizetype gemacht() const;

private:
    Eingaben m_eingaben;
    Seite m_vorlage;
    bool m_codes = false; // the pages carry a payment code
    std::vector<Gesamtsumme> m_summen;
    mutable std::vector<Seite> m_seiten;
    mutable std::vector<bool> m_fertig;
};

// Left edge of a text that ends at rand: rand minus its width measured in MS Sans Serif, in pixels.
float rechtsX(float rand, const QString& text);

// One contact person's block: five lines of exactly 20 characters, taken from the first member
// whose Name and Vorname equal the two parts of "Name,Vorname" (case-sensitive).
struct Kontakt {
    bool gefunden = false;
    std::array<QString, 5> zeilen; // name, street, place, district, telephone
};
Kontakt kontaktSuchen(const QString& ansprechpartner, const std::vector<Mitglied>& mitglieder);

// The place of the closing line: characters 7 to 20 of contact 1's place line, blanks removed at
// both ends; empty when contact 1 was not found.
QString ortFuerSchlusszeile(const Kontakt& kontakt1);

// Range of the page scroll bar: the page's overhang below the viewport in steps of 10 pixels, and a
// fifth of that as the large step; halves go to the even neighbour.
struct Rollbereich {
    int maximum = 0;
    int grosserSchritt = 1;
};
Rollbereich rollbereich(int seitenhoehe, int sichthoehe);

} // namespace abrechnung
