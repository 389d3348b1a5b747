// Reading, writing and carrying over the member file.
#include "Mitgliedsdatei.h"

#include "Felder.h"
#include "Textdatei.h"

namespace mitgliedsdatei {

QString dateiname(const QString& jahr) { return QStringLiteral("Mitgliedsdaten") + jahr + QStringLiteral(".jb"); }

QString aufSechzehn(const QString& zeile)
{
    const qsizetype teile = zeile.count(u';') + 1;
    if (teile >= kFelder)
        return zeile;
    return zeile + QString(kFelder - teile, u';');
}

QString namenszeile(const QString& satz)
{
    const QStringList f = felder::aufteilen(satz);
    return felder::feld(f, 0) + u',' + felder::feld(f, 1);
}

void mitgliederAus(const QStringList& zeilen, Mitgliederlisten& listen)
{
    listen.Datei = Mitgliedsdateistand::Gelesen;
    for (const QString& roh : zeilen) {
        if (roh.isEmpty())
            continue;
        const QString zeile = aufSechzehn(roh);
        // Views of the record, cut where felder::aufteilen cuts: only the three fields read become texts.
        const felder::Teile f = felder::teilen(zeile);
        QString name;
        name.reserve(f[0].size() + 1 + f[1].size());
        name.append(f[0]).append(u',').append(f[1]);
        listen.Mitgliedsliste.append(zeile);
        listen.Namensliste.append(name);
        listen.ratenanzahl.append(f[7].toString());
        listen.namenMitMarke.append(name);
    }
}

void vorjahrAus(const QStringList& zeilen, Mitgliederlisten& listen)
{
    for (const QString& zeile : zeilen)
        if (!zeile.isEmpty())
            listen.Vorjahresliste.append(zeile);
}

Ergebnis MitgliederLaden(const QString& pfad, Mitgliederlisten& listen)
{
    QStringList zeilen;
    Ergebnis e = textdatei::lesen(pfad, zeilen);
    if (e)
        mitgliederAus(zeilen, listen);
    else
        listen.Datei = Mitgliedsdateistand::Unlesbar;
    return e;
}

Ergebnis VorjahrLaden(const QString& pfad, Mitgliederlisten& listen)
{
    if (!textdatei::existiert(pfad))
        return Ergebnis::erfolg();
    QStringList zeilen;
    Ergebnis e = textdatei::lesen(pfad, zeilen);
    if (e)
        vorjahrAus(zeilen, listen);
    return e;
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

Ergebnis schreiben(const QString& pfad, const QStringList& mitgliedsliste) { return textdatei::schreiben(pfad, mitgliedsliste); }

QStringList neuesJahr(const QStringList& mitgliedsliste)
{
    QStringList neu;
    neu.reserve(mitgliedsliste.size());
    for (const QString& satz : mitgliedsliste) {
        QStringList f = felder::aufteilen(aufSechzehn(satz));
        f[12] = f[13];
        f[13].clear();
        f[14] = f[15];
        f[15].clear();
        neu.append(f.mid(0, kFelder).join(u';'));
    }
    return neu;
}

} // namespace mitgliedsdatei
