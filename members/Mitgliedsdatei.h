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

// The lists of MitgliederLaden from the lines of a member file already read; Datei becomes Gelesen.
void mitgliederAus(const QStringList& zeilen, Mitgliederlisten& listen);
// Vorjahresliste from the lines of last year's file already read: every non-empty line as it stands.
void vorjahrAus(const QStringList& zeilen, Mitgliederlisten& listen);

// Reads a member file and appends its records to the four lists of the loaded year (Mitgliedsliste,
// Namensliste, namenMitMarke, ratenanzahl) and sets Datei to Gelesen, or to Unlesbar when the file
// cannot be read.
// Empty lines are skipped; short lines are padded to sixteen fields.
Ergebnis MitgliederLaden(const QString& pfad, Mitgliederlisten& listen);
// Appends the lines of last year's file to Vorjahresliste; a missing file leaves it empty.
Ergebnis VorjahrLaden(const QString& pfad, Mitgliederlisten& listen);
// Whether the members in memory may be written to the member file pfad of the loaded year, judged by
// what that file was when the year was loaded: never over a file that could not be read (its members
// would be lost), and never over a file that has appeared since a year without one was loaded. A
// refusal names the file and says what to do.
Ergebnis schreibenErlaubt(const QString& pfad, Mitgliedsdateistand stand);
// Writes the records, one per line, atomically.
Ergebnis schreiben(const QString& pfad, const QStringList& mitgliedsliste);
// The records of a new year: end readings become start readings, end readings empty, fields beyond
// the sixteenth dropped.
QStringList neuesJahr(const QStringList& mitgliedsliste);
// Name + "," + Vorname of a record.
QString namenszeile(const QString& satz);

} // namespace mitgliedsdatei
