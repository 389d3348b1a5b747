/*
 * Gathers members, statement totals and ledgers that belong to other objects, hands them to
 * mitgliedskonto::berechnen and returns a newly computed state on each call of stand(). Only the
 * following year's ledgers are kept here. laden picks them by the year in m_konten, so it has to
 * run again once that year has changed.
 */
#include "Mitgliedskonten.h"

#include "Kontodatei.h"
#include "Textdatei.h"
#include "Zahlen.h"
#include "Zahlungsdatei.h"

void Mitgliedskonten::laden(const Umgebung& umgebung)
{
    // Cleared before the early return, so payments kept for a year loaded earlier cannot count for
    // this one.
    m_folgeKonto.clear();
    m_folgeKasse.clear();
    const QString folgejahr = zahlen::jahrPlus(m_konten.jahr(), 1);
    if (folgejahr.isEmpty())
        return;
    std::vector<zahlungsdatei::Zeile> zeilen;
    zahlungsdatei::dateiLesen(umgebung.pfad(zahlungsdatei::dateiname(folgejahr)), zeilen);
    for (const bool kasse : {false, true}) {
        const QString pfad = umgebung.pfad(kontodatei::dateiname(kasse, folgejahr));
        if (!textdatei::existiert(pfad))
            continue;
        Buchungen& l = kasse ? m_folgeKasse : m_folgeKonto;
        if (!kontodatei::buchungenLesen(pfad, false, l)) {
            // Whatever was read before the failure is dropped: a ledger counts whole or not at
            // all.
            l.clear();
            continue;
        }
        zahlungsdatei::anheften(l, kasse, zeilen);
    }
}

mitgliedskonto::Kontenstand Mitgliedskonten::stand() const
{
    mitgliedskonto::Eingaben e;
    e.jahr = m_konten.jahr();
    e.mitglieder = &m_mitglieder.mitglieder();
    e.vorjahr = &m_mitglieder.vorjahr();
    e.summen = &m_abrechnungen.summen();
    e.konto = &m_konten.buchungen(false);
    e.kasse = &m_konten.buchungen(true);
    e.folgeKonto = &m_folgeKonto;
    e.folgeKasse = &m_folgeKasse;
    return mitgliedskonto::berechnen(e);
}

Zahlungsbezug Mitgliedskonten::bezugFuer(qsizetype mitglied) const
{
    if (!m_mitglieder.gibt(mitglied))
        return {};
    return mitgliedskonto::bezug(Mitgliedskennung::von(m_mitglieder.mitglied(mitglied)), m_konten.jahr());
}

const std::vector<Mitglied>* Mitgliedskonten::mitgliederVon(const QString& abrechnungsjahr) const
{
    if (abrechnungsjahr == m_konten.jahr())
        return &m_mitglieder.mitglieder();
    if (abrechnungsjahr == zahlen::jahrPlus(m_konten.jahr(), -1))
        return &m_mitglieder.vorjahr();
    return nullptr;
}
