// Backup of the data files to the folder "Gartolan" on a removable medium, and restore from there.
#pragma once

#include "Ergebnis.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace sicherung {

// The pattern of the file list: the files that are backed up and restored.
inline const QString Muster = QStringLiteral("*.jb;*.ini;*.xls;Zahlungen<Jahr>.txt");

// The backup folder on a medium: mount point + "/Gartolan/" (with a trailing separator).
QString ordnerAuf(const QString& einhaengepunkt);

// The path as the system writes it, for messages.
QString anzeige(const QString& pfad);

// Whether a file name matches the pattern. The extension is compared without regard to case, so
// copies that another system wrote as "CONFIG.INI" are found; names are never changed.
bool passt(const QString& name);

// The ordinary files directly in ordner that match the pattern, into namen: no hidden files, no
// folders, no symbolic links, no devices or pipes. Sorted by name without regard to case (ties by
// exact code points), so the order does not depend on the file system. A folder that cannot be
// listed (missing, no permission, unreadable medium) is an error whose message is the German reason,
// never an empty folder; namen is then empty.
Ergebnis dateienListen(const QString& ordner, QStringList& namen);

// Copies one file: quelle is read whole into a temporary file beside ziel, which then replaces ziel
// by a rename; the modification time is carried over where the medium allows it. On failure ziel is
// unchanged, no temporary file stays behind, and the message is the German reason (a clause that
// fits after "kopiert werden: ").
using Kopierfunktion = std::function<Ergebnis(const QString& quelle, const QString& ziel)>;
Ergebnis kopieren(const QString& quelle, const QString& ziel);

// Called once after listing with erledigt = 0, then after every listed file with erledigt = 1..gesamt.
using Fortschritt = std::function<void(int erledigt, int gesamt)>;

// The progress bar's value after erledigt of gesamt files: maximum / gesamt × erledigt in single
// precision, rounded to the nearest whole value so the last file reaches the maximum.
int fortschrittswert(int maximum, int erledigt, int gesamt);

// How a run ended. ergebnis carries the complete message for the user when it failed.
struct Lauf {
    Ergebnis ergebnis;
    QStringList gelistet; // the names listed in the folder read
    QStringList kopiert;  // the names copied, in order
};

// Creates the backup folder ziel when it is missing, then copies every listed file of datenordner
// that is longer than 0 bytes to ziel, replacing older copies. Stops at the first file that cannot
// be copied, and before copying anything when the data folder cannot be listed. Deletes nothing.
Lauf sichern(const QString& datenordner, const QString& ziel, const Fortschritt& fortschritt,
             const Kopierfunktion& kopierer = kopieren);

// Copies every listed file of the backup folder quelle, empty or not, into datenordner, replacing
// the files there. Changes nothing when quelle is not a folder or cannot be listed. Stops at the
// first file that cannot be copied. Deletes nothing.
Lauf wiederherstellen(const QString& quelle, const QString& datenordner, const Fortschritt& fortschritt,
                      const Kopierfunktion& kopierer = kopieren);

} // namespace sicherung
