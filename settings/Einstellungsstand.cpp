// Loading and saving the settings; the steps keep the order in which the tab and the statements rely on them.
#include "Einstellungsstand.h"

#include "Cp1252.h"
#include "Eingabe.h"
#include "Iban.h"
#include "Textdatei.h"
#include "Zahlen.h"
#include "modINI.h"

using namespace einstellungen;

namespace {

const QString kDaten = QStringLiteral("Daten");
const QString kVorauszahlungStrom = QStringLiteral("Vorauszahlung Strom");
const QString kVorauszahlungWasser = QStringLiteral("Vorauszahlung Wasser");
const QString kAbrechnungsdatum = QStringLiteral("Abrechnungsdatum");
const QString kUeberweisdatum = QStringLiteral("Überweisdatum");
const QString kAbgeschlossen = QStringLiteral("Abgeschlossen");
const QString kAnrede = QStringLiteral("Anrede");

// How a check box is stored in the INI files.
QString schalterText(bool an) { return an ? QStringLiteral("1") : QStringLiteral("0"); }

void preiseLesen(const QString& abschnitt, const QByteArray& inhalt, Preise& p)
{
    for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
        p[i] = modini::wertAus(inhalt, abschnitt, kPreisschluessel[i]);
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

// The keys of the carry-over and of the save, in the order they are written.
QList<IniEintrag> preiseintraege(const Preise& p)
{
    QList<IniEintrag> e;
    for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
        e.append({kPreisschluessel[i], p[i]});
    e.append({kAbrechnungsdatum, p.abrechnungsdatum});
    e.append({kUeberweisdatum, p.ueberweisdatum});
    return e;
}

} // namespace

Ergebnis Einstellungsstand::vereinsnameLaden(const Umgebung& umgebung, bool& vorhanden)
{
    const QString pfad = umgebung.pfad(kVereinsnamedatei);
    vorhanden = textdatei::existiert(pfad);
    m_vereinsname.clear();
    if (!vorhanden)
        return Ergebnis::erfolg();
    QStringList zeilen;
    const Ergebnis e = textdatei::lesen(pfad, zeilen);
    m_vereinsname = zeilen.value(0);
    return e;
}

Ergebnis Einstellungsstand::vereinsnameSpeichern(const Umgebung& umgebung, const QString& name)
{
    if (auto fremd = cp1252::pruefeFeld(name, QStringLiteral("Vereinsname")))
        return Ergebnis::fehler(*fremd);
    // V.dat holds one line: a pasted line break would make the rest of the name a second line.
    if (name.contains(u'\r') || name.contains(u'\n'))
        return Ergebnis::fehler(QStringLiteral("Der Text im Feld \"Vereinsname\" enthält einen Zeilenumbruch "
                                               "und kann nicht gespeichert werden."));
    const Ergebnis e = textdatei::schreiben(umgebung.pfad(kVereinsnamedatei), {name});
    if (e)
        m_vereinsname = name;
    return e;
}

namespace {

// An advance-payment flag of a year taken over from quelle: the year's own where it has one.
bool schalterUebernommen(const QByteArray& inhalt, const QString& jahr, const QString& quelle, const QString& schluessel)
{
    const QString eigen = modini::wertAus(inhalt, jahr, schluessel);
    return (eigen.isEmpty() ? modini::wertAus(inhalt, quelle, schluessel) : eigen) == u"1";
}

// The prices of the year before carried into the section of jahr, with its two advance-payment flags: the
// statements of jahr credit what last year's billed in advance. The two dates are to be entered anew.
// Nothing is written when jahr has prices already or the year before has none. True when it wrote.
bool vorjahrUebernehmen(const QString& jahr, const QString& vorjahr, const QByteArray& inhalt, const QString& pfad,
                        Ergebnis& ergebnis)
{
    Preise p;
    preiseLesen(jahr, inhalt, p);
    if (!p.stromkosten.isEmpty() || vorjahr.isEmpty())
        return false;
    preiseLesen(vorjahr, inhalt, p);
    if (p.stromkosten.isEmpty())
        return false; // an empty section written would only hide that the prices are missing
    p.abrechnungsdatum = kBitteAktualisieren;
    p.ueberweisdatum = kBitteAktualisieren;
    QList<IniEintrag> eintraege = preiseintraege(p);
    eintraege.append({kVorauszahlungStrom, schalterText(schalterUebernommen(inhalt, jahr, vorjahr, kVorauszahlungStrom))});
    eintraege.append({kVorauszahlungWasser, schalterText(schalterUebernommen(inhalt, jahr, vorjahr, kVorauszahlungWasser))});
    ergebnis = IniSchreibenMehrere(jahr, eintraege, pfad);
    return true;
}

} // namespace

Ergebnis Einstellungsstand::abschlussSetzen(const Umgebung& umgebung, const QString& datum)
{
    if (const Ergebnis e = IniSchreibenMehrere(m_jahr, {{kAbgeschlossen, datum}}, umgebung.pfad(kPreisdatei)); !e)
        return e;
    m_abgeschlossenAm = datum;
    emit geaendert();
    return Ergebnis::erfolg();
}

Ergebnis Einstellungsstand::jahrUebernehmen(const Umgebung& umgebung, const QString& jahr, const QString& quelle)
{
    const QString pfad = umgebung.pfad(kPreisdatei);
    if (!textdatei::existiert(pfad))
        return Ergebnis::erfolg();
    QByteArray inhalt;
    if (const Ergebnis e = inhaltLesen(pfad, inhalt); !e)
        return e;
    Ergebnis ergebnis = Ergebnis::erfolg();
    vorjahrUebernehmen(jahr, quelle, inhalt, pfad, ergebnis);
    return ergebnis;
}

Ergebnis Einstellungsstand::laden(const Umgebung& umgebung, const QString& jahr, int aktuellesJahr, Einstellungsfelder& f)
{
    m_jahr = jahr;
    const QString preisPfad = umgebung.pfad(kPreisdatei);
    const QString vereinsPfad = umgebung.pfad(kVereinsdatei);
    Ergebnis ergebnis;
    const auto merken = [&ergebnis](const Ergebnis& e) {
        if (ergebnis && !e)
            ergebnis = e;
    };
    QString vorauszahlungStrom;
    QString vorauszahlungWasser;
    m_abgeschlossenAm.clear();
    if (!textdatei::existiert(preisPfad)) {
        for (std::size_t i = 0; i < kPreisschluessel.size(); ++i)
            f.preise[i] = QStringLiteral("0,00");
        f.preise.ueberweisdatum = QStringLiteral("0,00");
        // Reading the missing file would give these; a year loaded before must not leave its values.
        m_preise.stromkostenVorjahr.clear();
        m_preise.wasserkostenVorjahr.clear();
    } else {
        QByteArray inhalt;
        merken(inhaltLesen(preisPfad, inhalt));
        preiseLesen(jahr, inhalt, f.preise);
        vorauszahlungStrom = modini::wertAus(inhalt, jahr, kVorauszahlungStrom);
        vorauszahlungWasser = modini::wertAus(inhalt, jahr, kVorauszahlungWasser);
        f.preise.abrechnungsdatum = modini::wertAus(inhalt, jahr, kAbrechnungsdatum);
        f.preise.ueberweisdatum = modini::wertAus(inhalt, jahr, kUeberweisdatum);
        m_abgeschlossenAm = modini::wertAus(inhalt, jahr, kAbgeschlossen).trimmed();

        const QString vorjahr = zahlen::jahrPlus(jahr, -1);
        m_preise.stromkostenVorjahr = modini::wertAus(inhalt, vorjahr, kPreisschluessel[0]);
        m_preise.wasserkostenVorjahr = modini::wertAus(inhalt, vorjahr, kPreisschluessel[1]);

        // A new calendar year starts with last year's prices and advance payments; the dates must be
        // entered anew.
        bool zahl = false;
        const int jahrZahl = jahr.toInt(&zahl);
        Ergebnis uebernommen = Ergebnis::erfolg();
        if (f.preise.stromkosten.isEmpty() && zahl && jahrZahl == aktuellesJahr
            && vorjahrUebernehmen(jahr, vorjahr, inhalt, preisPfad, uebernommen)) {
            merken(uebernommen);
            // Shown as carried even when the file could not take them, so a save writes them.
            preiseLesen(vorjahr, inhalt, f.preise);
            f.preise.abrechnungsdatum = kBitteAktualisieren;
            f.preise.ueberweisdatum = kBitteAktualisieren;
            vorauszahlungStrom = schalterText(schalterUebernommen(inhalt, jahr, vorjahr, kVorauszahlungStrom));
            vorauszahlungWasser = schalterText(schalterUebernommen(inhalt, jahr, vorjahr, kVorauszahlungWasser));
        }
    }

    f.preise.vorauszahlungStrom = vorauszahlungStrom == u"1";
    f.preise.vorauszahlungWasser = vorauszahlungWasser == u"1";
    preiseUebernehmen(f.preise);

    if (!textdatei::existiert(vereinsPfad)) {
        for (std::size_t i = 0; i < Vereinsdaten::kAnzahl; ++i)
            f.verein[i].clear();
        f.verein.giroCode = m_verein.giroCode = true;
    } else {
        QByteArray inhalt;
        merken(inhaltLesen(vereinsPfad, inhalt));
        for (std::size_t i = 0; i < kVereinsschluessel.size(); ++i)
            f.verein[i] = modini::wertAus(inhalt, kDaten, kVereinsschluessel[i]);
        f.verein.kassenwartAnrede = modini::wertAus(inhalt, kDaten, kAnrede);
        f.verein.giroCode = modini::wertAus(inhalt, kDaten, kGiroCodeSchluessel).trimmed() != u"0";
        m_verein = f.verein;
    }
    m_alteVerein = f.verein;
    return ergebnis;
}

Ergebnis Einstellungsstand::preiseSpeichern(const Umgebung& umgebung, const Einstellungsfelder& f)
{
    for (std::size_t i = 0; i < Preise::kAnzahl; ++i) {
        if (auto m = cp1252::pruefeFeld(f.preise[i], kPreisbeschriftung[i]))
            return Ergebnis::fehler(*m);
        // The prices are amounts. Only what the user typed is checked: a text as loaded from the file
        // (its snapshot) is kept as it stands, and an empty one stays allowed.
        if (f.preise[i] != m_altePreise[i])
            if (auto m = eingabe::pruefeBetrag(f.preise[i], kPreisbeschriftung[i]))
                return Ergebnis::fehler(*m);
    }
    if (auto m = cp1252::pruefeFeld(f.preise.ueberweisdatum, kUeberweisbeschriftung))
        return Ergebnis::fehler(*m);
    if (auto m = cp1252::pruefeFeld(f.preise.abrechnungsdatum, kAbrechnungsdatum))
        return Ergebnis::fehler(*m);

    QList<IniEintrag> eintraege = preiseintraege(f.preise);
    eintraege.append({kVorauszahlungStrom, schalterText(f.preise.vorauszahlungStrom)});
    eintraege.append({kVorauszahlungWasser, schalterText(f.preise.vorauszahlungWasser)});
    if (Ergebnis e = IniSchreibenMehrere(m_jahr, eintraege, umgebung.pfad(kPreisdatei)); !e)
        return e;

    preiseUebernehmen(f.preise);
    return Ergebnis::erfolg();
}

Ergebnis Einstellungsstand::vereinsdatenSpeichern(const Umgebung& umgebung, const Einstellungsfelder& f)
{
    QList<IniEintrag> eintraege;
    for (std::size_t i = 0; i < kVereinsschluessel.size(); ++i) {
        if (auto m = cp1252::pruefeFeld(f.verein[i], kVereinsbeschriftung[i]))
            return Ergebnis::fehler(*m);
        eintraege.append({kVereinsschluessel[i], f.verein[i]});
    }
    if (auto m = cp1252::pruefeFeld(f.verein.kassenwartAnrede, kAnrede))
        return Ergebnis::fehler(*m);
    eintraege.append({kAnrede, f.verein.kassenwartAnrede});
    eintraege.append({kGiroCodeSchluessel, schalterText(f.verein.giroCode)});
    if (Ergebnis e = IniSchreibenMehrere(kDaten, eintraege, umgebung.pfad(kVereinsdatei)); !e)
        return e;

    m_verein = f.verein;
    m_alteVerein = f.verein;
    return Ergebnis::erfolg();
}

void Einstellungsstand::zuruecksetzen(Einstellungsfelder& f) const
{
    for (std::size_t i = 0; i < Preise::kAnzahl; ++i) {
        if (!m_altePreise[i].isEmpty())
            f.preise[i] = m_altePreise[i];
    }
    for (std::size_t i = 0; i < Vereinsdaten::kAnzahl; ++i) {
        if (!m_alteVerein[i].isEmpty())
            f.verein[i] = m_alteVerein[i];
    }
    if (!m_alteVerein.kassenwartAnrede.isEmpty())
        f.verein.kassenwartAnrede = m_alteVerein.kassenwartAnrede;
    f.verein.giroCode = m_verein.giroCode;
}

int Einstellungsstand::ersteGeaenderteVereinsangabe(const Einstellungsfelder& f) const
{
    for (std::size_t i = 0; i < Vereinsdaten::kAnzahl; ++i) {
        if (f.verein[i] != m_alteVerein[i])
            return static_cast<int>(i);
    }
    return -1;
}

bool Einstellungsstand::vereinsdatenGeaendert(const Einstellungsfelder& f) const
{
    return ersteGeaenderteVereinsangabe(f) >= 0 || f.verein.kassenwartAnrede != m_alteVerein.kassenwartAnrede
        || f.verein.giroCode != m_verein.giroCode;
}

void Einstellungsstand::preiseUebernehmen(const Preise& felder)
{
    const QString stromVorjahr = m_preise.stromkostenVorjahr;
    const QString wasserVorjahr = m_preise.wasserkostenVorjahr;
    m_preise = felder;
    m_preise.stromkostenVorjahr = stromVorjahr;
    m_preise.wasserkostenVorjahr = wasserVorjahr;
    m_altePreise = m_preise;
}

void Einstellungsstand::abrechnungsdatumGewaehlt(const QString& datum)
{
    bearbeitet();
    m_preise.abrechnungsdatum = datum;
}

void Einstellungsstand::ueberweisdatumGewaehlt(const QString& datum)
{
    bearbeitet();
    m_preise.ueberweisdatum = datum;
}

void Einstellungsstand::gespeichertSetzen(bool gespeichert)
{
    const bool anders = gespeichert != m_gespeichert;
    m_gespeichert = gespeichert;
    if (anders)
        emit geaendert();
}

namespace einstellungen {

QStringList bankangabenHinweise(const Vereinsdaten& v)
{
    QStringList hinweise;
    const bool ibanGueltig = iban::ibanGueltig(v.iban);
    if (!ibanGueltig && (v.giroCode || !v.iban.trimmed().isEmpty()))
        hinweise.append(kIbanUngueltig);
    if (ibanGueltig && v.giroCode && !v.bic.trimmed().isEmpty() && !iban::bicGueltig(v.bic))
        hinweise.append(kBicUngueltig);
    return hinweise;
}

} // namespace einstellungen
