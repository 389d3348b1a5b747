// Date order without a sorted list box: a stable sort with the same comparison, fast for the common cases.
#include "Ordnung.h"

#include "Buchung.h"
#include "Felder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <vector>

namespace ordnung {
namespace {

// One line as it is compared: key + ";" + rest is the whole compared text.
struct Eintrag {
    QString schluessel;
    QString rest;  // Vorgang;Einzahlung;Abheben
    bool ziffern;  // the key is eight ASCII digits, as every sound date gives
    QString zeile; // the line as it comes out
    // Collation keys of rest and of the whole compared text, made the first time a comparison needs
    // them, so each entry is collated at most once per ordering however often it is compared.
    mutable std::optional<QCollatorSortKey> restSchluessel;
    mutable std::optional<QCollatorSortKey> ganzSchluessel;
};

bool achtZiffern(const QString& s)
{
    if (s.size() != 8)
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The comparison of the whole texts by the collator. Between two texts that begin with eight digits
// and ";", the collation decides at the first differing digit (digits weigh in their order), or, with
// equal digits, by the rest alone; so those pairs skip the collator for the date part. Collation keys
// compare as the collator compares their texts.
class Vergleich {
public:
    Vergleich()
        : m_collator(QLocale(QLocale::German, QLocale::Germany))
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    int operator()(const Eintrag& a, const Eintrag& b) const
    {
        if (a.ziffern && b.ziffern) {
            const int datum = QString::compare(a.schluessel, b.schluessel, Qt::CaseSensitive);
            return datum != 0 ? datum : rest(a).compare(rest(b));
        }
        return ganz(a).compare(ganz(b));
    }

private:
    const QCollatorSortKey& rest(const Eintrag& e) const
    {
        if (!e.restSchluessel)
            e.restSchluessel.emplace(m_collator.sortKey(e.rest));
        return *e.restSchluessel;
    }
    const QCollatorSortKey& ganz(const Eintrag& e) const
    {
        if (!e.ganzSchluessel)
            e.ganzSchluessel.emplace(m_collator.sortKey(e.schluessel + u';' + e.rest));
        return *e.ganzSchluessel;
    }

    QCollator m_collator;
};

} // namespace

QString schluessel(const QString& datum) { return datum.right(4) + datum.mid(3, 2) + datum.left(2); }

QString datumAus(const QString& s) { return s.right(2) + u'.' + s.mid(4, 2) + u'.' + s.left(4); }

void NachDatumOrdnen(QStringList& buchungsliste)
{
    const qsizetype n = buchungsliste.size();
    if (n == 0)
        return;

    std::vector<Eintrag> eintraege;
    eintraege.reserve(static_cast<std::size_t>(n));
    for (const QString& zeile : std::as_const(buchungsliste)) {
        // The first four fields by the positions of the separators; a refresh runs this on every line.
        qsizetype trenner[4] = {-1, -1, -1, -1};
        qsizetype anzahl = 0;
        for (qsizetype pos = zeile.indexOf(u';'); pos >= 0 && anzahl < 4; pos = zeile.indexOf(u';', pos + 1))
            trenner[anzahl++] = pos;
        Eintrag e;
        e.schluessel = schluessel(anzahl > 0 ? zeile.left(trenner[0]) : zeile);
        if (anzahl == 0)
            e.rest = QStringLiteral(";;");
        else
            e.rest = zeile.mid(trenner[0] + 1, anzahl == 4 ? trenner[3] - trenner[0] - 1 : -1)
                     + QString(std::max<qsizetype>(0, 3 - anzahl), u';');
        e.ziffern = achtZiffern(e.schluessel);
        // A sound date comes back unchanged from its key, so a sound entry is its first four fields.
        e.zeile = anzahl == 4 && buchung::istGueltig(felder::aufteilen(zeile)) ? zeile.left(trenner[3]) : zeile;
        eintraege.push_back(std::move(e));
    }

    const Vergleich vergleich;
    const auto vor = [&vergleich](const Eintrag& a, const Eintrag& b) { return vergleich(a, b) < 0; };
    // A refreshed ledger is mostly in order already (a posting is appended at the end): sort only what
    // follows the ordered beginning and merge it in. Equal items keep their order, as in one stable sort.
    auto anfang = eintraege.begin();
    auto ende = eintraege.end();
    auto geordnetBis = std::is_sorted_until(anfang, ende, vor);
    if (geordnetBis != ende) {
        std::stable_sort(geordnetBis, ende, vor);
        std::inplace_merge(anfang, geordnetBis, ende, vor);
    }

    QStringList geordnet;
    geordnet.reserve(n);
    for (Eintrag& e : eintraege)
        geordnet.append(std::move(e.zeile));
    buchungsliste = std::move(geordnet);
}

} // namespace ordnung
