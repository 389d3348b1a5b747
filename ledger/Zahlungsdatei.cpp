/*
 * Turns payment assignments into semicolon-separated lines and back, and ties them to ledger
 * entries again. On reading, dateiLesen passes each line through lesen, and anheften then matches
 * the rows to entries by date, Vorgang and cents. In the other direction zeilenAus collects rows
 * from assigned entries and text formats one row. lesen and text must agree on the field order,
 * where the amount comes before the Vorgang, unlike in Zeile.
 */
#include "Zahlungsdatei.h"

#include "Textdatei.h"
#include "Zahlen.h"

#include <QHash>

namespace zahlungsdatei {
namespace {

const QString kKonto = QStringLiteral("Konto");
const QString kKasse = QStringLiteral("Kasse");

// "485,32", "-50,00": digits, a comma and exactly two decimals, as text() writes them.
std::optional<qint64> betragLesen(QStringView t)
{
    const bool negativ = t.startsWith(u'-');
    if (negativ)
        t = t.mid(1);
    const qsizetype komma = t.indexOf(u',');
    // In "485,32" the comma is at 3, which is 6 - 3. At most 15 places before it limit the value
    // to 17 digits, which fit in qint64.
    if (komma < 1 || komma != t.size() - 3 || komma > 15)
        return std::nullopt;
    qint64 wert = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i == komma)
            continue;
        // isDigit also accepts digits of other scripts, which lie above '9'; a second comma fails
        // here too.
        if (!t[i].isDigit() || t[i].unicode() > u'9')
            return std::nullopt;
        wert = wert * 10 + (t[i].unicode() - u'0');
    }
    return negativ ? -wert : wert;
}

struct Schluessel {
    QString datum;
    QString vorgang;
    qint64 cent;
    bool operator==(const Schluessel&) const = default;
};

size_t qHash(const Schluessel& s, size_t seed = 0) { return qHashMulti(seed, s.datum, s.vorgang, s.cent); }

} // namespace

QString dateiname(const QString& jahr) { return QStringLiteral("Zahlungen") + jahr + QStringLiteral(".txt"); }

std::optional<Zeile> lesen(QStringView zeile)
{
    const auto teile = zeile.split(u';');
    if (teile.size() != 8 || (teile[0] != kKonto && teile[0] != kKasse) || !buchung::istDatum(teile[1]))
        return std::nullopt;
    const auto cent = betragLesen(teile[2]);
    if (!cent)
        return std::nullopt;
    Zeile z;
    z.kasse = teile[0] == kKasse;
    z.datum = teile[1].toString();
    z.vorgang = teile[3].toString();
    z.cent = *cent;
    z.bezug = {teile[4].toString(), teile[5].toString(), teile[6].toString(), teile[7].toString()};
    return z;
}

QString text(const Zeile& z)
{
    return QStringList{z.kasse ? kKasse : kKonto, z.datum, zahlen::centText(z.cent), z.vorgang, z.bezug.name,
                       z.bezug.vorname, z.bezug.gartennummer, z.bezug.abrechnungsjahr}
        .join(u';');
}

Ergebnis dateiLesen(const QString& pfad, std::vector<Zeile>& zeilen)
{
    // Cleared first, so a missing or unreadable file leaves no rows from an earlier call.
    zeilen.clear();
    if (!textdatei::existiert(pfad))
        return Ergebnis::erfolg();
    QStringList texte;
    if (const Ergebnis e = textdatei::lesen(pfad, texte); !e)
        return e;
    for (const QString& t : std::as_const(texte))
        if (auto z = lesen(t))
            zeilen.push_back(std::move(*z));
    return Ergebnis::erfolg();
}

void anheften(Buchungen& buchungen, bool kasse, const std::vector<Zeile>& zeilen)
{
    // The pointers refer into zeilen. Rows with equal keys share a list, so two identical payments
    // take one row each.
    QHash<Schluessel, std::vector<const Zeile*>> offen;
    for (const Zeile& z : zeilen)
        if (z.kasse == kasse)
            offen[{z.datum, z.vorgang, z.cent}].push_back(&z);
    for (auto& v : offen)
        std::reverse(v.begin(), v.end()); // taken from the back, in file order
    for (Buchung& b : buchungen) {
        // Cleared before any skip below, so an entry without a matching row loses its old
        // assignment.
        b.bezugSetzen(std::nullopt);
        if (offen.isEmpty())
            continue;
        const auto cent = buchung::centSaldo(b);
        if (!cent)
            continue;
        const auto it = offen.find({b.datum().toString(), b.vorgang().toString(), *cent});
        if (it == offen.end())
            continue;
        b.bezugSetzen(it->back()->bezug);
        it->pop_back();
        // Removing emptied lists keeps back() valid for every key found.
        if (it->empty())
            offen.erase(it);
    }
}

std::vector<Zeile> zeilenAus(const Buchungen& buchungen, bool kasse)
{
    std::vector<Zeile> zeilen;
    for (const Buchung& b : buchungen) {
        if (!b.bezug())
            continue;
        const auto cent = buchung::centSaldo(b);
        if (!cent)
            continue;
        // Date, Vorgang and cents are taken just as anheften builds its key, so the row finds its
        // entry again.
        zeilen.push_back({kasse, b.datum().toString(), b.vorgang().toString(), *cent, *b.bezug()});
    }
    return zeilen;
}

} // namespace zahlungsdatei
