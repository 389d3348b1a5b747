// The ordering compares precomputed collation keys, so a ledger of ten thousand entries reorders at once.
#include "Ordnung.h"

#include "Buchung.h"
#include "Felder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace ordnung {

QString schluessel(const QString& datum) { return datum.right(4) + datum.mid(3, 2) + datum.left(2); }

QString datumAus(const QString& s) { return s.right(2) + u'.' + s.mid(4, 2) + u'.' + s.left(4); }

void NachDatumOrdnen(QStringList& buchungsliste)
{
    const qsizetype n = buchungsliste.size();
    if (n == 0)
        return;

    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<QCollatorSortKey> schluesselListe;
    schluesselListe.reserve(static_cast<std::size_t>(n));
    QStringList ergebnis;
    ergebnis.reserve(n);
    for (const QString& zeile : std::as_const(buchungsliste)) {
        const QStringList f = felder::aufteilen(zeile);
        const QString eintrag = schluessel(f[0]) + u';' + felder::feld(f, 1) + u';' + felder::feld(f, 2) + u';'
                                + felder::feld(f, 3);
        schluesselListe.push_back(collator.sortKey(eintrag));
        // A sound date comes back unchanged from its key, so a sound entry is its first four fields.
        ergebnis.append(buchung::istGueltig(f) ? QStringList(f.mid(0, buchung::kFelder)).join(u';') : zeile);
    }

    std::vector<qsizetype> folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), qsizetype(0));
    std::stable_sort(folge.begin(), folge.end(), [&](qsizetype a, qsizetype b) {
        return schluesselListe[static_cast<std::size_t>(a)].compare(schluesselListe[static_cast<std::size_t>(b)]) < 0;
    });

    QStringList geordnet;
    geordnet.reserve(n);
    for (qsizetype i : folge)
        geordnet.append(ergebnis[i]);
    buchungsliste = std::move(geordnet);
}

} // namespace ordnung
