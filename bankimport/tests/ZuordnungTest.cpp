// Matching incoming payments to members, from a table of payments against one small club.
#include "Fixtures.h"
#include "Testumgebung.h"
#include "Zuordnung.h"

using namespace kontoauszug;
using Art = Zuordnung::Art;

namespace {

std::optional<abrechnung::Gesamtsumme> summe(float wert) { return abrechnung::Gesamtsumme{wert}; }

// The position in this list is the number that the table below expects as candidate. New members
// go at the end; inserting one in between would shift the expected numbers. Several rows are pairs
// meant to be confused, such as "von Berg" and "Berg".
std::vector<Schuldner> verein()
{
    return {
        {QString::fromUtf8("Müller"), "Hans", summe(300.5f)},             // 0
        {QString::fromUtf8("Müller"), "Eva", summe(250.0f)},              // 1
        {QString::fromUtf8("Schröder"), QString::fromUtf8("Jürgen"), summe(603.1f)}, // 2
        {QString::fromUtf8("Weiß"), "Monika", summe(455.9f)},             // 3
        {"Lehmann2", "Paul", summe(120.0f)},                              // 4 exemption marker
        {"von Berg", "Eva", summe(99.0f)},                                // 5
        {"Berg", "Otto", summe(88.0f)},                                   // 6
        {"Roth", "Anna", summe(50.0f)},                                   // 7
        {QString::fromUtf8("Özdemir"), "Ayse", summe(10.0f)},             // 8
        {"Schroeder", "Karl", summe(77.0f)},                              // 9 written with "oe" in the member file
        {"", "Ohne", std::nullopt},                                       // 10 an empty surname matches nothing
        // Row 18 prints 20,005 (20.00499916 in single precision) as 20,01; 100 times the value rounds to 2000.
        {"Krause", "Ute", summe(20.005f)},                                // 11
        {"Krause", "Udo", summe(20.0f)},                                  // 12
    };
}

// One row of the table. zweck holds the purpose in the pieces the bank sends, cent is negative for
// an outgoing payment, and jahr stays empty unless the payment is for another year's statement.
struct Fall {
    const char* name;
    qint64 cent;
    const char* zahler;
    std::vector<const char*> zweck;
    Art art;
    std::vector<int> kandidaten;
    const char* jahr = "";
};

// GoogleTest finds this function by the type of its argument, so it has to stand in the same
// namespace as Fall. It makes a failing row show its name instead of its raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Zuordnen : public ::testing::TestWithParam<Fall> {};

TEST_P(Zuordnen, Fall)
{
    const Fall& f = GetParam();
    Umsatz u;
    u.buchungsdatum = QDate(2013, 12, 1);
    u.cent = f.cent;
    u.gegenName = QString::fromUtf8(f.zahler);
    for (const char* teil : f.zweck)
        u.verwendungszweck << QString::fromUtf8(teil);
    // The purpose is given twice, as pieces and joined with blanks. For "Schroe" and "der" the
    // joined text reads "Schroe der" and hides the name, while "Abrechnung" and "Weiss Monika"
    // need the blank between them.
    u.zweck = u.verwendungszweck.join(u' ');
    const Zuordnung z = zuordnen(u, verein(), "2013");
    EXPECT_EQ(z.art, f.art);
    EXPECT_EQ(z.kandidaten, f.kandidaten);
    EXPECT_EQ(z.jahr, QString::fromLatin1(f.jahr));
}

// The table builds on the totals in verein(): 25000 cents are Eva Müller's 250,00 and decide
// between the two Müllers, while 10000 fit neither and leave both. "Schröder" and "Schroeder"
// compare as equal, so members 2 and 9 compete for either spelling until a given name or the
// amount decides. For a bill of 2012 the amount must not decide, since the totals are those of
// 2013; both stay candidates there.
const Fall kFaelle[] = {
    // Umlaut spellings, both ways, and case.
    {"Umlaut ausgeschrieben im Zahler", 60310, "SCHROEDER JUERGEN", {"Gartenabrechnung"}, Art::Eindeutig, {2}},
    {"Umlaut als Vokal", 60310, "", {"Abrechnung Schroder Juergen"}, Art::Eindeutig, {2}},
    {"Eszett als ss", 45590, "WEISS MONIKA", {}, Art::Eindeutig, {3}},
    {"Ö am Wortanfang", 1000, "", {"oezdemir garten 3"}, Art::Eindeutig, {8}},
    {"oe im Mitgliedsnamen, ö im Text", 7700, "", {"Abrechnung Schröder Karl"}, Art::Eindeutig, {9}},
    // The exemption marker is not printed, so payers do not write it; the payment code carries it.
    {"Befreiungsmarke nicht gedruckt", 12000, "Paul Lehmann", {"Gartenrechnung"}, Art::Eindeutig, {4}},
    {"Zahlungscode mit Marke", 12000, "P. L.", {"Abrechnung Lehmann2 2013"}, Art::Eindeutig, {4}},
    {"Zahlungscode mit Nachnamen aus zwei Wörtern", 9900, "", {"Abrechnung von Berg 2013"}, Art::Eindeutig, {5}},
    // Two members of one surname.
    {"gleicher Name, Vorname entscheidet", 10000, "Hans Mueller", {"Abrechnung"}, Art::Eindeutig, {0}},
    {"gleicher Name, Vorname im Zweck", 10000, "Mueller", {"Gartenabrechnung fuer Eva"}, Art::Eindeutig, {1}},
    {"gleicher Name, Betrag entscheidet", 25000, "", {"Abrechnung Müller"}, Art::Eindeutig, {1}},
    {"Betrag wie Zeile 18 ihn druckt", 2001, "", {"Abrechnung Krause"}, Art::Eindeutig, {11}},
    {"Betrag wie Zeile 18 ihn druckt, der andere", 2000, "", {"Abrechnung Krause"}, Art::Eindeutig, {12}},
    {"gleicher Name, Teilzahlung bleibt offen", 10000, "", {"Abrechnung Müller"}, Art::Mehrdeutig, {0, 1}},
    {"gleicher Name im Zahlungscode", 10000, "", {"Abrechnung Müller 2013"}, Art::Mehrdeutig, {0, 1}},
    {"zwei verschiedene Namen", 10000, "Monika Weiss", {"fuer Anna Roth mit"}, Art::Mehrdeutig, {3, 7}},
    // Whole words only; a surname inside another found surname gives way.
    {"längerer Nachname gewinnt", 9900, "Eva von Berg", {}, Art::Eindeutig, {5}},
    {"Name als Teil eines Wortes", 5000, "Rothenburg Gartenbedarf", {"Rechnung 12"}, Art::Keine, {}},
    {"Bäckerei ist nicht Bäcker", 5000, "", {"Spende Bäckerei Lange"}, Art::Keine, {}},
    // Split across the :86: subfields.
    {"Name zwischen zwei Feldern geteilt", 60310, "", {"Abrechnung Schroe", "der 2013 Garten 2"}, Art::Eindeutig, {2}},
    {"Name mit Leerzeichen am Feldende", 45590, "", {"Abrechnung", "Weiss Monika"}, Art::Eindeutig, {3}},
    // Other years, outgoing payments, nothing to find.
    {"Zahlung für das Vorjahr", 45590, "", {"Abrechnung Weiß 2012"}, Art::AnderesAbrechnungsjahr, {3}, "2012"},
    {"Vorjahr: der Betrag dieses Jahres entscheidet nicht", 60310, "", {"Abrechnung Schröder 2012"}, Art::AnderesAbrechnungsjahr, {2, 9}, "2012"},
    {"Schreibweisen eines Namens, Betrag entscheidet", 7700, "", {"Abrechnung Schroeder"}, Art::Eindeutig, {9}},
    {"Vorjahr ohne Zahlungscode", 60310, "Juergen Schroeder", {"Restzahlung Abrechnung 2012"}, Art::AnderesAbrechnungsjahr, {2}, "2012"},
    {"beide Jahre genannt", 60310, "Juergen Schroeder", {"Abrechnung 2012 und 2013"}, Art::Eindeutig, {2}},
    {"Jahr in einer IBAN zählt nicht", 60310, "Juergen Schroeder", {"DE89370400440532013000"}, Art::Eindeutig, {2}},
    {"Lastschrift an ein Mitglied", -60310, "Juergen Schroeder", {"Erstattung"}, Art::Keine, {}},
    {"niemand", 1000, "Stadtwerke", {"Erstattung Abschlag"}, Art::Keine, {}},
    {"leerer Text", 1000, "", {}, Art::Keine, {}},
};

// Turns each row into a test of its own, so one failing row does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(Tabelle, Zuordnen, ::testing::ValuesIn(kFaelle));

} // namespace

TEST(Zuordnung, Vergleichsform)
{
    // The comparison form is lower case with umlauts and ß written out, other accents dropped, and
    // punctuation and runs of blanks reduced to one blank. A blank also goes between letters and
    // digits, so "Schröder2013;" yields the name as a whole word.
    EXPECT_EQ(vergleichsform(QString::fromUtf8("Schröder2013;")), "schroeder 2013");
    EXPECT_EQ(vergleichsform(QString::fromUtf8("  WEIß,  Mónika ")), "weiss monika");
    EXPECT_EQ(vergleichsform(QString::fromUtf8("Łukasz Nowak-Kraft")), "lukasz nowak kraft");
    // Takes the marker off the end of the surname; a name without one comes back unchanged.
    EXPECT_EQ(gedruckterName("Lehmann2"), "Lehmann");
    EXPECT_EQ(gedruckterName("Lehmann"), "Lehmann");
}

TEST(Zuordnung, SchuldnerAusDenMitgliedernUndIhrenSummen)
{
    // "Kurz" is a record of a single field; the missing given name has to come out as an empty
    // text and not upset the reading.
    const std::vector<Mitglied> mitglieder = {Mitglied::ausZeile(QString::fromUtf8("Bäcker2;Anna;x")), Mitglied::ausZeile("Kurz"),
                                              Mitglied::ausZeile("von Haller;Sophie")};
    // Two totals for three members: the result is as long as the list of members, and totals are
    // handed out by position from the front.
    const auto m = schuldnerAus(mitglieder, {{310.0f}, {1.5f}});
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].name, QString::fromUtf8("Bäcker2")); // as stored: the payment code carries the marker
    EXPECT_EQ(m[0].vorname, "Anna");
    // Comparing the floats exactly is fine here, because both sides start from the same literal
    // and nothing is calculated in between.
    EXPECT_EQ(m[0].summe, summe(310.0f));
    EXPECT_EQ(m[1].name, "Kurz");
    EXPECT_EQ(m[1].vorname, "");
    EXPECT_EQ(m[1].summe, summe(1.5f));
    EXPECT_EQ(m[2].name, "von Haller");
    EXPECT_EQ(m[2].summe, std::nullopt); // no total for the third member
}
