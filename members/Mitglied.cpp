// A record is cut at ";" once, when it is read; everything after works on its fields.
#include "Mitglied.h"

#include <QHash>

#include <map>

// Only the start and length of each field are stored beside the line. Being offsets and not
// pointers, they stay right when a member is copied or moved.
Mitglied Mitglied::ausZeile(const QString& zeile)
{
    Mitglied m;
    // A line has one field more than it has separators: 13 semicolons make 14 fields, so two more
    // are appended. An empty line counts as one field and gets 15.
    const qsizetype teile = zeile.count(u';') + 1;
    m.m_zeile = teile >= kFelder ? zeile : zeile + QString(kFelder - teile, u';');
    qsizetype von = 0;
    for (std::size_t i = 0; i < m.m_von.size(); ++i) {
        const qsizetype bis = m.m_zeile.indexOf(u';', von);
        m.m_von[i] = von;
        // After the padding, only the sixteenth field can lack a closing separator, and it then
        // runs to the end of the line. In a longer line it ends at the sixteenth semicolon, and
        // the rest stays in the line without a position.
        m.m_laenge[i] = (bis < 0 ? m.m_zeile.size() : bis) - von;
        if (bis < 0)
            break;
        von = bis + 1;
    }
    return m;
}

// The joined line is cut again by ausZeile, so no field may contain ";": it would push all later
// fields one place on.
Mitglied Mitglied::ausFeldern(const Felder& felder) { return ausZeile(QStringList(felder.begin(), felder.end()).join(u';')); }

Mitglied::Felder Mitglied::felder() const
{
    Felder f;
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = feld(static_cast<Feld>(i)).toString();
    return f;
}

QString Mitglied::namenszeile() const
{
    QString z;
    z.reserve(name().size() + 1 + vorname().size());
    z.append(name()).append(u',').append(vorname());
    return z;
}

QString Mitglied::gedruckterName() const { return ::gedruckterName(name().toString()); }

Mitglied Mitglied::imNeuenJahr() const
{
    Felder f = felder();
    // Each end reading must be copied before it is cleared: "1200" moves to the start and leaves
    // the end empty.
    f[StromAnfang] = f[StromEnde];
    f[StromEnde].clear();
    f[WasserAnfang] = f[WasserEnde];
    f[WasserEnde].clear();
    return ausFeldern(f);
}

QString Mitglied::anzeigename() const { return (vorname().trimmed().toString() + u' ' + gedruckterName()).trimmed(); }

// Just one "2" at the very end is taken off: "Lehmann22" becomes "Lehmann2", and "Lehmann2 " with
// a trailing blank stays as it is.
QString gedruckterName(const QString& name) { return name.endsWith(u'2') ? name.chopped(1) : name; }

QStringList namenszeilen(const std::vector<Mitglied>& mitglieder)
{
    QStringList zeilen;
    zeilen.reserve(static_cast<qsizetype>(mitglieder.size()));
    for (const Mitglied& m : mitglieder)
        zeilen.append(m.namenszeile());
    return zeilen;
}

Mitgliedskennung Mitgliedskennung::von(const Mitglied& m)
{
    // Blanks go first so that the marker is found in "Lehmann2 ", and once more afterwards for
    // "Lehmann 2". A member who gains or loses the marker between two years thus stays the same
    // person.
    return {gedruckterName(m.name().trimmed().toString()).trimmed(), m.vorname().trimmed().toString(),
            m.gartennummer().trimmed().toString()};
}

namespace {

using Schluessel = std::pair<QString, QString>;

// The positions of the members of a year by surname and first name, in file order.
std::map<Schluessel, std::vector<qsizetype>> nachPerson(const std::vector<Mitgliedskennung>& kennungen)
{
    std::map<Schluessel, std::vector<qsizetype>> gruppen;
    for (qsizetype i = 0; i < static_cast<qsizetype>(kennungen.size()); ++i) {
        const Mitgliedskennung& k = kennungen[static_cast<std::size_t>(i)];
        // Positions are added in rising order, which is what makes matching in file order possible
        // later.
        gruppen[{k.name, k.vorname}].push_back(i);
    }
    return gruppen;
}

std::vector<Mitgliedskennung> kennungen(const std::vector<Mitglied>& mitglieder)
{
    std::vector<Mitgliedskennung> k;
    k.reserve(mitglieder.size());
    for (const Mitglied& m : mitglieder)
        k.push_back(Mitgliedskennung::von(m));
    return k;
}

} // namespace

std::vector<std::optional<qsizetype>> vorjahrZuordnen(const std::vector<Mitglied>& jahr, const std::vector<Mitglied>& vorjahr)
{
    std::vector<std::optional<qsizetype>> zuordnung(jahr.size());
    if (vorjahr.empty())
        return zuordnung;
    const std::vector<Mitgliedskennung> jetzt = kennungen(jahr);
    const std::vector<Mitgliedskennung> vorher = kennungen(vorjahr);
    const auto vorherNachPerson = nachPerson(vorher);
    for (const auto& [person, hier] : nachPerson(jetzt)) {
        const auto dort = vorherNachPerson.find(person);
        if (dort == vorherNachPerson.end())
            continue;
        // The garden number is not compared here, so a member who changed gardens is still found.
        if (hier.size() == 1 && dort->second.size() == 1) {
            zuordnung[static_cast<std::size_t>(hier.front())] = dort->second.front();
            continue;
        }
        // Several members share the name: the garden number tells them apart, in file order where
        // it does not.
        QHash<QString, std::vector<qsizetype>> frei;
        for (const qsizetype v : dort->second)
            frei[vorher[static_cast<std::size_t>(v)].gartennummer].push_back(v);
        // Counts, per garden number, how many of last year's records are used up. If two namesakes
        // in garden 3 stood at positions 4 and 9, the first now gets 4, the second 9 and a third
        // nothing.
        QHash<QString, std::size_t> vergeben;
        for (const qsizetype i : hier) {
            const QString& garten = jetzt[static_cast<std::size_t>(i)].gartennummer;
            const auto kandidaten = frei.constFind(garten);
            if (kandidaten == frei.constEnd())
                continue;
            std::size_t& n = vergeben[garten];
            if (n < kandidaten->size())
                zuordnung[static_cast<std::size_t>(i)] = (*kandidaten)[n++];
        }
    }
    return zuordnung;
}
