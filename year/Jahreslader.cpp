// Every load takes the same steps in the same order, so its messages always come in that order.
#include "Jahreslader.h"

#include "Hinweis.h"
#include "Mitgliedsdatei.h"
#include "Textdatei.h"
#include "Zahlen.h"

#include <QDir>

#include <limits>

namespace {

void zeigen(const Umgebung& umgebung, const std::vector<kontodatei::Meldung>& meldungen)
{
    for (const kontodatei::Meldung& m : meldungen)
        hinweis::warnen(umgebung, m.text, m.symbol);
}

} // namespace

Jahreslader::Jahreslader(Jahresbestand bestand, const Umgebung& umgebung) : m_bestand(bestand), m_umgebung(umgebung) {}

void Jahreslader::keineDatenMelden(const QString& jahr) const
{
    m_umgebung.melde(QStringLiteral("Für ") + jahr + QStringLiteral(" sind keine Daten gespeichert."),
                     QStringLiteral("Datenfehler"));
}

QString Jahreslader::mitgliederPfad(const QString& jahr) const { return m_umgebung.pfad(mitgliedsdatei::dateiname(jahr)); }

void Jahreslader::vorjahrLesen(Jahrgang& j) const
{
    hinweis::warnen(m_umgebung, mitgliedsdatei::vorjahrLesen(mitgliederPfad(zahlen::jahrPlus(j.jahr, -1)), j.vorjahr));
}

std::optional<Jahrgang> Jahreslader::jahrgangLesen(const QString& jahr) const
{
    Jahrgang j;
    j.jahr = jahr;
    if (!hinweis::warnen(m_umgebung, mitgliedsdatei::lesen(mitgliederPfad(jahr), j.mitglieder)))
        return std::nullopt;
    j.datei = Mitgliedsdateistand::Gelesen;
    vorjahrLesen(j);
    return j;
}

void Jahreslader::starten(einstellungen::Einstellungsfelder& felder, bool& vereinsnameDa)
{
    hinweis::warnen(m_umgebung, m_bestand.einstellungen.vereinsnameLaden(m_umgebung, vereinsnameDa));
    const QDate heute = m_umgebung.heute();
    m_jahr = QString::number(heute.year());
    m_auswahl = m_jahr;
    m_aktuellesJahr = heute.year();

    const QString jetzt = mitgliederPfad(m_jahr);
    const QString vorher = mitgliederPfad(zahlen::jahrPlus(m_jahr, -1));
    // Data that ends years before today: the latest year with data is opened, not an empty calendar year,
    // and nothing is written for the calendar year.
    if (const QString letztes = letztesJahrMitDaten();
        !textdatei::existiert(jetzt) && !textdatei::existiert(vorher) && !letztes.isEmpty() && letztes.toInt() < heute.year()) {
        if (std::optional<Jahrgang> alt = jahrgangLesen(letztes)) {
            m_jahr = letztes;
            m_auswahl = letztes;
            laden({std::move(*alt), false, {}}, felder);
            hinweis::warnen(m_umgebung,
                            QStringLiteral("Für %1 sind noch keine Daten gespeichert. Geöffnet ist %2, das letzte Jahr "
                                           "mit Daten. Ein neues Jahr legen Sie mit \"Datei – Neues Jahr anlegen…\" an.")
                                .arg(QString::number(heute.year()), letztes),
                            Symbol::Information);
            return;
        }
    }
    Jahrgang j;
    j.jahr = m_jahr;
    if (textdatei::existiert(jetzt)) {
        const Ergebnis e = mitgliedsdatei::lesen(jetzt, j.mitglieder);
        j.datei = e ? Mitgliedsdateistand::Gelesen : Mitgliedsdateistand::Unlesbar;
        hinweis::warnen(m_umgebung, e);
        vorjahrLesen(j);
    } else if (textdatei::existiert(vorher)) {
        // First start in a new calendar year: last year's members carry their end readings over, and
        // last year's file gives this year's previous-year records.
        std::vector<Mitglied> alt;
        if (hinweis::warnen(m_umgebung, mitgliedsdatei::lesen(vorher, alt))) {
            j.mitglieder = mitgliedsdatei::neuesJahr(alt);
            j.vorjahr = std::move(alt);
            j.datei = Mitgliedsdateistand::Gelesen;
            if (!hinweis::warnen(m_umgebung, mitgliedsdatei::schreiben(jetzt, j.mitglieder)))
                j.datei = Mitgliedsdateistand::Fehlt; // the first save creates the file
        }
    }
    // Without the file, read or carried over, the year is there to be started by its first member.
    const bool ohneDaten = j.datei == Mitgliedsdateistand::Fehlt;
    laden({std::move(j), false, {}}, felder);
    if (ohneDaten)
        keineDatenMelden(m_jahr);
}

QString Jahreslader::letztesJahrMitDaten() const { return letztesJahrVor(QString()); }

QString Jahreslader::letztesJahrVor(const QString& vor) const
{
    const int grenze = vor.isEmpty() ? std::numeric_limits<int>::max() : vor.toInt();
    const QString anfang = QStringLiteral("Mitgliedsdaten");
    const QString ende = QStringLiteral(".jb");
    int letztes = 0;
    const QStringList namen = QDir(m_umgebung.datenordner).entryList({anfang + QStringLiteral("????") + ende}, QDir::Files);
    for (const QString& name : namen) {
        bool zahl = false;
        const int jahr = name.mid(anfang.size(), 4).toInt(&zahl);
        if (zahl && jahr < grenze && name == mitgliedsdatei::dateiname(QString::number(jahr))
            && textdatei::existiert(mitgliederPfad(QString::number(jahr))))
            letztes = std::max(letztes, jahr);
    }
    return letztes > 0 ? QString::number(letztes) : QString();
}

std::optional<QString> Jahreslader::neuesJahrVorschlagen()
{
    const QString letztes = letztesJahrMitDaten();
    if (letztes.isEmpty()) {
        hinweis::warnen(m_umgebung, QStringLiteral("Es gibt noch kein Jahr mit Mitgliederdaten, aus dem ein neues Jahr "
                                                   "angelegt werden könnte. Bitte legen Sie zuerst die Mitglieder an."),
                        Symbol::Information);
        return std::nullopt;
    }
    const QString neu = zahlen::jahrPlus(letztes, 1);
    if (!uebernahmeFragen(neu, letztes))
        return std::nullopt;
    return neu;
}

bool Jahreslader::uebernahmeFragen(const QString& jahr, const QString& quelle) const
{
    QString frage = QStringLiteral("Soll das Jahr %1 aus %2 angelegt werden? Die Mitglieder werden mit ihren "
                                   "Zählerständen übernommen (Endstände werden Anfangsstände), ebenso die Preise und "
                                   "die Vorauszahlungen; die Konten beginnen mit dem Übertrag.")
                        .arg(jahr, quelle);
    if (quelle != zahlen::jahrPlus(jahr, -1))
        frage += QStringLiteral(" %1 ist das letzte Jahr mit Daten vor %2.").arg(quelle, jahr);
    return hinweis::fragen(m_umgebung, frage);
}

std::optional<Jahreslader::Ladung> Jahreslader::uebernahme(const QString& jahr, const QString& quelle) const
{
    Ladung l;
    l.jahrgang.jahr = jahr;
    if (!hinweis::warnen(m_umgebung, mitgliedsdatei::lesen(mitgliederPfad(quelle), l.jahrgang.vorjahr)))
        return std::nullopt;
    l.jahrgang.mitglieder = mitgliedsdatei::neuesJahr(l.jahrgang.vorjahr);
    l.uebernehmenAus = quelle;
    return l;
}

bool Jahreslader::neuesJahrAnlegen(const QString& jahr, einstellungen::Einstellungsfelder& felder)
{
    const QString vorjahr = zahlen::jahrPlus(jahr, -1);
    if (vorjahr.isEmpty() || textdatei::existiert(mitgliederPfad(jahr))) {
        hinweis::warnen(m_umgebung, QStringLiteral("Das Jahr %1 ist schon angelegt.").arg(jahr));
        return false;
    }
    std::optional<Ladung> l = uebernahme(jahr, vorjahr);
    if (!l)
        return false;
    laden(std::move(*l), felder);
    return true;
}

bool Jahreslader::neuLaden(einstellungen::Einstellungsfelder& felder)
{
    // Read first, so a missing or unreadable file leaves everything loaded before in place.
    if (!textdatei::existiert(mitgliederPfad(m_jahr))) {
        keineDatenMelden(m_jahr);
        return false;
    }
    std::optional<Jahrgang> j = jahrgangLesen(m_jahr);
    if (!j) {
        // The members in memory no longer match a file that is there but unreadable: never write them over it.
        m_bestand.mitglieder.dateiUnlesbar();
        return false;
    }
    laden({std::move(*j), false, {}}, felder);
    return true;
}

std::optional<Jahreslader::Ladung> Jahreslader::vorbereiten()
{
    const QString jahr = m_auswahl;
    // The member file decides first whether there is anything to load; only then may the window offer
    // the unsaved edits, which loading discards, for saving.
    std::optional<Ladung> ladung;
    if (!textdatei::existiert(mitgliederPfad(jahr))) {
        keineDatenMelden(jahr);
        // The loaded year itself is started already (its first save creates the file): asking again
        // could only throw away members carried over into it.
        const QString quelle = jahr != m_jahr ? letztesJahrVor(jahr) : QString();
        if (!quelle.isEmpty()) {
            // Never an empty year after data: it is made from the latest year before it.
            if (uebernahmeFragen(jahr, quelle))
                ladung = uebernahme(jahr, quelle);
        } else if (jahr != m_jahr
                   && hinweis::fragen(m_umgebung, QStringLiteral("Soll das Jahr ") + jahr + QStringLiteral(" neu angelegt werden?"))) {
            // A year before all data starts without members; its member file is created by the first save.
            Jahrgang j;
            j.jahr = jahr;
            vorjahrLesen(j);
            ladung = Ladung{std::move(j), true, {}};
        }
    } else if (std::optional<Jahrgang> j = jahrgangLesen(jahr)) {
        ladung = Ladung{std::move(*j), false, {}};
    }
    if (!ladung)
        m_auswahl = m_jahr; // nothing to load: the loaded year stays, so no file of another year is ever written
    return ladung;
}

void Jahreslader::laden(Ladung ladung, einstellungen::Einstellungsfelder& felder)
{
    m_jahr = ladung.jahrgang.jahr;
    m_auswahl = m_jahr;
    if (!ladung.uebernehmenAus.isEmpty()) {
        // Created from an earlier year: its members are written now, and the prices carried; a file that
        // cannot be written is created by the first member save.
        const bool geschrieben =
            hinweis::warnen(m_umgebung, mitgliedsdatei::schreiben(mitgliederPfad(m_jahr), ladung.jahrgang.mitglieder));
        ladung.jahrgang.datei = geschrieben ? Mitgliedsdateistand::Gelesen : Mitgliedsdateistand::Fehlt;
        hinweis::warnen(m_umgebung, m_bestand.einstellungen.jahrUebernehmen(m_umgebung, m_jahr, ladung.uebernehmenAus));
    }
    m_bestand.mitglieder.uebernehmen(std::move(ladung.jahrgang));
    m_bestand.konten.beginnen(m_jahr, ladung.neuesJahr);
    hinweis::warnen(m_umgebung, m_bestand.einstellungen.laden(m_umgebung, m_jahr, m_aktuellesJahr, felder));
    m_bestand.einstellungen.geladen(); // the fields now hold what was just loaded
    abrechnungenBerechnen();
    zeigen(m_umgebung, m_bestand.konten.kassendateiAnhaengen(m_umgebung));
    zeigen(m_umgebung, m_bestand.konten.laden(m_umgebung));
    m_bestand.mitgliedskonten.laden(m_umgebung);
}

void Jahreslader::auswahlSchritt(int schritt)
{
    bool ok = false;
    const int jahr = m_auswahl.toInt(&ok);
    if (!ok)
        return;
    if (schritt > 0 && jahr >= spaetestesJahr())
        return;
    m_auswahl = QString::number(jahr + schritt);
}

int Jahreslader::spaetestesJahr() const { return std::max(m_umgebung.heute().year(), letztesJahrMitDaten().toInt()); }

bool Jahreslader::auswahlSetzen(const QString& text)
{
    bool ok = false;
    const int jahr = text.trimmed().toInt(&ok);
    const int grenze = spaetestesJahr();
    if (!ok || text.trimmed().size() != 4 || jahr < 1900 || jahr > grenze) {
        hinweis::warnen(m_umgebung, QStringLiteral("Bitte geben Sie ein Jahr zwischen 1900 und %1 ein.").arg(grenze),
                        Symbol::Warnung);
        return false;
    }
    m_auswahl = QString::number(jahr);
    return true;
}

void Jahreslader::abrechnungenBerechnen()
{
    const Mitgliederbestand& m = m_bestand.mitglieder;
    const Einstellungsstand& e = m_bestand.einstellungen;
    const QDate heute = m_umgebung.heute ? m_umgebung.heute() : QDate();
    m_bestand.abrechnungen =
        abrechnung::Seitenlauf({m.mitglieder(), m.vorjahrJeMitglied(), e.preise(), e.verein(), m_jahr, e.vereinsname(), heute});
}
