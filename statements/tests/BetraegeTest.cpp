// The amounts of a statement page: every step's cell, the advance-payment rules, last year's record
// of each member, the exemption marker, the gate, missing inputs and the totals.
#include "Abrechnung.h"
#include "Abrechnungshilfen.h"
#include "Messung.h"
#include "Mitgliederbestand.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

using abrechnung::Eingaben;

namespace {

using abrechnung::Gesamtsumme;

// Checks the amounts of a statement page by comparing the texts at fixed cell positions with
// amounts worked out by hand. Tests of a single member go through rechne, which puts the member
// and an optional record of last year into a copy of the inputs and hands back page and total;
// pruefeZellen then reads the cells by right edge and line. Tests about order or carry-over build
// several members and call alleSeiten themselves. Sonderfaelle also ties each total in cents to
// the amount printed in row 18. The last test checks a total's text and cents without a page.
struct Einzellauf {
    Seite seite;
    Gesamtsumme summe;
};

Einzellauf rechne(const Eingaben& basis, const Mitgliedssatz& m, const std::optional<Mitgliedssatz>& vorjahr = std::nullopt)
{
    // The copy lets a test use its inputs again. Both lists are replaced below, so members or
    // last-year records set in basis have no effect here.
    Eingaben e = basis;
    e.mitglieder = {m.mitglied()};
    // The list gets one item in either case, so that the record stands at the index of its member;
    // an empty optional there means no record.
    e.vorjahr = {vorjahr ? std::optional(vorjahr->mitglied()) : std::nullopt};
    auto lauf = alleSeiten(e);
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. The check that
    // follows keeps front() away from an empty list.
    EXPECT_EQ(lauf.seiten.size(), 1u);
    EXPECT_EQ(lauf.summen.size(), 1u);
    if (lauf.seiten.empty() || lauf.summen.empty())
        return {};
    return {lauf.seiten.front(), lauf.summen.front()};
}

// Row 18 as printed, in cents ("-1234,57  €" -> -123457); nullopt when it holds no amount that fits.
std::optional<qint64> zeile18InCent(const Seite& s)
{
    // Row 18 ends at 630, further right than the other sums at 618. An empty cell comes back as an
    // empty text and leaves at the next check.
    QString t = zelle(s, 630, 608);
    if (!t.endsWith(QStringLiteral("  €")))
        return std::nullopt;
    // Takes off two blanks and the euro sign: "403,30  €" becomes "403,30", and without its comma
    // 40330, which is the amount in cents because two decimals are printed.
    t.chop(3);
    // The sign is kept apart from the digits. "-0,00" ends as 0, equal to the cents of a total
    // that rounds to nothing.
    const bool negativ = t.startsWith(u'-');
    t.remove(u'-');
    t.remove(u',');
    bool ok = false;
    // Fails above roughly 9,2 x 10^18 cents, so a total of 3E38 gives nullopt, as
    // Gesamtsumme::cent() does. cent() already stops at 10^13 euro, so a row in Sonderfaelle with
    // a total between these two limits would not compare equal.
    const qint64 c = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return negativ ? -c : c;
}

// rand is the right edge of the text, not its start. An expected u"" says that no text may end
// there, which is different from "0,00".
struct Zelle {
    float rand, y;
    const char16_t* text;
};

void pruefeZellen(const Seite& s, std::initializer_list<Zelle> zellen)
{
    // Cells that are not listed stay unchecked. EXPECT goes on after a mismatch, so one run shows
    // every wrong cell, and the appended texts of the page help to tell a shifted cell from a
    // missing one.
    for (const auto& z : zellen)
        EXPECT_EQ(zelle(s, z.rand, z.y), QString::fromUtf16(z.text)) << "cell ending at " << z.rand << "," << z.y
                                                                      << "\n" << alleTexte(s);
}

Mitgliedssatz vorjahrMit(const QString& stromAnfang, const QString& stromEnde, const QString& wasserAnfang,
                         const QString& wasserEnde)
{
    // Name and the other fields keep their defaults: where these records are used, the index in
    // the list ties them to a member, not the name.
    Mitgliedssatz v;
    v.StromAnfang = stromAnfang;
    v.StromEnde = stromEnde;
    v.WasserAnfang = wasserAnfang;
    v.WasserEnde = wasserEnde;
    return v;
}

} // namespace

// Every cell of a member whose steps all run, at the positions of the grid (row 9's amount two
// pixels below its label).
TEST(BetraegeEintragen, AlleZellenEinesMitglieds)
{
    // Electricity: 400 kWh x 0,25 = 100,00, no old advance, a new advance of 100,00 and the flat
    // 25,00 make 225,00. Water: 20 x 2,00 = 40,00. With the fee of 40,00, the area rows 300 x
    // 0,20, 300 x 0,02 and 300 x 0,05 (81,00 together) and insurances of 12,50 + 4,80 = 17,30 the
    // total is 403,30. Without a record of last year the deductions still print, as "-0,00".
    const auto r = rechne(einfacheEingaben(), Mitgliedssatz());
    pruefeZellen(r.seite, {
        {378, 306, u"400"},     {538, 306, u"100,00"}, {538, 318, u"-0,00"}, {538, 330, u"100,00"},
        {538, 342, u"25,00"},   {618, 354, u"225,00"}, {378, 378, u"20"},    {538, 378, u"40,00"},
        {538, 390, u"-0,00"},   {538, 402, u"0,00"},   {618, 416, u"40,00"}, {618, 440, u"40,00"},
        {378, 464, u"300"},     {618, 464, u"60,00"},  {378, 488, u"300"},   {618, 488, u"6,00"},
        {378, 512, u"300"},     {618, 512, u"15,00"},  {538, 536, u"12,50"}, {538, 548, u"4,80"},
        {538, 560, u"0,00"},    {538, 572, u"0,00"},   {618, 584, u"17,30"}, {630, 608, u"403,30  €"},
    });
    // The plain text drops the trailing zero that row 18 prints; the cents keep the full amount.
    EXPECT_EQ(r.summe.text(), "403,3");
    EXPECT_EQ(r.summe.cent(), 40330);

    // The address block at size 10, the amounts at size 8, all regular and black.
    for (const auto& [y, text] : {std::pair{180, u"Erika Muster"}, {200, u"Gartenweg 3"}, {220, u"12345 Musterstadt"}}) {
        // Address lines are left-aligned, so they are looked up by their start at 60 and not by a
        // right edge.
        const auto* t = textBei(r.seite, 60, static_cast<float>(y));
        // Has to stop the test: textBei returns nullptr for a missing or doubled line, and t is
        // dereferenced next.
        ASSERT_TRUE(t) << y;
        EXPECT_EQ(t->text, QString::fromUtf16(text));
        EXPECT_EQ(t->groesse, 10);
        EXPECT_FALSE(t->fett);
    }
    const auto* betrag = textBei(r.seite, 538 - 33, 306); // "100,00" measures 33 pixels
    ASSERT_TRUE(betrag);
    EXPECT_EQ(betrag->groesse, 8);
    EXPECT_FALSE(betrag->fett);
    EXPECT_EQ(betrag->farbe, kSchwarz);
}

// Special cases, one named row each: what changes against the plain member, and the cells that show it.
TEST(BetraegeEintragen, Sonderfaelle)
{
    struct Fall {
        const char* name;
        // Gets fresh inputs, the default member and an empty optional. Assigning the optional
        // gives the member a record of last year; left alone, there is none.
        std::function<void(Eingaben&, Mitgliedssatz&, std::optional<Mitgliedssatz>&)> aendern;
        // An initializer_list only refers to its cells. They live as long as faelle because its
        // rows are initialised in place with braces; a Fall copied out of it must not outlive the
        // table.
        std::initializer_list<Zelle> zellen;
        const char16_t* summe; // nullptr: not checked
    };
    // Some rows worked out. VorjahrMitStromEnde...: (1500 - 500) x 0,20 = 200 is deducted even
    // with the flag off, so 100 - 200 + 0 + 25 = -75. Wasser2015Beide: (100 - 70) x 2,00 = 60
    // deducted and 40 newly charged, so 40 - 60 + 40 = 20. Befreiungsmarke: the flat 25,00 and the
    // fee of 40,00 fall away, 403,30 - 65,00 = 338,30. HalbeGehtZurGeradenZahl: 1234 x 0,25 =
    // 308,50, and the advance is rounded to 308, not 309.
    const Fall faelle[] = {
        {"Befreiungsmarke",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Name = "Meier2"; m.Vorname = "Hans"; },
         {{538, 342, u"0,00"}, {618, 354, u"200,00"}, {618, 440, u"0,00"}},
         u"338,3"},
        {"VorjahrOhneStromEndeUndOhneVorauszahlung",
         [](Eingaben& e, Mitgliedssatz&, auto& v) { v = vorjahrMit("500", "", "80", "100"); e.preise.vorauszahlungStrom = false; },
         {{538, 318, u"-0,00"}, {538, 330, u"0,00"}, {618, 354, u"125,00"}},
         nullptr},
        {"VorjahrMitStromEndeZaehltAuchOhneVorauszahlung",
         [](Eingaben& e, Mitgliedssatz&, auto& v) { v = vorjahrMit("500", "1500", "80", "100"); e.preise.vorauszahlungStrom = false; },
         {{538, 318, u"-200,00"}, {538, 330, u"0,00"}, {618, 354, u"-75,00"}},
         nullptr},
        {"VorjahrOhneStromEndeMitVorauszahlung",
         [](Eingaben&, Mitgliedssatz&, auto& v) { v = vorjahrMit("500", "", "80", "100"); },
         {{538, 318, u"-0,00"}, {538, 330, u"100,00"}, {618, 354, u"225,00"}},
         nullptr},
        {"Wasser2013KeineVorauszahlungen",
         [](Eingaben& e, Mitgliedssatz&, auto& v) { e.jahr = "2013"; v = vorjahrMit("500", "1500", "80", "100"); },
         {{538, 390, u"-0,00"}, {538, 402, u"0,00"}, {618, 416, u"40,00"}},
         nullptr},
        {"Wasser2014NurDieNeue",
         [](Eingaben& e, Mitgliedssatz&, auto& v) { e.jahr = "2014"; v = vorjahrMit("500", "1500", "80", "100"); },
         {{538, 390, u"-0,00"}, {538, 402, u"40,00"}, {618, 416, u"80,00"}},
         nullptr},
        {"Wasser2015Beide",
         [](Eingaben& e, Mitgliedssatz&, auto& v) { e.jahr = "2015"; v = vorjahrMit("500", "1500", "70", "100"); },
         {{538, 390, u"-60,00"}, {538, 402, u"40,00"}, {618, 416, u"20,00"}},
         nullptr},
        {"Wasser2015OhneVorauszahlung",
         [](Eingaben& e, Mitgliedssatz&, auto& v) {
             e.jahr = "2015";
             // For water the flag switches off both rows. Last year's 30 m³ would otherwise deduct
             // 60,00; for electricity the old advance is still deducted with its flag off.
             e.preise.vorauszahlungWasser = false;
             v = vorjahrMit("500", "1500", "70", "100");
         },
         {{538, 390, u"-0,00"}, {538, 402, u"0,00"}, {618, 416, u"40,00"}},
         nullptr},
        {"Wasser2015OhneVorjahr",
         [](Eingaben& e, Mitgliedssatz&, auto&) { e.jahr = "2015"; },
         {{538, 390, u"-0,00"}, {538, 402, u"40,00"}, {618, 416, u"80,00"}},
         nullptr},
        {"HalbeGehtZurGeradenZahl",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.StromAnfang = "1000"; m.StromEnde = "2234"; },
         {{378, 306, u"1234"}, {538, 306, u"308,50"}, {538, 330, u"308,00"}, {618, 354, u"641,50"}},
         nullptr},
        {"OhneStromEnde",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.StromEnde = ""; },
         {{378, 306, u"0"}, {538, 306, u"0,00"}, {538, 330, u"0,00"}, {618, 354, u"25,00"}},
         nullptr},
        {"OhneStrompreis",
         [](Eingaben& e, Mitgliedssatz&, auto&) { e.preise.stromkosten = ""; },
         {{378, 306, u"0"}, {538, 306, u"0,00"}, {538, 330, u"0,00"}, {618, 354, u"25,00"}, {458, 306, u""}},
         nullptr},
        {"WasserverbrauchUngerundet",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.WasserAnfang = "100"; m.WasserEnde = "112,5"; },
         {{378, 378, u"12,5"}, {538, 378, u"25,00"}},
         nullptr},
        {"OhneWasserEnde",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.WasserEnde = ""; },
         {{378, 378, u"0"}, {538, 378, u"0,00"}, {618, 416, u"0,00"}},
         u"363,3"},
        {"EnergiepauschaleWieGespeichert",
         [](Eingaben& e, Mitgliedssatz&, auto&) { e.preise.energiepauschale = "30"; },
         {{538, 342, u"30"}, {618, 354, u"230,00"}},
         nullptr},
        {"FlaecheWieGespeichert",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Groesse = "312,5"; },
         {{378, 464, u"312,5"}, {618, 464, u"62,50"}, {378, 488, u"312,5"}, {618, 488, u"6,25"},
          {378, 512, u"312,5"}, {618, 512, u"15,62"}}, // 15.625 is exact in binary: half to even
         nullptr},
        {"VersicherungenImFormat",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Unfall = "12,5"; m.Gebaeude = ""; },
         {{538, 560, u"12,50"}, {538, 572, u""}, {618, 584, u"29,80"}},
         u"415,8"},
        {"Gesamtsumme1234Komma5",
         [](Eingaben& e, Mitgliedssatz& m, auto&) {
             // Empties all prices, so that the fee set next is the only amount left once the
             // insurances are zero. Its cell also shows that thousands are printed without a
             // separator.
             e.preise = Preise();
             e.preise.beitrag = "1234,5";
             // "0" and not an empty text: an empty Haftpflicht or Rechtschutz closes the gate, and
             // the fee would no longer be drawn.
             m.Haftpflicht = "0";
             m.Rechtschutz = "0";
         },
         {{618, 440, u"1234,50"}, {630, 608, u"1234,50  €"}},
         u"1234,5"},
        {"TorOhneHaftpflicht",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Haftpflicht = ""; m.Gebaeude = "8,20"; },
         {{378, 306, u"400"}, {538, 318, u"-0,00"}, {538, 390, u"-0,00"}, {538, 306, u""}, {538, 330, u""},
          {538, 342, u""}, {618, 354, u""}, {378, 378, u""}, {538, 378, u""}, {538, 402, u""}, {618, 416, u""},
          {618, 440, u""}, {378, 464, u""}, {618, 464, u""}, {618, 488, u""}, {618, 512, u""}, {538, 536, u""},
          {538, 548, u"4,80"}, {538, 560, u"0,00"}, {538, 572, u"8,20"}, {618, 584, u"13,00"}, {630, 608, u"13,00  €"}},
         u"13"}, // row 15 is part of row 17 behind the gate too, so it is drawn
        {"TorOhneRechtschutz",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Rechtschutz = ""; },
         {{538, 536, u""}, {538, 560, u"0,00"}, {618, 584, u"0,00"}, {630, 608, u"0,00  €"}},
         u"0"},
        {"ZaehlerstandKeineZahl",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.StromEnde = "12a"; },
         {{378, 306, u""}, {538, 306, u""}, {538, 330, u""}, {618, 354, u"25,00"}},
         u"203,3"},
        {"VersicherungKeineZahl",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Unfall = "12a"; },
         {{538, 560, u""}, {618, 584, u"17,30"}},
         u"403,3"},
        {"GroesseKeineZahlWirdWieGespeichertGezeigt",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Groesse = "12a"; },
         {{378, 464, u"12a"}, {618, 464, u""}, {378, 488, u"12a"}, {618, 488, u""}, {618, 512, u""}},
         u"322,3"},
        {"LeererPreisZaehltNull",
         [](Eingaben& e, Mitgliedssatz&, auto&) { e.preise.pacht = ""; e.preise.beitrag = ""; },
         {{618, 464, u"0,00"}, {618, 440, u""}, {458, 464, u""}},
         u"303,3"},
        // Totals so small or large that their plain text takes the exponent form still print.
        {"GesamtsummeFastNull",
         [](Eingaben& e, Mitgliedssatz& m, auto& v) {
             // The amounts cancel out on paper: 27,54 - 205,00 + 25,00 = -152,46 for electricity,
             // then + 20,00 water + 40,00 fee + 81,00 for the area + 11,46 insurances = 0. What
             // remains, -7,629395E-06, is one rounding step of a single between 64 and 128, so
             // changing any amount here can lose the case.
             m.StromEnde = "1102";    // 102 kWh at 0,27
             m.WasserEnde = "110";    // water 20,00
             m.Haftpflicht = "2,58";
             m.Rechtschutz = "2,61";
             m.Unfall = "1,20";
             m.Gebaeude = "5,07";
             e.preise.stromkosten = "0,27";
             // With the flag on, a new advance of 28,00 (27,54 rounded) would be added and the sum
             // would be far from zero. The deduction below is not affected by the flag.
             e.preise.vorauszahlungStrom = false;
             v = vorjahrMit("0", "1025", "0", "0"); // last year's 1025 kWh at 0,20
         },
         {{538, 318, u"-205,00"}, {538, 330, u"0,00"}, {538, 306, u"27,54"}, {618, 354, u"-152,46"},
          {618, 416, u"20,00"}, {618, 584, u"11,46"}, {630, 608, u"-0,00  €"}},
         u"-7,629395E-06"},
        {"VersicherungGrosseZahl",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Haftpflicht = "12345678,00"; },
         {{538, 536, u"12345678,00"}, {618, 584, u"12345680,00"}, {630, 608, u"12346070,00  €"}},
         u"1,234607E+07"},
        {"StromzwischensummeFastNull",
         [](Eingaben& e, Mitgliedssatz& m, auto& v) {
             // Here the electricity subtotal cancels: 99,96 - 120,00 + 20,04 = 0. The remainder of
             // 1,4E-14 is the step of a double just below 128, much finer than that of a single,
             // and has to print as "-0,00" and not in exponent form.
             m.StromEnde = "1102";
             e.preise.stromkosten = "0,98";       // 102 kWh: 99,96
             e.preise.energiepauschale = "20,04";
             // Otherwise a new advance of 100,00 would join the subtotal. Last year's 600 kWh x
             // 0,20 = 120,00 are deducted all the same.
             e.preise.vorauszahlungStrom = false;
             v = vorjahrMit("0", "600", "0", "0"); // advance -120
         },
         {{538, 318, u"-120,00"}, {538, 306, u"99,96"}, {538, 342, u"20,04"}, {618, 354, u"-0,00"}}, // -1,4E-14
         nullptr},
        // A step that leaves the range of a single has no effect: its cell stays empty, the sums
        // go on without it.
        {"BeitragJenseitsDerSingle",
         [](Eingaben& e, Mitgliedssatz&, auto&) { e.preise.beitrag = "-1E40"; },
         {{618, 440, u""}, {618, 464, u"60,00"}, {630, 608, u"363,30  €"}},
         u"363,3"},
        {"BeitragJenseitsDerSingleOhneExponent",
         [](Eingaben& e, Mitgliedssatz&, auto&) { e.preise.beitrag = "-10000000000000000000000000000000000000000,00"; },
         {{618, 440, u""}, {630, 608, u"363,30  €"}},
         u"363,3"},
        {"VersicherungssummeLaeuftUeber",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Haftpflicht = "3E38"; m.Rechtschutz = "3E38"; m.Unfall = "1,50"; },
         {{538, 536, u"300000000000000000000000000000000000000,00"}, {538, 548, u""}, {538, 560, u"1,50"}, {618, 584, u"300000000000000000000000000000000000000,00"}, {630, 608, u"300000000000000000000000000000000000000,00  €"}},
         u"3E+38"},
        {"GesamtsummeLaeuftUeber",
         [](Eingaben& e, Mitgliedssatz& m, auto&) { e.preise.beitrag = "3E38"; m.Gebaeude = "3E38"; },
         {{618, 440, u"300000000000000000000000000000000000000,00"}, {538, 572, u"300000000000000000000000000000000000000,00"}, {618, 584, u"300000000000000000000000000000000000000,00"}, {630, 608, u"300000000000000000000000000000000000000,00  €"}},
         u"3E+38"},
        {"VersicherungJenseitsDerSingle",
         [](Eingaben&, Mitgliedssatz& m, auto&) { m.Unfall = "1E39"; },
         {{538, 560, u""}, {618, 584, u"17,30"}},
         u"403,3"},
        {"JahrAmRandDerGanzzahlen",
         [](Eingaben& e, Mitgliedssatz&, auto& v) { e.jahr = "-2147483648"; v = vorjahrMit("500", "1500", "70", "100"); },
         {{538, 390, u"-0,00"}, {538, 402, u"0,00"}, {618, 416, u"40,00"}},
         nullptr},
        {"EnergiepauschaleKeineZahl",
         [](Eingaben& e, Mitgliedssatz&, auto&) { e.preise.energiepauschale = "abc"; },
         {{538, 342, u"abc"}, {618, 354, u"200,00"}},
         nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Built anew for every row, so that no change reaches the next one and the rows can be
        // reordered freely.
        Eingaben e = einfacheEingaben();
        Mitgliedssatz m;
        std::optional<Mitgliedssatz> v;
        f.aendern(e, m, v);
        const auto r = rechne(e, m, v);
        pruefeZellen(r.seite, f.zellen);
        if (f.summe) {
            EXPECT_EQ(r.summe.text(), QString::fromUtf16(f.summe));
        }
        // The total in cents is the amount row 18 prints (none beyond what cents can hold).
        EXPECT_EQ(r.summe.cent(), zeile18InCent(r.seite)) << zelle(r.seite, 630, 608).toStdString();
    }
}

// Sonderfaelle shows what the trailing 2 does to the amounts; here it must not appear in the
// printed name.
TEST(BetraegeEintragen, BefreiungsmarkeNichtGedruckt)
{
    Mitgliedssatz m;
    m.Name = "Meier2";
    m.Vorname = "Hans";
    const auto r = rechne(einfacheEingaben(), m);
    EXPECT_EQ(textBei(r.seite, 60, 180)->text, "Hans Meier");
    Mitgliedssatz zwei;
    // A surname made of the marker alone leaves nothing behind it, but the blank after the first
    // name stays: "Erika ".
    zwei.Name = "2";
    // The page is a temporary and the pointer points into it, so the text has to be compared
    // within this one statement; storing the pointer first would leave it dangling.
    EXPECT_EQ(textBei(rechne(einfacheEingaben(), zwei).seite, 60, 180)->text, "Erika ");
}

// Row 7's amount is measured without its minus sign, so the minus stands past the edge.
TEST(BetraegeEintragen, WasservorauszahlungMitMinusUeberDemRand)
{
    Eingaben e = einfacheEingaben();
    // Last year's water advance is deducted from 2015 on; with 2012 the cell would read "-0,00".
    e.jahr = "2015";
    const auto r = rechne(e, Mitgliedssatz(), vorjahrMit("500", "1500", "80", "100"));
    // Only "40,00" is measured, so the text starts three pixels further left than its width allows
    // and ends at 538 instead of 535. That is why the other tests look up this cell at 538.
    const auto* t = textBei(r.seite, 535 - messung::breitePixel("40,00"), 390);
    ASSERT_TRUE(t) << alleTexte(r.seite);
    EXPECT_EQ(t->text, "-40,00");
}

// Advance payments are rounded to whole euros from last year's readings and prices.
TEST(BetraegeEintragen, VorauszahlungAusVorjahresstand)
{
    Eingaben e = einfacheEingaben();
    // Late enough for both water advances, the deducted one and the new one.
    e.jahr = "2016";
    // Differs from this year's 0,25, so a mix-up of the two prices shows: 608 x 0,25 would give
    // 152 and not 164.
    e.preise.stromkostenVorjahr = "0,27";
    e.preise.wasserkostenVorjahr = "2,10";
    // 0.27 x 608 = 164.16 -> 164; 2.10 x 8.5 = 17.85 -> 18
    const auto r = rechne(e, Mitgliedssatz(), vorjahrMit("8764", "9372", "252", "260,5"));
    // The subtotals follow from the rounded advances: 100 - 164 + 100 + 25 = 61 and 40 - 18 + 40 =
    // 62. One advance is rounded down and the other up, so plain truncation would not pass.
    pruefeZellen(r.seite, {{538, 318, u"-164,00"}, {538, 390, u"-18,00"}, {618, 354, u"61,00"}, {618, 416, u"62,00"}});
}

// No value and no text passes from one member's page to the next: each page starts at zero.
TEST(BetraegeEintragen, KeineWerteVomVorigenMitglied)
{
    // The order of the three members matters: the full one comes first, so that anything left over
    // from it would show in the gaps of the two that follow.
    Mitgliedssatz voll;
    voll.Gebaeude = "8,20";
    Mitgliedssatz ohneZaehler;
    ohneZaehler.Name = "Brandt";
    ohneZaehler.StromEnde = "";
    ohneZaehler.WasserEnde = "";
    ohneZaehler.Unfall = "";
    Mitgliedssatz hinterDemTor;
    hinterDemTor.Name = "Ohne";
    // Without Haftpflicht and Rechtschutz the gate is closed and the rows before the insurances
    // stay empty; Gebaeude is the only amount left.
    hinterDemTor.Haftpflicht = "";
    hinterDemTor.Rechtschutz = "";
    hinterDemTor.Unfall = "";
    hinterDemTor.Gebaeude = "3,00";

    Eingaben e = einfacheEingaben();
    e.mitglieder = {voll.mitglied(), ohneZaehler.mitglied(), hinterDemTor.mitglied()};
    e.vorjahr = {vorjahrMit("500", "1000", "90", "100").mitglied()}; // only the first has a record
    e.preise.stromkostenVorjahr = "0,20";
    const auto lauf = alleSeiten(e);
    // Stops the test before the lists are indexed; a missing page would otherwise be read past the
    // end.
    ASSERT_EQ(lauf.seiten.size(), 3u);
    ASSERT_EQ(lauf.summen.size(), 3u);

    // Last year's 500 kWh x 0,20 = 100,00 are deducted: 100 - 100 + 100 + 25 = 125. The insurances
    // are 12,50 + 4,80 + 8,20 = 25,50.
    pruefeZellen(lauf.seiten[0], {{538, 318, u"-100,00"}, {618, 354, u"125,00"}, {618, 584, u"25,50"}});
    EXPECT_EQ(lauf.summen[0].text(), "311,5");

    // Empty readings count as zero consumption and print "0", while the empty Unfall leaves its
    // cell blank. The total is 25,00 + 40,00 + 81,00 + 17,30 = 163,30, with neither the 100,00
    // deduction nor the 8,20 of the member before.
    pruefeZellen(lauf.seiten[1], {{378, 306, u"0"}, {538, 306, u"0,00"}, {538, 318, u"-0,00"}, {538, 330, u"0,00"},
                                  {618, 354, u"25,00"}, {378, 378, u"0"}, {538, 378, u"0,00"}, {618, 416, u"0,00"},
                                  {538, 560, u""}, {618, 584, u"17,30"}, {630, 608, u"163,30  €"}});
    EXPECT_EQ(lauf.summen[1].text(), "163,3");

    // Behind the gate: rows 16 to 18 on their own lines, the sums of this member alone.
    pruefeZellen(lauf.seiten[2], {{538, 560, u""}, {538, 572, u"3,00"}, {618, 584, u"3,00"}, {630, 608, u"3,00  €"},
                                  {618, 354, u""}, {618, 416, u""}});
    EXPECT_EQ(lauf.summen[2].text(), "3");
}

// Item i of last year's records belongs to member i; nullopt, or no item at all, is no record.
TEST(BetraegeEintragen, VorjahrJeMitglied)
{
    Eingaben e = einfacheEingaben();
    // Three equal members, so a difference between their pages can only come from last year's
    // records.
    e.mitglieder = {Mitgliedssatz().mitglied(), Mitgliedssatz().mitglied(), Mitgliedssatz().mitglied()};
    // Covers the three possibilities: an empty item, a record (500 kWh x 0,20 = 100,00), and a
    // list that ends before the third member.
    e.vorjahr = {std::nullopt, vorjahrMit("500", "1000", "90", "100").mitglied()};
    const auto lauf = alleSeiten(e);
    ASSERT_EQ(lauf.seiten.size(), 3u);
    EXPECT_EQ(zelle(lauf.seiten[0], 538, 318), "-0,00");
    EXPECT_EQ(zelle(lauf.seiten[1], 538, 318), "-100,00");
    EXPECT_EQ(zelle(lauf.seiten[2], 538, 318), "-0,00");
}

// A club whose member file changed its order between the years: each member's advance payments
// (rows 2 and 7) come from its own record of last year, found as a load finds it; a member new this
// year has none, and one who became exempt is still the same member.
TEST(BetraegeEintragen, VorjahrFolgtDemMitgliedNichtDerReihenfolge)
{
    // Both meters start at 0, so the end reading is the consumption and the expected advances can
    // be read off directly.
    const auto satz = [](const char* name, const char* stromEnde, const char* wasserEnde) {
        Mitgliedssatz m;
        m.Name = QString::fromUtf8(name);
        m.StromAnfang = "0";
        m.StromEnde = QString::fromUtf8(stromEnde);
        m.WasserAnfang = "0";
        m.WasserEnde = QString::fromUtf8(wasserEnde);
        return m.mitglied();
    };
    Jahrgang j;
    // 2015, because row 7 deducts nothing in earlier years and the water half of the test would
    // prove nothing.
    j.jahr = "2015";
    j.datei = Mitgliedsdateistand::Gelesen;
    // Last year's list has another order, and position would pair the wrong people: Bäcker would
    // get the 250 kWh of Weiß, and Schröder the 5000 kWh of Alt. Lehmann2 carries the marker only
    // this year and still has to find Lehmann.
    j.mitglieder = {satz("Bäcker", "1200", "40"), satz("Schröder", "1200", "40"), satz("Lehmann2", "1200", "40"),
                    satz("Weiß", "1200", "40")};
    // Last year at 0,20 per kWh and 2,00 per m³; Alt has left since.
    j.vorjahr = {satz("Weiß", "250", "5"), satz("Alt", "5000", "500"), satz("Lehmann", "100", "1"),
                 satz("Bäcker", "1000", "30")};
    Mitgliederbestand bestand;
    bestand.uebernehmen(j);

    Eingaben e = einfacheEingaben();
    e.jahr = "2015";
    e.mitglieder = bestand.mitglieder();
    // Has to come from the same bestand as the members above, since the run pairs the two lists by
    // index alone.
    e.vorjahr = bestand.vorjahrJeMitglied();
    const auto lauf = alleSeiten(e);
    ASSERT_EQ(lauf.seiten.size(), 4u);
    struct Erwartet { const char* name; const char16_t* strom; const char16_t* wasser; };
    // Consumption of last year times 0,20 and 2,00: Bäcker 1000 kWh and 30 m³ give 200 and 60,
    // Lehmann 100 and 1 give 20 and 2. Schröder has no record and keeps "-0,00".
    const Erwartet erwartet[] = {
        {"Bäcker", u"-200,00", u"-60,00"},
        {"Schröder", u"-0,00", u"-0,00"},
        {"Lehmann2", u"-20,00", u"-2,00"},
        {"Weiß", u"-50,00", u"-10,00"},
    };
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        SCOPED_TRACE(erwartet[i].name);
        EXPECT_EQ(zelle(lauf.seiten[i], 538, 318), QString::fromUtf16(erwartet[i].strom));
        EXPECT_EQ(zelle(lauf.seiten[i], 538, 390), QString::fromUtf16(erwartet[i].wasser));
    }
    // The totals without pages take the same records.
    EXPECT_EQ(abrechnung::Summen(e), lauf.summen);
}

TEST(BetraegeEintragen, SummenEineJeMitgliedInReihenfolge)
{
    Eingaben e = einfacheEingaben();
    // Four different amounts, so that a total swapped, repeated or summed up across members would
    // show.
    for (const char* beitrag : {"10", "20", "30", "40"}) {
        Mitgliedssatz m;
        m.Name = beitrag;
        // Has to be a number: left empty, it would close the gate and the member would take
        // another path.
        m.Haftpflicht = "0";
        m.Rechtschutz = beitrag; // the only amount of the member
        e.mitglieder.push_back(m.mitglied());
    }
    // Removes the fee and all other prices, so each total is just the member's Rechtschutz.
    e.preise = Preise();
    const auto lauf = alleSeiten(e);
    EXPECT_EQ(summentexte(lauf.summen), (QStringList{"10", "20", "30", "40"}));
}

// A total's text is the plain number the statement-total list has always held; its cents are those
// row 18 prints, halves away from zero, and there are none beyond 10^13 euro or for no number.
TEST(Gesamtsumme, TextUndCent)
{
    struct Fall { float wert; const char* text; std::optional<qint64> cent; };
    // 0.125 is exact in binary, so its 12,5 cents are a true half and go to 13, and to -13 with
    // the minus. 12345678 is cut to seven digits before the cents are taken, hence 12345680,00
    // euro. 9.9e12 and 1e13 stand on either side of the limit for cents.
    const Fall faelle[] = {
        {363.82f, "363,82", 36382},
        {1234.5f, "1234,5", 123450},
        {-68.89999f, "-68,89999", -6890},
        {0.0f, "0", 0},
        {0.125f, "0,125", 13},
        {-0.125f, "-0,125", -13},
        {-7.629395E-06f, "-7,629395E-06", 0},
        {12345678.0f, "1,234568E+07", 1234568000}, // seven digits, as printed
        {9.9e12f, "9,9E+12", 990000000000000},
        {1e13f, "1E+13", std::nullopt},
        {-3e38f, "-3E+38", std::nullopt},
        {std::numeric_limits<float>::infinity(), nullptr, std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), nullptr, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        const Gesamtsumme s{f.wert};
        // Infinity and NaN have no expected text; for them only the missing cents are checked.
        if (f.text) {
            EXPECT_EQ(s.text(), QString::fromUtf8(f.text));
        }
        EXPECT_EQ(s.cent(), f.cent);
    }
}
