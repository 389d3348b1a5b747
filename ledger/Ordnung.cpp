// Date order without a sorted list box: a stable sort with the same comparison, fast for the common cases.
#include "Ordnung.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace ordnung {
namespace {

// One entry as it is compared: key + ";" + rest is the whole compared text, rest being
// Vorgang;Einzahlung;Abheben. Both texts are made only when a comparison needs them.
struct Eintrag {
    const Buchung* buchung = nullptr;
    bool ziffern = false; // the key is eight ASCII digits, as every sound date gives
    quint32 datum = 0;    // that key as a number: two such keys compare as their numbers
    // The collation key of the whole compared text, made the first time a sort needs it, so an entry
    // is collated at most once per ordering however often it is compared.
    mutable std::optional<QCollatorSortKey> ganzSchluessel;

    QString schluesselText() const { return schluessel(buchung->datum()); }
    // rest in place where the line holds it whole (four fields or more), else empty and alsText true.
    QStringView restImText(bool& alsText) const
    {
        const Buchung& b = *buchung;
        alsText = b.felder() < buchung::kFelder;
        if (alsText)
            return {};
        return QStringView(b.zeile()).mid(b.datum().size() + 1, b.vorgang().size() + b.einzahlung().size() + b.abheben().size() + 2);
    }
    QString rest() const
    {
        const Buchung& b = *buchung;
        QString r;
        r.reserve(b.vorgang().size() + b.einzahlung().size() + b.abheben().size() + 2);
        r.append(b.vorgang()).append(u';').append(b.einzahlung()).append(u';').append(b.abheben());
        return r;
    }
};

bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The key as a number when it is eight ASCII digits. "dd.mm.yyyy", the form of every sound date, is
// read in place; any other date text through its key text.
std::optional<quint32> datumszahl(QStringView d)
{
    quint32 zahl = 0;
    if (d.size() == 10 && d[2] == u'.' && d[5] == u'.') {
        for (int i : {6, 7, 8, 9, 3, 4, 0, 1}) {
            if (!ziffer(d[i]))
                return std::nullopt;
            zahl = zahl * 10 + static_cast<quint32>(d[i].unicode() - u'0');
        }
        return zahl;
    }
    const QString s = schluessel(d);
    if (s.size() != 8)
        return std::nullopt;
    for (QChar c : s) {
        if (!ziffer(c))
            return std::nullopt;
        zahl = zahl * 10 + static_cast<quint32>(c.unicode() - u'0');
    }
    return zahl;
}

// The comparison of the whole texts by the collator. Between two texts that begin with eight digits
// and ";", the collation decides at the first differing digit (digits weigh in their order), or, with
// equal digits, by the rest alone; so those pairs skip the collator for the date part. Collation keys
// compare as the collator compares their texts.
class Vergleich {
public:
    Vergleich() : m_collator(QLocale(QLocale::German, QLocale::Germany)) { m_collator.setCaseSensitivity(Qt::CaseInsensitive); }
    // For sorting. The entries of one day, a few each, are compared by the collator directly: asking
    // it costs less than a key for each of them. Texts without a date number are sorted as a whole,
    // through their keys.
    bool vor(const Eintrag& a, const Eintrag& b) const
    {
        if (a.ziffern && b.ziffern)
            return vorDirekt(a, b);
        return ganz(a).compare(ganz(b)) < 0;
    }
    // The comparison itself, asked of the collator with no key made: for a look at neighbours (is the
    // list still in order?) and for the entries of one day.
    bool vorDirekt(const Eintrag& a, const Eintrag& b) const
    {
        if (a.ziffern && b.ziffern) {
            if (a.datum != b.datum)
                return a.datum < b.datum;
            bool aText = false, bText = false;
            const QStringView ra = a.restImText(aText), rb = b.restImText(bText);
            if (!aText && !bText)
                return m_collator.compare(ra, rb) < 0;
            return m_collator.compare(a.rest(), b.rest()) < 0;
        }
        return m_collator.compare(a.schluesselText() + u';' + a.rest(), b.schluesselText() + u';' + b.rest()) < 0;
    }

private:
    const QCollatorSortKey& ganz(const Eintrag& e) const
    {
        if (!e.ganzSchluessel)
            e.ganzSchluessel.emplace(m_collator.sortKey(e.schluesselText() + u';' + e.rest()));
        return *e.ganzSchluessel;
    }

    QCollator m_collator;
};

Eintrag eintrag(const Buchung& b)
{
    Eintrag e;
    e.buchung = &b;
    const auto zahl = datumszahl(b.datum());
    e.ziffern = zahl.has_value();
    e.datum = zahl.value_or(0);
    return e;
}

} // namespace

QString schluessel(QStringView datum)
{
    QString s;
    s.reserve(8);
    s.append(datum.right(4)).append(datum.mid(3, 2)).append(datum.left(2));
    return s;
}

void NachDatumOrdnen(Buchungen& buchungen)
{
    const qsizetype n = buchungen.size();
    if (n == 0)
        return;

    std::vector<Eintrag> eintraege;
    eintraege.reserve(static_cast<std::size_t>(n));
    for (const Buchung& b : std::as_const(buchungen))
        eintraege.push_back(eintrag(b));

    // Indices are sorted, not the entries, so a move costs four bytes.
    std::vector<quint32> folge(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < folge.size(); ++i)
        folge[i] = static_cast<quint32>(i);
    const Vergleich vergleich;
    const auto e = [&eintraege](quint32 i) -> const Eintrag& { return eintraege[i]; };
    // A refreshed ledger is mostly in order already (a posting is appended at the end): sort only what
    // follows the ordered beginning and merge it in. Equal items keep their order, as in one stable sort.
    auto geordnetBis = std::is_sorted_until(folge.begin(), folge.end(), [&](quint32 a, quint32 b) {
        return vergleich.vorDirekt(e(a), e(b));
    });
    const auto vor = [&](quint32 a, quint32 b) { return vergleich.vor(e(a), e(b)); };
    if (geordnetBis != folge.end()) {
        if (std::all_of(geordnetBis, folge.end(), [&](quint32 i) { return e(i).ziffern; })) {
            // Every key of the rest a number, as in any sound ledger: the date decides first, so the rest
            // is sorted by (date, place), which keeps equal entries in order, and only each day's entries
            // by their texts.
            std::vector<quint64> tagUndPlatz;
            tagUndPlatz.reserve(static_cast<std::size_t>(folge.end() - geordnetBis));
            for (auto i = geordnetBis; i != folge.end(); ++i)
                tagUndPlatz.push_back((static_cast<quint64>(e(*i).datum) << 32) | *i);
            std::sort(tagUndPlatz.begin(), tagUndPlatz.end());
            auto ziel = geordnetBis;
            for (const quint64 k : tagUndPlatz)
                *ziel++ = static_cast<quint32>(k);
            for (auto tag = geordnetBis; tag != folge.end();) {
                const quint32 datum = e(*tag).datum;
                const auto ende = std::find_if(tag + 1, folge.end(), [&](quint32 i) { return e(i).datum != datum; });
                if (ende - tag > 1)
                    std::stable_sort(tag, ende, vor);
                tag = ende;
            }
        } else {
            std::stable_sort(geordnetBis, folge.end(), vor);
        }
        std::inplace_merge(folge.begin(), geordnetBis, folge.end(), vor);
    }

    // A sound date comes back unchanged from its key, so a sound entry is its first four fields; any
    // other entry stays as it is.
    Buchungen geordnet;
    geordnet.reserve(n);
    for (quint32 i : folge)
        geordnet.append(std::as_const(buchungen)[i].aufVierFelder());
    buchungen = std::move(geordnet);
}

void Einordnen(Buchungen& geordnet, const Buchung& neu)
{
    const Eintrag einzuordnen = eintrag(neu);
    const Vergleich vergleich;
    // The stable sort puts the new entry, the last one, behind every entry that is not after it: the
    // first entry it comes before. The list is ordered, so a binary search finds that entry.
    qsizetype von = 0, bis = geordnet.size();
    while (von < bis) {
        const qsizetype m = von + (bis - von) / 2;
        if (vergleich.vorDirekt(einzuordnen, eintrag(std::as_const(geordnet)[m])))
            bis = m;
        else
            von = m + 1;
    }
    geordnet.insert(von, neu.aufVierFelder());
}

} // namespace ordnung
