// Shared by the report tests: a small club of a loaded year, and (for the tests that print) the text
// of a printed PDF with its blanks folded, so a report line reads "Eon Avacon 1 Buchung 300,00 €"
// whatever its column gaps.
#pragma once

#include "Abrechnung.h"
#include "Einstellungsstand.h"
#include "Konten.h"
#include "Mitgliederbestand.h"
#include "Mitgliedskonten.h"
#include "Testumgebung.h"

#include <QString>
#include <QStringList>

// The text of every page of the PDF, runs of blanks folded to one blank; empty without pdftotext.
QString pdfText(const QString& pfad);
// The text of page seite (from 1), folded the same way.
QString pdfSeite(const QString& pfad, int seite);

// The loaded year 2012 of the club "Gartenfreunde Süd" (bank "Sparkasse", treasurer "Erika Muster") in
// the data folder of t, as the window holds it: no members, both ledgers empty, until a test gives them.
class Berichtsjahr {
public:
    explicit Berichtsjahr(const Testumgebung& t);

    // The members of the year (and of last year) from their record lines, their statements laid out
    // without prices: a member's total is then the sum of its insurance premiums (fields 8 to 11).
    void mitgliederSetzen(const QStringList& zeilen, const QStringList& vorjahr = {});
    // Both ledgers as a year load reads them from their files, with the assignments of a
    // "Zahlungen2012.txt" written before; a ledger with lines gets its file, one without none. The
    // member accounts then read what next year's ledger files (written before) pay of 2012.
    void kontenLaden(const QStringList& konto, const QStringList& kasse = {});

    Mitgliederbestand mitglieder;
    Einstellungsstand einstellungen;
    Konten konten;
    abrechnung::Seitenlauf abrechnungen;
    Mitgliedskonten mitgliedskonten{mitglieder, konten, abrechnungen};

private:
    const Testumgebung& m_t;
};
