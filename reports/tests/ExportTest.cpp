// The CSV exports, byte for byte: the writer's quoting and the three files of a small club.
#include "Berichtshilfen.h"
#include "Export.h"
#include "Testumgebung.h"

#include <vector>

namespace {

// Pins the CSV export down to the byte: first the treatment of a single field, then the assembly
// of rows, then whole files built from a program state. The expected files begin with this UTF-8
// byte order mark and end their lines with CR LF. The parameterised cases run both field functions
// on the same input, which shows the division of work: feld quotes, textfeld guards against
// formulas.
const QByteArray kBom("\xEF\xBB\xBF");

struct Feldfall {
    const char* name;
    const char* text;
    const char* feld;     // as written by feld()
    const char* textfeld; // as written by textfeld() (before quoting)
};

// GoogleTest finds this overload through the type's namespace and names the case in its messages
// instead of printing the struct's raw content.
void PrintTo(const Feldfall& f, std::ostream* os) { *os << f.name; }

class Felder : public ::testing::TestWithParam<Feldfall> {};

TEST_P(Felder, QuotenUndFormelschutz)
{
    const Feldfall& p = GetParam();
    EXPECT_EQ(csvexport::feld(QString::fromUtf8(p.text)), QString::fromUtf8(p.feld));
    EXPECT_EQ(csvexport::textfeld(QString::fromUtf8(p.text)), QString::fromUtf8(p.textfeld));
}

// A semicolon, a quotation mark or a line break makes feld add quotes, and inner quotes are
// doubled, so a lone quotation mark becomes four. textfeld puts an apostrophe before a leading =,
// + or @; a leading minus gets it in "- Rest" but not in "-12,50", which is a number.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Felder,
    ::testing::Values(Feldfall{"Schlicht", "Gartenweg 3", "Gartenweg 3", "Gartenweg 3"},
                      Feldfall{"Leer", "", "", ""},
                      Feldfall{"Semikolon", "Miete; Rest", "\"Miete; Rest\"", "Miete; Rest"},
                      Feldfall{"Anfuehrungszeichen", "Spende \"Fest\"", "\"Spende \"\"Fest\"\"\"", "Spende \"Fest\""},
                      Feldfall{"NurEinAnfuehrungszeichen", "\"", "\"\"\"\"", "\""},
                      Feldfall{"Zeilenumbruch", "a\r\nb", "\"a\r\nb\"", "a\r\nb"},
                      Feldfall{"Umlaute", "Bäcker Weiß", "Bäcker Weiß", "Bäcker Weiß"},
                      Feldfall{"Formel", "=HYPERLINK(\"x\")", "\"=HYPERLINK(\"\"x\"\")\"", "'=HYPERLINK(\"x\")"},
                      Feldfall{"Telefon", "+49 30 123", "+49 30 123", "'+49 30 123"},
                      Feldfall{"At", "@Summe", "@Summe", "'@Summe"},
                      Feldfall{"NegativeZahlBleibtZahl", "-12,50", "-12,50", "-12,50"},
                      Feldfall{"Gedankenstrich", "- Rest", "- Rest", "'- Rest"}),
    nachName);

TEST(Csv, DateiMitBomSemikolonUndCrLf)
{
    // Separators stand between fields, so an empty last field leaves a trailing semicolon, and a
    // row without fields is a bare line end.
    EXPECT_EQ(csvexport::datei({{"a", "b;c"}, {"\"x\"", ""}, {}}),
              kBom + QByteArray("a;\"b;c\"\r\n\"\"\"x\"\"\";\r\n\r\n"));
    EXPECT_EQ(csvexport::datei({{QString::fromUtf8("ä€")}}), kBom + QByteArray("\xC3\xA4\xE2\x82\xAC\r\n"));
}

// A small club: umlauts, quotes, a typed formula, a marked exemption name, a credit, a ledger with a
// line that is no sound entry.
TEST(Csv, DreiDateienEinesKleinenVereins)
{
    Testumgebung t;
    Berichtsjahr j(t);
    const std::vector<Mitglied> mitglieder = {
        Mitglied::ausZeile(QString::fromUtf8("Müller;Hans;Am \"Alten Weg\" 3;12345 Süd;=1+2;1;350;2;12,5;0,00;;0,00;1000;1250;10;22,5")),
        Mitglied::ausZeile(QString::fromUtf8("Weiß2;Jörg;Birkenweg 5;12345 Süd;+49 30 123;2;300;0;0,00;0,00;0,00;0,00;;;;"))};
    // Out of date order in the cash box, which keeps the order of its file.
    j.kontenLaden({}, {QString::fromUtf8("10.03.2012;Abrechnung Müller;120,50;0,00"),
                       QString::fromUtf8("02.01.2012;Übertrag Saldo 2011;123456,78;0,00"),
                       QString::fromUtf8("15.03.2012;Spende \"Sommerfest\";50,00;0,00"),
                       QString::fromUtf8("16.03.2012;Eon Avacon;abc;0,00")});
    ASSERT_EQ(j.konten.buchungen(true).size(), 4);
    ASSERT_EQ(j.konten.buchungen(true)[0].vorgang().toString(), QString::fromUtf8("Abrechnung Müller"));

    const std::vector<abrechnung::Gesamtsumme> summen = {{120.5f}, {-3.25f}};
    mitgliedskonto::Eingaben eingaben;
    eingaben.jahr = "2012";
    eingaben.mitglieder = &mitglieder;
    eingaben.summen = &summen;
    eingaben.konto = &j.konten.buchungen(false);
    eingaben.kasse = &j.konten.buchungen(true);
    const auto dateien = csvexport::dateien(mitglieder, mitgliedskonto::berechnen(eingaben), j.konten);
    ASSERT_EQ(dateien.size(), 3u);
    EXPECT_EQ(dateien[0].name, "Mitglieder2012.csv");
    EXPECT_EQ(dateien[1].name, "Konto2012.csv");
    EXPECT_EQ(dateien[2].name, "HandKasse2012.csv");

    // Müller's payment is in the cash box: paid all the same. Weiß's negative total is a credit.
    EXPECT_EQ(dateien[0].bytes,
              kBom + QString::fromUtf8(
                         "Name;Vorname;Str./HausNr;Plz/Ort;Telefon;Gartennr.;Größe (m²);Ratenzahlung (Anzahl);"
                         "Haftpflicht (€);Rechtschutz (€);Unfall (€);Gebäude (€);Strom Anfangsstand (KWh);"
                         "Strom Endstand (KWh);Wasser Anfangsstand (m³);Wasser Endstand (m³);Stromverbrauch (KWh);"
                         "Wasserverbrauch (m³);Abrechnungsbetrag (€);Bezahlt (€);Offen (€);Stand\r\n"
                         "Müller;Hans;\"Am \"\"Alten Weg\"\" 3\";12345 Süd;'=1+2;1;350;2;12,5;0,00;;0,00;1000;1250;10;"
                         "22,5;250;12,5;120,50;120,50;0,00;bezahlt\r\n"
                         "Weiß2;Jörg;Birkenweg 5;12345 Süd;'+49 30 123;2;300;0;0,00;0,00;0,00;0,00;;;;;;;-3,25;0,00;-3,25;Guthaben\r\n")
                         .toUtf8());
    // In date order; the balance in cents (a single-precision sum would show 123456,80); the unreadable
    // line keeps its texts and leaves the balance as it is.
    // A bank account without a year before it: its opening balance, as the ledger tab shows it.
    EXPECT_EQ(dateien[1].bytes, kBom + QByteArray("Buchungsdatum;Vorgang;Einzahlung;Abheben;Kontostand\r\n"
                                                  "01.01.2012;Anfangsbestand;0,00;0,00;0,00\r\n"));
    EXPECT_EQ(dateien[2].bytes,
              kBom + QString::fromUtf8("Buchungsdatum;Vorgang;Einzahlung;Abheben;Kontostand\r\n"
                                       "02.01.2012;Übertrag Saldo 2011;123456,78;0,00;123456,78\r\n"
                                       "10.03.2012;Abrechnung Müller;120,50;0,00;123577,28\r\n"
                                       "15.03.2012;\"Spende \"\"Sommerfest\"\"\";50,00;0,00;123627,28\r\n"
                                       "16.03.2012;Eon Avacon;abc;0,00;123627,28\r\n")
                         .toUtf8());
}

TEST(Csv, KassenbuchMitLaufendemKontostand)
{
    const QByteArray b = csvexport::buchungen(buchung::aus({"05.01.2012;Kaffee;0,10;0,00", "01.01.2012;Übertrag Saldo 2011;-5,00;0,00",
                                                            "06.01.2012;Porto;;1,45", "06.01.2012;Auslage;3,333;0,00"}));
    EXPECT_EQ(b, kBom + QString::fromUtf8("Buchungsdatum;Vorgang;Einzahlung;Abheben;Kontostand\r\n"
                                          "01.01.2012;Übertrag Saldo 2011;-5,00;0,00;-5,00\r\n"
                                          "05.01.2012;Kaffee;0,10;0,00;-4,90\r\n"
                                          "06.01.2012;Auslage;3,33;0,00;-1,57\r\n"
                                          "06.01.2012;Porto;0,00;1,45;-3,02\r\n")
                            .toUtf8());
}

} // namespace
