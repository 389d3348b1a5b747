// Reading, writing and carrying over the member file.
#include "Mitgliedsdatei.h"

#include "Textdatei.h"

namespace mitgliedsdatei {

// Turns the lines of a member file into the parallel lists of Mitgliederlisten and writes records
// back, with an optional read ahead on a worker thread. Each kept line adds one entry to each of
// four lists, so within one load the same position means the same member. Loading also notes in
// Datei how the read went; schreibenErlaubt judges by that state and has to be asked before
// schreiben, which checks nothing itself. Mitgliedervorlauf runs the same load functions into
// lists of its own, which abholen hands over once.
QString dateiname(const QString& jahr) { return QStringLiteral("Mitgliedsdaten") + jahr + QStringLiteral(".jb"); }

std::vector<Mitglied> mitgliederAus(const QStringList& zeilen)
{
    std::vector<Mitglied> mitglieder;
    mitglieder.reserve(static_cast<std::size_t>(zeilen.size()));
    for (const QString& zeile : zeilen)
        if (!zeile.isEmpty())
            mitglieder.push_back(Mitglied::ausZeile(zeile));
    return mitglieder;
}

Ergebnis lesen(const QString& pfad, std::vector<Mitglied>& mitglieder)
{
    mitglieder.clear();
    QStringList zeilen;
    Ergebnis e = textdatei::lesen(pfad, zeilen);
    if (e)
        mitglieder = mitgliederAus(zeilen);
    return e;
}

Ergebnis vorjahrLesen(const QString& pfad, std::vector<Mitglied>& mitglieder)
{
    mitglieder.clear();
    if (!textdatei::existiert(pfad))
        return Ergebnis::erfolg();
    return lesen(pfad, mitglieder);
}

Ergebnis schreibenErlaubt(const QString& pfad, Mitgliedsdateistand stand)
{
    const QString name = textdatei::name(pfad);
    if (stand == Mitgliedsdateistand::Unlesbar)
        return Ergebnis::fehler(QStringLiteral("Die Datei \"%1\" konnte beim Laden des Jahres nicht gelesen werden. "
                                               "Damit ihre Mitglieder nicht verloren gehen, wird sie nicht "
                                               "überschrieben. Bitte prüfen Sie die Datei und laden Sie das Jahr "
                                               "danach mit \"Laden\" neu.")
                                    .arg(name));
    if (stand == Mitgliedsdateistand::Fehlt && textdatei::existiert(pfad))
        return Ergebnis::fehler(QStringLiteral("Die Datei \"%1\" ist inzwischen vorhanden und wird nicht ersetzt. "
                                               "Bitte laden Sie das Jahr mit \"Laden\", bevor Sie Mitglieder "
                                               "ändern.")
                                    .arg(name));
    return Ergebnis::erfolg();
}

Ergebnis schreiben(const QString& pfad, const std::vector<Mitglied>& mitglieder)
{
    QStringList zeilen;
    zeilen.reserve(static_cast<qsizetype>(mitglieder.size()));
    for (const Mitglied& m : mitglieder)
        zeilen.append(m.zeile());
    return textdatei::schreiben(pfad, zeilen);
}

std::vector<Mitglied> neuesJahr(const std::vector<Mitglied>& mitglieder)
{
    std::vector<Mitglied> neu;
    neu.reserve(mitglieder.size());
    for (const Mitglied& m : mitglieder)
        neu.push_back(m.imNeuenJahr());
    return neu;
}

} // namespace mitgliedsdatei
