// The side file is only ever added to; a lost or hand-edited one costs no more than the check by date,
// amount and text that every import makes against the ledger itself.
#include "Referenzen.h"

#include "Kontodatei.h"
#include "Textdatei.h"

#include <QFileInfo>
#include <algorithm>

namespace kontoauszug {
namespace {

// The ledger's file holds its list since the last change: what it holds now is saved.
bool gespeichert(const Konten& k, bool kasse) { return k.stand().stand(kasse) == Buchungsstand::Stand::Gespeichert; }

bool haelt(const Buchungen& buchungen, const QString& zeile)
{
    return std::any_of(buchungen.begin(), buchungen.end(), [&zeile](const Buchung& b) { return b.zeile() == zeile; });
}

} // namespace

QString referenzdatei(const QString& ledgerDatei)
{
    QString basis = ledgerDatei;
    if (basis.endsWith(QLatin1String(".jb"), Qt::CaseInsensitive))
        basis.chop(3);
    return basis + QStringLiteral("-Bankreferenzen.txt");
}

Ergebnis referenzenLesen(const QString& pfad, QSet<QString>& referenzen)
{
    referenzen.clear();
    if (!textdatei::existiert(pfad))
        return Ergebnis::erfolg();
    QStringList zeilen;
    const Ergebnis e = textdatei::lesen(pfad, zeilen);
    if (!e)
        return e;
    for (const QString& z : std::as_const(zeilen)) {
        const QString ref = z.section(u';', 0, 0).trimmed();
        if (!ref.isEmpty())
            referenzen.insert(ref);
    }
    return Ergebnis::erfolg();
}

Ergebnis referenzenAnfuegen(const QString& pfad, const QStringList& neu)
{
    QStringList zeilen;
    if (textdatei::existiert(pfad)) {
        const Ergebnis e = textdatei::lesen(pfad, zeilen);
        if (!e)
            return e;
    }
    // A statement read, undone and read again before one save leaves its references twice in waiting.
    for (const QString& z : neu)
        if (!zeilen.contains(z))
            zeilen << z;
    return textdatei::schreiben(pfad, zeilen);
}

QSet<QString> offeneReferenzen(const std::vector<Vormerkung>& vorgemerkt, const Konten& k)
{
    QSet<QString> refs;
    for (const Vormerkung& v : vorgemerkt)
        if (v.jahr == k.jahr() && v.kasse == k.kasseAktiv() && haelt(k.aktive(), v.zeile))
            refs.insert(v.referenz);
    return refs;
}

std::vector<std::pair<QString, QStringList>> faellig(std::vector<Vormerkung>& vorgemerkt, const Konten& k)
{
    std::vector<std::pair<QString, QStringList>> dateien;
    for (bool kasse : {false, true}) {
        if (!gespeichert(k, kasse))
            continue;
        QStringList zeilen;
        for (const Vormerkung& v : vorgemerkt)
            if (v.jahr == k.jahr() && v.kasse == kasse && haelt(k.buchungen(kasse), v.zeile))
                zeilen << v.referenz + u';' + v.zeile;
        if (!zeilen.isEmpty())
            dateien.emplace_back(referenzdatei(kontodatei::dateiname(kasse, k.jahr())), zeilen);
    }
    std::erase_if(vorgemerkt, [&](const Vormerkung& v) {
        return v.jahr != k.jahr() || (gespeichert(k, v.kasse) && haelt(k.buchungen(v.kasse), v.zeile));
    });
    return dateien;
}

} // namespace kontoauszug
