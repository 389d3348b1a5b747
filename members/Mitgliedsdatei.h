// The member file of a year: one record of sixteen ";"-separated fields per line (Windows-1252, CR LF).
#pragma once

#include "Ergebnis.h"
#include "Mitglied.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the member file was when the members of a year were read: read, missing (a save creates it),
// or there but unreadable (no save may replace it).
enum class Mitgliedsdateistand { Gelesen, Fehlt, Unlesbar };

namespace mitgliedsdatei {

// "Mitgliedsdaten" + jahr + ".jb"
QString dateiname(const QString& jahr);

// The members of the lines of a member file, in file order; empty lines hold no member.
std::vector<Mitglied> mitgliederAus(const QStringList& zeilen);

// Reads a member file into mitglieder (replacing what it held); a file that cannot be read leaves
// mitglieder empty and gives the message naming it.
Ergebnis lesen(const QString& pfad, std::vector<Mitglied>& mitglieder);
// Last year's members: as lesen, but a missing file is no error and gives no members.
Ergebnis vorjahrLesen(const QString& pfad, std::vector<Mitglied>& mitglieder);

// Whether the members in memory may be written to the member file pfad of the loaded year, judged by
// what that file was when the year was loaded: never over a file that could not be read (its members
// would be lost), and never over a file that has appeared since a year without one was loaded. A
// refusal names the file and says what to do.
Ergebnis schreibenErlaubt(const QString& pfad, Mitgliedsdateistand stand);
// Writes the record lines of the members, one per line, atomically.
Ergebnis schreiben(const QString& pfad, const std::vector<Mitglied>& mitglieder);

// The members of a new year (Mitglied::imNeuenJahr of each).
std::vector<Mitglied> neuesJahr(const std::vector<Mitglied>& mitglieder);

} // namespace mitgliedsdatei
