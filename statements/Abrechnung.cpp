// Statement layout and amounts: every page as a drawing list, every amount computed step by step
// in the precision the statement has always used (single where it stores singles, double elsewhere).
#include "Abrechnung.h"

#include "GiroCode.h"
#include "Iban.h"
#include "Messung.h"
#include "Zahlen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace abrechnung {
namespace {

using zahlen::Muster;

constexpr quint8 kKlein = 8;       // every text but the club name and the address
constexpr quint8 kAdresse = 10;
constexpr quint8 kVereinsname = 14;
constexpr int kBetragsschritte = 32; // texts the amounts add to a page, at most

// A reading, price or fee that holds nothing but blanks counts as empty.
bool leer(QStringView t)
{
    for (QChar c : t)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// Values for a computation: an empty text counts 0; a text that is no number gives nullopt, and so
// does a value beyond the range of a single.
std::optional<float> sWert(QStringView t)
{
    if (leer(t))
        return 0.0f;
    return zahlen::leseSingle(t);
}

std::optional<double> dWert(const QString& t)
{
    if (leer(t))
        return 0.0;
    return zahlen::leseDouble(t);
}

std::optional<float> alsSingle(double wert)
{
    if (!std::isfinite(wert) || std::fabs(wert) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(wert);
}

std::optional<float> endlich(float wert)
{
    if (!std::isfinite(wert))
        return std::nullopt;
    return wert;
}

// One step of a single sum, in single precision as the sums have always been kept. A step that would
// leave the range of a single has no effect: the sum keeps its value and the caller learns of it.
bool addiere(float& summe, float summand)
{
    const float neu = summe + summand;
    if (!std::isfinite(neu))
        return false;
    summe = neu;
    return true;
}

// The same for an amount computed in double precision: the double sum stored as a single.
bool addiere(float& summe, double summand)
{
    const auto neu = alsSingle(static_cast<double>(summe) + summand);
    if (!neu)
        return false;
    summe = *neu;
    return true;
}

// A consumption in single precision: 0 when either reading is empty.
std::optional<float> verbrauch(QStringView anfang, QStringView ende)
{
    if (leer(anfang) || leer(ende))
        return 0.0f;
    const auto a = zahlen::leseSingle(anfang);
    const auto e = zahlen::leseSingle(ende);
    if (!a || !e)
        return std::nullopt;
    return endlich(*e - *a);
}

// A number text in one of the two-decimal patterns. A value below zero keeps its sign when it rounds
// to nothing, so a total of -0,0000076 prints "-0,00": the page never hides that a sum is negative.
QString imMuster(const QString& t, Muster muster)
{
    QString s = zahlen::format(t, muster);
    const auto wert = zahlen::leseDouble(t);
    if (wert && *wert < 0 && !s.startsWith(u'-'))
        s.prepend(u'-');
    return s;
}

// A stored amount in the "0.00" form; a text that is no number leaves its cell empty.
QString zweiStellen(const QString& t)
{
    if (!zahlen::leseDouble(t))
        return QString();
    return imMuster(t, Muster::ZweiStellen);
}

// The plain text of a value, then in the "0.00" form, as the statement has always turned a value
// into a cell: the value's own text first (7 or 15 digits), then the pattern on that text.
QString betrag(float wert) { return zweiStellen(zahlen::text(wert)); }
QString betrag(double wert) { return zweiStellen(zahlen::text(wert)); }

QString feste20(const QString& t) { return t.left(20).leftJustified(20, u' '); }

// Blanks removed at both ends (tabs and other white space are kept, as in the place line itself).
QString ohneRandblanks(const QString& t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == u' ')
        ++a;
    while (b > a && t[b - 1] == u' ')
        --b;
    return t.mid(a, b - a);
}

int jahrZahl(const QString& jahr)
{
    bool ok = false;
    const int j = jahr.trimmed().toInt(&ok);
    return ok ? j : 0;
}

void rechts(Seite& seite, float rand, float y, const QString& t) { seite.text(rechtsX(rand, t), y, t, kKlein, false); }

// The grid rows. Each item text is one literal with its own blank runs; some get the year or the
// year plus one appended, rows 11 and 12 then a further literal with the unit column head.
enum class Anhang : quint8 { Keiner, Jahr, Folgejahr };

struct Rasterzeile {
    qint16 y;
    bool fett;
    const char16_t* text;
    Anhang anhang;
    const char16_t* nachsatz; // appended after the year, or nullptr
    std::array<qint16, 4> kasten1;
    std::array<qint16, 4> kasten2; // all 0: none
    qint16 linieX;                 // plain vertical line at x over the row's height; 0: none
    QString Preise::*preis;        // unit price right-aligned at 458, or nullptr
};

const Rasterzeile kRaster[] = {
    {306, false, u"     1 Strom                                                                     KWh ", Anhang::Keiner, nullptr, {320, 306, 540, 318}, {380, 306, 460, 318}, 0, &Preise::stromkosten},
    {318, false, u"     2 Vorauszahlung ", Anhang::Jahr, nullptr, {460, 318, 540, 330}, {}, 0, nullptr},
    {330, false, u"     3 Vorauszahlung ", Anhang::Folgejahr, nullptr, {460, 330, 540, 342}, {}, 0, nullptr},
    {342, false, u"     4 E.Pauschale                                                                                             ", Anhang::Keiner, nullptr, {460, 342, 540, 354}, {}, 0, nullptr},
    {354, true, u"     5 Zwischensumme Strom                                                                                              ", Anhang::Keiner, nullptr, {540, 354, 620, 366}, {}, 0, nullptr},
    {378, false, u"     6 Wasser                                                                      m³ ", Anhang::Keiner, nullptr, {320, 378, 540, 390}, {380, 378, 460, 390}, 0, &Preise::wasserkosten},
    {390, false, u"     7 Vorauszahlung ", Anhang::Jahr, nullptr, {460, 390, 540, 402}, {}, 0, nullptr},
    {402, false, u"     8 Vorauszahlung ", Anhang::Folgejahr, nullptr, {460, 402, 540, 414}, {}, 0, nullptr},
    {414, true, u"     9 Zwischwnsumme Wasser ", Anhang::Keiner, nullptr, {540, 414, 620, 428}, {}, 0, nullptr},
    {440, true, u"    10 Mitgliedsbeitrag ", Anhang::Folgejahr, nullptr, {540, 440, 620, 452}, {}, 0, nullptr},
    {464, true, u"    11 Pacht ", Anhang::Folgejahr, u"                                                              m²          ", {320, 464, 620, 476}, {380, 464, 460, 476}, 540, &Preise::pacht},
    {488, true, u"   12 Grundsteuer(GS)A ", Anhang::Folgejahr, u"                                       m²          ", {320, 488, 620, 500}, {380, 488, 460, 500}, 540, &Preise::steuer},
    {512, true, u"    13 Flächenbeitrag                                                      m²                               ", Anhang::Keiner, nullptr, {320, 512, 620, 524}, {380, 512, 460, 524}, 540, &Preise::flaeche},
    {536, false, u"    14 Haftpflicht ", Anhang::Keiner, nullptr, {460, 536, 540, 548}, {}, 0, nullptr},
    {548, false, u"    15 Rechtschutz ", Anhang::Keiner, nullptr, {460, 548, 540, 560}, {}, 0, nullptr},
    {560, false, u"    16 Unfall ", Anhang::Keiner, nullptr, {460, 560, 540, 572}, {}, 0, nullptr},
    {572, false, u"    16 Gebäude ", Anhang::Keiner, nullptr, {460, 572, 540, 584}, {}, 0, nullptr},
    {584, true, u"    17 Zwischensumme Versicherungen ", Anhang::Keiner, nullptr, {540, 584, 620, 596}, {}, 0, nullptr},
    {608, true, u"    18 Gesamtsumme ", Anhang::Keiner, nullptr, {540, 608, 620, 620}, {}, 0, nullptr},
};

// Everything of a page that is the same for every member of the run.
Seite vorlage(const Eingaben& e, const Kontakt& k1, const Kontakt& k2)
{
    Seite s;
    const QString jahr = e.jahr;
    const QString folgejahr = zahlen::jahrPlus(e.jahr, 1);

    s.text(35, 60, e.vereinsname, kVereinsname, false);
    s.text(35, 150, QStringLiteral("Gartenfreund"), kKlein, false);
    s.rahmen(30, 170, 350, 250);
    s.text(60, 260, QStringLiteral("Abrechnung Kleingarten ") + jahr, kKlein, true);
    s.text(35, 280, QStringLiteral("lfd Nr. Leistung                                                                       Verbrauch   Umrechnungs-   Betrag in"), kKlein, false);
    s.text(35, 292, QStringLiteral("                                                                                                                    faktor                 Euro "), kKlein, false);

    for (const Rasterzeile& z : kRaster) {
        QString text = QString::fromUtf16(z.text);
        if (z.anhang == Anhang::Jahr)
            text += jahr;
        else if (z.anhang == Anhang::Folgejahr)
            text += folgejahr;
        if (z.nachsatz)
            text += QString::fromUtf16(z.nachsatz);
        s.text(35, z.y, text, kKlein, z.fett);
        s.rahmen(z.kasten1[0], z.kasten1[1], z.kasten1[2], z.kasten1[3]);
        if (z.kasten2[2] != 0)
            s.rahmen(z.kasten2[0], z.kasten2[1], z.kasten2[2], z.kasten2[3]);
        if (z.linieX != 0)
            s.linie(z.linieX, z.y, z.linieX, z.y + 12);
        if (z.preis) {
            const QString& preis = e.preise.*(z.preis);
            s.text(rechtsX(458, preis), z.y, preis, kKlein, false);
        }
    }

    const Vereinsdaten& v = e.verein;
    s.text(35, 632, QStringLiteral("Wir bitten um Überweisung der Gesamtsumme auf das Konto der ") + v.bankname, kKlein, false);
    s.text(35, 644, QStringLiteral("IBAN ") + v.iban, kKlein, true);
    s.text(35, 644, QStringLiteral("IBAN"), kKlein, true, kDunkelrot);
    s.text(220, 644, QStringLiteral("BIC ") + v.bic + QStringLiteral("    Termin ") + e.preise.ueberweisdatum, kKlein, true);
    s.text(220, 644, QStringLiteral("BIC"), kKlein, true, kDunkelrot);
    s.text(35, 672, QStringLiteral("Sollten Sie aus finanziellen Gründen nicht in der Lage sein diesen Betrag zu begleichen,"), kKlein, false);
    s.text(35, 684,
           QStringLiteral("besteht nach Rücksprache mit ") + v.kassenwartAnrede + u' ' + v.kassenwartName
               + QStringLiteral(" , die Möglichkeit einer 3 Monatsratenzahlung."),
           kKlein, false);
    s.text(35, 716, QStringLiteral("Bei Rückfragen zur Abrechnung"), kKlein, false);
    s.text(35, 744, QStringLiteral("wenden Sie sich bitte an"), kKlein, false);

    const auto block = [&s](const Kontakt& k, float x, bool oder) {
        if (!k.gefunden) {
            s.text(x, 744, QStringLiteral("Datensatz fehlt     "), kKlein, false);
            return;
        }
        s.text(x, 744, oder ? k.zeilen[0] + QStringLiteral("   oder    ") : k.zeilen[0], kKlein, false);
        for (int z = 1; z < 5; ++z)
            s.text(x, static_cast<float>(744 + 12 * z), k.zeilen[z], kKlein, false);
    };
    block(k1, 250, true);
    block(k2, 400, false);

    s.text(25, 840,
           ortFuerSchlusszeile(k1) + QStringLiteral(", den ") + e.heute.toString(QStringLiteral("dd.MM.yyyy"))
               + QString(32, u' ') + v.kassenwartName + QStringLiteral("                                    Vielen Dank "),
           kKlein, false);
    return s;
}

// The prices as values, read once for every member of a run (dWert of each price; sWert of the
// electricity price for the single-precision advance payment).
struct Preiswerte {
    std::optional<double> Stromkosten, Wasserkosten, StromkostenVorjahr, WasserkostenVorjahr;
    std::optional<double> Energiepauschale, Beitrag, Pacht, Steuer, Flaeche;
    std::optional<float> StromkostenSingle;
};

Preiswerte preiswerte(const Preise& p)
{
    return {dWert(p.stromkosten), dWert(p.wasserkosten), dWert(p.stromkostenVorjahr), dWert(p.wasserkostenVorjahr),
            dWert(p.energiepauschale), dWert(p.beitrag), dWert(p.pacht), dWert(p.steuer), dWert(p.flaeche),
            sWert(p.stromkosten)};
}

// The amounts of one member on its page. The steps run in their fixed order; a step whose input is
// no number leaves its cell empty and adds nothing, and every value starts at 0 for each member.
void eintragen(const Eingaben& e, const Preiswerte& pw, const Mitglied& m, const Mitglied* vorjahr, Seite* seite,
               std::vector<Gesamtsumme>& summen)
{
    // Without a page only the values are computed: a text that only shows a value is neither made
    // nor measured (text() runs only for a page), while every text a value is read back from is.
    const auto zeichne = [seite](float rand, float y, auto&& text) {
        if (seite)
            rechts(*seite, rand, y, text());
    };
    const Preise& p = e.preise;
    using F = Mitglied::Feld;
    const auto feld = [&m](F i) { return m.feld(i); };
    const auto vfeld = [vorjahr](F i) { return vorjahr ? vorjahr->feld(i) : QStringView(); };
    const int jahr = jahrZahl(e.jahr);

    float StromVorausAlt = 0, StromVorausNeu = 0, WasserVorausAlt = 0, WasserVorausNeu = 0;
    float WasserSumme = 0, VersicherungSumme = 0, Gesamtsumme = 0;
    qint16 ZeilenY = 0;

    // The exemption marker: a surname ending in "2" pays neither fee and is printed without the "2".
    const bool markiert = m.befreit();
    // Each fee of such a member is "0,00": the text drawn and the value added.
    const auto gebuehrText = [markiert](const QString& t) { return markiert ? QStringLiteral("0,00") : t; };
    const auto gebuehrWert = [markiert](const std::optional<double>& w) { return markiert ? std::optional(0.0) : w; };

    if (seite) {
        seite->text(60, 180, feld(F::Vorname).toString() + u' ' + m.gedruckterName(), kAdresse, false);
        seite->text(60, 200, feld(F::Strasse).toString(), kAdresse, false);
        seite->text(60, 220, feld(F::PlzOrt).toString(), kAdresse, false);
    }

    // An insurance premium: drawn in its row exactly when it enters the insurance subtotal, so the
    // rows always add up to row 17. An empty premium draws and adds nothing; one that is no number,
    // or that the subtotal cannot take, neither.
    const auto versicherung = [&](qint16 y, QStringView praemie) {
        const auto wert = sWert(praemie);
        if (wert && addiere(VersicherungSumme, *wert))
            zeichne(538, y, [&] { return zweiStellen(praemie.toString()); });
    };

    const auto dS = verbrauch(feld(F::StromAnfang), feld(F::StromEnde));
    const auto dW = verbrauch(feld(F::WasserAnfang), feld(F::WasserEnde));

    // A1: electricity consumption.
    {
        zeichne(378, 306, [&] {
            if (leer(feld(F::StromEnde)) || leer(feld(F::StromAnfang)) || leer(p.stromkosten))
                return QStringLiteral("0");
            return dS ? zahlen::text(zahlen::round0(*dS)) : QString();
        });
    }

    // A2: electricity advance payment made, from last year's readings and price, read back as drawn.
    {
        QString t;
        if (!vorjahr || (leer(vfeld(F::StromEnde)) && !p.vorauszahlungStrom)) {
            t = QStringLiteral("-0.00");
        } else {
            const auto& k = pw.StromkostenVorjahr;
            const auto v = verbrauch(vfeld(F::StromAnfang), vfeld(F::StromEnde));
            if (k && v)
                t = zahlen::text(zahlen::round0(*k * static_cast<double>(*v)));
        }
        if (zahlen::leseDouble(t))
            t = zahlen::format(t, Muster::MinusZweiStellen);
        else
            t.clear();
        zeichne(538, 318, [&] { return t; });
        StromVorausAlt = zahlen::leseSingle(t).value_or(StromVorausAlt);
    }

    // A3: water advance payment made; nothing was paid in advance for a year up to 2014. Measured
    // without its minus, so the minus stands past the edge.
    {
        std::optional<float> wert = 0.0f;
        if (vorjahr && jahr >= 2015 && p.vorauszahlungWasser) { // last year from 2014 on
            const auto& k = pw.WasserkostenVorjahr;
            const auto v = verbrauch(vfeld(F::WasserAnfang), vfeld(F::WasserEnde));
            wert = k && v ? alsSingle(zahlen::round0(*k * static_cast<double>(*v))) : std::nullopt;
        }
        if (wert) {
            WasserVorausAlt = *wert;
            if (seite) {
                const QString t = zahlen::format(WasserVorausAlt, Muster::ZweiStellen);
                seite->text(rechtsX(535, t), 390, zahlen::format(t, Muster::MinusZweiStellen), kKlein, false);
            }
        }
    }

    // The gate: without both liability and legal-protection premiums, rows 3 to 15 stay empty.
    const bool versichert = !feld(F::Rechtschutz).isEmpty() && !feld(F::Haftpflicht).isEmpty();
    if (versichert) {
        // A4: electricity advance payment for next year, entirely in single precision.
        {
            QString t;
            if (p.vorauszahlungStrom) {
                const auto& k = pw.StromkostenSingle;
                const auto wert = k && dS ? endlich(*k * *dS) : std::nullopt;
                if (wert)
                    t = zahlen::text(zahlen::round0(*wert));
            } else {
                t = QStringLiteral("0.00");
            }
            t = zweiStellen(t);
            zeichne(538, 330, [&] { return t; });
            StromVorausNeu = zahlen::leseSingle(t).value_or(StromVorausNeu);
        }

        // A5: electricity cost.
        std::optional<double> stromkosten;
        {
            const auto& k = pw.Stromkosten;
            if (k && dS)
                stromkosten = zahlen::round2(*k * static_cast<double>(*dS));
            zeichne(538, 306, [&] { return stromkosten ? betrag(*stromkosten) : QString(); });
        }

        // A6: energy flat fee, drawn as stored ("0,00" for a member who pays no fees); A7 takes its value.
        zeichne(538, 342, [&] { return gebuehrText(p.energiepauschale); });

        // A7: electricity subtotal, unrounded into the grand total.
        {
            const double x = static_cast<double>(StromVorausAlt + StromVorausNeu)
                             + gebuehrWert(pw.Energiepauschale).value_or(0.0)
                             + stromkosten.value_or(0.0);
            if (const auto g = alsSingle(x)) {
                Gesamtsumme = *g;
                zeichne(618, 354, [&] { return betrag(x); });
            }
            ZeilenY = 378;
        }

        // A8: water consumption, not rounded.
        zeichne(378, 378, [&] { return dW ? zahlen::text(*dW) : QString(); });

        // A9: water cost.
        const auto& wasserpreis = pw.Wasserkosten;
        {
            const auto w = wasserpreis && dW ? alsSingle(zahlen::round2(*wasserpreis * static_cast<double>(*dW))) : std::nullopt;
            if (w)
                WasserSumme = *w;
            zeichne(538, 378, [&] { return w ? betrag(WasserSumme) : QString(); });
            ZeilenY += 12;
            addiere(WasserSumme, -WasserVorausAlt);
            ZeilenY += 12;
        }

        // A10: water advance payment for next year; nothing is due for a year before 2014.
        {
            std::optional<float> wert = 0.0f;
            if (jahr >= 2014 && p.vorauszahlungWasser)
                wert = wasserpreis && dW ? alsSingle(zahlen::round0(*wasserpreis * static_cast<double>(*dW))) : std::nullopt;
            if (wert)
                WasserVorausNeu = *wert;
            addiere(WasserSumme, WasserVorausNeu);
            zeichne(538, ZeilenY, [&] { return wert ? betrag(WasserVorausNeu) : QString(); });
            ZeilenY += 14;
        }

        // A11: water subtotal (row 9's amount stands 2 pixels below its label).
        WasserSumme = zahlen::round2(WasserSumme);
        addiere(Gesamtsumme, WasserSumme);
        zeichne(618, ZeilenY, [&] { return betrag(WasserSumme); });
        ZeilenY += 24;

        // A12: membership fee; a fee the total cannot take is neither added nor drawn.
        {
            const std::optional<double> b = gebuehrWert(pw.Beitrag); // the value of the text drawn
            const bool addiert = b && addiere(Gesamtsumme, zahlen::round2(*b));
            zeichne(618, ZeilenY, [&] { return addiert ? zweiStellen(gebuehrText(p.beitrag)) : QString(); });
            ZeilenY += 24;
        }

        // A13 to A18: lease, land tax and area fee by plot area; the area is drawn as stored.
        const auto groesse = sWert(feld(F::Groesse));
        for (const std::optional<double>* satz : {&pw.Pacht, &pw.Steuer, &pw.Flaeche}) {
            zeichne(378, ZeilenY, [&] { return feld(F::Groesse).toString(); });
            const auto& preis = *satz;
            std::optional<double> c;
            if (preis && groesse) {
                c = zahlen::round2(*preis * static_cast<double>(*groesse));
                if (!addiere(Gesamtsumme, *c))
                    c.reset();
            }
            zeichne(618, ZeilenY, [&] { return c ? betrag(*c) : QString(); });
            ZeilenY += 24;
        }

        // A19: liability insurance, the first term of the insurance subtotal.
        versicherung(ZeilenY, feld(F::Haftpflicht));
        ZeilenY += 12;
    } else {
        // A member behind the gate still gets rows 15 to 18 on their own lines.
        ZeilenY = 548;
    }

    // A19b to A21: legal-protection, accident and building insurance. The legal-protection premium
    // enters the subtotal behind the gate too, so its row is drawn there as well.
    versicherung(ZeilenY, feld(F::Rechtschutz));
    ZeilenY += 12;
    versicherung(ZeilenY, feld(F::Unfall));
    ZeilenY += 12;
    versicherung(ZeilenY, feld(F::Gebaeude));

    // A22: insurance subtotal, unrounded.
    ZeilenY += 12;
    zeichne(618, ZeilenY, [&] { return betrag(VersicherungSumme); });
    addiere(Gesamtsumme, VersicherungSumme);

    // A23: grand total, drawn from its plain text (Gesamtsumme::text).
    ZeilenY += 24;
    summen.push_back({Gesamtsumme});
    zeichne(630, ZeilenY, [&] {
        const QString summe = summen.back().text();
        return zahlen::leseDouble(summe) ? imMuster(summe, Muster::EuroZweiLeer) : QString();
    });
}

} // namespace

QString Gesamtsumme::text() const { return zahlen::text(wert); }

std::optional<qint64> Gesamtsumme::cent() const { return zahlen::cent(wert); }

float rechtsX(float rand, const QString& text) { return rand - static_cast<float>(messung::breiteTwips(text)) / 15.0f; }

Kontakt kontaktSuchen(const QString& ansprechpartner, const std::vector<Mitglied>& mitglieder)
{
    Kontakt k;
    const QStringList teile = ansprechpartner.split(u',');
    if (ansprechpartner.isEmpty() || teile.size() < 2)
        return k;
    for (const Mitglied& m : mitglieder) {
        if (m.name() != teile[0] || m.vorname() != teile[1])
            continue;
        const QList<QStringView> ort = m.plzOrt().split(u'/');
        k.zeilen[0] = feste20(m.vorname().toString() + u' ' + m.name().toString());
        k.zeilen[1] = feste20(m.strasse().toString());
        k.zeilen[2] = feste20(ort[0].toString());
        k.zeilen[3] = feste20(ort.size() > 1 ? ort[1].toString() : QString());
        k.zeilen[4] = feste20(m.telefon().toString());
        k.gefunden = true;
        break;
    }
    return k;
}

QString ortFuerSchlusszeile(const Kontakt& kontakt1)
{
    if (!kontakt1.gefunden)
        return QString();
    return ohneRandblanks(kontakt1.zeilen[2].mid(6, 14));
}

Rollbereich rollbereich(int seitenhoehe, int sichthoehe)
{
    Rollbereich r;
    r.maximum = std::max(0, static_cast<int>(std::nearbyint((seitenhoehe - sichthoehe) / 10.0)));
    r.grosserSchritt = std::max(1, static_cast<int>(std::nearbyint(r.maximum / 5.0)));
    return r;
}

namespace {

// Member i's address and amounts on seite (none: only the total), its total appended to summen;
// w: preiswerte(eingaben.preise).
void mitgliedEintragen(const Eingaben& eingaben, const Preiswerte& w, qsizetype i, Seite* seite, std::vector<Gesamtsumme>& summen)
{
    const auto k = static_cast<std::size_t>(i);
    const Mitglied* vorjahr = k < eingaben.vorjahr.size() && eingaben.vorjahr[k] ? &*eingaben.vorjahr[k] : nullptr;
    eintragen(eingaben, w, eingaben.mitglieder[k], vorjahr, seite, summen);
}

} // namespace

std::vector<Gesamtsumme> Summen(const Eingaben& eingaben)
{
    // Without a page, a member's run reads only the inputs and its own values: nothing is measured or drawn.
    std::vector<Gesamtsumme> summen;
    const auto n = static_cast<qsizetype>(eingaben.mitglieder.size());
    summen.reserve(eingaben.mitglieder.size());
    const Preiswerte w = preiswerte(eingaben.preise);
    for (qsizetype i = 0; i < n; ++i)
        mitgliedEintragen(eingaben, w, i, nullptr, summen);
    return summen;
}

Seitenlauf::Seitenlauf(Eingaben eingaben) : m_eingaben(std::move(eingaben))
{
    const std::size_t n = m_eingaben.mitglieder.size();
    if (n == 0)
        return;
    const Kontakt k1 = kontaktSuchen(m_eingaben.verein.ansprechpartner1, m_eingaben.mitglieder);
    const Kontakt k2 = kontaktSuchen(m_eingaben.verein.ansprechpartner2, m_eingaben.mitglieder);
    m_vorlage = vorlage(m_eingaben, k1, k2);
    m_codes = m_eingaben.verein.giroCode && iban::ibanGueltig(m_eingaben.verein.iban);
    m_seiten.resize(n);
    m_fertig.assign(n, false);
    // The totals need every member's amounts, not the pages.
    m_summen = Summen(m_eingaben);
}

const Seite& Seitenlauf::seite(qsizetype i) const
{
    const auto k = static_cast<std::size_t>(i);
    if (!m_fertig[k]) {
        Seite& s = m_seiten[k];
        s.schritte.reserve(m_vorlage.schritte.size() + kBetragsschritte);
        s.schritte.insert(s.schritte.end(), m_vorlage.schritte.begin(), m_vorlage.schritte.end());
        std::vector<Gesamtsumme> summe;
        mitgliedEintragen(m_eingaben, preiswerte(m_eingaben.preise), i, &s, summe);
        // The payment code goes on last, over nothing else.
        if (m_codes)
            girocode::aufSeite(s, girocode::zahlungFuer(m_eingaben, i, m_summen[k]));
        m_fertig[k] = true;
    }
    return m_seiten[k];
}

const std::vector<Seite>& Seitenlauf::seiten(qsizetype von, qsizetype bis) const
{
    for (qsizetype i = std::max<qsizetype>(von, 0); i <= std::min(bis, anzahl() - 1); ++i)
        seite(i);
    return m_seiten;
}

std::optional<Gesamtsumme> Seitenlauf::summe(qsizetype i) const
{
    if (i < 0 || i >= static_cast<qsizetype>(m_summen.size()))
        return std::nullopt;
    return m_summen[static_cast<std::size_t>(i)];
}

qsizetype Seitenlauf::gemacht() const { return std::count(m_fertig.begin(), m_fertig.end(), true); }

} // namespace abrechnung
