// Only this command turns the statement logic's results into dialogs and messages.
#include "Kontoauszugimport.h"

#include "Hinweis.h"
#include "Kontoauszug.h"
#include "KontoauszugDialog.h"
#include "Textdatei.h"
#include "Uebernahme.h"
#include "Vorschlag.h"
#include "Zahlen.h"
#include "Zuordnung.h"

#include <QWidget>

using namespace kontoauszug;

namespace {

const QString kTitel = QStringLiteral("Kontoauszug einlesen");

// Counts the proposals by the status vorschlaegeBilden gave them. dateien is the number of files
// that were not refused. Transactions found in several files have been merged before, so v.size()
// counts them once and doppelt is told separately.
QString zusammenfassung(const std::vector<Vorschlag>& v, int dateien, int doppelt)
{
    int neu = 0, gebucht = 0, jahr = 0;
    for (const Vorschlag& x : v) {
        neu += x.status == Status::Neu;
        gebucht += x.status == Status::SchonGebucht;
        jahr += x.status == Status::AnderesJahr;
    }
    QString text = QStringLiteral("%1 %2 gelesen: %3 Umsätze, davon %4 neu, %5 schon gebucht, %6 aus einem anderen Jahr.")
                       .arg(dateien)
                       .arg(dateien == 1 ? QStringLiteral("Datei") : QStringLiteral("Dateien"))
                       .arg(v.size())
                       .arg(neu)
                       .arg(gebucht)
                       .arg(jahr);
    if (doppelt > 0)
        text += QStringLiteral(" %1 Umsätze standen in mehreren Dateien und werden einmal angeboten.").arg(doppelt);
    return text + QStringLiteral(" Gebucht wird in das angezeigte Konto; gespeichert wird erst mit \"Speichern\".");
}

} // namespace

Kontoauszugimport::Kontoauszugimport(Konten& konten, const Mitgliederbestand& mitglieder,
                                     const abrechnung::Seitenlauf& abrechnungen, const Mitgliedskonten& mitgliedskonten,
                                     const Umgebung& umgebung, QWidget* fenster)
    : QObject(fenster), m_konten(konten), m_mitglieder(mitglieder), m_abrechnungen(abrechnungen),
      m_mitgliedskonten(mitgliedskonten), m_umgebung(umgebung),
      m_fenster(fenster)
{
}

void Kontoauszugimport::melde(const QString& text, Symbol symbol) const { hinweis::warnen(m_umgebung, text, symbol); }

void Kontoauszugimport::einlesen()
{
    if (!m_umgebung.dateiauswahl)
        return;
    const QStringList pfade = m_umgebung.dateiauswahl->dateienWaehlen(
        m_fenster, kTitel, QString(), QStringLiteral("Kontoauszüge (*.xml *.sta *.mt940 *.txt *.csv);;Alle Dateien (*)"));
    // An empty choice ends the command quietly. Passed on, it would bring up the warning that
    // nothing was read, because zero refusals out of zero files counts as all refused.
    if (!pfade.isEmpty())
        dateienEinlesen(pfade);
}

void Kontoauszugimport::dateienEinlesen(const QStringList& pfade)
{
    // The year comes first because the previous year and the test for transactions of another year
    // are both derived from it.
    if (m_konten.jahr().isEmpty()) {
        melde(QStringLiteral("Es ist kein Jahr geladen. Bitte laden Sie zuerst das Jahr, in dessen Konto gebucht werden soll."),
              Symbol::Warnung);
        return;
    }
    std::vector<Leseergebnis> ergebnisse;
    for (const QString& pfad : pfade)
        ergebnisse.push_back(dateiLesen(pfad));
    const Sammlung s = zusammenfuehren(ergebnisse);
    QStringList hinweise = s.fehler;
    for (const Hinweis& h : s.hinweise)
        hinweise << h.position + QStringLiteral(": ") + h.text;
    if (s.umsaetze.empty()) {
        // Compares the refused files with the chosen ones: 2 of 2 refused means nothing was read,
        // while 1 of 2 refused means the other file was read but held no transactions. This relies
        // on one entry in s.fehler per refused file.
        QString text = s.fehler.size() == pfade.size() ? QStringLiteral("Es wurde nichts eingelesen.")
                                                        : QStringLiteral("Die Datei enthält keine gebuchten Umsätze.");
        if (pfade.size() > 1 && s.fehler.size() != pfade.size())
            text = QStringLiteral("Die Dateien enthalten keine gebuchten Umsätze.");
        melde(text + (hinweise.isEmpty() ? QString() : u'\n' + hinweise.join(u'\n')), Symbol::Warnung);
        return;
    }

    // Declared before the dialog, which keeps only a reference to it, and used again for booking
    // afterwards.
    Kontext k;
    k.jahr = m_konten.jahr();
    k.mitglieder = schuldnerAus(m_mitglieder.mitglieder(), m_abrechnungen.summen());
    k.personen = m_mitglieder.mitglieder();
    if (const auto* vorjahr = m_mitgliedskonten.mitgliederVon(zahlen::jahrPlus(k.jahr, -1)))
        k.vorjahr = *vorjahr;
    k.konten = m_mitgliedskonten.stand().konten;
    k.buchungen = m_konten.aktive();
    const Ergebnis gelesen = referenzenLesen(m_umgebung.pfad(referenzdatei(m_konten.kontodatei())), k.referenzen);
    // A side file that cannot be read does not stop the import; the comparison with k.buchungen
    // still works without it.
    if (!gelesen)
        hinweise << gelesen.meldung + QStringLiteral(" Schon gebuchte Umsätze werden nur an Datum, Betrag und Text erkannt.");
    // Has to follow referenzenLesen, which clears the set it is given. It adds the rows booked
    // earlier but not yet saved, so the same statement read twice before a save is still
    // recognised.
    k.referenzen.unite(offeneReferenzen(m_vorgemerkt, m_konten));

    std::vector<Vorschlag> vorschlaege = vorschlaegeBilden(s.umsaetze, k);
    // Made while vorschlaege still holds its rows, since the dialog takes them by move. With 3
    // files chosen and 1 refused the text says 2.
    const QString kopf = zusammenfassung(vorschlaege, static_cast<int>(pfade.size() - s.fehler.size()), s.doppelt);
    KontoauszugDialog dialog(std::move(vorschlaege), k, kopf, hinweise, m_fenster);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Uebernahme u = uebernehmen(m_konten, dialog.vorschlaege(), k);
    // The references wait in memory until nachDemSpeichern, so a ledger that is never saved leaves
    // no trace in the side file.
    m_vorgemerkt.insert(m_vorgemerkt.end(), u.vormerkungen.begin(), u.vormerkungen.end());
    // Sent once for the whole import, and before the warning about refused rows, so the view is
    // told of the new entries first.
    if (u.gebucht > 0)
        emit gebucht();
    if (!u.abgelehnt.isEmpty())
        melde(QStringLiteral("Diese Umsätze wurden nicht gebucht:\n") + u.abgelehnt.join(u'\n'), Symbol::Warnung);
}

void Kontoauszugimport::nachDemSpeichern()
{
    // faellig takes the lines out of m_vorgemerkt as it returns them, so a failed append is
    // reported here and not tried again at the next save.
    for (const auto& [datei, zeilen] : faellig(m_vorgemerkt, m_konten)) {
        const Ergebnis e = referenzenAnfuegen(m_umgebung.pfad(datei), zeilen);
        if (!e)
            melde(e.meldung + QStringLiteral(" Das Konto ist gespeichert; ein erneutes Einlesen desselben Auszugs erkennt die "
                                             "Umsätze dann nur an Datum, Betrag und Text."),
                  Symbol::Warnung);
    }
}
