// Loading and saving the settings; the steps keep the order in which the tab and the statements rely on them.
#include "Einstellungen.h"

#include "Cp1252.h"
#include "Eingabe.h"
#include "Iban.h"
#include "Textdatei.h"
#include "Zahlen.h"
#include "modINI.h"

namespace einstellungen {
namespace {

const QString kDaten = QStringLiteral("Daten");
const QString kVorauszahlungStrom = QStringLiteral("Vorauszahlung Strom");
const QString kVorauszahlungWasser = QStringLiteral("Vorauszahlung Wasser");
const QString kAbrechnungsdatum = QStringLiteral("Abrechnungsdatum");
const QString kUeberweisdatum = QStringLiteral("Überweisdatum");
const QString kAnrede = QStringLiteral("Anrede");

void preiseLesen(const QString& abschnitt, const QByteArray& inhalt, Einstellungsfelder& f)
{
    for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
        f.Text4[i] = modini::wertAus(inhalt, abschnitt, kPreisschluessel[i]);
}

// The contents of an INI file that exists, read once for all its keys; a file that cannot be read gives
// no contents (empty values, as the profile functions give) and the result naming it.
Ergebnis inhaltLesen(const QString& pfad, QByteArray& inhalt)
{
    if (const Ergebnis e = textdatei::lesenBytes(pfad, inhalt); !e) {
        inhalt.clear();
        return Ergebnis::fehler(e.meldung + QStringLiteral(" Die Einstellungen daraus werden leer angezeigt."));
    }
    return Ergebnis::erfolg();
}

void preisvariablenSetzen(Preise& p, const Einstellungsfelder& f)
{
    p.Stromkosten = f.Text4[0];
    p.Wasserkosten = f.Text4[1];
    p.Energiepauschale = f.Text4[2];
    p.Beitrag = f.Text4[3];
    p.Pacht = f.Text4[4];
    p.Steuer = f.Text4[5];
    p.Flaeche = f.Text4[6];
    p.Abrechnungsdatum = f.Label7;
    p.Ueberweisdatum = f.Text4[8];
}

void vereinsvariablenSetzen(Vereinsdaten& v, const Einstellungsfelder& f)
{
    v.Bankname = f.Text6[0];
    v.IBAN = f.Text6[1];
    v.BIC = f.Text6[2];
    v.Ansprechpartner1 = f.Text6[3];
    v.Ansprechpartner2 = f.Text6[4];
    v.KassenwartName = f.Text6[5];
    v.KassenwartAnrede = f.C1;
    v.GiroCode = f.GiroCode;
}

// The keys of the carry-over and of the save, in the order they are written.
QList<IniEintrag> preiseintraege(const Einstellungsfelder& f)
{
    QList<IniEintrag> e;
    for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
        e.append({kPreisschluessel[i], f.Text4[i]});
    e.append({kAbrechnungsdatum, f.Label7});
    e.append({kUeberweisdatum, f.Text4[8]});
    return e;
}

} // namespace

Ergebnis laden(Programmzustand& z, const QString& preisPfad, const QString& vereinsPfad, Einstellungsfelder& f)
{
    Ergebnis ergebnis;
    const auto merken = [&ergebnis](const Ergebnis& e) {
        if (ergebnis && !e)
            ergebnis = e;
    };
    QString vorauszahlungStrom;
    QString vorauszahlungWasser;
    if (!textdatei::existiert(preisPfad)) {
        for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
            f.Text4[i] = QStringLiteral("0,00");
        f.Text4[8] = QStringLiteral("0,00");
        // Reading the missing file would give these; a year loaded before must not leave its values.
        z.preise.StromkostenVorjahr.clear();
        z.preise.WasserkostenVorjahr.clear();
    } else {
        QByteArray inhalt;
        merken(inhaltLesen(preisPfad, inhalt));
        preiseLesen(z.Jahr, inhalt, f);
        vorauszahlungStrom = modini::wertAus(inhalt, z.Jahr, kVorauszahlungStrom);
        vorauszahlungWasser = modini::wertAus(inhalt, z.Jahr, kVorauszahlungWasser);
        f.Label7 = modini::wertAus(inhalt, z.Jahr, kAbrechnungsdatum);
        f.Text4[8] = modini::wertAus(inhalt, z.Jahr, kUeberweisdatum);

        const QString vorjahr = zahlen::jahrPlus(z.Jahr, -1);
        z.preise.StromkostenVorjahr = modini::wertAus(inhalt, vorjahr, kPreisschluessel[0]);
        z.preise.WasserkostenVorjahr = modini::wertAus(inhalt, vorjahr, kPreisschluessel[1]);

        // A new calendar year starts with last year's prices; the dates must be entered anew.
        bool zahl = false;
        const int jahr = z.Jahr.toInt(&zahl);
        if (f.Text4[0].isEmpty() && zahl && jahr == z.AktuellesJahr) {
            preiseLesen(vorjahr, inhalt, f);
            f.Label7 = kBitteAktualisieren;
            f.Text4[8] = kBitteAktualisieren;
            merken(IniSchreibenMehrere(z.Jahr, preiseintraege(f), preisPfad));
        }
    }

    z.preise.VorauszahlungStrom = vorauszahlungStrom == u"1" ? 1 : 0;
    z.preise.VorauszahlungWasser = vorauszahlungWasser == u"1" ? 1 : 0;
    f.Check1 = z.preise.VorauszahlungStrom == 1;
    f.Check2 = z.preise.VorauszahlungWasser == 1;

    preisvariablenSetzen(z.preise, f);
    for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
        z.AltePreise[i] = f.Text4[i];

    if (!textdatei::existiert(vereinsPfad)) {
        for (QString& t : f.Text6)
            t.clear();
        f.GiroCode = z.verein.GiroCode = true;
    } else {
        QByteArray inhalt;
        merken(inhaltLesen(vereinsPfad, inhalt));
        for (std::size_t i = 0; i < kVereinsschluessel.size(); ++i)
            f.Text6[i] = modini::wertAus(inhalt, kDaten, kVereinsschluessel[i]);
        f.C1 = modini::wertAus(inhalt, kDaten, kAnrede);
        f.GiroCode = modini::wertAus(inhalt, kDaten, kGiroCodeSchluessel).trimmed() != u"0";
        vereinsvariablenSetzen(z.verein, f);
    }
    for (std::size_t i = 0; i < f.Text6.size(); ++i)
        z.AlteVereinsdaten[i] = f.Text6[i];
    return ergebnis;
}

Ergebnis PreiseSpeichern(Programmzustand& z, const Einstellungsfelder& f, const QString& preisPfad)
{
    for (std::size_t i = 0; i < f.Text4.size(); ++i) {
        if (i == 7)
            continue;
        if (auto m = cp1252::pruefeFeld(f.Text4[i], kPreisbeschriftung[i]))
            return Ergebnis::fehler(*m);
        // Items 0 to 6 are amounts. Only what the user typed is checked: a text as loaded from the file
        // (its snapshot) is kept as it stands, and an empty one stays allowed.
        if (i <= 6 && f.Text4[i] != z.AltePreise[i])
            if (auto m = eingabe::pruefeBetrag(f.Text4[i], kPreisbeschriftung[i]))
                return Ergebnis::fehler(*m);
    }
    if (auto m = cp1252::pruefeFeld(f.Label7, kAbrechnungsdatum))
        return Ergebnis::fehler(*m);

    QList<IniEintrag> eintraege = preiseintraege(f);
    eintraege.append({kVorauszahlungStrom, f.Check1 ? QStringLiteral("1") : QStringLiteral("0")});
    eintraege.append({kVorauszahlungWasser, f.Check2 ? QStringLiteral("1") : QStringLiteral("0")});
    if (Ergebnis e = IniSchreibenMehrere(z.Jahr, eintraege, preisPfad); !e)
        return e;

    z.preise.VorauszahlungStrom = f.Check1 ? 1 : 0;
    z.preise.VorauszahlungWasser = f.Check2 ? 1 : 0;
    preisvariablenSetzen(z.preise, f);
    for (std::size_t i = 0; i <= 7; ++i)
        z.AltePreise[i] = f.Text4[i];
    return Ergebnis::erfolg();
}

Ergebnis VereinsdatenSpeichern(Programmzustand& z, const Einstellungsfelder& f, const QString& vereinsPfad)
{
    QList<IniEintrag> eintraege;
    for (std::size_t i = 0; i < kVereinsschluessel.size(); ++i) {
        if (auto m = cp1252::pruefeFeld(f.Text6[i], kVereinsbeschriftung[i]))
            return Ergebnis::fehler(*m);
        eintraege.append({kVereinsschluessel[i], f.Text6[i]});
    }
    if (auto m = cp1252::pruefeFeld(f.C1, kAnrede))
        return Ergebnis::fehler(*m);
    eintraege.append({kAnrede, f.C1});
    eintraege.append({kGiroCodeSchluessel, f.GiroCode ? QStringLiteral("1") : QStringLiteral("0")});
    if (Ergebnis e = IniSchreibenMehrere(kDaten, eintraege, vereinsPfad); !e)
        return e;

    vereinsvariablenSetzen(z.verein, f);
    for (std::size_t i = 0; i < f.Text6.size(); ++i)
        z.AlteVereinsdaten[i] = f.Text6[i];
    return Ergebnis::erfolg();
}

void zuruecksetzen(Programmzustand& z, Einstellungsfelder& f)
{
    for (std::size_t i = 0; i < f.Text4.size(); ++i) {
        if (i != 7 && !z.AltePreise[i].isEmpty())
            f.Text4[i] = z.AltePreise[i];
    }
    for (std::size_t i = 0; i < f.Text6.size(); ++i) {
        if (!z.AlteVereinsdaten[i].isEmpty())
            f.Text6[i] = z.AlteVereinsdaten[i];
    }
    f.GiroCode = z.verein.GiroCode;
}

int ersteGeaenderteVereinsangabe(const Programmzustand& z, const Einstellungsfelder& f)
{
    for (std::size_t i = 0; i < f.Text6.size(); ++i) {
        if (f.Text6[i] != z.AlteVereinsdaten[i])
            return static_cast<int>(i);
    }
    return -1;
}

QStringList bankangabenHinweise(const Einstellungsfelder& f)
{
    QStringList hinweise;
    const bool ibanGueltig = iban::ibanGueltig(f.Text6[1]);
    if (!ibanGueltig && (f.GiroCode || !f.Text6[1].trimmed().isEmpty()))
        hinweise.append(kIbanUngueltig);
    if (ibanGueltig && f.GiroCode && !f.Text6[2].trimmed().isEmpty() && !iban::bicGueltig(f.Text6[2]))
        hinweise.append(kBicUngueltig);
    return hinweise;
}

} // namespace einstellungen
