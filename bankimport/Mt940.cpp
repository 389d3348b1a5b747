// Fields are gathered line by line (a field runs until the next line that starts with ":NN:"), then
// read in order: each :61: with the :86: after it is one transaction.
#include "Mt940.h"

#include "Lesehilfen.h"

#include <QRegularExpression>
#include <optional>

namespace kontoauszug {
namespace {

using namespace lesehilfen;

// Reads MT940 text into Umsatz entries, with notes for lines that cannot be used and an error for
// a file that breaks off. felderVon cuts the text into fields, and lesenMt940 walks through them
// once, keeping the current Auszug and one pending entry. A :61: starts that entry, infoLesen
// completes it from the :86:, and abschliessen stores it and adds it to the sum that the closing
// balance is compared with. References are assigned after the last field.
struct Feld {
    QString tag;
    QString inhalt; // lines joined by "\n"
    int zeile = 0;
};

// "\r\n" must be the first alternative, or each such line end would be split twice and the line
// numbers in the messages would be wrong.
QStringList zeilenVon(const QString& text) { return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))); }

// ":60F:C240101EUR100,00" gives the tag "60F" and the rest of the line as content.
const QRegularExpression& tagMuster()
{
    static const QRegularExpression m(QStringLiteral("^:(\\d{2}[A-Z]?):(.*)$"));
    return m;
}

// Lines outside a field and empty lines are dropped, but they still count towards the line number.
std::vector<Feld> felderVon(const QString& text)
{
    std::vector<Feld> felder;
    const QStringList zeilen = zeilenVon(text);
    bool inFeld = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString z = zeilen[i];
        // The SWIFT envelope around the text block: "{1:...}{2:...}{4:" before, "-}" after.
        if (z.startsWith(QLatin1String("{1:"))) {
            // What follows "{4:" on the same line stays in z, so a field starting right there is
            // still found. Without "{4:" the line is emptied.
            const qsizetype block = z.indexOf(QLatin1String("{4:"));
            z = block >= 0 ? z.mid(block + 3) : QString();
            inFeld = false;
        }
        // Ends the current field, so that trailer lines after the message are not added to its
        // content. A line holding just "-" has the same effect inside a field.
        if (z.trimmed() == QLatin1String("-") || z.startsWith(QLatin1String("-}"))) {
            inFeld = false;
            continue;
        }
        const auto m = tagMuster().match(z);
        if (m.hasMatch()) {
            felder.push_back({m.captured(1), m.captured(2), static_cast<int>(i + 1)});
            inFeld = true;
        } else if (inFeld && !z.isEmpty()) {
            // The line is added untrimmed, since blanks at its ends may belong to the text.
            felder.back().inhalt += u'\n' + z;
        }
    }
    return felder;
}

struct Saldo {
    qint64 cent = 0;
    QString waehrung;
};

// "C240131EUR1234,56" gives 123456 cents and "EUR"; with "D" the amount is negative. The date
// digits are matched but not evaluated. The pattern admits twelve digits before the comma, but
// cent() refuses more than nine, which gives nullopt here.
std::optional<Saldo> saldoVon(const QString& inhalt)
{
    static const QRegularExpression m(QStringLiteral("^([CD])(\\d{6})([A-Z]{3})(\\d{1,12},\\d{0,2})\\s*$"));
    const auto t = m.match(inhalt.trimmed());
    if (!t.hasMatch())
        return std::nullopt;
    const auto wert = cent(t.captured(4), u',', false);
    if (!wert)
        return std::nullopt;
    return Saldo{t.captured(1) == QLatin1String("D") ? -*wert : *wert, t.captured(3)};
}

// Two-digit years are placed in 2000 to 2099. An impossible month or day gives an invalid date,
// which callers have to test.
QDate tagVon(int jahr2, int monat, int tag) { return QDate(2000 + jahr2, monat, tag); }

// Between two pieces of the remittance: kLeim after a piece of the full width of 27 (cut inside the
// text), kLuecke after a shorter one (the bank ended the piece at a word).
constexpr char16_t kLeim = 0x1E;
constexpr char16_t kLuecke = 0x1F;

// The SEPA keywords that open a part of the remittance field.
const QRegularExpression& schluesselMuster()
{
    // A keyword counts only at the start or after a blank or one of the two piece marks, so
    // "XIBAN+" does not open a part.
    static const QRegularExpression m(
        QStringLiteral("(?:^|(?<=[\\x1E\\x1F ]))(EREF|KREF|MREF|CRED|DEBT|SVWZ|ABWA|ABWE|COAM|OAMT|IBAN|BIC)\\+"));
    return m;
}

// "Mitglieds", kLeim, "beitrag" becomes "Mitgliedsbeitrag"; with kLuecke in between it would be
// two words.
QString lesbar(QString text)
{
    text.remove(QChar(kLeim));
    text.replace(QChar(kLuecke), u' ');
    return einfach(text);
}

// ?20-?29 and ?60-?63 read as remittance (the SEPA purpose "SVWZ+" where keywords are used) and,
// where ?32/?33 are missing, the differing payer "ABWA+".
void verwendungszweckLesen(const QStringList& teile, Umsatz& u)
{
    QString text;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        // The length of the previous piece decides the mark in front of this one.
        if (i > 0)
            text += QChar(teile[i - 1].size() >= 27 ? kLeim : kLuecke);
        text += teile[i];
    }
    // All matches are collected first, because a part ends where the next keyword starts.
    QList<QRegularExpressionMatch> treffer;
    for (auto it = schluesselMuster().globalMatch(text); it.hasNext();)
        treffer.append(it.next());
    auto stueck = [&](qsizetype i) {
        const qsizetype anfang = treffer[i].capturedEnd();
        const qsizetype ende = i + 1 < treffer.size() ? treffer[i + 1].capturedStart() : text.size();
        return text.mid(anfang, ende - anfang);
    };
    QString zweck;
    if (treffer.isEmpty()) {
        zweck = text;
    } else {
        // Text before the first keyword belongs to the purpose. "EREF+123 SVWZ+Beitrag 2024
        // ABWA+Verein" gives the purpose "Beitrag 2024"; the EREF part is dropped, and "Verein"
        // becomes gegenName if that is still empty.
        zweck = text.left(treffer.front().capturedStart());
        for (qsizetype i = 0; i < treffer.size(); ++i) {
            const QString schluessel = treffer[i].captured(1);
            if (schluessel == QLatin1String("SVWZ"))
                zweck += QChar(kLuecke) + stueck(i);
            else if (schluessel == QLatin1String("ABWA") && u.gegenName.isEmpty())
                u.gegenName = lesbar(stueck(i));
        }
    }
    u.zweck = lesbar(zweck);
    // zweck is the joined, readable text, while verwendungszweck keeps the pieces split at the
    // marks. Blank pieces are left out.
    static const QRegularExpression grenzen(QStringLiteral("[\\x1E\\x1F]"));
    for (const QString& teil : zweck.split(grenzen))
        if (!teil.trimmed().isEmpty())
            u.verwendungszweck << teil;
}

// Fills the descriptive fields of u from a :86: field. Content that does not start like a
// structured one is taken as the purpose as a whole.
void infoLesen(const QString& inhalt, Umsatz& u)
{
    static const QRegularExpression strukturiert(QStringLiteral("^\\d{3}([^\\w\\s])\\d{2}"));
    // Line breaks are removed before the search, because a subfield code or a value may be split
    // across two lines.
    const QString zusammen = QString(inhalt).remove(u'\n');
    const auto s = strukturiert.match(zusammen);
    if (!s.hasMatch()) {
        u.zweck = einfach(QString(inhalt).replace(u'\n', u' '));
        if (!u.zweck.isEmpty())
            u.verwendungszweck << u.zweck;
        return;
    }
    // The separator is read from the content itself, directly after the three leading digits, and
    // needs escaping below because "?" has a meaning of its own in a pattern.
    const QChar trenner = s.captured(1).front();
    const QRegularExpression unterfeld(QRegularExpression::escape(QString(trenner)) + QStringLiteral("(\\d{2})"));
    QList<QRegularExpressionMatch> treffer;
    for (auto it = unterfeld.globalMatch(zusammen); it.hasNext();)
        treffer.append(it.next());
    QStringList zweck, name;
    // "166?00LASTSCHRIFT?20SVWZ+Beitrag?32Verein" gives the codes 0, 20 and 32: buchungstext
    // "LASTSCHRIFT", a purpose piece "SVWZ+Beitrag" and the name "Verein". Codes not listed here
    // are skipped.
    for (qsizetype i = 0; i < treffer.size(); ++i) {
        const int code = treffer[i].captured(1).toInt();
        const qsizetype anfang = treffer[i].capturedEnd();
        const qsizetype ende = i + 1 < treffer.size() ? treffer[i + 1].capturedStart() : zusammen.size();
        const QString wert = zusammen.mid(anfang, ende - anfang);
        if (code == 0)
            u.buchungstext = einfach(wert);
        else if ((code >= 20 && code <= 29) || (code >= 60 && code <= 63))
            zweck << wert;
        else if (code == 31)
            u.gegenIban = wert.trimmed().remove(u' ');
        else if (code == 32 || code == 33)
            name << wert;
    }
    // The name must be set before the next call, which uses an ABWA part only while gegenName is
    // empty.
    u.gegenName = zusammensetzen(name, 27);
    verwendungszweckLesen(zweck, u);
}

// State of the statement being read. summe covers only the entries that were stored, zeile is the
// line the message about a missing closing balance names, and an empty eroeffnung switches off the
// comparison of balances.
struct Auszug {
    bool offen = false;
    std::optional<Saldo> eroeffnung;
    qint64 summe = 0;
    int zeile = 0;
    int nummer = 0;
};

} // namespace

// Asks for two signs, a :20: and a balance or entry tag at the start of a line, so that one chance
// match in another kind of text is not enough. The :20: may also follow "{4:" directly.
bool istMt940(const QString& text)
{
    static const QRegularExpression anfang(QStringLiteral("(^|[\\r\\n]|\\{4:)\\s*:20:"));
    static const QRegularExpression saldo(QStringLiteral("(^|[\\r\\n]):(60[FM]|61):"));
    return anfang.match(text).hasMatch() && saldo.match(text).hasMatch();
}

Leseergebnis lesenMt940(const QByteArray& bytes, const QString& dateiname)
{
    Leseergebnis e;
    e.format = Format::Mt940;
    const std::vector<Feld> felder = felderVon(dekodieren(bytes));

    Auszug auszug;
    std::optional<Umsatz> offen; // the :61: whose :86: may still follow
    // Stays false until the whole :61: has been read; an entry left at false is discarded together
    // with its :86:.
    bool offenGueltig = false;
    int nummer = 0;
    // The only place that stores an entry, so the list and summe stay in step. Calling it with
    // nothing pending changes nothing.
    auto abschliessen = [&] {
        if (offen && offenGueltig) {
            e.umsaetze.push_back(*offen);
            auszug.summe += offen->cent;
        }
        offen.reset();
    };
    auto hinweis = [&](int zeile, const QString& text) {
        e.hinweise.push_back({QStringLiteral("%1, Zeile %2").arg(dateiname).arg(zeile), text});
    };
    // Builds a fresh result, which discards the entries and notes already collected from the file.
    auto unvollstaendig = [&](int zeile) {
        Leseergebnis f;
        f.format = Format::Mt940;
        f.fehler = QStringLiteral("Die Datei \"%1\" ist unvollständig: dem Auszug ab Zeile %2 fehlt der Schlusssaldo (:62F:). "
                                  "Es wird nichts aus ihr übernommen.")
                       .arg(dateiname)
                       .arg(zeile);
        return f;
    };

    // "2401020102DR12,50NMSCREF//BANK1" splits into value date 24, 01, 02, booking day 0102, sign
    // "D", the extra letter "R", amount "12,50", type "NMSC" and the rest "REF//BANK1". The
    // booking day and the extra letter are optional.
    static const QRegularExpression umsatzMuster(
        QStringLiteral("^(\\d{2})(\\d{2})(\\d{2})(\\d{4})?(R?[CD])([A-Z])?(\\d{1,12},\\d{0,2})([NFS][A-Z0-9]{3})(.*)$"));
    for (const Feld& f : felder) {
        if (f.tag == QLatin1String("20")) {
            if (auszug.offen)
                return unvollstaendig(auszug.zeile);
            // No entry can be pending here: a :61: marks the statement as open, and only a closing
            // balance, which stores the entry first, removes that mark.
            auszug = Auszug{true, std::nullopt, 0, f.zeile, ++nummer};
        } else if (f.tag == QLatin1String("60F") || f.tag == QLatin1String("60M")) {
            auszug.offen = true;
            auszug.eroeffnung = saldoVon(f.inhalt);
            if (!auszug.eroeffnung)
                hinweis(f.zeile, QStringLiteral("Der Anfangssaldo ist unlesbar."));
            else if (auszug.eroeffnung->waehrung != QLatin1String("EUR"))
                hinweis(f.zeile, QStringLiteral("Der Auszug ist nicht in Euro (%1); seine Umsätze werden nicht übernommen.")
                                     .arg(auszug.eroeffnung->waehrung));
        } else if (f.tag == QLatin1String("61")) {
            // Stores the previous entry if it had no :86: of its own.
            abschliessen();
            auszug.offen = true;
            offen = Umsatz{};
            offenGueltig = false;
            // Only the first line is parsed; further lines of the field are ignored.
            const QString zeile1 = f.inhalt.section(u'\n', 0, 0);
            const auto m = umsatzMuster.match(zeile1);
            const QDate valuta = m.hasMatch() ? tagVon(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
            if (!m.hasMatch() || !valuta.isValid()) {
                hinweis(f.zeile, QStringLiteral("Die Umsatzzeile (:61:) ist unlesbar; der Umsatz wird nicht übernommen."));
                continue;
            }
            QDate buchung = valuta;
            if (!m.captured(4).isEmpty()) {
                const int monat = m.captured(4).left(2).toInt();
                const int tag = m.captured(4).mid(2).toInt();
                // The booking day has no year of its own and takes that of the value date, except
                // around New Year: value date 30 December 2024 with "0102" gives 2025, value date
                // 2 January 2025 with "1230" gives 2024.
                int jahr = valuta.year();
                if (valuta.month() == 12 && monat == 1)
                    ++jahr;
                else if (valuta.month() == 1 && monat == 12)
                    --jahr;
                buchung = QDate(jahr, monat, tag);
                if (!buchung.isValid()) {
                    hinweis(f.zeile, QStringLiteral("Das Buchungsdatum der Umsatzzeile (:61:) ist unlesbar; der Umsatz wird nicht übernommen."));
                    continue;
                }
            }
            // Skipped without a further note, because the opening balance has already reported the
            // currency.
            if (auszug.eroeffnung && auszug.eroeffnung->waehrung != QLatin1String("EUR"))
                continue;
            const auto betrag = cent(m.captured(7), u',', false);
            if (!betrag) {
                hinweis(f.zeile, QStringLiteral("Der Betrag der Umsatzzeile (:61:) ist unlesbar; der Umsatz wird nicht übernommen."));
                continue;
            }
            // "C" credit, "D" debit; "RC" undoes a credit (money out), "RD" undoes a debit (money in).
            const QString zeichen = m.captured(5);
            const bool eingang = zeichen == QLatin1String("C") || zeichen == QLatin1String("RD");
            offen->buchungsdatum = buchung;
            offen->valuta = valuta;
            offen->cent = eingang ? *betrag : -*betrag;
            const QString rest = m.captured(9);
            const qsizetype trenner = rest.indexOf(QLatin1String("//"));
            // Without "//" the reference stays empty and referenzenVergeben supplies a
            // fingerprint.
            if (trenner >= 0)
                offen->referenz = referenzText(rest.mid(trenner + 2).left(16));
            offen->position = QStringLiteral("%1, Zeile %2").arg(dateiname).arg(f.zeile);
            offenGueltig = true;
        } else if (f.tag == QLatin1String("86")) {
            // Must run before abschliessen, which stores a copy of the entry. Afterwards nothing
            // is pending, so a further :86:, for instance after the closing balance, is ignored.
            if (offen && offenGueltig)
                infoLesen(f.inhalt, *offen);
            abschliessen();
        } else if (f.tag == QLatin1String("62F") || f.tag == QLatin1String("62M")) {
            // The last entry has to be in summe before the balances are compared.
            abschliessen();
            const auto schluss = saldoVon(f.inhalt);
            // An opening balance of 100,00 with entries of 50,00 and -20,00 requires 130,00 at the
            // end. A difference only adds a note, and the entries are kept; an entry skipped as
            // unreadable can cause one as well.
            if (auszug.eroeffnung && schluss && auszug.eroeffnung->waehrung == QLatin1String("EUR") &&
                auszug.eroeffnung->cent + auszug.summe != schluss->cent)
                hinweis(f.zeile, QStringLiteral("Die Umsätze ergeben nicht den Schlusssaldo des Auszugs; "
                                                "bitte prüfen Sie, ob Buchungen fehlen."));
            auszug.offen = false;
        }
    }
    // Catches the last statement of the file, which no further :20: follows.
    if (auszug.offen)
        return unvollstaendig(auszug.zeile);
    // A file with a :20: but no entries is a valid, empty statement and gives no error.
    if (nummer == 0 && e.umsaetze.empty()) {
        e.fehler = QStringLiteral("Die Datei \"%1\" enthält keinen MT940-Auszug.").arg(dateiname);
        return e;
    }
    // Runs once over the entries of all statements in the file, so that repeats are numbered
    // across them.
    referenzenVergeben(e.umsaetze);
    return e;
}

} // namespace kontoauszug
