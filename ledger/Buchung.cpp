// Entry lines come from files the treasurer may have edited by hand, so nothing here may assume a shape.
#include "Buchung.h"

#include "Zahlen.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace buchung {

// The length is tested first, so the fixed positions read below exist.
bool istDatum(QStringView text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return false;
    // Only the digits 0 to 9 pass, which the arithmetic in zahl relies on.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    const auto zahl = [text](int von, int laenge) {
        int z = 0;
        for (int i = von; i < von + laenge; ++i)
            z = z * 10 + (text[i].unicode() - u'0');
        return z;
    };
    // The calendar decides last: 29.02.2012 passes, 29.02.2011 does not.
    return QDate::isValid(zahl(6, 4), zahl(3, 2), zahl(0, 2));
}

namespace {

std::optional<double> betragDouble(QStringView text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const auto wert = zahlen::leseDouble(text);
    // The limit keeps the later narrowing to float within range.
    if (!wert || std::fabs(*wert) > std::numeric_limits<float>::max())
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<float> betrag(QStringView text)
{
    const auto wert = betragDouble(text);
    if (!wert)
        return std::nullopt;
    return static_cast<float>(*wert);
}

Buchungen aus(const QStringList& zeilen)
{
    Buchungen b;
    b.reserve(zeilen.size());
    for (const QString& z : zeilen)
        b.append(Buchung::aus(z));
    return b;
}

QStringList zeilen(const Buchungen& buchungen)
{
    QStringList z;
    z.reserve(buchungen.size());
    for (const Buchung& b : buchungen)
        z.append(b.zeile());
    return z;
}

// Keep the two steps apart, since each one rounds: from 16777216, adding 1 is lost and subtracting
// 1 gives 16777215, while adding the difference 0 would leave 16777216.
void verbuchen(float& saldo, const Buchung& b)
{
    const auto& betraege = b.betraege();
    if (!betraege)
        return;
    saldo = saldo + static_cast<float>(betraege->einzahlung);
    saldo = saldo - static_cast<float>(betraege->abheben);
}

// The outputs are written only when both amounts convert; on false they keep their old values.
bool centBetraege(const Buchung& buchung, qint64& einzahlung, qint64& abheben)
{
    const auto& b = buchung.betraege();
    if (!b)
        return false;
    const auto e = zahlen::cent(b->einzahlung);
    const auto a = zahlen::cent(b->abheben);
    if (!e || !a)
        return false;
    einzahlung = *e;
    abheben = *a;
    return true;
}

std::optional<qint64> centSaldo(const Buchung& buchung)
{
    qint64 e = 0, a = 0;
    if (!centBetraege(buchung, e, a))
        return std::nullopt;
    return e - a;
}

// Adds in list order; as each step rounds, another order can give a slightly different result.
float saldo(const Buchungen& buchungen)
{
    float s = 0.0f;
    for (const Buchung& b : buchungen)
        verbuchen(s, b);
    return s;
}

} // namespace buchung

// Records where each field starts and how long it is. In "05.01.2012;Pacht;;125,50" the starts are
// 0, 11, 17 and 18, the lengths 10, 5, 0 and 6.
Buchung Buchung::aus(const QString& zeile)
{
    Buchung b;
    b.m_zeile = zeile;
    qsizetype von = 0;
    for (int i = 0;; ++i) {
        const qsizetype bis = zeile.indexOf(u';', von);
        // Fields past the fourth are still counted but have no slot in the arrays.
        if (i < buchung::kFelder) {
            b.m_von[static_cast<std::size_t>(i)] = von;
            b.m_laenge[static_cast<std::size_t>(i)] = (bis < 0 ? zeile.size() : bis) - von;
        }
        if (bis < 0) {
            b.m_felder = i + 1;
            break;
        }
        von = bis + 1;
    }
    // The amounts are set only if all tests pass, and their presence is what makes an entry count
    // as sound.
    if (b.m_felder >= buchung::kFelder && buchung::istDatum(b.datum())) {
        const auto ein = buchung::betragDouble(b.einzahlung());
        const auto ab = buchung::betragDouble(b.abheben());
        if (ein && ab)
            b.m_betraege = buchung::Betraege{*ein, *ab};
    }
    return b;
}

Buchung Buchung::aufVierFelder() const
{
    if (m_felder <= buchung::kFelder || !m_betraege)
        return *this;
    // The copy's offsets and amounts stay right because the cut falls behind the fourth field; the
    // assignment is kept too.
    Buchung b = *this;
    b.m_zeile = m_zeile.left(m_von[3] + m_laenge[3]);
    b.m_felder = buchung::kFelder;
    return b;
}
