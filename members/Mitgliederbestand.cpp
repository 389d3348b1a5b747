// Member changes are written before they are taken, so memory and file never disagree.
#include "Mitgliederbestand.h"

void Mitgliederbestand::uebernehmen(Jahrgang jahrgang)
{
    m_jahrgang = std::move(jahrgang);
    // The index holds positions in last year's list, so it must be worked out anew whenever either
    // list changes, and only after the new lists are in place.
    m_vorjahrIndex = vorjahrZuordnen(m_jahrgang.mitglieder, m_jahrgang.vorjahr);
}

const Mitglied* Mitgliederbestand::vorjahrVon(qsizetype index) const
{
    if (!gibt(index))
        return nullptr;
    const auto& v = m_vorjahrIndex[static_cast<std::size_t>(index)];
    return v ? &m_jahrgang.vorjahr[static_cast<std::size_t>(*v)] : nullptr;
}

std::vector<std::optional<Mitglied>> Mitgliederbestand::vorjahrJeMitglied() const
{
    // The records are copied, so the result stays usable after the lists held here are replaced.
    std::vector<std::optional<Mitglied>> v;
    v.reserve(m_jahrgang.mitglieder.size());
    for (qsizetype i = 0; i < anzahl(); ++i) {
        const Mitglied* m = vorjahrVon(i);
        v.push_back(m ? std::optional<Mitglied>(*m) : std::nullopt);
    }
    return v;
}

Ergebnis Mitgliederbestand::schreibenErlaubt(const Umgebung& umgebung) const
{
    return mitgliedsdatei::schreibenErlaubt(umgebung.pfad(mitgliedsdatei::dateiname(m_jahrgang.jahr)), m_jahrgang.datei);
}

Ergebnis Mitgliederbestand::schreiben(const Umgebung& umgebung, std::vector<Mitglied> neu)
{
    // The members held are not touched until both the permission check and the write have
    // succeeded; any failure returns before that.
    Ergebnis e = schreibenErlaubt(umgebung);
    if (e)
        e = mitgliedsdatei::schreiben(umgebung.pfad(mitgliedsdatei::dateiname(m_jahrgang.jahr)), neu);
    if (!e)
        return e;
    m_jahrgang.mitglieder = std::move(neu);
    m_jahrgang.datei = Mitgliedsdateistand::Gelesen; // the file now holds what memory holds
    // An edit can change who a member is, and a removal shifts the positions after it, so the old
    // index would point to the wrong records.
    m_vorjahrIndex = vorjahrZuordnen(m_jahrgang.mitglieder, m_jahrgang.vorjahr);
    return e;
}

Ergebnis Mitgliederbestand::speichern(const Umgebung& umgebung, qsizetype index, const Mitglied& m, qsizetype* position)
{
    std::vector<Mitglied> neu = m_jahrgang.mitglieder;
    // Taken before the write, while the count is still the old one: with three members, an
    // appended one gets position 3. The caller's position is set only on success.
    const qsizetype stelle = gibt(index) ? index : anzahl();
    if (gibt(index))
        neu[static_cast<std::size_t>(index)] = m;
    else
        neu.push_back(m);
    Ergebnis e = schreiben(umgebung, std::move(neu));
    if (e && position)
        *position = stelle;
    return e;
}

Ergebnis Mitgliederbestand::loeschen(const Umgebung& umgebung, qsizetype index)
{
    // An index that names no member counts as success, and no file is written.
    if (!gibt(index))
        return Ergebnis::erfolg();
    std::vector<Mitglied> neu = m_jahrgang.mitglieder;
    neu.erase(neu.begin() + index);
    return schreiben(umgebung, std::move(neu));
}
