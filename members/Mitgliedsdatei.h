// The member file of a year: one record of sixteen ";"-separated fields per line (Windows-1252, CR LF).
#pragma once

#include "Ergebnis.h"
#include "Programmzustand.h"

#include <QString>
#include <QStringList>

namespace mitgliedsdatei {

constexpr int kFelder = 16;

// "Mitgliedsdaten" + jahr + ".jb"
QString dateiname(const QString& jahr);

// A record line with at least sixteen fields: a shorter line gets empty fields appended; a longer one
// is kept as it is, so no typed text is lost.
QString aufSechzehn(const QString& zeile);

// Reads a member file and appends its records to the four lists of the loaded year (Mitgliedsliste,
// Namensliste, List4, List6). Empty lines are skipped; short lines are padded to sixteen fields.
Ergebnis MitgliederLaden(const QString& pfad, Mitgliederlisten& listen);
// Appends the lines of last year's file to Vorjahresliste; a missing file leaves it empty.
Ergebnis VorjahrLaden(const QString& pfad, Mitgliederlisten& listen);
// Writes the records, one per line, atomically.
Ergebnis schreiben(const QString& pfad, const QStringList& mitgliedsliste);
// The records of a new year: end readings become start readings, end readings empty, fields beyond
// the sixteenth dropped.
QStringList neuesJahr(const QStringList& mitgliedsliste);
// Name + "," + Vorname of a record.
QString namenszeile(const QString& satz);

} // namespace mitgliedsdatei
