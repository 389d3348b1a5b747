// Every export field is text; numbers keep the German decimal comma, so a German spreadsheet reads
// them as numbers.
#include "Export.h"

#include "Buchung.h"
#include "Felder.h"
#include "Kassenbericht.h"
#include "Mitgliedsbearbeitung.h"
#include "Mitgliedsdatei.h"
#include "Ordnung.h"
#include "Zahlen.h"

namespace csvexport {

// Builds the CSV exports in memory as bytes; nothing here touches the disk. mitglieder and
// buchungen turn stored records into rows of text, dateien pairs their results with file names,
// and datei joins the rows, passing each field through feld. Stored texts go through textfeld
// first: it judges a text by its first character, which the quotes added by feld would hide.
QString feld(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString t = text;
    // Inner quotes are doubled before the outer pair is added, or the outer ones would be doubled
    // too: a"b;c becomes "a""b;c".
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString textfeld(const QString& text)
{
    // text[0] below needs at least one character.
    if (text.isEmpty())
        return text;
    const QChar c = text[0];
    const bool gefaehrlich = c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
    // Asks whether a number could be read, not what its value is, so a zero counts as a number
    // too.
    if (!gefaehrlich || zahlen::leseDouble(text))
        return text;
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
        // The last row gets its line end as well; with no rows the result is the byte order mark
        // alone.
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// Turns cents into a plain decimal text by trimming the display form: "1.234,50 €" loses its last
// two characters, then the grouping dot, leaving "1234,50".
QString zweiStellen(qint64 cent)
{
    const QString t = kassenbericht::euro(cent);
    QString ohne = t.left(t.size() - 2); // without " €"
    ohne.remove(u'.');
    return ohne;
}

} // namespace

QByteArray mitglieder(const Programmzustand& z)
{
    std::vector<QStringList> zeilen;
    QStringList kopf;
    // Twenty headings in the order the loop fills a row: sixteen stored fields, two consumptions,
    // total, paid mark. A column added or moved here must change there too.
    kopf << QStringLiteral("Name") << QStringLiteral("Vorname") << QStringLiteral("Str./HausNr")
         << QStringLiteral("Plz/Ort") << QStringLiteral("Telefon") << QStringLiteral("Gartennr.")
         << QStringLiteral("Größe (m²)") << QStringLiteral("Ratenzahlung (Anzahl)") << QStringLiteral("Haftpflicht (€)")
         << QStringLiteral("Rechtschutz (€)") << QStringLiteral("Unfall (€)") << QStringLiteral("Gebäude (€)")
         << QStringLiteral("Strom Anfangsstand (KWh)") << QStringLiteral("Strom Endstand (KWh)")
         << QStringLiteral("Wasser Anfangsstand (m³)") << QStringLiteral("Wasser Endstand (m³)")
         << QStringLiteral("Stromverbrauch (KWh)") << QStringLiteral("Wasserverbrauch (m³)")
         << QStringLiteral("Abrechnungsbetrag (€)") << QStringLiteral("Bezahlt");
    zeilen.push_back(kopf);
    const QStringList& liste = z.mitglieder.Mitgliedsliste;
    // Worked out once for the whole list; marks and totals are then matched to members by
    // position, so the index i must mean the same member in each.
    const std::vector<bool> marken = kassenbericht::bezahlt(liste, z.konto.Kontoliste, z.konto.Kassenliste);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const mitgliedsbearbeitung::Satzfelder f = mitgliedsbearbeitung::felderAus(liste[i]);
        QStringList zeile;
        for (const QString& x : f)
            zeile << textfeld(x);
        zeile << mitgliedsbearbeitung::verbrauch(f[12], f[13]) << mitgliedsbearbeitung::verbrauch(f[14], f[15]);
        const auto summe = zahlen::leseDouble(felder::feld(z.Summenliste, i));
        // The cell stays empty when the text is no number or can't be turned into cents; a total
        // of zero still has a value and is written out.
        const auto cent = summe ? kassenbericht::cent(*summe) : std::nullopt;
        zeile << (cent ? zweiStellen(*cent) : QString());
        zeile << (static_cast<std::size_t>(i) < marken.size() && marken[static_cast<std::size_t>(i)] ? QStringLiteral("ja")
                                                                                                     : QStringLiteral("nein"));
        zeilen.push_back(zeile);
    }
    return datei(zeilen);
}

QByteArray buchungen(const QStringList& buchungsliste)
{
    std::vector<QStringList> zeilen;
    zeilen.push_back({QStringLiteral("Buchungsdatum"), QStringLiteral("Vorgang"), QStringLiteral("Einzahlung"),
                      QStringLiteral("Abheben"), QStringLiteral("Kontostand")});
    // Sorts a copy, so the caller's list keeps its order. Sorting has to come before the loop, as
    // each balance builds on the rows above it.
    QStringList geordnet = buchungsliste;
    ordnung::NachDatumOrdnen(geordnet);
    qint64 saldo = 0;
    for (const QString& z : std::as_const(geordnet)) {
        const QStringList f = felder::aufteilen(z);
        qint64 ein = 0, ab = 0;
        const bool lesbar = kassenbericht::centBetraege(f, ein, ab);
        QStringList zeile;
        zeile << textfeld(felder::feld(f, 0)) << textfeld(felder::feld(f, 1));
        if (lesbar) {
            // Whole cents keep the sum free of rounding: 100,00 in and then 30,00 out gives 10000,
            // then 7000, written as "70,00".
            saldo += ein - ab;
            zeile << zweiStellen(ein) << zweiStellen(ab);
        } else {
            zeile << textfeld(felder::feld(f, 2)) << textfeld(felder::feld(f, 3));
        }
        // Written for unreadable lines too, where it repeats the balance of the row before, or
        // zero at the top.
        zeile << zweiStellen(saldo);
        zeilen.push_back(zeile);
    }
    return datei(zeilen);
}

std::vector<Datei> dateien(const Programmzustand& z)
{
    return {{QStringLiteral("Mitglieder%1.csv").arg(z.Jahr), mitglieder(z)},
            {QStringLiteral("Konto%1.csv").arg(z.Jahr), buchungen(z.konto.Kontoliste)},
            {QStringLiteral("HandKasse%1.csv").arg(z.Jahr), buchungen(z.konto.Kassenliste)}};
}

} // namespace csvexport
