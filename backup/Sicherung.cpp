// Each file goes through a temporary file and a rename, so a broken copy never replaces a good one.
#include "Sicherung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <system_error>

#include <dirent.h>
#include <sys/stat.h>

namespace sicherung {

namespace {

// Lists the data files of a folder, copies them one at a time into another folder and words each
// failure in German. Both commands, sichern and wiederherstellen, first see to the folder on the
// medium and then share the loop alleKopieren, which takes its names from dateienListen and hands
// each pair of paths to the given copy function. The lower functions return only a clause as
// reason, and the loop and the commands build the full message around it. No state survives a
// call: a Lauf carries names and outcome back to the caller. Files copied before a failure stay
// copied.
const QString Ordnername = QStringLiteral("Gartolan");

// The brackets appear only when there is a system text, so a reason never ends in an empty pair.
QString mitSystemtext(const QString& grund, const QString& systemtext)
{
    return systemtext.isEmpty() ? grund : grund + QStringLiteral(" (") + systemtext + u')';
}

QString pfadIn(const QString& ordner, const QString& name) { return QDir(ordner).filePath(name); }

// Creates the one folder ziel on an existing medium; the reason on failure, empty on success.
QString ordnerAnlegen(const QString& ziel)
{
    // With a trailing separator fileName() would be empty, and the message below would name no
    // file. "/media/stick/Gartolan/" becomes "/media/stick/Gartolan"; a lone "/" is kept.
    QString ohneTrenner = ziel;
    while (ohneTrenner.size() > 1 && ohneTrenner.endsWith(u'/'))
        ohneTrenner.chop(1);
    const QFileInfo info(ohneTrenner);
    // isDir() follows links, so a link to a folder is accepted as the existing folder.
    if (info.isDir())
        return {};
    // exists() also follows links and is false for one that leads nowhere; isSymLink() catches
    // that case.
    if (info.exists() || info.isSymLink())
        return QStringLiteral("dort liegt bereits eine Datei mit dem Namen \"%1\"").arg(info.fileName());
    // mkdir creates the last folder of the path only. If the mount point has vanished this fails
    // with ENOENT, whereas creating the whole path would put the backup on the fixed disk.
    if (::mkdir(QFile::encodeName(ohneTrenner).constData(), 0777) == 0)
        return {};
    // errno is saved at once, because later calls may overwrite it.
    const int fehler = errno;
    if (fehler == EROFS)
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    if (fehler == ENOSPC)
        return QStringLiteral("auf dem Datenträger ist kein Platz mehr frei");
    if (fehler == ENOENT)
        return QStringLiteral("der Datenträger ist nicht mehr erreichbar");
    return mitSystemtext(QStringLiteral("er kann dort nicht angelegt werden"),
                         QString::fromStdString(std::generic_category().message(fehler)));
}

} // namespace

QString ordnerAuf(const QString& einhaengepunkt)
{
    // "/media/stick" and "/media/stick/" both give "/media/stick/Gartolan/". The root "/" is cut
    // to nothing and gives "/Gartolan/".
    QString punkt = einhaengepunkt;
    while (punkt.endsWith(u'/'))
        punkt.chop(1);
    return punkt + u'/' + Ordnername + u'/';
}

QString anzeige(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

bool passt(const QString& name)
{
    for (const QString& endung : {QStringLiteral(".jb"), QStringLiteral(".ini"), QStringLiteral(".xls")}) {
        if (name.endsWith(endung, Qt::CaseInsensitive))
            return true;
    }
    // The assignments of the year's payments to the members belong to its ledgers: "Zahlungen2013.txt".
    const QString anfang = QStringLiteral("Zahlungen");
    const QString endung = QStringLiteral(".txt");
    // The length check demands at least one character between the two parts: "Zahlungen.txt" has
    // exactly 9 + 4 = 13 characters and is refused.
    if (!name.startsWith(anfang, Qt::CaseInsensitive) || !name.endsWith(endung, Qt::CaseInsensitive)
        || name.size() <= anfang.size() + endung.size())
        return false;
    // For "Zahlungen2013.txt", 17 characters long, i runs from 9 to 12 and sees 2, 0, 1, 3. Only
    // the ASCII digits pass, and their number is not limited to four.
    for (qsizetype i = anfang.size(); i < name.size() - endung.size(); ++i)
        if (name[i] < u'0' || name[i] > u'9')
            return false;
    return true;
}

Ergebnis dateienListen(const QString& ordner, QStringList& namen)
{
    // Cleared before the first possible return, so a caller that reuses its list never sees old
    // names after an error.
    namen.clear();
    // QDir lists an unreadable folder as an empty one; opening it first tells the two apart.
    DIR* offen = ::opendir(QFile::encodeName(ordner).constData());
    if (!offen) {
        const int fehler = errno;
        if (fehler == EACCES || fehler == EPERM)
            return Ergebnis::fehler(QStringLiteral("es fehlt die Berechtigung, ihn zu lesen"));
        if (fehler == ENOENT)
            return Ergebnis::fehler(QStringLiteral("er ist nicht vorhanden"));
        if (fehler == ENOTDIR)
            return Ergebnis::fehler(QStringLiteral("er ist kein Ordner"));
        return Ergebnis::fehler(mitSystemtext(QStringLiteral("er kann nicht gelesen werden"),
                                              QString::fromStdString(std::generic_category().message(fehler))));
    }
    ::closedir(offen);
    // Without QDir::Hidden and QDir::System, hidden files, devices, pipes and sockets stay out.
    const QFileInfoList eintraege = QDir(ordner).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& e : eintraege) {
        if (e.isFile() && !e.isSymLink() && !e.isHidden() && passt(e.fileName()))
            namen.append(e.fileName());
    }
    // The exact comparison breaks ties, so "A.ini" comes before "a.ini" on each run. Without it
    // such names would count as equal, and std::sort promises no order among equals.
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return Ergebnis::erfolg();
}

Ergebnis kopieren(const QString& quelle, const QString& ziel)
{
    QFile ein(quelle);
    if (QFileInfo(quelle).isDir() || !ein.open(QIODevice::ReadOnly))
        return Ergebnis::fehler(mitSystemtext(QStringLiteral("sie kann nicht gelesen werden"), ein.errorString()));
    const QFileInfo zielInfo(ziel);
    // Checked up front, since the closing rename cannot put a file in the place of a folder.
    if (zielInfo.isDir())
        return Ergebnis::fehler(QStringLiteral("an ihrer Stelle liegt dort ein Ordner"));
    const QString zielordner = zielInfo.absolutePath();

    // QSaveFile writes to a temporary file in the folder of ziel and replaces ziel only in
    // commit(). Any return before that drops the temporary file and leaves the old copy as it was.
    QSaveFile aus(ziel);
    aus.setDirectWriteFallback(false); // never write in place
    if (!aus.open(QIODevice::WriteOnly)) {
        if (QStorageInfo(zielordner).isReadOnly())
            return Ergebnis::fehler(QStringLiteral("der Datenträger ist schreibgeschützt"));
        return Ergebnis::fehler(
            mitSystemtext(QStringLiteral("im Zielordner kann keine Datei angelegt werden"), aus.errorString()));
    }
    // Guesses the cause from the space left after the failure. If a 10 MB file fills a stick that
    // had 4 MB free, almost nothing is left, which is less than the file's size, so the message
    // speaks of missing space instead of quoting the system.
    const auto schreibfehler = [&](const QString& systemtext) {
        const QStorageInfo platz(zielordner);
        if (platz.isValid() && platz.bytesAvailable() < ein.size())
            return Ergebnis::fehler(QStringLiteral("auf dem Datenträger ist nicht genug Platz frei"));
        return Ergebnis::fehler(
            mitSystemtext(QStringLiteral("sie konnte nicht vollständig geschrieben werden"), systemtext));
    };
    while (!ein.atEnd()) {
        // Reading in pieces of 256 KiB keeps memory use small: a file of 600 KiB goes over as 256,
        // 256 and 88.
        const QByteArray stueck = ein.read(256 * 1024);
        // An empty piece without an error counts as the end of the file, and breaking here
        // prevents an endless loop. With an error the copy is given up, so a half-read source
        // never replaces ziel.
        if (stueck.isEmpty()) {
            if (ein.error() == QFileDevice::NoError)
                break;
            const QString systemtext = ein.errorString();
            aus.cancelWriting();
            return Ergebnis::fehler(mitSystemtext(QStringLiteral("sie kann nicht vollständig gelesen werden"), systemtext));
        }
        if (aus.write(stueck) != stueck.size()) {
            // The text is fetched before cancelWriting(), which sets an error text of its own.
            const QString systemtext = aus.errorString();
            aus.cancelWriting();
            return schreibfehler(systemtext);
        }
    }
    // The copy keeps the original's date, as a copy on the desktop does; a medium that cannot store
    // it still gets the file.
    // A failed flush must stop here: commit() would not notice it and would rename a cut copy.
    if (!aus.flush()) {
        const QString systemtext = aus.errorString();
        aus.cancelWriting();
        return schreibfehler(systemtext);
    }
    // Set after the flush, because writing buffered data later would renew the date, and before
    // commit(), which closes the file. The result is ignored on purpose of the rule above.
    aus.setFileTime(QFileInfo(quelle).lastModified(), QFileDevice::FileModificationTime);
    if (!aus.commit())
        return schreibfehler(aus.errorString());
    return Ergebnis::erfolg();
}

int fortschrittswert(int maximum, int erledigt, int gesamt)
{
    // Keeps the division below away from zero when the folder held no matching file.
    if (gesamt <= 0)
        return 0;
    // With maximum 100 and 3 files the values are 33, 67 and 100. The clamp holds the result
    // within 0 to maximum even if erledigt exceeds gesamt.
    const float wert = static_cast<float>(maximum) / static_cast<float>(gesamt) * static_cast<float>(erledigt);
    return std::clamp(static_cast<int>(std::lround(wert)), 0, maximum);
}

namespace {

// Selects the wording of the messages and whether empty files are skipped.
enum class Richtung { Sichern, Wiederherstellen };

// The one copy loop of both commands: every listed file of von to nach, with the progress after each.
// A backup leaves empty files out; a restore copies every listed file.
Lauf alleKopieren(Richtung richtung, const QString& von, const QString& nach, const Fortschritt& fortschritt,
                  const Kopierfunktion& kopierer)
{
    const bool sichern = richtung == Richtung::Sichern;
    Lauf lauf;
    // The names go straight into the Lauf, so the caller can show them even when a later copy
    // fails.
    if (const Ergebnis gelistet = dateienListen(von, lauf.gelistet); !gelistet) {
        lauf.ergebnis = Ergebnis::fehler(
            (sichern ? QStringLiteral("Der Datenordner %1 kann nicht gelesen werden: %2.\n\nEs wurde nichts gesichert.")
                     : QStringLiteral("Der Ordner %1 auf dem USB Stick kann nicht gelesen werden: %2.\n\n"
                                      "Es wurde nichts wiederhergestellt."))
                .arg(anzeige(von), gelistet.meldung));
        return lauf;
    }
    const int n = static_cast<int>(lauf.gelistet.size());
    // An empty Fortschritt is allowed and skipped. For a folder without matching files the only
    // call is (0, 0), and the run succeeds with nothing copied.
    if (fortschritt)
        fortschritt(0, n);
    for (int i = 0; i < n; ++i) {
        const QString& name = lauf.gelistet[i];
        const QString quelle = pfadIn(von, name);
        // Skipping an empty file leaves an earlier backup copy of the same name on the medium
        // untouched.
        if (!sichern || QFileInfo(quelle).size() > 0) {
            if (const Ergebnis e = kopierer(quelle, pfadIn(nach, name)); !e) {
                // The arguments are filled in together in one pass, so a "%1" inside a file name
                // is not replaced a second time.
                lauf.ergebnis = Ergebnis::fehler(
                    sichern ? QStringLiteral("Die Datei \"%1\" konnte nicht nach %2 kopiert werden: %3.\n\n"
                                             "Die Datensicherung wurde bei dieser Datei abgebrochen; sie und die "
                                             "folgenden Dateien sind nicht gesichert.")
                                  .arg(name, anzeige(nach), e.meldung)
                            : QStringLiteral("Die Datei \"%1\" konnte nicht aus %2 in den Datenordner kopiert "
                                             "werden: %3.\n\nDie Wiederherstellung wurde bei dieser Datei "
                                             "abgebrochen; sie und die folgenden Dateien sind im Datenordner "
                                             "unverändert.")
                                  .arg(name, anzeige(von), e.meldung));
                return lauf;
            }
            lauf.kopiert.append(name);
        }
        // Skipped files count too. With five files, one of them empty, a backup ends with the call
        // (5, 5) and four names in kopiert.
        if (fortschritt)
            fortschritt(i + 1, n);
    }
    return lauf;
}

} // namespace

Lauf sichern(const QString& datenordner, const QString& ziel, const Fortschritt& fortschritt,
             const Kopierfunktion& kopierer)
{
    // The folder is created before the data folder is listed, so a new, empty backup folder can
    // remain when the listing then fails.
    if (const QString grund = ordnerAnlegen(ziel); !grund.isEmpty()) {
        Lauf lauf;
        lauf.ergebnis = Ergebnis::fehler(QStringLiteral("Der Ordner %1 konnte nicht angelegt werden: %2.\n\n"
                                                        "Es wurde nichts gesichert.")
                                             .arg(anzeige(ziel), grund));
        return lauf;
    }
    return alleKopieren(Richtung::Sichern, datenordner, ziel, fortschritt, kopierer);
}

Lauf wiederherstellen(const QString& quelle, const QString& datenordner, const Fortschritt& fortschritt,
                      const Kopierfunktion& kopierer)
{
    // Tested before listing, so a stick without a backup gets its own message instead of a general
    // read error. Unlike sichern, this never creates a folder.
    if (!QFileInfo(quelle).isDir()) {
        Lauf lauf;
        lauf.ergebnis = Ergebnis::fehler(QStringLiteral("Auf dem USB Stick gibt es keinen Ordner %1 mit "
                                                        "gesicherten Daten.\n\nEs wurde nichts wiederhergestellt.")
                                             .arg(anzeige(quelle)));
        return lauf;
    }
    return alleKopieren(Richtung::Wiederherstellen, quelle, datenordner, fortschritt, kopierer);
}

} // namespace sicherung
