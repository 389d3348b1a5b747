// Ledger files are read leniently (hand-edited files must never stop the program) and written whole.
#include "Kontodatei.h"

#include "Ordnung.h"
#include "Textdatei.h"
#include "Zahlen.h"

#include <algorithm>

namespace kontodatei {

QString gesperrtText(const QString& datei)
{
    return QStringLiteral("Die Datei \"%1\" konnte beim Laden nicht gelesen werden. Damit ihre Buchungen nicht "
                          "verloren gehen, wird sie nicht überschrieben. Bitte prüfen Sie die Datei und laden Sie das "
                          "Jahr dann neu.")
        .arg(datei);
}

QString kontoDateiname(const QString& jahr) { return QStringLiteral("Konto") + jahr + QStringLiteral(".jb"); }

QString kassenDateiname(const QString& jahr) { return QStringLiteral("HandKasse") + jahr + QStringLiteral(".jb"); }

QString dateiname(bool kasse, const QString& jahr) { return kasse ? kassenDateiname(jahr) : kontoDateiname(jahr); }

QString kontoUeberschrift(const QString& vereinsname, const QString& bankname)
{
    return QStringLiteral("Konto ") + vereinsname + u' ' + bankname;
}

QString kassenUeberschrift(const QString& vereinsname) { return QStringLiteral("Handkasse Kassenwart  ") + vereinsname; }

Ergebnis lesen(const QString& pfad, QStringList& zeilen)
{
    // Read into a local list, so a failed reading leaves the caller's zeilen as they were.
    QStringList gelesen;
    Ergebnis e = textdatei::lesen(pfad, gelesen);
    if (!e)
        return e;
    // Only lines without any character go; a line of blanks is kept and counts as a line for the
    // positions used later.
    gelesen.removeIf([](const QString& z) { return z.isEmpty(); });
    zeilen = std::move(gelesen);
    return e;
}

void normalisieren(QStringList& zeilen)
{
    // The last line decides for the whole file: "31.12.2023;..." has its first "." at index 2 and
    // lets the rewriting start, while a last line dated "2023-12-31" leaves every line untouched.
    if (zeilen.isEmpty() || QStringView(zeilen.last()).left(zeilen.last().indexOf(u';')).indexOf(u'.') != 2)
        return;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // Past the first line only a line of more than four fields can change.
        if (i > 0 && zeilen[i].count(u';') < buchung::kFelder)
            continue;
        // Splitting keeps empty fields, so a trailing ";" after four fields yields a fifth, empty
        // one.
        const QStringList f = zeilen[i].split(u';');
        if (i == 0) {
            if (f.size() < 5)
                continue;
            // An empty fifth field (a spreadsheet saves the four-field entry with a trailing ";")
            // carries no balance: the deposit stays.
            const QString neu = f[4].trimmed().isEmpty() ? QStringList(f.mid(0, buchung::kFelder)).join(u';')
                                                          : QStringList{f[0], f[1], f[4], f[3]}.join(u';');
            // With a filled fifth field "01.01.2010;Saldo;0,00;0,00;523,10" becomes
            // "01.01.2010;Saldo;523,10;0,00". The new text replaces the line only if it parses as
            // a sound entry; otherwise the line stays as read, with all its fields.
            if (Buchung::aus(neu).gueltig())
                zeilen[i] = neu;
        } else if (const Buchung b = Buchung::aus(zeilen[i]); b.gueltig()) {
            zeilen[i] = b.aufVierFelder().zeile();
        }
    }
}

Ergebnis buchungenLesen(const QString& pfad, bool ordnen, Buchungen& buchungen)
{
    QStringList zeilen;
    Ergebnis e = lesen(pfad, zeilen);
    if (!e)
        return e;
    // This works on the text lines, so it has to run before they are parsed: the balance in the
    // fifth field of an older first line must already be in the deposit's place when the entries
    // are built. After a failed reading buchungen is not touched.
    normalisieren(zeilen);
    buchungen = buchung::aus(zeilen);
    if (ordnen)
        ordnung::NachDatumOrdnen(buchungen);
    return e;
}

QString anfangsbestandZeile(const QString& jahr, const QString& betrag)
{
    // betrag is inserted as given, without a check; a ";" in it would shift the fields behind it,
    // so callers pass a checked amount.
    return QStringLiteral("01.01.") + jahr + u';' + kAnfangsbestand + u';' + betrag + QStringLiteral(";0,00");
}

QString uebertragZeile(const QDate& datum, const QString& vorjahr, float uebertrag)
{
    // The balance goes into the deposit field whatever its sign, and the withdrawal is 0,00:
    // 1234.5 carried from 2023 gives "01.01.2024;Übertrag Saldo 2023;1234,50;0,00".
    return datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(";Übertrag Saldo ") + vorjahr + u';'
           + zahlen::format(uebertrag, zahlen::Muster::ZweiStellen) + QStringLiteral(";0,00");
}

std::optional<Uebertragsabweichung> uebertragVergleichen(const Umgebung& umgebung, bool kasse, const QString& jahr, float saldo)
{
    const QString folgejahr = zahlen::jahrPlus(jahr, 1);
    const QString name = dateiname(kasse, folgejahr);
    const QString pfad = umgebung.pfad(name);
    if (folgejahr.isEmpty() || !textdatei::existiert(pfad))
        return std::nullopt;
    Uebertragsabweichung a;
    a.datei = name;
    // The lines are read without normalisieren, because uebertragAnpassen writes this same list
    // back and must not change the other entries. a.zeile is a position in this list, from which
    // empty lines are already removed, not a line number of the file.
    if (!lesen(pfad, a.zeilen))
        return std::nullopt;
    const QString text = QStringLiteral("Übertrag Saldo ") + jahr;
    for (qsizetype i = 0; i < a.zeilen.size(); ++i) {
        const Buchung b = Buchung::aus(a.zeilen[i]);
        // The first matching line settles the comparison, since both ways out below return; later
        // lines with the same text are not looked at.
        if (b.vorgang().trimmed() != text)
            continue;
        const auto eingetragen = buchung::centSaldo(b);
        const auto kontostand = zahlen::cent(saldo);
        // Compared as whole cents, because a float balance rarely holds a decimal amount exactly.
        // If either side has no cent value there is nothing to compare, and no difference is
        // reported.
        if (!eingetragen || !kontostand || *eingetragen == *kontostand)
            return std::nullopt;
        a.zeile = i;
        a.eingetragen = *eingetragen;
        a.kontostand = *kontostand;
        return a;
    }
    return std::nullopt;
}

namespace {

// The year's carry-over line from vorjahr, if it has one.
const Buchung* uebertragAus(const Buchungen& buchungen, const QString& vorjahr)
{
    const QString text = QStringLiteral("Übertrag Saldo ") + vorjahr;
    const auto zeile = std::find_if(buchungen.begin(), buchungen.end(), [&text](const Buchung& b) { return b.vorgang().trimmed() == text; });
    // The pointer leads into the caller's list, so it may be used only as long as that list is not
    // changed.
    return zeile == buchungen.end() ? nullptr : &*zeile;
}

} // namespace

std::optional<Uebertragsdifferenz> uebertragsdifferenz(const QString& jahr, const Buchungen& buchungen,
                                                      std::optional<qint64> endbestand)
{
    const QString vorjahr = zahlen::jahrPlus(jahr, -1);
    const Buchung* zeile = uebertragAus(buchungen, vorjahr);
    // Without a closing balance, which vorjahresendbestand leaves empty when last year's file is
    // missing or unreadable, no difference is reported.
    if (!endbestand || vorjahr.isEmpty() || !zeile)
        return std::nullopt;
    const auto eingetragen = buchung::centSaldo(*zeile);
    if (!eingetragen || *eingetragen == *endbestand)
        return std::nullopt;
    return Uebertragsdifferenz{vorjahr, *eingetragen, *endbestand};
}

std::optional<qint64> vorjahresendbestand(const Umgebung& umgebung, bool kasse, const QString& jahr, const Buchungen& buchungen)
{
    const QString vorjahr = zahlen::jahrPlus(jahr, -1);
    const QString pfad = umgebung.pfad(dateiname(kasse, vorjahr));
    // The search in memory comes before the file is touched, so a year without a carry-over line
    // costs no reading of last year's file.
    if (vorjahr.isEmpty() || !uebertragAus(buchungen, vorjahr) || !textdatei::existiert(pfad))
        return std::nullopt;
    Buchungen vorher;
    // Read through buchungenLesen so that an older layout is normalised before the sum is taken.
    // Date order is left out, as only the closing balance is needed.
    if (!buchungenLesen(pfad, false, vorher))
        return std::nullopt;
    return zahlen::cent(buchung::saldo(vorher));
}

// Expects a as uebertragVergleichen filled it: its lines replace the whole file, so the comparison
// must be newer than the last writing of that file.
Ergebnis uebertragAnpassen(const Umgebung& umgebung, const Uebertragsabweichung& a, float saldo)
{
    if (a.zeile < 0 || a.zeile >= a.zeilen.size())
        return Ergebnis::fehler(QStringLiteral("Der Übertrag wurde nicht gefunden."));
    QStringList zeilen = a.zeilen;
    const Buchung alt = Buchung::aus(zeilen[a.zeile]);
    const QDate datum = QDate::fromString(alt.datum().toString(), QStringLiteral("dd.MM.yyyy"));
    // The year is taken from the line's own text: what follows "Übertrag Saldo " in "Übertrag
    // Saldo 2023" is "2023". The line is built anew, so a withdrawal it carried becomes 0,00 and
    // the deposit alone holds the balance.
    QString neu = uebertragZeile(datum, alt.vorgang().trimmed().mid(QStringLiteral("Übertrag Saldo ").size()).toString(), saldo);
    if (!datum.isValid()) // a hand-written date is kept as it stands
        neu = alt.datum().toString() + neu.mid(10);
    zeilen[a.zeile] = neu;
    return textdatei::schreiben(umgebung.pfad(a.datei), zeilen);
}

} // namespace kontodatei
