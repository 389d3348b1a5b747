// Only entries with "Abrechnung" can mark anyone; the surnames are looked for in those texts at once.
#include "Zahlungsmarken.h"

#include "Namenssuche.h"

#include <QHash>

namespace zahlungsmarken {
namespace {

const QString kAbrechnung = QStringLiteral("Abrechnung");

QString nachname(const QString& namenszeile) { return namenszeile.section(u',', 0, 0); }

} // namespace

std::vector<bool> finden(const QStringList& namenszeilen, const Buchungen& buchungen)
{
    std::vector<QStringView> abrechnungen;
    for (const Buchung& b : buchungen)
        if (b.felder() > 1 && b.vorgang().contains(kAbrechnung, Qt::CaseSensitive))
            abrechnungen.push_back(b.vorgang());
    std::vector<bool> marken(static_cast<std::size_t>(namenszeilen.size()), false);
    if (abrechnungen.empty())
        return marken;

    // Each different surname once; an empty one is in every text.
    std::vector<QString> namen;
    QHash<QString, int> nummer;
    std::vector<int> nameVon(static_cast<std::size_t>(namenszeilen.size()), -1);
    for (qsizetype i = 0; i < namenszeilen.size(); ++i) {
        const QString name = nachname(namenszeilen[i]);
        if (name.isEmpty()) {
            marken[static_cast<std::size_t>(i)] = true;
            continue;
        }
        auto it = nummer.constFind(name);
        if (it == nummer.constEnd()) {
            it = nummer.insert(name, static_cast<int>(namen.size()));
            namen.push_back(name);
        }
        nameVon[static_cast<std::size_t>(i)] = it.value();
    }
    const Namenssuche suche(namen);
    std::vector<bool> gefunden(namen.size(), false);
    std::vector<bool> besucht(suche.knoten(), false);
    for (QStringView vorgang : abrechnungen)
        suche.suchen(vorgang, gefunden, besucht);
    for (std::size_t i = 0; i < marken.size(); ++i)
        if (nameVon[i] >= 0 && gefunden[static_cast<std::size_t>(nameVon[i])])
            marken[i] = true;
    return marken;
}

void dazu(const QStringList& namenszeilen, const Buchung& neu, std::vector<bool>& marken)
{
    // One text: the plain search, each surname in it, is cheaper than building the automaton.
    if (neu.felder() < 2 || !neu.vorgang().contains(kAbrechnung, Qt::CaseSensitive))
        return;
    for (qsizetype i = 0; i < namenszeilen.size() && i < static_cast<qsizetype>(marken.size()); ++i)
        if (!marken[static_cast<std::size_t>(i)] && neu.vorgang().contains(nachname(namenszeilen[i]), Qt::CaseSensitive))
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
