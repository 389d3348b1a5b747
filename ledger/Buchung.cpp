// Entry lines come from files the treasurer may have edited by hand, so nothing here may assume a shape.
#include "Buchung.h"

#include "Felder.h"
#include "Zahlen.h"

#include <QDate>

namespace buchung {

bool istDatum(const QString& text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt()).isValid();
}

std::optional<float> betrag(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0f;
    return zahlen::leseSingle(text);
}

bool istGueltig(const QStringList& felder)
{
    return felder.size() >= kFelder && istDatum(felder[0]) && betrag(felder[2]) && betrag(felder[3]);
}

bool istGueltig(const QString& zeile) { return istGueltig(felder::aufteilen(zeile)); }

void verbuchen(float& saldo, const QString& zeile)
{
    const QStringList f = felder::aufteilen(zeile);
    if (!istGueltig(f))
        return;
    saldo = saldo + *betrag(f[2]);
    saldo = saldo - *betrag(f[3]);
}

} // namespace buchung
