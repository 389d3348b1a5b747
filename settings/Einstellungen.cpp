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

// Moves the settings between two INI files, the texts of the tab and the program state. Loading
// fills the fields first, then derives the variables from them and keeps a copy of the price and
// club texts as snapshots. Saving goes the other way: all texts are checked, one write follows,
// and only when it succeeds do the variables and snapshots change. Since the amount check, the
// reset and the search for a changed club entry all compare with the snapshots, laden has to run
// before them.
const QString kDaten = QStringLiteral("Daten");
const QString kVorauszahlungStrom = QStringLiteral("Vorauszahlung Strom");
const QString kVorauszahlungWasser = QStringLiteral("Vorauszahlung Wasser");
const QString kAbrechnungsdatum = QStringLiteral("Abrechnungsdatum");
const QString kUeberweisdatum = QStringLiteral("Überweisdatum");
const QString kAnrede = QStringLiteral("Anrede");

// How a check box is stored in the INI files.
QString schalterText(bool an) { return an ? QStringLiteral("1") : QStringLiteral("0"); }

void preiseLesen(const QString& abschnitt, const QByteArray& inhalt, Einstellungsfelder& f)
{
    // Key i belongs to price i, so the key table and Preistexte must keep the same order.
    for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
        f.preise[i] = modini::wertAus(inhalt, abschnitt, kPreisschluessel[i]);
}

// The contents of an INI file that exists, read once for all its keys; a file that cannot be read gives
// no contents (empty values, as the profile functions give) and the result naming it.
Ergebnis inhaltLesen(const QString& pfad, QByteArray& inhalt)
{
    if (const Ergebnis e = textdatei::lesenBytes(pfad, inhalt); !e) {
        // Whatever was read before the failure is dropped, so no half-read file supplies some
        // values and not others.
        inhalt.clear();
        return Ergebnis::fehler(e.meldung + QStringLiteral(" Die Einstellungen daraus werden leer angezeigt."));
    }
    return Ergebnis::erfolg();
}

// Copies the texts only. The two advance-payment flags are numbers in the state and are set by the
// callers.
void preisvariablenSetzen(Preise& p, const Einstellungsfelder& f)
{
    p.Stromkosten = f.preise.stromkosten;
    p.Wasserkosten = f.preise.wasserkosten;
    p.Energiepauschale = f.preise.energiepauschale;
    p.Beitrag = f.preise.beitrag;
    p.Pacht = f.preise.pacht;
    p.Steuer = f.preise.steuer;
    p.Flaeche = f.preise.flaeche;
    p.Abrechnungsdatum = f.abrechnungsdatum;
    p.Ueberweisdatum = f.ueberweisdatum;
}

void vereinsvariablenSetzen(Vereinsdaten& v, const Einstellungsfelder& f)
{
    v.Bankname = f.verein.bankname;
    v.IBAN = f.verein.iban;
    v.BIC = f.verein.bic;
    v.Ansprechpartner1 = f.verein.ansprechpartner1;
    v.Ansprechpartner2 = f.verein.ansprechpartner2;
    v.KassenwartName = f.verein.kassenwartName;
    v.KassenwartAnrede = f.anrede;
    v.GiroCode = f.GiroCode;
}

// The keys of the carry-over and of the save, in the order they are written.
QList<IniEintrag> preiseintraege(const Einstellungsfelder& f)
{
    // The advance-payment flags are left out here: the carry-over must not write them, and
    // PreiseSpeichern appends them itself.
    QList<IniEintrag> e;
    for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
        e.append({kPreisschluessel[i], f.preise[i]});
    e.append({kAbrechnungsdatum, f.abrechnungsdatum});
    e.append({kUeberweisdatum, f.ueberweisdatum});
    return e;
}

} // namespace

Ergebnis laden(Programmzustand& z, const QString& preisPfad, const QString& vereinsPfad, Einstellungsfelder& f)
{
    Ergebnis ergebnis;
    // Keeps the first failure and lets loading go on, so a price file that cannot be read does not
    // stop the club data from being loaded.
    const auto merken = [&ergebnis](const Ergebnis& e) {
        if (ergebnis && !e)
            ergebnis = e;
    };
    // Both stay empty without a price file, so both flags come out as 0 below.
    QString vorauszahlungStrom;
    QString vorauszahlungWasser;
    if (!textdatei::existiert(preisPfad)) {
        for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
            f.preise[i] = QStringLiteral("0,00");
        f.ueberweisdatum = QStringLiteral("0,00");
        // Reading the missing file would give these; a year loaded before must not leave its values.
        z.preise.StromkostenVorjahr.clear();
        z.preise.WasserkostenVorjahr.clear();
    } else {
        QByteArray inhalt;
        merken(inhaltLesen(preisPfad, inhalt));
        preiseLesen(z.Jahr, inhalt, f);
        vorauszahlungStrom = modini::wertAus(inhalt, z.Jahr, kVorauszahlungStrom);
        vorauszahlungWasser = modini::wertAus(inhalt, z.Jahr, kVorauszahlungWasser);
        f.abrechnungsdatum = modini::wertAus(inhalt, z.Jahr, kAbrechnungsdatum);
        f.ueberweisdatum = modini::wertAus(inhalt, z.Jahr, kUeberweisdatum);

        const QString vorjahr = zahlen::jahrPlus(z.Jahr, -1);
        // Entries 0 and 1 of the key table are the electricity and the water price; changing the
        // order of the table would change what is read here.
        z.preise.StromkostenVorjahr = modini::wertAus(inhalt, vorjahr, kPreisschluessel[0]);
        z.preise.WasserkostenVorjahr = modini::wertAus(inhalt, vorjahr, kPreisschluessel[1]);

        // A new calendar year starts with last year's prices; the dates must be entered anew.
        bool zahl = false;
        const int jahr = z.Jahr.toInt(&zahl);
        // All three conditions count. With the year 2012 loaded in 2012 and no electricity price
        // in its section, all seven prices come from 2011, even where 2012 already has one. An
        // older year, or one that is not a number, is shown as stored. Once the electricity price
        // has been written, the next load finds it and does not carry over again.
        if (f.preise.stromkosten.isEmpty() && zahl && jahr == z.AktuellesJahr) {
            preiseLesen(vorjahr, inhalt, f);
            f.abrechnungsdatum = kBitteAktualisieren;
            f.ueberweisdatum = kBitteAktualisieren;
            merken(IniSchreibenMehrere(z.Jahr, preiseintraege(f), preisPfad));
        }
    }

    z.preise.VorauszahlungStrom = vorauszahlungStrom == u"1" ? 1 : 0;
    z.preise.VorauszahlungWasser = vorauszahlungWasser == u"1" ? 1 : 0;
    f.vorauszahlungStrom = z.preise.VorauszahlungStrom == 1;
    f.vorauszahlungWasser = z.preise.VorauszahlungWasser == 1;

    preisvariablenSetzen(z.preise, f);
    // Taken after the carry-over, so the snapshot equals what the fields show and PreiseSpeichern
    // treats carried-over prices as unchanged.
    z.AltePreise.preise = f.preise;

    if (!textdatei::existiert(vereinsPfad)) {
        f.verein = {};
        f.GiroCode = z.verein.GiroCode = true;
    } else {
        QByteArray inhalt;
        merken(inhaltLesen(vereinsPfad, inhalt));
        // The keys differ from the labels: the IBAN is stored under "BLZ" and the BIC under
        // "Kontonummer". Renaming a key would make existing files read as empty.
        for (std::size_t i = 0; i < kVereinsschluessel.size(); ++i)
            f.verein[i] = modini::wertAus(inhalt, kDaten, kVereinsschluessel[i]);
        f.anrede = modini::wertAus(inhalt, kDaten, kAnrede);
        // Blanks around the value are ignored, so " 0 " turns the box off as well; an empty value
        // is not "0" and leaves it on.
        f.GiroCode = modini::wertAus(inhalt, kDaten, kGiroCodeSchluessel).trimmed() != u"0";
        vereinsvariablenSetzen(z.verein, f);
    }
    z.AlteVereinsdaten = f.verein;
    return ergebnis;
}

Ergebnis PreiseSpeichern(Programmzustand& z, const Einstellungsfelder& f, const QString& preisPfad)
{
    // Every check comes before the write, so a refused text leaves the file and the state as they
    // were. The first field that fails decides the message.
    for (std::size_t i = 0; i < Preistexte::kAnzahl; ++i) {
        if (auto m = cp1252::pruefeFeld(f.preise[i], kPreisbeschriftung[i]))
            return Ergebnis::fehler(*m);
        // The prices are amounts. Only what the user typed is checked: a text as loaded from the file
        // (its snapshot) is kept as it stands, and an empty one stays allowed.
        if (f.preise[i] != z.AltePreise.preise[i])
            if (auto m = eingabe::pruefeBetrag(f.preise[i], kPreisbeschriftung[i]))
                return Ergebnis::fehler(*m);
    }
    if (auto m = cp1252::pruefeFeld(f.ueberweisdatum, kUeberweisbeschriftung))
        return Ergebnis::fehler(*m);
    if (auto m = cp1252::pruefeFeld(f.abrechnungsdatum, kAbrechnungsdatum))
        return Ergebnis::fehler(*m);

    // Prices and dates first, then the two flags; all of them go into one call, so the section is
    // not left with only some of the new values.
    QList<IniEintrag> eintraege = preiseintraege(f);
    eintraege.append({kVorauszahlungStrom, schalterText(f.vorauszahlungStrom)});
    eintraege.append({kVorauszahlungWasser, schalterText(f.vorauszahlungWasser)});
    if (Ergebnis e = IniSchreibenMehrere(z.Jahr, eintraege, preisPfad); !e)
        return e;

    z.preise.VorauszahlungStrom = f.vorauszahlungStrom ? 1 : 0;
    z.preise.VorauszahlungWasser = f.vorauszahlungWasser ? 1 : 0;
    preisvariablenSetzen(z.preise, f);
    // The saved texts are the new baseline: saving again without a change skips the amount check.
    z.AltePreise.preise = f.preise;
    return Ergebnis::erfolg();
}

Ergebnis VereinsdatenSpeichern(Programmzustand& z, const Einstellungsfelder& f, const QString& vereinsPfad)
{
    QList<IniEintrag> eintraege;
    // Only checks whether the texts can be stored. The form of the IBAN and the BIC does not stop
    // a save; bankangabenHinweise reports on it.
    for (std::size_t i = 0; i < kVereinsschluessel.size(); ++i) {
        if (auto m = cp1252::pruefeFeld(f.verein[i], kVereinsbeschriftung[i]))
            return Ergebnis::fehler(*m);
        eintraege.append({kVereinsschluessel[i], f.verein[i]});
    }
    if (auto m = cp1252::pruefeFeld(f.anrede, kAnrede))
        return Ergebnis::fehler(*m);
    eintraege.append({kAnrede, f.anrede});
    eintraege.append({kGiroCodeSchluessel, schalterText(f.GiroCode)});
    if (Ergebnis e = IniSchreibenMehrere(kDaten, eintraege, vereinsPfad); !e)
        return e;

    vereinsvariablenSetzen(z.verein, f);
    // From here on ersteGeaenderteVereinsangabe gives −1 until a club text is changed again.
    z.AlteVereinsdaten = f.verein;
    return Ergebnis::erfolg();
}

void zuruecksetzen(Programmzustand& z, Einstellungsfelder& f)
{
    for (std::size_t i = 0; i < Preistexte::kAnzahl; ++i) {
        // An empty snapshot puts nothing back, so a text typed into a field that was loaded empty
        // stays there.
        if (!z.AltePreise.preise[i].isEmpty())
            f.preise[i] = z.AltePreise.preise[i];
    }
    if (!z.AltePreise.ueberweisdatum.isEmpty())
        f.ueberweisdatum = z.AltePreise.ueberweisdatum;
    for (std::size_t i = 0; i < Vereinstexte::kAnzahl; ++i) {
        if (!z.AlteVereinsdaten[i].isEmpty())
            f.verein[i] = z.AlteVereinsdaten[i];
    }
    // A check box has no empty state, so it is put back without a condition.
    f.GiroCode = z.verein.GiroCode;
}

int ersteGeaenderteVereinsangabe(const Programmzustand& z, const Einstellungsfelder& f)
{
    for (std::size_t i = 0; i < Vereinstexte::kAnzahl; ++i) {
        // Compares exactly, so even an added blank counts as a change. If only the BIC differs,
        // the result is 2, which is also its place in the label table.
        if (f.verein[i] != z.AlteVereinsdaten[i])
            return static_cast<int>(i);
    }
    return -1;
}

QStringList bankangabenHinweise(const Einstellungsfelder& f)
{
    QStringList hinweise;
    const bool ibanGueltig = iban::ibanGueltig(f.verein.iban);
    // An empty IBAN is only worth a notice while a code is to be printed; one that was typed but
    // is invalid is reported either way.
    if (!ibanGueltig && (f.GiroCode || !f.verein.iban.trimmed().isEmpty()))
        hinweise.append(kIbanUngueltig);
    // Needs a valid IBAN, so the two notices never appear together. A blank BIC gives no notice.
    if (ibanGueltig && f.GiroCode && !f.verein.bic.trimmed().isEmpty() && !iban::bicGueltig(f.verein.bic))
        hinweise.append(kBicUngueltig);
    return hinweise;
}

} // namespace einstellungen
