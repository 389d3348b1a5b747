// The member file of a year: one record of sixteen ";"-separated fields per line (Windows-1252, CR LF).
#pragma once

#include "Ergebnis.h"
#include "Programmzustand.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <optional>

// The member files of a year read ahead on another thread while the program's window is built, so the
// start finds them read. Each file is read once, by the read ahead: the start takes its outcome as its
// own reading, a failure with the same message. Only a year whose member file is there is read ahead;
// the first start of a new year, which writes that file, reads as before.
class Mitgliedervorlauf {
public:
    struct Gelesen {
        Ergebnis jetzt;   // MitgliederLaden of the year's file
        Ergebnis vorher;  // VorjahrLaden of last year's file
        Mitgliederlisten listen;
    };

    // Reads the year's file jetzt and last year's file vorher on a worker thread; a read ahead not taken
    // yet is given up.
    void starten(const QString& jetzt, const QString& vorher);
    // The read ahead of these files, waited for and taken; none when none of them was started or the
    // year's file was not there.
    std::optional<Gelesen> abholen(const QString& jetzt, const QString& vorher);
    // For another worker: waits for the read ahead and gives the names the ledger lists with their marks
    // (namenMitMarke), or none when no member file was read.
    std::function<std::optional<QStringList>()> namen() const;

private:
    QString m_jetzt, m_vorher;
    std::shared_future<std::optional<Gelesen>> m_ergebnis; // the last reference to it waits for the worker
};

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
