// The statement pages of a year: layout (SeitenZeichnen) and amounts (BetraegeEintragen), without widgets.
#pragma once

#include "Programmzustand.h"
#include "Seite.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace abrechnung {

// Everything a layout run reads. Values, not references: the lists are implicitly shared, so
// building this from the program state copies nothing.
struct Eingaben {
    QStringList Mitgliedsliste; // raw member records of the year
    QStringList Vorjahresliste; // raw records of last year, matched to members by position
    Preise preise;
    Vereinsdaten verein;
    QString Jahr;        // four digits
    QString Vereinsname;
    QDate heute;         // printed in the closing line

    // Equal inputs give equal pages and totals. Cheap for lists shared with the program state.
    bool operator==(const Eingaben&) const = default;
};

Eingaben eingabenAus(const Programmzustand& zustand, QDate heute);

// The result of one layout run: page i and total i belong to member i.
struct Lauf {
    std::vector<Seite> seiten;
    QStringList Summenliste; // the grand totals as plain number texts ("1234,5")
};

// Lays out one page per member (head, the nineteen grid rows with unit prices, foot, contact blocks,
// closing line), then enters the amounts with one call of BetraegeEintragen.
Lauf SeitenZeichnen(const Eingaben& eingaben);

// Adds the address block and every amount to page i of member i and appends member i's grand total
// to summenliste. seiten must hold one laid-out page per record of eingaben.Mitgliedsliste. Every
// member starts from zero: no value or text passes from one member's page to another's.
void BetraegeEintragen(const Eingaben& eingaben, std::vector<Seite>& seiten, QStringList& summenliste);

// The grand totals alone, as plain number texts: equal to SeitenZeichnen(eingaben).Summenliste, but
// no page text is made or measured.
QStringList Summen(const Eingaben& eingaben);

// A layout run whose pages are made when they are first asked for. The totals of every member are
// there at once (the ledger needs them); page i is made the first time it is shown or printed and is
// then the same as page i of SeitenZeichnen(eingaben), as Summenliste is its Summenliste.
class Seitenlauf {
public:
    Seitenlauf() = default;
    explicit Seitenlauf(Eingaben eingaben);

    const Eingaben& eingaben() const { return m_eingaben; }
    qsizetype anzahl() const { return static_cast<qsizetype>(m_seiten.size()); }
    const QStringList& Summenliste() const { return m_summen; }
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
    QStringList m_summen;
    mutable std::vector<Seite> m_seiten;
    mutable std::vector<bool> m_fertig;
};

// Left edge of a text that ends at rand: rand minus its width measured in MS Sans Serif, in pixels.
float rechtsX(float rand, const QString& text);

// One contact person's block: five lines of exactly 20 characters, taken from the first member
// record whose Name and Vorname equal the two parts of "Name,Vorname" (case-sensitive).
struct Kontakt {
    bool gefunden = false;
    std::array<QString, 5> zeilen; // name, street, place, district, telephone
};
Kontakt kontaktSuchen(const QString& ansprechpartner, const QStringList& mitgliedsliste);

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
