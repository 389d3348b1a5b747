// Only entries with "Abrechnung" can mark anyone; the surnames are looked for in those texts at once.
#include "Zahlungsmarken.h"

#include "Namenssuche.h"

namespace zahlungsmarken {
namespace {

const QString kAbrechnung = QStringLiteral("Abrechnung");

bool mitAbrechnung(QStringView vorgang) { return vorgang.contains(kAbrechnung, Qt::CaseSensitive); }

} // namespace

QStringView nachname(QStringView namenszeile)
{
    const qsizetype komma = namenszeile.indexOf(u',');
    return komma < 0 ? namenszeile : namenszeile.left(komma);
}

bool markiert(QStringView vorgang, QStringView name) { return mitAbrechnung(vorgang) && vorgang.contains(name, Qt::CaseSensitive); }

std::vector<bool> finden(const QStringList& namenszeilen, const Buchungen& buchungen)
{
    std::vector<QStringView> abrechnungen;
    for (const Buchung& b : buchungen)
        if (b.felder() > 1 && mitAbrechnung(b.vorgang()))
            abrechnungen.push_back(b.vorgang());
    std::vector<bool> marken(static_cast<std::size_t>(namenszeilen.size()), false);
    if (abrechnungen.empty())
        return marken;

    // An empty surname is in every text; the others are searched for at once, a surname two members
    // share as well.
    std::vector<QString> namen;
    std::vector<std::size_t> mitglied;
    for (qsizetype i = 0; i < namenszeilen.size(); ++i) {
        const QStringView name = nachname(namenszeilen[i]);
        if (name.isEmpty()) {
            marken[static_cast<std::size_t>(i)] = true;
            continue;
        }
        namen.push_back(name.toString());
        mitglied.push_back(static_cast<std::size_t>(i));
    }
    const Namenssuche suche(namen);
    std::vector<bool> gefunden(namen.size(), false);
    std::vector<bool> besucht(suche.knoten(), false);
    for (QStringView vorgang : abrechnungen)
        suche.suchen(vorgang, gefunden, besucht);
    for (std::size_t n = 0; n < namen.size(); ++n)
        if (gefunden[n])
            marken[mitglied[n]] = true;
    return marken;
}

void dazu(const QStringList& namenszeilen, const Buchung& neu, std::vector<bool>& marken)
{
    // One text: the plain search, each surname in it, is cheaper than building the automaton.
    if (neu.felder() < 2 || !mitAbrechnung(neu.vorgang()))
        return;
    for (qsizetype i = 0; i < namenszeilen.size() && i < static_cast<qsizetype>(marken.size()); ++i)
        if (!marken[static_cast<std::size_t>(i)] && markiert(neu.vorgang(), nachname(namenszeilen[i])))
            marken[static_cast<std::size_t>(i)] = true;
}

std::vector<bool> bezahlt(const QStringList& namenszeilen, const Buchungen& konto, const Buchungen& kasse)
{
    std::vector<bool> marken = finden(namenszeilen, konto);
    const std::vector<bool> inKasse = finden(namenszeilen, kasse);
    for (std::size_t i = 0; i < marken.size() && i < inKasse.size(); ++i)
        marken[i] = marken[i] || inKasse[i];
    return marken;
}

} // namespace zahlungsmarken
