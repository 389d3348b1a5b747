// Every export field is text; numbers keep the German decimal comma, so a German spreadsheet reads
// them as numbers.
#include "Export.h"

#include "Kassenbericht.h"
#include "Mitgliedsbearbeitung.h"
#include "Ordnung.h"
#include "Zahlen.h"

namespace csvexport {

// Turns members and ledger entries into CSV bytes in memory; nothing here writes to disk. Rows are
// first gathered as lists of plain strings, with stored texts passed through textfeld and cent
// amounts through zweiStellen. Quoting comes last, when datei sends each field through feld, so
// row builders must not quote anything themselves. dateien ties it together, pairing each file
// name with its finished bytes.
QString feld(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString t = text;
    // Inner quotes are doubled before the outer pair is added, otherwise the enclosing quotes
    // would be doubled too: a"b becomes "a""b".
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString textfeld(const QString& text)
{
    // Keeps text[0] below from reading past the end of an empty string.
    if (text.isEmpty())
        return text;
    const QChar c = text[0];
    const bool gefaehrlich = c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
    if (!gefaehrlich || zahlen::leseDouble(text))
        return text;
    // The apostrophe becomes part of the field's content, so feld later encloses it as well:
    // =A1;B1 ends up as "'=A1;B1".
    return u'\'' + text;
}

QByteArray datei(const std::vector<QStringList>& zeilen)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& zeile : zeilen) {
        QStringList teile;
        teile.reserve(zeile.size());
        for (const QString& f : zeile)
            teile << feld(f);
        bytes += teile.join(u';').toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// Relies on euro() ending in exactly two characters after the digits and on "." being only a
// thousands separator: "1.234,56 €" becomes "1234,56".
QString zweiStellen(qint64 cent)
{
    const QString t = kassenbericht::euro(cent);
    QString ohne = t.left(t.size() - 2); // without " €"
    ohne.remove(u'.');
    return ohne;
}

} // namespace

QByteArray mitglieder(const std::vector<Mitglied>& liste, const mitgliedskonto::Kontenstand& stand)
{
    std::vector<QStringList> zeilen;
    QStringList kopf;
    kopf << QStringLiteral("Name") << QStringLiteral("Vorname") << QStringLiteral("Str./HausNr")
         << QStringLiteral("Plz/Ort") << QStringLiteral("Telefon") << QStringLiteral("Gartennr.")
         << QStringLiteral("Größe (m²)") << QStringLiteral("Ratenzahlung (Anzahl)") << QStringLiteral("Haftpflicht (€)")
         << QStringLiteral("Rechtschutz (€)") << QStringLiteral("Unfall (€)") << QStringLiteral("Gebäude (€)")
         << QStringLiteral("Strom Anfangsstand (KWh)") << QStringLiteral("Strom Endstand (KWh)")
         << QStringLiteral("Wasser Anfangsstand (m³)") << QStringLiteral("Wasser Endstand (m³)")
         << QStringLiteral("Stromverbrauch (KWh)") << QStringLiteral("Wasserverbrauch (m³)")
         << QStringLiteral("Abrechnungsbetrag (€)") << QStringLiteral("Bezahlt (€)") << QStringLiteral("Offen (€)")
         << QStringLiteral("Stand");
    zeilen.push_back(kopf);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Mitglied& m = liste[i];
        QStringList zeile;
        // felder() must deliver its values in the order of the first sixteen headings, since
        // nothing here matches them by name.
        for (const QString& x : m.felder())
            zeile << textfeld(x);
        zeile << mitgliedsbearbeitung::verbrauch(m.stromAnfang().toString(), m.stromEnde().toString())
              << mitgliedsbearbeitung::verbrauch(m.wasserAnfang().toString(), m.wasserEnde().toString());
        // Members and accounts are paired by index alone, so both lists must have the same order;
        // a member beyond the end of konten gets no account.
        const mitgliedskonto::Konto* konto = i < stand.konten.size() ? &stand.konten[i] : nullptr;
        if (konto && konto->soll)
            zeile << zweiStellen(*konto->soll) << zweiStellen(konto->bezahlt) << zweiStellen(konto->offen())
                  << mitgliedskonto::zustandText(konto->zustand());
        else
            zeile << QString() << QString() << QString() << QString();
        zeilen.push_back(zeile);
    }
    return datei(zeilen);
}

QByteArray buchungen(const Buchungen& buchungsliste)
{
    std::vector<QStringList> zeilen;
    zeilen.push_back({QStringLiteral("Buchungsdatum"), QStringLiteral("Vorgang"), QStringLiteral("Einzahlung"),
                      QStringLiteral("Abheben"), QStringLiteral("Kontostand")});
    // Sorting works in place, so it is done on a copy and the caller's list keeps its order.
    Buchungen geordnet = buchungsliste;
    ordnung::NachDatumOrdnen(geordnet);
    qint64 saldo = 0;
    for (const Buchung& b : std::as_const(geordnet)) {
        qint64 ein = 0, ab = 0;
        const bool lesbar = buchung::centBetraege(b, ein, ab);
        QStringList zeile;
        zeile << textfeld(b.datum().toString()) << textfeld(b.vorgang().toString());
        if (lesbar) {
            // Balance in whole cents: from 0, a deposit of 10000 and a withdrawal of 3000 leave
            // 7000, written as 70,00.
            saldo += ein - ab;
            zeile << zweiStellen(ein) << zweiStellen(ab);
        } else {
            zeile << textfeld(b.einzahlung().toString()) << textfeld(b.abheben().toString());
        }
        zeile << zweiStellen(saldo);
        zeilen.push_back(zeile);
    }
    return datei(zeilen);
}

std::vector<Datei> dateien(const std::vector<Mitglied>& liste, const mitgliedskonto::Kontenstand& stand,
                           const Konten& konten)
{
    const QString& jahr = konten.jahr();
    // The flag passed to konten.buchungen picks the ledger: false for the account, true for the
    // cash box.
    return {{QStringLiteral("Mitglieder%1.csv").arg(jahr), mitglieder(liste, stand)},
            {QStringLiteral("Konto%1.csv").arg(jahr), buchungen(konten.buchungen(false))},
            {QStringLiteral("HandKasse%1.csv").arg(jahr), buchungen(konten.buchungen(true))}};
}

} // namespace csvexport
