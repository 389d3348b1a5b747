// Shared by the report tests: a small club in memory, and (for the tests that print) the text of a
// printed PDF with its blanks folded, so a report line reads "Eon Avacon 1 Buchung 300,00 €" whatever
// its column gaps.
#pragma once

#include "Programmzustand.h"

#include <QString>
#include <QStringList>

// The text of every page of the PDF, runs of blanks folded to one blank; empty without pdftotext.
QString pdfText(const QString& pfad);
// The text of page seite (from 1), folded the same way.
QString pdfSeite(const QString& pfad, int seite);

// A loaded year 2012 of the club "Gartenfreunde Süd" without members and ledgers.
Programmzustand leererZustand();
