// The members part of the cash report and the accounts columns of Mitglieder<Jahr>.csv, from the member
// accounts of a loaded year: who paid is decided by the assignment or by a text naming one member.
#include "Berichtshilfen.h"
#include "Export.h"
#include "Kassenbericht.h"
#include "Zahlungsdatei.h"
#include "Zeichnen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kb = kassenbericht;

namespace {

// Turns the UTF-8 literals of a case into the QStringList the helpers take. An empty vector gives
// an empty list, so a case that expects no entries simply leaves its list empty.
QStringList liste(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v)
        l << QString::fromUtf8(s);
    return l;
}

// One member's account as the report and the export show it.
struct Erwartung {
    const char* gartennummer;
    // In cents, so 542,42 is written 54242.
    qint64 bezahlt;
    // In cents, and its sign says where the member must be listed: above 0 in offen, below 0 in
    // guthaben, at 0 in neither. At 0 the paid amount is checked through the CSV text alone.
    qint64 offen;
    const char* csv; // the last four fields of its row: total, paid, open, state
};

// The cases fill this by position, so a new field belongs at the end with a default value, or the
// existing cases shift.
struct Zahlungsfall {
    const char* name;
    // Fields count from 0: in "Schulz;Hans;;;;1;;;;100;;;;;;" field 5 is the garden number 1 and
    // field 9 the total of 100, which is 10000 cents.
    std::vector<const char*> mitglieder;  // of 2012; the total is the premium in field 9
    // Each line is date, text, income, expense; a credit paid out stands in the last field, as in
    // "0,00;0,50".
    std::vector<const char*> konto;       // Konto2012.jb
    // In the order of mitglieder, because entry i is compared with CSV row i + 1.
    std::vector<Erwartung> erwartet;      // one per member
    // With no candidates the colon and the blank still stand, as in "Abrechnung Schulze: ".
    std::vector<const char*> unzugeordnet; // "Vorgang: candidates" of each entry assigned to nobody
    // After date, amount and text of the entry come surname, first name, garden number and year of
    // the member it is assigned to.
    std::vector<const char*> zuordnungen = {}; // Zahlungen2012.txt
    std::vector<const char*> folgekonto = {};  // Konto2013.jb
    std::vector<const char*> vorjahr = {};     // members of 2011
    std::vector<const char*> vorjahrsZahlungen = {}; // "member: cents" of each payment of a 2011 statement
    qint64 folgejahr = 0; // what Konto2013.jb pays of 2012
};

// GoogleTest finds this overload by the argument's type and prints the case name when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const Zahlungsfall& f, std::ostream* os) { *os << f.name; }

class Zahlungsfaelle : public ::testing::TestWithParam<Zahlungsfall> {};

// Each case builds its own year: members, assignments and next year's ledger are in place before
// kontenLaden, and the accounts are read after it. The report and the export are then checked
// against the same expectations.
TEST_P(Zahlungsfaelle, BerichtUndExportLesenDieKonten)
{
    const Zahlungsfall& p = GetParam();
    Testumgebung t;
    Berichtsjahr j(t);
    j.mitgliederSetzen(liste(p.mitglieder), liste(p.vorjahr));
    // Without assignments the test writes no such file; the same holds for next year's ledger
    // below.
    if (!p.zuordnungen.empty())
        t.schreibeZeilen(zahlungsdatei::dateiname("2012"), liste(p.zuordnungen));
    if (!p.folgekonto.empty())
        t.schreibeZeilen("Konto2013.jb", liste(p.folgekonto));
    j.kontenLaden(liste(p.konto));
    // One reading of the accounts serves both the report and the export, so a difference between
    // them can't come from two readings.
    const mitgliedskonto::Kontenstand stand = j.mitgliedskonten.stand();
    const kb::Mitgliederbericht m = kb::mitgliederAuswerten(stand, j.mitglieder.mitglieder(), j.mitglieder.vorjahr());
    const QStringList csv = QString::fromUtf8(csvexport::mitglieder(j.mitglieder.mitglieder(), stand)).split("\r\n");
    // Two more than the members: the header in front, and the empty piece that split leaves after
    // the last "\r\n". It is an ASSERT because the loop below indexes the rows by member.
    ASSERT_EQ(csv.size(), static_cast<qsizetype>(p.erwartet.size()) + 2);
    EXPECT_TRUE(csv[0].endsWith(QString::fromUtf8(";Abrechnungsbetrag (€);Bezahlt (€);Offen (€);Stand"))) << csv[0].toStdString();

    std::size_t offen = 0, guthaben = 0;
    for (std::size_t i = 0; i < p.erwartet.size(); ++i) {
        const Erwartung& e = p.erwartet[i];
        // Skips fields 0 to 17 and joins the rest again. Four empty fields give ";;;", which is
        // what a member without a total must show.
        EXPECT_EQ(csv[static_cast<qsizetype>(i) + 1].split(u';').mid(18).join(u';'), QString::fromUtf8(e.csv)) << e.gartennummer;
        // A balance of 0 picks guthaben here; a settled member wrongly listed in offen is caught
        // by the size check after the loop.
        const std::vector<kb::Mitgliedsposten>& gruppe = e.offen > 0 ? m.offen : m.guthaben;
        // The garden number is enough as a key because no case uses one twice.
        const auto it = std::find_if(gruppe.begin(), gruppe.end(), [&](const auto& x) { return x.gartennummer == e.gartennummer; });
        if (e.offen == 0) {
            EXPECT_EQ(it, gruppe.end()) << e.gartennummer << " settled, yet listed";
            continue;
        }
        ++(e.offen > 0 ? offen : guthaben);
        // Must stop the test here, since the lines below dereference the iterator.
        ASSERT_NE(it, gruppe.end()) << e.gartennummer;
        EXPECT_EQ(it->bezahlt, e.bezahlt) << e.gartennummer;
        EXPECT_EQ(it->offen, e.offen) << e.gartennummer;
        EXPECT_TRUE(QString::fromUtf8(e.csv).endsWith(mitgliedskonto::zustandText(it->zustand))) << e.gartennummer;
    }
    // The loop looks only for expected members; the two sizes make sure that the report lists no
    // others.
    EXPECT_EQ(m.offen.size(), offen);
    EXPECT_EQ(m.guthaben.size(), guthaben);

    QStringList unzugeordnet;
    for (const kb::Zahlungsposten& z : m.unzugeordnet)
        unzugeordnet << z.vorgang + QStringLiteral(": ") + z.kandidaten.join(QStringLiteral(", "));
    EXPECT_EQ(unzugeordnet, liste(p.unzugeordnet));
    QStringList vorjahr;
    for (const kb::Zahlungsposten& z : m.vorjahr)
        vorjahr << z.mitglied + QStringLiteral(": ") + QString::number(z.cent);
    EXPECT_EQ(vorjahr, liste(p.vorjahrsZahlungen));
    EXPECT_EQ(m.summeFolgejahr, p.folgejahr);
}

// Amounts can be traced by hand as total minus paid. The part payment leaves 162725 - 54242 =
// 108483 cents. Berg pays 7000 on 5000 and stands at -2000. Lang's withdrawal of 0,50 counts as
// -50 paid on a total of -50, which leaves 0. Of the two January entries of 99,99 only the one
// naming 2012 is expected to count, so folgejahr is 9999 and not 19998.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zahlungsfaelle,
    ::testing::Values(
        // Eva's payment is hers alone, whether its text names her or the treasurer assigned it.
        Zahlungsfall{"ZweiSchulzNurEvaBezahltNachText",
                     {"Schulz;Hans;;;;1;;;;100;;;;;;", "Schulz;Eva;;;;2;;;;100;;;;;;"},
                     {"05.03.2012;Abrechnung Schulz, Eva;100,00;0,00"},
                     {{"1", 0, 10000, "100,00;0,00;100,00;offen"}, {"2", 10000, 0, "100,00;100,00;0,00;bezahlt"}},
                     {}},
        Zahlungsfall{"ZweiSchulzNurEvaBezahltNachZuordnung",
                     {"Schulz;Hans;;;;1;;;;100;;;;;;", "Schulz;Eva;;;;2;;;;100;;;;;;"},
                     {"05.03.2012;Überweisung E. Schulz;100,00;0,00"},
                     {{"1", 0, 10000, "100,00;0,00;100,00;offen"}, {"2", 10000, 0, "100,00;100,00;0,00;bezahlt"}},
                     {},
                     {"Konto;05.03.2012;100,00;Überweisung E. Schulz;Schulz;Eva;2;2012"}},
        Zahlungsfall{"SchulzeZahltNichtFuerSchulz",
                     {"Schulz;Hans;;;;1;;;;100;;;;;;"},
                     {"05.03.2012;Abrechnung Schulze;100,00;0,00"},
                     {{"1", 0, 10000, "100,00;0,00;100,00;offen"}},
                     {"Abrechnung Schulze: "}},
        Zahlungsfall{"TeilzahlungLaesstDenRestOffen",
                     {"Meier;Karl;;;;3;;;;1627,25;;;;;;"},
                     {"05.03.2012;Abrechnung Meier;542,42;0,00"},
                     {{"3", 54242, 108483, "1627,25;542,42;1084,83;teilweise bezahlt"}},
                     {}},
        // Paid in January of the next year, into next year's ledger: 2012's item is closed.
        Zahlungsfall{"JanuarzahlungImFolgejahr",
                     {"Meier;Karl;;;;3;;;;99,99;;;;;;"},
                     {},
                     {{"3", 9999, 0, "99,99;99,99;0,00;bezahlt"}},
                     {},
                     {},
                     {"15.01.2013;Abrechnung Meier 2012;99,99;0,00", "16.01.2013;Abrechnung Meier;99,99;0,00"},
                     {},
                     {},
                     9999},
        Zahlungsfall{"ZweiMeierUndNurDerNachname",
                     {"Meier;Hans;;;;1;;;;50;;;;;;", "Meier;Karl;;;;2;;;;50;;;;;;"},
                     {"05.03.2012;Abrechnung Meier;50,00;0,00"},
                     {{"1", 0, 5000, "50,00;0,00;50,00;offen"}, {"2", 0, 5000, "50,00;0,00;50,00;offen"}},
                     {"Abrechnung Meier: Hans Meier (1), Karl Meier (2)"}},
        // Last year's statement paid in this year's ledger: income of 2012, in no account of 2012.
        Zahlungsfall{"ZahlungFuerDasVorjahr",
                     {"Meier;Karl;;;;3;;;;80;;;;;;"},
                     {"10.01.2012;Abrechnung Meier 2011;75,00;0,00", "11.01.2012;Abrechnung Alt 2011;20,00;0,00"},
                     {{"3", 0, 8000, "80,00;0,00;80,00;offen"}},
                     {"Abrechnung Alt 2011: "},
                     {},
                     {},
                     {"Meier;Karl;;;;3;;;;75;;;;;;"},
                     {"Karl Meier: 7500"}},
        // More paid than due is a credit; a credit paid out (a withdrawal) is settled.
        Zahlungsfall{"UeberzahlungUndAusgezahltesGuthaben",
                     {"Berg;Tom;;;;1;;;;50;;;;;;", "Lang;Lea;;;;2;;;;-0,5;;;;;;", "Schulz;Eva;;;;4;;;;-15,25;;;;;;"},
                     {"05.03.2012;Abrechnung Berg;70,00;0,00", "06.03.2012;Abrechnung Lang;0,00;0,50"},
                     {{"1", 7000, -2000, "50,00;70,00;-20,00;Guthaben"},
                      {"2", -50, 0, "-0,50;-0,50;0,00;bezahlt"},
                      {"4", 0, -1525, "-15,25;0,00;-15,25;Guthaben"}},
                     {}},
        // No total: no account figures, counted apart.
        Zahlungsfall{"OhneAbrechnungsbetrag",
                     {"Ohne;Wert;;;;8;;;;100000000000000;;;;;;"},
                     {"05.03.2012;Abrechnung Ohne;10,00;0,00"},
                     {{"8", 0, 0, ";;;"}},
                     {}}),
    nachName);

// The huge amount yields no usable total, so that member is counted in ohneBetrag and kept out of
// offen, while Karl Meier's unpaid 10 is still listed.
TEST(Mitgliederbericht, OhneBetragGezaehlt)
{
    Testumgebung t;
    Berichtsjahr j(t);
    j.mitgliederSetzen({"Ohne;Wert;;;;8;;;;100000000000000;;;;;;", "Meier;Karl;;;;3;;;;10;;;;;;"});
    j.kontenLaden({});
    const kb::Mitgliederbericht m = kb::mitgliederAuswerten(j.mitgliedskonten.stand(), j.mitglieder.mitglieder(), {});
    EXPECT_EQ(m.ohneBetrag, 1);
    ASSERT_EQ(m.offen.size(), 1u);
    EXPECT_EQ(m.offen[0].name, "Karl Meier");
}

// The treasurer's choice among two Meier counts at once, before the ledger is saved.
TEST(Mitgliederbericht, ZuweisungImSpeicherZaehlt)
{
    Testumgebung t;
    Berichtsjahr j(t);
    j.mitgliederSetzen({"Meier;Hans;;;;1;;;;50;;;;;;", "Meier;Karl;;;;2;;;;50;;;;;;"});
    j.kontenLaden({"05.03.2012;Abrechnung Meier;50,00;0,00"});
    // The same ledger line without an assignment leaves both Meier open, as the case
    // ZweiMeierUndNurDerNachname shows. The accounts are read after this call, so Karl's 50,00 is
    // settled and only Hans's 5000 cents remain.
    j.konten.zuweisen({{false, 0, Zahlungsbezug{"Meier", "Karl", "2", "2012"}}});
    const kb::Mitgliederbericht m = kb::mitgliederAuswerten(j.mitgliedskonten.stand(), j.mitglieder.mitglieder(), {});
    EXPECT_TRUE(m.unzugeordnet.empty());
    ASSERT_EQ(m.offen.size(), 1u);
    EXPECT_EQ(m.offen[0].name, "Hans Meier");
    EXPECT_EQ(m.summeOffen, 5000);
}

// The boxes of a page's texts, as the painter lays them out.
struct Kasten {
    QString text;
    // In the units of the page, with y growing downwards, so unten is the larger value.
    double links, rechts, oben, unten;
};

// Only text steps give a box; the other drawing steps are left out, as they may lie beside or
// behind a text.
std::vector<Kasten> kaesten(const Seite& s)
{
    std::vector<Kasten> k;
    for (const Zeichenschritt& z : s.schritte) {
        if (z.art != Zeichenschritt::Art::Text)
            continue;
        // Converts points to pixels at 96 per inch and rounds: 9 becomes 12, and 10 becomes 13.33
        // and so 13.
        const double hoehe = std::lround(z.groesse * 96.0 / 72.0);
        k.push_back({z.text, z.x, z.x + zeichnen::textbreite(z), z.y, z.y + hoehe});
    }
    return k;
}

// Long names, texts and amounts stay in their columns: nothing runs into its neighbour or off the page.
TEST(Mitgliederbericht, SpaltenUeberlappenNicht)
{
    kb::Bericht b;
    b.verein = QStringLiteral("Gartenfreunde Süd");
    b.jahr = QStringLiteral("2012");
    b.stand = QDate(2012, 11, 20);
    const QString langerName = QString::fromUtf8("Maximiliane-Friederike von Hohenzollern-Sigmaringen-Wittelsbach");
    // The three amounts are total, paid and open in cents: 123456789 - 98765432 = 24691357.
    b.mitglieder.offen = {
        {"123a", langerName, 123456789, 98765432, 24691357, mitgliedskonto::Zustand::TeilweiseBezahlt},
        {"7", QStringLiteral("Karl Meier"), 162725, 54242, 108483, mitgliedskonto::Zustand::TeilweiseBezahlt}};
    // A negative payment larger than the negative total leaves a positive amount: -123456789 +
    // 987654321 = 864197532.
    b.mitglieder.guthaben = {{"12", langerName, -123456789, -987654321, 864197532, mitgliedskonto::Zustand::Guthaben}};
    b.mitglieder.unzugeordnet = {
        {true, "31.12.2012", QString::fromUtf8("Abrechnung Meier Überweisung vom Girokonto der Eheleute mit sehr langem Verwendungszweck"),
         -123456789, {}, {langerName + " (1)", langerName + " (2)", langerName + " (3)"}}};
    b.mitglieder.vorjahr = {{false, "02.01.2012", QStringLiteral("Abrechnung Hohenzollern-Sigmaringen-Wittelsbach 2011"),
                             123456789, langerName, {}}};
    b.mitglieder.summeOffen = 1;
    const std::vector<Seite> seiten = kb::seiten(b);
    // Without a page the loops below would check nothing.
    ASSERT_FALSE(seiten.empty());

    // Shows that the test data was really too wide for its column; otherwise the overlap checks
    // would prove little.
    bool gekuerzt = false;
    for (std::size_t n = 0; n < seiten.size(); ++n) {
        const std::vector<Kasten> k = kaesten(seiten[n]);
        for (std::size_t i = 0; i < k.size(); ++i) {
            // Text must lie between 76 and 718 across the page; the 0.01 absorbs rounding in the
            // doubles.
            EXPECT_GE(k[i].links, 76 - 0.01) << k[i].text.toStdString();
            EXPECT_LE(k[i].rechts, 718 + 0.01) << k[i].text.toStdString();
            gekuerzt = gekuerzt || k[i].text.endsWith(QStringLiteral("…"));
            // Starting at i + 1 compares each pair once, and only within one page.
            for (std::size_t j = i + 1; j < k.size(); ++j) {
                // Boxes may share up to one unit of height: 100 to 112 and 111 to 123 don't count
                // as the same line, 110 to 122 would.
                const bool zeile = k[i].oben < k[j].unten - 1 && k[j].oben < k[i].unten - 1;
                const bool spalte = k[i].links < k[j].rechts && k[j].links < k[i].rechts;
                // Two texts collide only when they overlap in both directions; sharing a line or a
                // column alone is normal in a table.
                EXPECT_FALSE(zeile && spalte) << "page " << n + 1 << ": \"" << k[i].text.toStdString() << "\" and \""
                                              << k[j].text.toStdString() << "\"";
            }
        }
    }
    EXPECT_TRUE(gekuerzt) << "the long name was not shortened";
    // The amounts are never shortened.
    QStringList texte;
    for (const Seite& s : seiten)
        for (const Kasten& k : kaesten(s))
            texte << k.text;
    // contains compares whole texts, so each amount must be drawn in one piece, with its sign and
    // currency.
    for (const char* betrag : {"1.234.567,89 €", "987.654,32 €", "246.913,57 €", "-9.876.543,21 €", "8.641.975,32 €", "-1.234.567,89 €"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(betrag))) << betrag;
}

} // namespace
