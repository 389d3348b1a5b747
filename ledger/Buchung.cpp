// Entry lines come from files the treasurer may have edited by hand, so nothing here may assume a shape.
#include "Buchung.h"

#include "Felder.h"
#include "Zahlen.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace buchung {

bool istDatum(QStringView text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    // Every place a digit: the numbers are read in place, as a refresh checks every line's date.
    const auto zahl = [text](int von, int laenge) {
        int z = 0;
        for (int i = von; i < von + laenge; ++i)
            z = z * 10 + (text[i].unicode() - u'0');
        return z;
    };
    return QDate::isValid(zahl(6, 4), zahl(3, 2), zahl(0, 2));
}

namespace {

std::optional<double> betragDouble(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const auto wert = zahlen::leseDouble(text);
    if (!wert || std::fabs(*wert) > std::numeric_limits<float>::max())
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<float> betrag(const QString& text)
{
    const auto wert = betragDouble(text);
    if (!wert)
        return std::nullopt;
    return static_cast<float>(*wert);
}

std::optional<Betraege> betraege(const QStringList& felder)
{
    if (felder.size() < kFelder || !istDatum(felder[0]))
        return std::nullopt;
    const auto ein = betragDouble(felder[2]);
    const auto ab = betragDouble(felder[3]);
    if (!ein || !ab)
        return std::nullopt;
    return Betraege{*ein, *ab};
}

bool istGueltig(const QStringList& felder) { return betraege(felder).has_value(); }

bool istGueltig(const QString& zeile) { return istGueltig(felder::aufteilen(zeile)); }

void verbuchen(float& saldo, const QString& zeile)
{
    const auto b = betraege(felder::aufteilen(zeile));
    if (!b)
        return;
    saldo = saldo + static_cast<float>(b->einzahlung);
    saldo = saldo - static_cast<float>(b->abheben);
}

} // namespace buchung
