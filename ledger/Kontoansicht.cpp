// The view is computed as plain texts so that the widget only copies them into its controls.
#include "Kontoansicht.h"

#include "Zahlen.h"

namespace kontoansicht {
namespace {

// An amount text already written as "#0.00" ("-" only before a non-zero value, at most 13 integer
// digits, so its double keeps every digit) is its own pattern text; only other texts need the
// conversion.
bool schonZweiStellen(QStringView text)
{
    const qsizetype n = text.size();
    const qsizetype a = n > 0 && text[0] == u'-' ? 1 : 0;
    // ganz counts the characters before the comma: "-12,50" has n = 6 and a = 1, so ganz = 2.
    const qsizetype ganz = n - a - 3;
    // The length test has to come first: with ganz at least 1 the text has four or more
    // characters, so text[n - 3] lies inside it.
    if (ganz < 1 || ganz > 13 || text[n - 3] != u',')
        return false;
    for (qsizetype i = a; i < n; ++i)
        if (i != n - 3 && (text[i] < u'0' || text[i] > u'9'))
            return false;
    // A leading zero is dropped by the pattern ("05,00" becomes "5,00"), so such a text goes
    // through the conversion.
    if (ganz > 1 && text[a] == u'0')
        return false;
    // The one negative text left out is "-0,00", because the pattern shows zero without a sign.
    return !(a == 1 && ganz == 1 && text[1] == u'0' && text[n - 2] == u'0' && text[n - 1] == u'0');
}

QString euro(QStringView text, double wert)
{
    return schonZweiStellen(text) ? text.toString() + QStringLiteral(" €") : zahlen::format(wert, zahlen::Muster::EuroEinLeer);
}

} // namespace

QString zeilenschluessel(qsizetype i) { return QStringLiteral("Zeile ") + QString::number(i + 1); }

Zeile zeile(const Buchung& b, qsizetype i, float saldoNach)
{
    Zeile z;
    z.schluessel = zeilenschluessel(i);
    z.gueltig = b.gueltig();
    z.spalten[0] = b.datum().toString();
    z.spalten[1] = b.vorgang().toString();
    if (const auto& betraege = b.betraege()) {
        // A blank amount is copied as it was read; going through euro it would turn into a zero
        // amount, and the empty column could no longer be told from an entered 0,00.
        z.spalten[2] = b.einzahlung().trimmed().isEmpty() ? b.einzahlung().toString() : euro(b.einzahlung(), betraege->einzahlung);
        z.spalten[3] = b.abheben().trimmed().isEmpty() ? b.abheben().toString() : euro(b.abheben(), betraege->abheben);
    } else {
        z.spalten[2] = b.einzahlung().toString();
        z.spalten[3] = b.abheben().toString();
    }
    z.spalten[4] = zahlen::format(saldoNach, zahlen::Muster::EuroEinLeer);
    return z;
}

QStringList wiederkehrendeVorgaenge()
{
    return {QStringLiteral("Eon Avacon"),    QStringLiteral("Steuern (Stadt)"),
            QStringLiteral("Eon Avacon Wasser"), QStringLiteral("Gartenzeitung"),
            QStringLiteral("BV Mitglieds/Vers.Beiträge"), QStringLiteral("BV Pacht")};
}

QString wiederkehrenderVorgang(int position, const QString& jahr)
{
    const QStringList vorgaenge = wiederkehrendeVorgaenge();
    if (position < 0 || position >= vorgaenge.size())
        return QString();
    // Only the texts from "Gartenzeitung" on take the year: position 3 with 2024 gives
    // "Gartenzeitung 2024", position 2 stays "Eon Avacon Wasser".
    return position >= 3 ? vorgaenge[position] + u' ' + jahr : vorgaenge[position];
}

Ratenauswahl namenAuswahl(const QString& eintrag, std::optional<float> summe, const QString& ratenanzahl)
{
    Ratenauswahl r;
    // Cut at the comma first, then at the blank: "Meier Schulz,Eva" gives "Meier Schulz" and then
    // "Abrechnung Meier".
    r.vorgang = QStringLiteral("Abrechnung ") + eintrag.section(u',', 0, 0).section(u' ', 0, 0);
    r.einzahlung = summe ? zahlen::format(*summe, zahlen::Muster::ZweiStellen) : QStringLiteral("0,00");
    r.raten = ratenanzahl + QStringLiteral(" Raten");
    return r;
}

} // namespace kontoansicht
