// The amounts of a statement page: every step's cell, the advance-payment rules, the exemption
// marker, the gate, missing inputs and the statement-total list.
#include "Abrechnung.h"
#include "Abrechnungshilfen.h"
#include "Messung.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using abrechnung::Eingaben;

namespace {

// Runs the statement drawing on small inputs and compares the drawn cells and the list of totals
// with fixed amounts. rechne puts one member, and last year's record if given, into a copy of the
// inputs and returns the single page with its total; pruefeZellen then looks the cells up by right
// edge and line. The table of special cases starts each row from the same plain member, so a row
// holds just its deviation. The tests with several members call the drawing directly, because they
// check what passes between pages, how last year's records are matched and how totals are
// appended.
struct Einzellauf {
    Seite seite;
    QString summe;
};

// Lists already in basis are replaced, so the front page and the front total belong to m. Without
// vorjahr the list of last year's records is empty, which is a different input from a record whose
// fields are empty. The two size checks do not end the run, so a missing result is returned as an
// empty page and total instead of calling front() on an empty container.
Einzellauf rechne(const Eingaben& basis, const Mitglied& m, const std::optional<Mitglied>& vorjahr = std::nullopt)
{
    Eingaben e = basis;
    e.Mitgliedsliste = {m.zeile()};
    e.Vorjahresliste = vorjahr ? QStringList{vorjahr->zeile()} : QStringList{};
    auto lauf = abrechnung::SeitenZeichnen(e);
    EXPECT_EQ(lauf.seiten.size(), 1u);
    EXPECT_EQ(lauf.Summenliste.size(), 1);
    if (lauf.seiten.empty() || lauf.Summenliste.isEmpty())
        return {};
    return {lauf.seiten.front(), lauf.Summenliste.front()};
}

struct Zelle {
    float rand, y;
    const char16_t* text;
};

// An expected u"" passes when no text ends at that edge: zelle then returns a null QString, which
// Qt compares as equal to an empty one. It says nothing about texts on the same line with another
// right edge. A mismatch does not stop the loop, so one run reports all wrong cells.
void pruefeZellen(const Seite& s, std::initializer_list<Zelle> zellen)
{
    for (const auto& z : zellen)
        EXPECT_EQ(zelle(s, z.rand, z.y), QString::fromUtf16(z.text)) << "cell ending at " << z.rand << "," << z.y
                                                                      << "\n" << alleTexte(s);
}

// The readings decide last year's advances: 500 to 1500 and 80 to 100 give 1000 kWh and 20 units
// of water, so 200,00 and 40,00 at last year's prices of 0,20 and 2,00. An empty string stands for
// a reading that was not taken.
Mitglied vorjahrMit(const QString& stromAnfang, const QString& stromEnde, const QString& wasserAnfang,
                    const QString& wasserEnde)
{
    Mitglied v;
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
    // Electricity is 400 x 0,25 = 100, the new advance 100 and the flat charge 25, together 225.
    // Water is 20 x 2,00 = 40 and the fee 40. The area of 300 gives 60, 6 and 15, the insurances
    // 12,50 + 4,80 = 17,30. All of it adds up to 403,30, printed with two decimals on the page but
    // as plain text in the list of totals.
    const auto r = rechne(einfacheEingaben(), Mitglied());
    pruefeZellen(r.seite, {
        {378, 306, u"400"},     {538, 306, u"100,00"}, {538, 318, u"-0,00"}, {538, 330, u"100,00"},
        {538, 342, u"25,00"},   {618, 354, u"225,00"}, {378, 378, u"20"},    {538, 378, u"40,00"},
        {538, 390, u"-0,00"},   {538, 402, u"0,00"},   {618, 416, u"40,00"}, {618, 440, u"40,00"},
        {378, 464, u"300"},     {618, 464, u"60,00"},  {378, 488, u"300"},   {618, 488, u"6,00"},
        {378, 512, u"300"},     {618, 512, u"15,00"},  {538, 536, u"12,50"}, {538, 548, u"4,80"},
        {538, 560, u"0,00"},    {538, 572, u"0,00"},   {618, 584, u"17,30"}, {630, 608, u"403,30  €"},
    });
    EXPECT_EQ(r.summe, "403,3");

    // The address block at size 10, the amounts at size 8, all regular and black.
    for (const auto& [y, text] : {std::pair{180, u"Erika Muster"}, {200, u"Gartenweg 3"}, {220, u"12345 Musterstadt"}}) {
        // textBei gives nullptr for two texts at one point as well, so this also rules out an
        // address line drawn twice.
        const auto* t = textBei(r.seite, 60, static_cast<float>(y));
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
    // Fall has to stay an aggregate that is initialised in place: the arrays behind the zellen
    // lists then live as long as faelle. With a constructor, or in a copy that outlives faelle,
    // zellen would point at arrays that are gone.
    struct Fall {
        const char* name;
        std::function<void(Eingaben&, Mitglied&, std::optional<Mitglied>&)> aendern;
        // A row lists just the cells in which its change shows. Where two insurances of 3E38 meet,
        // their sum of 6E38 is beyond the largest single of about 3,4E38, so the second cell is
        // expected blank and the sum stays at 3E38.
        std::initializer_list<Zelle> zellen;
        const char16_t* summe; // nullptr: not checked
    };
    // The electricity rows vary 100 + 100 + 25 = 225. Last year's 1000 kWh at 0,20 take off 200
    // even when VorauszahlungStrom is 0, which leaves 100 - 200 + 25 = -75. The new advance is
    // this year's cost rounded half to even, so 308,50 gives 308. An empty end reading prints a
    // consumption of 0, while "12a" leaves the cells blank; both keep the 25 in the subtotal. The
    // marker "Meier2" removes the flat charge and the fee: 403,30 - 25 - 40 = 338,30.
    const Fall faelle[] = {
        {"Befreiungsmarke",
         [](Eingaben&, Mitglied& m, auto&) { m.Name = "Meier2"; m.Vorname = "Hans"; },
         {{538, 342, u"0,00"}, {618, 354, u"200,00"}, {618, 440, u"0,00"}},
         u"338,3"},
        {"VorjahrOhneStromEndeUndOhneVorauszahlung",
         [](Eingaben& e, Mitglied&, auto& v) { v = vorjahrMit("500", "", "80", "100"); e.preise.VorauszahlungStrom = 0; },
         {{538, 318, u"-0,00"}, {538, 330, u"0,00"}, {618, 354, u"125,00"}},
         nullptr},
        {"VorjahrMitStromEndeZaehltAuchOhneVorauszahlung",
         [](Eingaben& e, Mitglied&, auto& v) { v = vorjahrMit("500", "1500", "80", "100"); e.preise.VorauszahlungStrom = 0; },
         {{538, 318, u"-200,00"}, {538, 330, u"0,00"}, {618, 354, u"-75,00"}},
         nullptr},
        {"VorjahrOhneStromEndeMitVorauszahlung",
         [](Eingaben&, Mitglied&, auto& v) { v = vorjahrMit("500", "", "80", "100"); },
         {{538, 318, u"-0,00"}, {538, 330, u"100,00"}, {618, 354, u"225,00"}},
         nullptr},
        {"Wasser2013KeineVorauszahlungen",
         [](Eingaben& e, Mitglied&, auto& v) { e.Jahr = "2013"; v = vorjahrMit("500", "1500", "80", "100"); },
         {{538, 390, u"-0,00"}, {538, 402, u"0,00"}, {618, 416, u"40,00"}},
         nullptr},
        {"Wasser2014NurDieNeue",
         [](Eingaben& e, Mitglied&, auto& v) { e.Jahr = "2014"; v = vorjahrMit("500", "1500", "80", "100"); },
         {{538, 390, u"-0,00"}, {538, 402, u"40,00"}, {618, 416, u"80,00"}},
         nullptr},
        {"Wasser2015Beide",
         [](Eingaben& e, Mitglied&, auto& v) { e.Jahr = "2015"; v = vorjahrMit("500", "1500", "70", "100"); },
         {{538, 390, u"-60,00"}, {538, 402, u"40,00"}, {618, 416, u"20,00"}},
         nullptr},
        {"Wasser2015OhneVorauszahlung",
         [](Eingaben& e, Mitglied&, auto& v) {
             // The year decides about the water advances: 2013 has none, 2014 adds the new one,
             // and from 2015 last year's is taken off as well. With the setting on, 2015 gives 40
             // - 60 + 40 = 20.
             e.Jahr = "2015";
             e.preise.VorauszahlungWasser = 0;
             // Last year's 30 units at 2,00 would take off 60, but with the water setting at 0 the
             // record has no effect and 40 remains. Electricity differs here, since its old
             // advance is deducted regardless of the setting.
             v = vorjahrMit("500", "1500", "70", "100");
         },
         {{538, 390, u"-0,00"}, {538, 402, u"0,00"}, {618, 416, u"40,00"}},
         nullptr},
        {"Wasser2015OhneVorjahr",
         [](Eingaben& e, Mitglied&, auto&) { e.Jahr = "2015"; },
         {{538, 390, u"-0,00"}, {538, 402, u"40,00"}, {618, 416, u"80,00"}},
         nullptr},
        {"HalbeGehtZurGeradenZahl",
         [](Eingaben&, Mitglied& m, auto&) { m.StromAnfang = "1000"; m.StromEnde = "2234"; },
         {{378, 306, u"1234"}, {538, 306, u"308,50"}, {538, 330, u"308,00"}, {618, 354, u"641,50"}},
         nullptr},
        {"OhneStromEnde",
         [](Eingaben&, Mitglied& m, auto&) { m.StromEnde = ""; },
         {{378, 306, u"0"}, {538, 306, u"0,00"}, {538, 330, u"0,00"}, {618, 354, u"25,00"}},
         nullptr},
        {"OhneStrompreis",
         [](Eingaben& e, Mitglied&, auto&) { e.preise.Stromkosten = ""; },
         {{378, 306, u"0"}, {538, 306, u"0,00"}, {538, 330, u"0,00"}, {618, 354, u"25,00"}, {458, 306, u""}},
         nullptr},
        {"WasserverbrauchUngerundet",
         [](Eingaben&, Mitglied& m, auto&) { m.WasserAnfang = "100"; m.WasserEnde = "112,5"; },
         {{378, 378, u"12,5"}, {538, 378, u"25,00"}},
         nullptr},
        {"OhneWasserEnde",
         [](Eingaben&, Mitglied& m, auto&) { m.WasserEnde = ""; },
         {{378, 378, u"0"}, {538, 378, u"0,00"}, {618, 416, u"0,00"}},
         u"363,3"},
        {"EnergiepauschaleWieGespeichert",
         [](Eingaben& e, Mitglied&, auto&) { e.preise.Energiepauschale = "30"; },
         {{538, 342, u"30"}, {618, 354, u"230,00"}},
         nullptr},
        {"FlaecheWieGespeichert",
         [](Eingaben&, Mitglied& m, auto&) { m.Groesse = "312,5"; },
         {{378, 464, u"312,5"}, {618, 464, u"62,50"}, {378, 488, u"312,5"}, {618, 488, u"6,25"},
          {378, 512, u"312,5"}, {618, 512, u"15,62"}}, // 15.625 is exact in binary: half to even
         nullptr},
        {"VersicherungenImFormat",
         [](Eingaben&, Mitglied& m, auto&) { m.Unfall = "12,5"; m.Gebaeude = ""; },
         {{538, 560, u"12,50"}, {538, 572, u""}, {618, 584, u"29,80"}},
         u"415,8"},
        {"Gesamtsumme1234Komma5",
         [](Eingaben& e, Mitglied& m, auto&) {
             // Clearing all prices leaves the fee as the only amount, so the total is exactly
             // 1234,5.
             e.preise = Preise();
             e.preise.Beitrag = "1234,5";
             // "0" and not "", because an empty value in either of these two fields closes the
             // gate and the fee would not be counted.
             m.Haftpflicht = "0";
             m.Rechtschutz = "0";
         },
         {{618, 440, u"1234,50"}, {630, 608, u"1234,50  €"}},
         u"1234,5"},
        {"TorOhneHaftpflicht",
         [](Eingaben&, Mitglied& m, auto&) { m.Haftpflicht = ""; m.Gebaeude = "8,20"; },
         {{378, 306, u"400"}, {538, 318, u"-0,00"}, {538, 390, u"-0,00"}, {538, 306, u""}, {538, 330, u""},
          {538, 342, u""}, {618, 354, u""}, {378, 378, u""}, {538, 378, u""}, {538, 402, u""}, {618, 416, u""},
          {618, 440, u""}, {378, 464, u""}, {618, 464, u""}, {618, 488, u""}, {618, 512, u""}, {538, 536, u""},
          {538, 548, u"4,80"}, {538, 560, u"0,00"}, {538, 572, u"8,20"}, {618, 584, u"13,00"}, {630, 608, u"13,00  €"}},
         u"13"}, // row 15 is part of row 17 behind the gate too, so it is drawn
        {"TorOhneRechtschutz",
         [](Eingaben&, Mitglied& m, auto&) { m.Rechtschutz = ""; },
         {{538, 536, u""}, {538, 560, u"0,00"}, {618, 584, u"0,00"}, {630, 608, u"0,00  €"}},
         u"0"},
        {"ZaehlerstandKeineZahl",
         [](Eingaben&, Mitglied& m, auto&) { m.StromEnde = "12a"; },
         {{378, 306, u""}, {538, 306, u""}, {538, 330, u""}, {618, 354, u"25,00"}},
         u"203,3"},
        {"VersicherungKeineZahl",
         [](Eingaben&, Mitglied& m, auto&) { m.Unfall = "12a"; },
         {{538, 560, u""}, {618, 584, u"17,30"}},
         u"403,3"},
        {"GroesseKeineZahlWirdWieGespeichertGezeigt",
         [](Eingaben&, Mitglied& m, auto&) { m.Groesse = "12a"; },
         {{378, 464, u"12a"}, {618, 464, u""}, {378, 488, u"12a"}, {618, 488, u""}, {618, 512, u""}},
         u"322,3"},
        {"LeererPreisZaehltNull",
         [](Eingaben& e, Mitglied&, auto&) { e.preise.Pacht = ""; e.preise.Beitrag = ""; },
         {{618, 464, u"0,00"}, {618, 440, u""}, {458, 464, u""}},
         u"303,3"},
        // Totals so small or large that their plain text takes the exponent form still print.
        {"GesamtsummeFastNull",
         [](Eingaben& e, Mitglied& m, auto& v) {
             // In decimals the amounts cancel out: 27,54 + 25 - 205 = -152,46 for electricity,
             // then 20 for water, 40 for the fee, 81 for the area and 11,46 for the insurances
             // give 0. What is left is the rounding error of binary fractions, which the list
             // shows in exponent form and the page as -0,00.
             m.StromEnde = "1102";    // 102 kWh at 0,27
             m.WasserEnde = "110";    // water 20,00
             m.Haftpflicht = "2,58";
             m.Rechtschutz = "2,61";
             m.Unfall = "1,20";
             m.Gebaeude = "5,07";
             e.preise.Stromkosten = "0,27";
             e.preise.VorauszahlungStrom = 0;
             v = vorjahrMit("0", "1025", "0", "0"); // last year's 1025 kWh at 0,20
         },
         {{538, 318, u"-205,00"}, {538, 330, u"0,00"}, {538, 306, u"27,54"}, {618, 354, u"-152,46"},
          {618, 416, u"20,00"}, {618, 584, u"11,46"}, {630, 608, u"-0,00  €"}},
         u"-7,629395E-06"},
        {"VersicherungGrosseZahl",
         [](Eingaben&, Mitglied& m, auto&) { m.Haftpflicht = "12345678,00"; },
         {{538, 536, u"12345678,00"}, {618, 584, u"12345680,00"}, {630, 608, u"12346070,00  €"}},
         u"1,234607E+07"},
        {"StromzwischensummeFastNull",
         [](Eingaben& e, Mitglied& m, auto& v) {
             // Here the electricity subtotal alone cancels out: 99,96 + 20,04 - 120 = 0 in
             // decimals. The tiny negative remainder must still print as -0,00 and not in exponent
             // form.
             m.StromEnde = "1102";
             e.preise.Stromkosten = "0,98";       // 102 kWh: 99,96
             e.preise.Energiepauschale = "20,04";
             e.preise.VorauszahlungStrom = 0;
             v = vorjahrMit("0", "600", "0", "0"); // advance -120
         },
         {{538, 318, u"-120,00"}, {538, 306, u"99,96"}, {538, 342, u"20,04"}, {618, 354, u"-0,00"}}, // -1,4E-14
         nullptr},
        // A step that leaves the range of a single has no effect: its cell stays empty, the sums
        // go on without it.
        {"BeitragJenseitsDerSingle",
         [](Eingaben& e, Mitglied&, auto&) { e.preise.Beitrag = "-1E40"; },
         {{618, 440, u""}, {618, 464, u"60,00"}, {630, 608, u"363,30  €"}},
         u"363,3"},
        {"BeitragJenseitsDerSingleOhneExponent",
         [](Eingaben& e, Mitglied&, auto&) { e.preise.Beitrag = "-10000000000000000000000000000000000000000,00"; },
         {{618, 440, u""}, {630, 608, u"363,30  €"}},
         u"363,3"},
        {"VersicherungssummeLaeuftUeber",
         [](Eingaben&, Mitglied& m, auto&) { m.Haftpflicht = "3E38"; m.Rechtschutz = "3E38"; m.Unfall = "1,50"; },
         {{538, 536, u"300000000000000000000000000000000000000,00"}, {538, 548, u""}, {538, 560, u"1,50"}, {618, 584, u"300000000000000000000000000000000000000,00"}, {630, 608, u"300000000000000000000000000000000000000,00  €"}},
         u"3E+38"},
        {"GesamtsummeLaeuftUeber",
         [](Eingaben& e, Mitglied& m, auto&) { e.preise.Beitrag = "3E38"; m.Gebaeude = "3E38"; },
         {{618, 440, u"300000000000000000000000000000000000000,00"}, {538, 572, u"300000000000000000000000000000000000000,00"}, {618, 584, u"300000000000000000000000000000000000000,00"}, {630, 608, u"300000000000000000000000000000000000000,00  €"}},
         u"3E+38"},
        {"VersicherungJenseitsDerSingle",
         [](Eingaben&, Mitglied& m, auto&) { m.Unfall = "1E39"; },
         {{538, 560, u""}, {618, 584, u"17,30"}},
         u"403,3"},
        {"JahrAmRandDerGanzzahlen",
         [](Eingaben& e, Mitglied&, auto& v) { e.Jahr = "-2147483648"; v = vorjahrMit("500", "1500", "70", "100"); },
         {{538, 390, u"-0,00"}, {538, 402, u"0,00"}, {618, 416, u"40,00"}},
         nullptr},
        {"EnergiepauschaleKeineZahl",
         [](Eingaben& e, Mitglied&, auto&) { e.preise.Energiepauschale = "abc"; },
         {{538, 342, u"abc"}, {618, 354, u"200,00"}},
         nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Inputs, member and last year's record are built anew for each row, so no change leaks
        // into the next one and the rows can be reordered freely.
        Eingaben e = einfacheEingaben();
        Mitglied m;
        std::optional<Mitglied> v;
        f.aendern(e, m, v);
        const auto r = rechne(e, m, v);
        pruefeZellen(r.seite, f.zellen);
        if (f.summe) {
            EXPECT_EQ(r.summe, QString::fromUtf16(f.summe));
        }
    }
}

TEST(BetraegeEintragen, BefreiungsmarkeNichtGedruckt)
{
    Mitglied m;
    m.Name = "Meier2";
    m.Vorname = "Hans";
    const auto r = rechne(einfacheEingaben(), m);
    // The trailing 2 still counts as the exemption marker for the amounts, but it must not appear
    // in the address.
    EXPECT_EQ(textBei(r.seite, 60, 180)->text, "Hans Meier");
    Mitglied zwei;
    zwei.Name = "2";
    // With a name that is nothing but the marker, the blank after the first name remains. The page
    // is a temporary that lives until the comparison is done, so the pointer from textBei must not
    // be kept beyond this statement.
    EXPECT_EQ(textBei(rechne(einfacheEingaben(), zwei).seite, 60, 180)->text, "Erika ");
}

// Row 7's amount is measured without its minus sign, so the minus stands past the edge.
TEST(BetraegeEintragen, WasservorauszahlungMitMinusUeberDemRand)
{
    Eingaben e = einfacheEingaben();
    e.Jahr = "2015";
    const auto r = rechne(e, Mitglied(), vorjahrMit("500", "1500", "80", "100"));
    // The start is 535 less the width of "40,00" without its sign. The drawn text is wider by the
    // minus, so it ends to the right of 535; the table above finds the same cell by the edge 538.
    const auto* t = textBei(r.seite, 535 - messung::breitePixel("40,00"), 390);
    ASSERT_TRUE(t) << alleTexte(r.seite);
    EXPECT_EQ(t->text, "-40,00");
}

// Advance payments are rounded to whole euros from last year's readings and prices.
TEST(BetraegeEintragen, VorauszahlungAusVorjahresstand)
{
    Eingaben e = einfacheEingaben();
    e.Jahr = "2016";
    e.preise.StromkostenVorjahr = "0,27";
    e.preise.WasserkostenVorjahr = "2,10";
    // 0.27 x 608 = 164.16 -> 164; 2.10 x 8.5 = 17.85 -> 18
    const auto r = rechne(e, Mitglied(), vorjahrMit("8764", "9372", "252", "260,5"));
    // The subtotals contain the rounded advances: 100 - 164 + 100 + 25 = 61 for electricity and 40
    // - 18 + 40 = 62 for water.
    pruefeZellen(r.seite, {{538, 318, u"-164,00"}, {538, 390, u"-18,00"}, {618, 354, u"61,00"}, {618, 416, u"62,00"}});
}

// No value and no text passes from one member's page to the next: each page starts at zero.
TEST(BetraegeEintragen, KeineWerteVomVorigenMitglied)
{
    // The order matters: the full member comes first, so that any amount left over from it would
    // show up on the two sparser pages that follow.
    Mitglied voll;
    voll.Gebaeude = "8,20";
    Mitglied ohneZaehler;
    ohneZaehler.Name = "Brandt";
    ohneZaehler.StromEnde = "";
    ohneZaehler.WasserEnde = "";
    ohneZaehler.Unfall = "";
    // With Haftpflicht and Rechtschutz empty the gate stays closed, and 3,00 for Gebaeude is the
    // one amount that counts.
    Mitglied hinterDemTor;
    hinterDemTor.Name = "Ohne";
    hinterDemTor.Haftpflicht = "";
    hinterDemTor.Rechtschutz = "";
    hinterDemTor.Unfall = "";
    hinterDemTor.Gebaeude = "3,00";

    Eingaben e = einfacheEingaben();
    e.Mitgliedsliste = {voll.zeile(), ohneZaehler.zeile(), hinterDemTor.zeile()};
    e.Vorjahresliste = {vorjahrMit("500", "1000", "90", "100").zeile()}; // only the first has a record
    e.preise.StromkostenVorjahr = "0,20";
    const auto lauf = abrechnung::SeitenZeichnen(e);
    // An ASSERT, because the lines below index the pages and must not run when one is absent.
    ASSERT_EQ(lauf.seiten.size(), 3u);

    pruefeZellen(lauf.seiten[0], {{538, 318, u"-100,00"}, {618, 354, u"125,00"}, {618, 584, u"25,50"}});
    EXPECT_EQ(lauf.Summenliste[0], "311,5");

    // No deduction may appear here although the first member had one of 100. The total is 25 + 40
    // + 81 + 17,30 = 163,30, with the empty Unfall adding nothing.
    pruefeZellen(lauf.seiten[1], {{378, 306, u"0"}, {538, 306, u"0,00"}, {538, 318, u"-0,00"}, {538, 330, u"0,00"},
                                  {618, 354, u"25,00"}, {378, 378, u"0"}, {538, 378, u"0,00"}, {618, 416, u"0,00"},
                                  {538, 560, u""}, {618, 584, u"17,30"}, {630, 608, u"163,30  €"}});
    EXPECT_EQ(lauf.Summenliste[1], "163,3");

    // Behind the gate: rows 16 to 18 on their own lines, the sums of this member alone.
    pruefeZellen(lauf.seiten[2], {{538, 560, u""}, {538, 572, u"3,00"}, {618, 584, u"3,00"}, {630, 608, u"3,00  €"},
                                  {618, 354, u""}, {618, 416, u""}});
    EXPECT_EQ(lauf.Summenliste[2], "3");
}

// Last year's records are matched by position; an empty line is a record without fields.
TEST(BetraegeEintragen, VorjahrNachPosition)
{
    Eingaben e = einfacheEingaben();
    e.Mitgliedsliste = {Mitglied().zeile(), Mitglied().zeile(), Mitglied().zeile()};
    // The empty line holds the first place, so the real record belongs to the second member: 500
    // kWh at 0,20 give 100. The third member lies past the end of the list and is treated like one
    // without readings.
    e.Vorjahresliste = {QString(), vorjahrMit("500", "1000", "90", "100").zeile()};
    const auto lauf = abrechnung::SeitenZeichnen(e);
    ASSERT_EQ(lauf.seiten.size(), 3u);
    EXPECT_EQ(zelle(lauf.seiten[0], 538, 318), "-0,00");
    EXPECT_EQ(zelle(lauf.seiten[1], 538, 318), "-100,00");
    EXPECT_EQ(zelle(lauf.seiten[2], 538, 318), "-0,00");
}

TEST(BetraegeEintragen, SummenlisteEineZeileJeMitgliedInReihenfolge)
{
    Eingaben e = einfacheEingaben();
    for (const char* beitrag : {"10", "20", "30", "40"}) {
        Mitglied m;
        m.Name = beitrag;
        // Has to be a number, even if it is zero: an empty Haftpflicht would close the gate and
        // Rechtschutz would no longer count.
        m.Haftpflicht = "0";
        m.Rechtschutz = beitrag; // the only amount of the member
        e.Mitgliedsliste << m.zeile();
    }
    // Without prices the readings and the area add nothing, so each total equals the member's
    // Rechtschutz and shows which member it came from.
    e.preise = Preise();
    const auto lauf = abrechnung::SeitenZeichnen(e);
    EXPECT_EQ(lauf.Summenliste, (QStringList{"10", "20", "30", "40"}));

    QStringList weitere{"alt"};
    // A copy of the drawn pages, because BetraegeEintragen needs one page per member to write on
    // and changes the pages it is given.
    auto seiten = lauf.seiten;
    abrechnung::BetraegeEintragen(e, seiten, weitere);
    EXPECT_EQ(weitere, (QStringList{"alt", "10", "20", "30", "40"})); // the procedure itself only appends
}
