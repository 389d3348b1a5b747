// A small RFC 4180 reader (";" instead of ","): quotes may hold ";", doubled quotes and line breaks.
#include "CsvCamt.h"

#include "Lesehilfen.h"

#include <QHash>
#include <optional>

namespace kontoauszug {
namespace {

using namespace lesehilfen;

// Reads a semicolon-separated bank export into transactions and hints. datensaetze splits the text
// into records, kopfVon maps the normalised header names to column numbers, and lesenCsvCamt looks
// up each row's values through that map, so column order does not matter. istCsvCamt applies the
// same header test to the first line alone, to recognise the format. A faulty row costs that row
// and adds a hint with its line number; an open quote or a wrong header sets fehler and yields no
// transactions.
struct Datensatz {
    QStringList felder;
    int zeile = 0;     // line where the record begins
    bool kaputt = false; // text after a closing quote
};

// The records of the text; nullopt when a quote is still open at the end (the file was cut off).
std::optional<std::vector<Datensatz>> datensaetze(const QString& text)
{
    std::vector<Datensatz> liste;
    Datensatz d;
    QString feld;
    // inZitat means the reader is between quotes; warZitat means the current field had a quoted
    // part that is now closed, after which only white space may follow before the separator.
    bool inZitat = false;
    bool warZitat = false;
    int zeile = 1;
    d.zeile = 1;
    auto feldEnde = [&] {
        d.felder << feld;
        feld.clear();
        warZitat = false;
    };
    auto satzEnde = [&] {
        feldEnde();
        // A blank line arrives as one empty field and is dropped, so it is not reported as a row
        // with too few columns.
        if (!(d.felder.size() == 1 && d.felder.front().trimmed().isEmpty() && !d.kaputt))
            liste.push_back(d);
        d = Datensatz{};
        // Relies on the caller having counted the line break already, so the next record gets the
        // number of the line it starts on.
        d.zeile = zeile;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inZitat) {
            if (c == u'"') {
                // A doubled quote stands for one quote character: "a""b" in quotes gives a"b. The
                // extra step skips the second one, which would otherwise close the field.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    feld += u'"';
                    ++i;
                } else {
                    inZitat = false;
                    warZitat = true;
                }
            } else {
                // Line breaks inside quotes belong to the field but still count, so the line
                // numbers of later records stay right.
                if (c == u'\n')
                    ++zeile;
                feld += c;
            }
            continue;
        }
        if (c == u'"') {
            // A quote opens a quoted field only at its start, and white space before it is
            // discarded. Elsewhere, as in ab"c, it is kept as text and marks the record as broken.
            if (feld.trimmed().isEmpty() && !warZitat) {
                feld.clear();
                inZitat = true;
            } else {
                d.kaputt = true;
                feld += c;
            }
        } else if (c == u';') {
            feldEnde();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line break; otherwise the line number would rise by two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++zeile;
            satzEnde();
        } else {
            if (warZitat && !c.isSpace())
                d.kaputt = true;
            feld += c;
        }
    }
    if (inZitat)
        return std::nullopt;
    // Picks up a last record that has no line break after it. When the text ends with a line break
    // both are empty and no extra record is made.
    if (!feld.isEmpty() || !d.felder.isEmpty())
        satzEnde();
    return liste;
}

// A header name in one spelling: lower case, umlauts written out, only letters and digits.
QString spaltenname(const QString& roh)
{
    QString s = roh.toLower();
    s.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    s.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    s.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    QString out;
    for (QChar c : s)
        if (c.isLetterOrNumber())
            out += c;
    return out;
}

QHash<QString, int> kopfVon(const QStringList& felder)
{
    QHash<QString, int> kopf;
    // If two headers normalise to the same name, the later column replaces the earlier one.
    for (int i = 0; i < felder.size(); ++i)
        kopf.insert(spaltenname(felder[i]), i);
    return kopf;
}

bool istKopf(const QHash<QString, int>& kopf)
{
    return kopf.contains(QStringLiteral("buchungstag")) && kopf.contains(QStringLiteral("betrag")) &&
           (kopf.contains(QStringLiteral("verwendungszweck")) || kopf.contains(QStringLiteral("beguenstigterzahlungspflichtiger")));
}

QString ersteZeile(const QString& text)
{
    qsizetype ende = text.indexOf(u'\n');
    QString z = ende < 0 ? text : text.left(ende);
    if (z.endsWith(u'\r'))
        z.chop(1);
    return z;
}

} // namespace

bool istCsvCamt(const QString& text)
{
    // Parsing one line is enough to recognise the format. A header with a line break inside quotes
    // is cut there, leaves a quote open and gives false.
    const auto saetze = datensaetze(ersteZeile(text));
    return saetze && !saetze->empty() && istKopf(kopfVon(saetze->front().felder));
}

Leseergebnis lesenCsvCamt(const QByteArray& bytes, const QString& dateiname)
{
    Leseergebnis e;
    e.format = Format::CsvCamt;
    const auto saetze = datensaetze(dekodieren(bytes));
    if (!saetze) {
        e.fehler = QStringLiteral("Die Datei \"%1\" ist unvollständig: ein Anführungszeichen wird nicht geschlossen. "
                                  "Es wird nichts aus ihr übernommen.")
                       .arg(dateiname);
        return e;
    }
    // The empty check must come first, because front() on an empty list is undefined.
    if (saetze->empty() || !istKopf(kopfVon(saetze->front().felder))) {
        e.fehler = QStringLiteral("Die Datei \"%1\" hat nicht die Kopfzeile eines CSV-Kontoauszugs "
                                  "(Spalten \"Buchungstag\" und \"Betrag\").")
                       .arg(dateiname);
        return e;
    }
    const QHash<QString, int> kopf = kopfVon(saetze->front().felder);
    const qsizetype spalten = saetze->front().felder.size();
    // A column the header lacks gives an empty string, just like an empty cell, so optional
    // columns need no special handling.
    auto spalte = [&](const Datensatz& d, const char* name) {
        const int i = kopf.value(QString::fromLatin1(name), -1);
        return i >= 0 && i < d.felder.size() ? d.felder[i].trimmed() : QString();
    };
    // Record 0 is the header.
    for (std::size_t n = 1; n < saetze->size(); ++n) {
        const Datensatz& d = (*saetze)[n];
        const QString position = QStringLiteral("%1, Zeile %2").arg(dateiname).arg(d.zeile);
        auto hinweis = [&](const QString& text) { e.hinweise.push_back({position, text}); };
        // With a different number of fields the values could sit under the wrong headers, so the
        // row is not interpreted at all.
        if (d.kaputt || d.felder.size() != spalten) {
            hinweis(QStringLiteral("Die Zeile hat nicht die Spalten der Kopfzeile; der Umsatz wird nicht übernommen."));
            continue;
        }
        const QString info = spalte(d, "info");
        if (info.contains(QLatin1String("vorgemerkt"), Qt::CaseInsensitive)) {
            hinweis(QStringLiteral("Der Umsatz ist erst vorgemerkt und wird nicht übernommen."));
            continue;
        }
        Umsatz u;
        u.buchungsdatum = deutschesDatum(spalte(d, "buchungstag"));
        u.valuta = deutschesDatum(spalte(d, "valutadatum"));
        // The booking date is required; an unreadable value date stays invalid in u and does not
        // refuse the row.
        if (!u.buchungsdatum.isValid()) {
            hinweis(QStringLiteral("Der Buchungstag \"%1\" ist unlesbar; der Umsatz wird nicht übernommen.")
                        .arg(spalte(d, "buchungstag")));
            continue;
        }
        const auto betrag = cent(spalte(d, "betrag"), u',', true);
        if (!betrag) {
            hinweis(QStringLiteral("Der Betrag \"%1\" ist unlesbar; der Umsatz wird nicht übernommen.").arg(spalte(d, "betrag")));
            continue;
        }
        const QString waehrung = spalte(d, "waehrung");
        // A missing or empty currency is accepted as Euro; any other text than "EUR" refuses the
        // row.
        if (!waehrung.isEmpty() && waehrung != QLatin1String("EUR")) {
            hinweis(QStringLiteral("Der Betrag ist nicht in Euro (%1); der Umsatz wird nicht übernommen.").arg(waehrung));
            continue;
        }
        u.cent = *betrag;
        u.gegenName = einfach(spalte(d, "beguenstigterzahlungspflichtiger"));
        // The column is looked up as "Kontonummer/IBAN" first and as plain "Kontonummer" if that
        // is missing or empty. Spaces from grouped notation are removed.
        u.gegenIban = spalte(d, "kontonummeriban").remove(u' ');
        if (u.gegenIban.isEmpty())
            u.gegenIban = spalte(d, "kontonummer").remove(u' ');
        u.zweck = einfach(spalte(d, "verwendungszweck"));
        if (!u.zweck.isEmpty())
            u.verwendungszweck << u.zweck;
        u.buchungstext = einfach(spalte(d, "buchungstext"));
        u.position = position;
        e.umsaetze.push_back(u);
    }
    referenzenVergeben(e.umsaetze);
    return e;
}

} // namespace kontoauszug
