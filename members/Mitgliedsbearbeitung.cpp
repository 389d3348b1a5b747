// The save check, the meter consumption, the reading questions and the member list rows of the members tab.
#include "Mitgliedsbearbeitung.h"

#include "Cp1252.h"
#include "Eingabe.h"
#include "Zahlen.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace mitgliedsbearbeitung {

const QString& feldname(int i)
{
    static const std::array<QString, Mitglied::kFelder> namen = {
        QStringLiteral("Name"),
        QStringLiteral("Vorname"),
        QStringLiteral("Str./HausNr"),
        QStringLiteral("Plz/Ort"),
        QStringLiteral("Telefon"),
        QStringLiteral("Gartennr."),
        QStringLiteral("Größe"),
        QStringLiteral("Ratenzahlung"),
        QStringLiteral("Haftpflicht"),
        QStringLiteral("Rechtschutz"),
        QStringLiteral("Unfall"),
        QStringLiteral("Gebäude"),
        QStringLiteral("Anfangsstand (Strom)"),
        QStringLiteral("Endstand (Strom)"),
        QStringLiteral("Anfangsstand (Wasser)"),
        QStringLiteral("Endstand (Wasser)"),
    };
    return namen.at(static_cast<std::size_t>(i));
}

Ergebnis pruefen(const Satzfelder& f, const Satzfelder* gespeichert)
{
    for (std::size_t i = 0; i < f.size(); ++i) {
        const QString& name = feldname(static_cast<int>(i));
        if (f[i].contains(u';'))
            return Ergebnis::fehler(
                QStringLiteral("Das Zeichen \";\" im Feld \"%1\" kann nicht gespeichert werden, weil es in der "
                               "Mitgliedsdatei die Felder trennt. Bitte verwenden Sie stattdessen zum Beispiel ein Komma.")
                    .arg(name));
        if (f[i].contains(u'\r') || f[i].contains(u'\n'))
            return Ergebnis::fehler(
                QStringLiteral("Das Feld \"%1\" enthält einen Zeilenumbruch und kann so nicht gespeichert werden. "
                               "Bitte schreiben Sie den Inhalt in eine Zeile.")
                    .arg(name));
        if (auto meldung = cp1252::pruefeFeld(f[i], name))
            return Ergebnis::fehler(*meldung);
        // The area, the four premiums and the four readings are numbers; empty ones stay allowed, and a
        // field as the member file holds it is kept as it stands.
        if ((i == 6 || i >= 8) && (!gespeichert || f[i] != (*gespeichert)[i]))
            if (auto meldung = eingabe::pruefeBetrag(f[i], name))
                return Ergebnis::fehler(*meldung);
    }
    return Ergebnis::erfolg();
}

namespace {

// Readings are decimal figures; their binary doubles are not (1000,3 - 950,2 is 50,0999999999999).
// A consumption is therefore reckoned in whole units of the last decimal typed, so the figure shown
// and the thresholds of the questions see exactly what the treasurer typed.
constexpr int kMaxStellen = 6;

// The digits typed after the decimal comma of a reading, at most kMaxStellen.
int nachkommastellen(const QString& text)
{
    const qsizetype komma = text.indexOf(u',');
    if (komma < 0)
        return 0;
    int n = 0;
    for (qsizetype i = komma + 1; i < text.size() && text[i].isDigit() && n < kMaxStellen; ++i)
        ++n;
    return n;
}

// A reading in units of 10^-stellen; nullopt beyond what a 64-bit count holds exactly.
std::optional<qint64> skaliert(double wert, int stellen)
{
    const double x = std::round(wert * std::pow(10.0, stellen));
    if (!std::isfinite(x) || std::fabs(x) > 9e15)
        return std::nullopt;
    return static_cast<qint64>(x);
}

// The consumption ende - anfang in units of 10^-stellen.
std::optional<qint64> differenz(double anfang, double ende, int stellen)
{
    const auto a = skaliert(anfang, stellen);
    const auto e = skaliert(ende, stellen);
    if (!a || !e)
        return std::nullopt;
    return *e - *a;
}

double alsZahl(qint64 einheiten, int stellen) { return static_cast<double>(einheiten) / std::pow(10.0, stellen); }

} // namespace

QString verbrauch(const QString& anfang, const QString& ende)
{
    if (anfang.isEmpty() || ende.isEmpty())
        return QString();
    const auto a = zahlen::leseDouble(anfang);
    const auto e = zahlen::leseDouble(ende);
    if (!a || !e)
        return QString();
    const int stellen = std::max(nachkommastellen(anfang), nachkommastellen(ende));
    if (const auto d = differenz(*a, *e, stellen))
        return zahlen::text(alsZahl(*d, stellen)); // shortest form: "76", "7,5", "-3"
    return zahlen::text(*e - *a);
}

namespace {

// The shortest German number text with a point between every three digits before the comma.
QString mitTausenderpunkten(double wert)
{
    QString t = zahlen::text(wert);
    const qsizetype anfang = t.startsWith(u'-') ? 1 : 0;
    qsizetype komma = t.indexOf(u',');
    if (komma < 0)
        komma = t.size();
    for (qsizetype i = komma - 3; i > anfang; i -= 3)
        t.insert(i, u'.');
    return t;
}

// The two readings of a meter as numbers, or nullopt when either is empty or no number.
struct Staende {
    double anfang = 0;
    double ende = 0;
    int stellen = 0;
};
std::optional<Staende> staende(const QString& anfang, const QString& ende)
{
    if (anfang.trimmed().isEmpty() || ende.trimmed().isEmpty())
        return std::nullopt;
    const auto a = zahlen::leseDouble(anfang);
    const auto e = zahlen::leseDouble(ende);
    if (!a || !e)
        return std::nullopt;
    return Staende{*a, *e, std::max(nachkommastellen(anfang), nachkommastellen(ende))};
}

// This year's and last year's consumption in units of the finest decimal typed in either year, or in
// whole units when the readings are too large to count that finely.
struct Verbraeuche {
    qint64 jetzt = 0;
    bool mitVorjahr = false;
    qint64 vorjahr = 0;
    int stellen = 0;
};
std::optional<Verbraeuche> verbrauche(const Staende& jetzt, const std::optional<Staende>& vorher)
{
    const int fein = std::max(jetzt.stellen, vorher ? vorher->stellen : 0);
    for (const int stellen : {fein, 0}) {
        const auto v = differenz(jetzt.anfang, jetzt.ende, stellen);
        if (!v)
            continue;
        Verbraeuche r;
        r.jetzt = *v;
        r.stellen = stellen;
        if (vorher) {
            const auto alt = differenz(vorher->anfang, vorher->ende, stellen);
            if (!alt && stellen > 0)
                continue;
            r.mitVorjahr = alt.has_value();
            r.vorjahr = alt.value_or(0);
        }
        return r;
    }
    return std::nullopt;
}

} // namespace

QStringList zaehlerFragen(const Satzfelder& f, const Mitglied* vorjahr)
{
    const Satzfelder alt = vorjahr ? vorjahr->felder() : Satzfelder{};
    struct Zaehler {
        int anfang;
        const char* name; // "Strom", "Wasser"
        const char* einheit;
    };
    static constexpr Zaehler kZaehler[] = {{12, "Strom", "KWh"}, {14, "Wasser", "m³"}};
    QStringList fragen;
    for (const Zaehler& z : kZaehler) {
        const auto a = static_cast<std::size_t>(z.anfang);
        const auto jetzt = staende(f[a], f[a + 1]);
        if (!jetzt)
            continue;
        const auto vorher = vorjahr ? staende(alt[a], alt[a + 1]) : std::nullopt;
        const auto v = verbrauche(*jetzt, vorher);
        if (!v)
            continue;
        const QString name = QString::fromUtf8(z.name);
        if (v->jetzt < 0) {
            fragen << QStringLiteral("Der Endstand %1 ist kleiner als der Anfangsstand. Trotzdem speichern?").arg(name);
            continue;
        }
        const qint64 hundert = skaliert(100.0, v->stellen).value_or(100);
        if (v->mitVorjahr && v->jetzt > 3 * v->vorjahr && v->jetzt - v->vorjahr >= hundert) {
            const QString einheit = QString::fromUtf8(z.einheit);
            fragen << QStringLiteral("Der %1verbrauch von %2 %3 ist mehr als dreimal so hoch wie im Vorjahr (%4 %3). "
                                     "Trotzdem speichern?")
                          .arg(name, mitTausenderpunkten(alsZahl(v->jetzt, v->stellen)), einheit,
                               mitTausenderpunkten(alsZahl(v->vorjahr, v->stellen)));
        }
    }
    return fragen;
}

QStringList mitgliederzeilen(const std::vector<Mitglied>& mitglieder, const QString& jahr, const Umgebung& umgebung)
{
    QStringList zeilen = namenszeilen(mitglieder);
    // Files copied from Windows keep whatever case they were given there ("...2012.XLS"): the folder is
    // listed once and the names compared case-folded, as Windows compares them.
    QSet<QString> sonder;
    const QFileInfoList dateien = QDir(umgebung.datenordner)
                                      .entryInfoList({QStringLiteral("SonderAbrechnung*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : dateien)
        sonder.insert(info.fileName().toCaseFolded());
    if (sonder.isEmpty())
        return zeilen; // no special statement: every row is the name as it stands
    for (QString& zeile : zeilen) {
        const QString datei = QStringLiteral("SonderAbrechnung") + zeile.section(u',', 0, 0) + jahr + QStringLiteral(".xls");
        if (sonder.contains(datei.toCaseFolded()))
            zeile += QStringLiteral(" SonderAbrechnung");
    }
    return zeilen;
}

} // namespace mitgliedsbearbeitung
