// Test helpers for statement pages: member records by field name, finding texts and cells on a page.
#pragma once

#include "Testumgebung.h"

#include "Abrechnung.h"
#include "Mitglied.h"
#include "Seite.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

// A member record with readable defaults; mitglied() is the member of its sixteen fields.
struct Mitgliedssatz {
    QString Name = QStringLiteral("Muster"), Vorname = QStringLiteral("Erika"), Strasse = QStringLiteral("Gartenweg 3"),
            PlzOrt = QStringLiteral("12345 Musterstadt"), Telefon = QStringLiteral("012 3456"),
            Gartennummer = QStringLiteral("17"), Groesse = QStringLiteral("300"), Ratenanzahl = QStringLiteral("0"),
            Haftpflicht = QStringLiteral("12,50"), Rechtschutz = QStringLiteral("4,80"), Unfall = QStringLiteral("0,00"),
            Gebaeude = QStringLiteral("0,00"), StromAnfang = QStringLiteral("1000"), StromEnde = QStringLiteral("1400"),
            WasserAnfang = QStringLiteral("100"), WasserEnde = QStringLiteral("120");
    Mitglied::Felder felder() const;
    Mitglied mitglied() const { return Mitglied::ausFeldern(felder()); }
    QString zeile() const { return mitglied().zeile(); }
};

// The default record under another surname.
Mitglied mitgliedNamens(const QString& name);

// Inputs of a small club with round prices and no members; Jahr 2012, both advance payments on.
abrechnung::Eingaben einfacheEingaben();

// The totals as their plain texts, the form the statement-total list has always had.
QStringList summentexte(const std::vector<abrechnung::Gesamtsumme>& summen);

// Every page of a run made at once, in member order, with the run's totals: what printing them all makes.
struct GanzerLauf {
    std::vector<Seite> seiten;
    std::vector<abrechnung::Gesamtsumme> summen;
};
GanzerLauf alleSeiten(const abrechnung::Eingaben& e);

namespace abrechnung {
// Failure messages show a total as its text.
inline void PrintTo(const Gesamtsumme& s, std::ostream* aus) { *aus << s.text().toStdString(); }
} // namespace abrechnung

// "[5]1 Strom[69]KWh[1]" -> the text with those blank runs, and back.
QString ausForm(const QString& form);
QString formVon(const QString& text);

// Texts drawn at exactly (x, y), in drawing order.
std::vector<const Zeichenschritt*> texteBei(const Seite& seite, float x, float y);
// The text drawn at (x, y) when there is exactly one, else nullptr.
const Zeichenschritt* textBei(const Seite& seite, float x, float y);
// The text that ends at the right edge rand (as measured) on line y; empty when the cell is empty.
// Fails the test when two texts end there.
QString zelle(const Seite& seite, float rand, float y);
bool hatRahmen(const Seite& seite, int x1, int y1, int x2, int y2);
bool hatLinie(const Seite& seite, int x1, int y1, int x2, int y2);
// Every text of the page joined by newlines, for failure messages.
std::string alleTexte(const Seite& seite);
