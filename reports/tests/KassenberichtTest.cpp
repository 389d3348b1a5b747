// The cash report: its figures from a table of ledgers and members, read back from the printed PDF.
#include "Berichtshilfen.h"
#include "Druckpruefung.h"
#include "Drucktestumgebung.h"
#include "Jahresabschluss.h"
#include "Kassenbericht.h"
#include "Kontomodell.h"
#include "Ordnung.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

#include <vector>

namespace kb = kassenbericht;

namespace {

// Prints the report of the year j through the print dialog seam into t's PDF file.
void drucken(Drucktestumgebung& t, const Berichtsjahr& j)
{
    QWidget fenster;
    Jahresabschluss abschluss(j.konten, j.mitglieder, j.mitgliedskonten, j.einstellungen, t.umgebung, &fenster);
    abschluss.kassenbericht();
}

// The balance the ledger view shows for the entries: in date order, as its model sums them.
QString angezeigterSaldo(Buchungen buchungen)
{
    ordnung::NachDatumOrdnen(buchungen);
    Kontomodell modell;
    modell.setzen(buchungen, true);
    return modell.saldoText();
}

TEST(Kassenbericht, Euro)
{
    EXPECT_EQ(kb::euro(0), "0,00 €");
    EXPECT_EQ(kb::euro(5), "0,05 €");
    EXPECT_EQ(kb::euro(-5), "-0,05 €");
    EXPECT_EQ(kb::euro(123456), "1.234,56 €");
    EXPECT_EQ(kb::euro(-12345678901), "-123.456.789,01 €");
    EXPECT_EQ(kb::euro(100000), "1.000,00 €");
}

// One row of the table: two ledgers as input, then the texts the printed report must and must not
// contain. The literals are UTF-8 and become QStrings only in the test, through liste() or
// fromUtf8.
struct Kontofall {
    const char* name;
    std::vector<const char*> konto;  // bank account lines
    std::vector<const char*> kasse;  // cash box lines
    std::vector<const char*> zeilen; // lines the printed report must hold (blanks folded)
    std::vector<const char*> nicht;  // texts it must not hold
};

// GoogleTest finds this overload through the namespace of Kontofall and uses it to print the
// parameter; without it a failure would show the raw bytes of the struct.
void PrintTo(const Kontofall& f, std::ostream* os) { *os << f.name; }

// Keeps the order of the lines, and an empty vector gives an empty ledger.
QStringList liste(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v)
        l << QString::fromUtf8(s);
    return l;
}

class Kontofaelle : public ::testing::TestWithParam<Kontofall> {};

TEST_P(Kontofaelle, ZahlenImGedrucktenBericht)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    const Kontofall& p = GetParam();
    Drucktestumgebung t;
    Berichtsjahr j(t);
    j.kontenLaden(liste(p.konto), liste(p.kasse));
    drucken(t, j);
    const QString text = pdfText(t.drucker->pdfPfad);
    ASSERT_FALSE(text.isEmpty());
    for (const char* zeile : p.zeilen)
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n---\n" << text.toStdString();
    for (const char* n : p.nicht)
        EXPECT_FALSE(text.contains(QString::fromUtf8(n))) << n;

    // Whatever the report reckons, its closing balance is the one the ledger view shows.
    for (const bool kasse : {false, true}) {
        const Buchungen& l = j.konten.buchungen(kasse);
        EXPECT_EQ(buchung::zeilen(l).size(), (kasse ? p.kasse : p.konto).size()) << kasse;
        EXPECT_EQ(kb::euro(kb::kontoAuswerten(l).endbestand).remove(u'.'), angezeigterSaldo(l)) << kasse;
    }
}

// In the first case the bank account takes in 120,50 + 80,00 = 200,50 from statements and 50,00 +
// 7,00 = 57,00 otherwise; "abrechnung Meier" lands in the second group because its first letter is
// small. With 381,45 spent, 1000,00 + 257,50 − 381,45 = 876,05. The difference is always the
// ledger's balance minus the reckoning: 123.456,80 − 123.456,78 = 0,02, and 123.456,70 −
// 123.456,74 = −0,04. A line with both amounts counts in both groups, so the last case ends at
// 100,00 + 30,00 − 10,00 = 120,00.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kontofaelle,
    ::testing::Values(
        Kontofall{"WiederkehrendeUndSonstige",
                  {"02.01.2012;Übertrag Saldo 2011;1000,00;0,00", "10.03.2012;Abrechnung Müller;120,50;0,00",
                   "11.03.2012;Abrechnung Bäcker;80,00;0,00", "15.03.2012;Eon Avacon;0,00;300,00",
                   "16.03.2012;Eon Avacon Wasser;0,00;45,10", "17.03.2012;Gartenzeitung 2012;0,00;24,00",
                   "18.03.2012;Spende Sommerfest;50,00;0,00", "19.03.2012;Büromaterial;0,00;12,35",
                   "20.03.2012;abrechnung Meier;7,00;0,00"},
                  {"02.01.2012;Übertrag Saldo 2011;55,00;0,00", "05.05.2012;Steuern (Stadt) Rest;0,00;5,00"},
                  {"Bankkonto (Sparkasse)", "Übertrag aus 2011 1.000,00 €",
                   "Abrechnungen der Mitglieder 2 Buchungen 200,50 €", "Sonstige Einnahmen 2 Buchungen 57,00 €",
                   "Summe Einnahmen 257,50 €", "Eon Avacon 1 Buchung 300,00 €", "Eon Avacon Wasser 1 Buchung 45,10 €",
                   "Gartenzeitung 1 Buchung 24,00 €", "Sonstige Ausgaben 1 Buchung 12,35 €",
                   "Summe Ausgaben 381,45 €", "Endbestand (Kontostand der Kontoführung) 876,05 €",
                   "Übertrag + Einnahmen − Ausgaben = Endbestand 876,05 €",
                   "Die Rechnung stimmt mit dem Kontostand der Kontoführung überein.", "Handkasse",
                   "Übertrag aus 2011 55,00 €", "Steuern (Stadt) 1 Buchung 5,00 €",
                   "Endbestand (Kontostand der Kontoführung) 50,00 €", "Bankkonto und Handkasse zusammen",
                   "Übertrag aus 2011 1.055,00 €", "Einnahmen 257,50 €", "Ausgaben 386,45 €", "Endbestand 926,05 €",
                   "Übertrag + Einnahmen − Ausgaben = Endbestand 926,05 €"},
                  {"Differenz"}},
        Kontofall{"LeereHandkasse",
                  {"02.01.2012;Übertrag Saldo 2011;10,00;0,00"},
                  {},
                  {"Keine Buchungen in diesem Jahr.", "Summe Einnahmen 0,00 €", "Summe Ausgaben 0,00 €",
                   "Endbestand (Kontostand der Kontoführung) 0,00 €", "Endbestand 10,00 €"},
                  {"Differenz"}},
        Kontofall{"NegativerSaldo",
                  {"02.01.2012;Übertrag Saldo 2011;-12,50;0,00", "03.04.2012;BV Pacht 2012;0,00;1.100,00",
                   "04.04.2012;Eon Avacon Erstattung;20,00;0,00"},
                  {},
                  {"Übertrag aus 2011 -12,50 €", "Eon Avacon 1 Buchung 20,00 €", "BV Pacht 1 Buchung 1.100,00 €",
                   "Endbestand (Kontostand der Kontoführung) -1.092,50 €",
                   "Übertrag + Einnahmen − Ausgaben = Endbestand -1.092,50 €"},
                  {"Differenz", "auf etwa 7 Stellen genau"}},
        // A balance of six digits before the comma has no cent left in single precision: the ledger
        // view shows 123456,80 for 123456,78. The report prints the gap instead of hiding it.
        Kontofall{"FliesskommarestWirdGezeigt",
                  {"02.01.2012;Übertrag Saldo 2011;123456,78;0,00"},
                  {"01.02.2012;Kaffee;0,10;0,00", "02.02.2012;Kaffee;0,10;0,00", "03.02.2012;Kaffee;0,10;0,00",
                   "04.02.2012;Kaffeekasse an Konto;0,00;0,30"},
                  {"Endbestand (Kontostand der Kontoführung) 123.456,80 €",
                   "Übertrag + Einnahmen − Ausgaben = Endbestand 123.456,78 €",
                   "Differenz (Kontostand der Kontoführung − Rechnung) 0,02 €",
                   "Die Kontoführung rechnet ihren Kontostand auf etwa 7 Stellen genau, die Rechnung jede Buchung auf den Cent.",
                   "Sonstige Einnahmen 3 Buchungen 0,30 €",
                   "Die Rechnung stimmt mit dem Kontostand der Kontoführung überein."},
                  {}},
        Kontofall{"FliesskommarestNachUnten",
                  {"02.01.2012;Übertrag Saldo 2011;123456,70;0,00", "03.01.2012;Gartenzeitung 2012;0,04;0,00"},
                  {},
                  {"Endbestand (Kontostand der Kontoführung) 123.456,70 €",
                   "Übertrag + Einnahmen − Ausgaben = Endbestand 123.456,74 €",
                   "Differenz (Kontostand der Kontoführung − Rechnung) -0,04 €", "Gartenzeitung 1 Buchung 0,04 €"},
                  {}},
        Kontofall{"EinzahlungUndAbhebenInEinerZeileUndUnlesbares",
                  {"02.01.2012;Übertrag Saldo 2011;100,00;0,00", "05.06.2012;Wechsel;30,00;10,00",
                   "kaputt;ohne Datum;5,00;0,00", "06.06.2012;Eon Avacon;abc;0,00"},
                  {},
                  {"Sonstige Einnahmen 1 Buchung 30,00 €", "Sonstige Ausgaben 1 Buchung 10,00 €",
                   "Endbestand (Kontostand der Kontoführung) 120,00 €",
                   "2 Zeile(n) sind keine lesbare Buchung und zählen nicht mit, wie in der Kontoführung."},
                  {"Differenz"}}),
    nachName);

TEST(Kassenbericht, GruppenAlsWerte)
{
    const kb::Kontobericht b = kb::kontoAuswerten(buchung::aus(
        {"03.01.2012;Eon Avacon Wasser 2011;0,00;10,00", "01.01.2012;Übertrag Saldo 2011;5,00;0,00",
         "04.01.2012;BV Mitglieds/Vers.Beiträge 2012;0,00;3,00", "05.01.2012;Abrechnung von Berg;40,00;0,00",
         "06.01.2012;Abrechnung von Berg Rückzahlung;0,00;2,00", "07.01.2012;Eon Avacon Abrechnung 2011;0,00;4,00"}));
    EXPECT_EQ(b.uebertrag, 500);
    ASSERT_EQ(b.einnahmen.size(), 1u);
    EXPECT_EQ(b.einnahmen[0].text, kb::kAbrechnungen);
    ASSERT_EQ(b.ausgaben.size(), 4u);
    // In the order of the groups: statement payments, then List9's order; a supplier's bill with
    // "Abrechnung" in its text stays with its supplier.
    EXPECT_EQ(b.ausgaben[0].text, kb::kAbrechnungen);
    EXPECT_EQ(b.ausgaben[0].summe, 200);
    EXPECT_EQ(b.ausgaben[1].text, "Eon Avacon");
    EXPECT_EQ(b.ausgaben[1].summe, 400);
    EXPECT_EQ(b.ausgaben[2].text, "Eon Avacon Wasser");
    EXPECT_EQ(b.ausgaben[3].text, QString::fromUtf8("BV Mitglieds/Vers.Beiträge"));
    EXPECT_EQ(b.buchungen, 6);
    EXPECT_EQ(b.endbestand, 2600);
    EXPECT_EQ(b.differenz(), 0);
}

// Open items: something of the total not paid, by the payments assigned to the member (in either
// ledger, this year's or next January's); credits: more paid than due. Entries that read as payments
// but belong to nobody, and those of last year's statements, are listed on their own.
TEST(Kassenbericht, OffenePostenUndGuthaben)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    Drucktestumgebung t;
    Berichtsjahr j(t);
    // The statement total of each is its legal-protection premium (field 9); prices there are none.
    j.mitgliederSetzen({
        "Müller;Hans;;;;1;;;;120,5;;;;;;",   // paid into the bank account
        "Bäcker;Anna;;;;2;;;;80;;;;;;",      // paid in cash
        "Meier2;Karl;;;;3;;;;99,99;;;;;;",   // open, printed without the exemption mark
        "Schulz;Eva;;;;4;;;;-15,25;;;;;;",   // credit
        "Klein;Otto;;;;5;;;;0,004;;;;;;",    // 0,004 shows as 0,00: neither open nor a credit
        "Groß;Ute;;;;6;;;;1234,5;;;;;;",     // open, with a thousands point; "Großmann" pays nothing of it
        "Lang;Lea;;;;7;;;;-0,5;;;;;;",       // a credit paid out: settled
        "Ohne;Wert;;;;8;;;;100000000000000;;;;;;", // a total beyond any statement: none
        "Weber;Jan;;;;9;;;;1627,25;;;;;;",   // paid in part
        "Berg;Tom;;;;10;;;;50;;;;;;",        // paid more than due
        "Roth;Ida;;;;11;;;;45;;;;;;"},       // paid in January, into next year's ledger
        {"Alt;Udo;;;;12;;;;10;;;;;;"});      // left after last year
    t.schreibeZeilen("Konto2013.jb", {"14.01.2013;Abrechnung Roth 2012;45,00;0,00"});
    j.kontenLaden({"10.03.2012;Abrechnung Müller;120,50;0,00", "10.03.2012;Abrechnung Lang;0,00;0,50",
                   "11.03.2012;Abrechnung Weber;542,42;0,00", "12.03.2012;Abrechnung Großmann;30,00;0,00",
                   "13.03.2012;Abrechnung Berg;70,00;0,00", "05.01.2012;Abrechnung Alt 2011;10,00;0,00"},
                  {"11.03.2012;Abrechnung Bäcker;80,00;0,00"});
    const std::vector<abrechnung::Gesamtsumme> summen = {{120.5f}, {80.0f}, {99.99f}, {-15.25f}, {0.004f}, {1234.5f}, {-0.5f}};
    ASSERT_EQ(j.abrechnungen.summen().size(), 11u);
    for (std::size_t i = 0; i < summen.size(); ++i)
        EXPECT_EQ(j.abrechnungen.summen()[i].text(), summen[i].text()) << i;
    EXPECT_EQ(j.abrechnungen.summen()[7].cent(), std::nullopt);

    const kb::Mitgliederbericht m = kb::mitgliederAuswerten(j.mitgliedskonten.stand(), j.mitglieder.mitglieder(), j.mitglieder.vorjahr());
    ASSERT_EQ(m.offen.size(), 3u);
    EXPECT_EQ(m.offen[0].name, "Karl Meier");
    EXPECT_EQ(m.offen[0].gartennummer, "3");
    EXPECT_EQ(m.offen[0].zustand, mitgliedskonto::Zustand::Offen);
    EXPECT_EQ(m.offen[2].name, "Jan Weber");
    EXPECT_EQ(m.offen[2].zustand, mitgliedskonto::Zustand::TeilweiseBezahlt);
    EXPECT_EQ(m.summeOffen, 9999 + 123450 + 108483);
    ASSERT_EQ(m.guthaben.size(), 2u);
    EXPECT_EQ(m.summeGuthaben, -1525 - 2000);
    EXPECT_EQ(m.ohneBetrag, 1);
    EXPECT_EQ(m.folgejahrAnzahl, 1);
    ASSERT_EQ(m.unzugeordnet.size(), 1u);
    EXPECT_EQ(m.summeUnzugeordnet, 3000);
    ASSERT_EQ(m.vorjahr.size(), 1u);
    EXPECT_EQ(m.vorjahr[0].mitglied, "Udo Alt");

    drucken(t, j);
    const QString text = pdfText(t.drucker->pdfPfad);
    for (const char* zeile : {"Offene Posten", "Nr. Mitglied Stand Abrechnung Bezahlt Offen",
                              "3 Karl Meier offen 99,99 € 0,00 € 99,99 €", "6 Ute Groß offen 1.234,50 € 0,00 € 1.234,50 €",
                              "9 Jan Weber teilweise bezahlt 1.627,25 € 542,42 € 1.084,83 €",
                              "Summe offene Posten (3 Mitglieder) 2.961,74 € 542,42 € 2.419,32 €",
                              "Guthaben der Mitglieder", "Nr. Mitglied Abrechnung Bezahlt Guthaben",
                              "4 Eva Schulz -15,25 € 0,00 € -15,25 €", "10 Tom Berg 50,00 € 70,00 € -20,00 €",
                              "Summe Guthaben (2 Mitglieder) 34,75 € 70,00 € -35,25 €",
                              "Für 1 Mitglied(er) liegt kein Abrechnungsbetrag vor.",
                              "Bezahlt enthält 1 Zahlung aus Bankkonto und Handkasse 2013: 45,00 €.",
                              "Nicht zugeordnete Zahlungen", "Datum Bank/Kasse Vorgang Betrag",
                              "12.03.2012 Bank Abrechnung Großmann 30,00 €",
                              "Summe nicht zugeordnete Zahlungen (1 Buchung) 30,00 €", "Zahlungen für Abrechnungen 2011",
                              "05.01.2012 Bank Udo Alt Abrechnung Alt 2011 10,00 €", "Summe für 2011 (1 Buchung) 10,00 €",
                              "Abrechnungen der Mitglieder 5 Buchungen 772,92 €", "Kassenwart (Erika Muster)", "Kassenprüfer",
                              "Ort, Datum", "Kassenbericht 2012", "Gartenfreunde Süd", "Stand der Kontoführung am 20.11.2012"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n---\n" << text.toStdString();
    for (const char* n : {"Hans Müller", "Anna Bäcker", "Otto Klein", "Lea Lang", "Ida Roth", "Meier2"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(n))) << n;
    EXPECT_EQ(text.count(QStringLiteral("Kassenprüfer")), 2);
    EXPECT_EQ(text.count(QStringLiteral("Ort, Datum")), 3);
}

// Two members of one surname: a text with the surname alone pays neither; the report lists it with
// both as candidates, and both stay open.
TEST(Kassenbericht, MehrdeutigeZahlungBleibtUnzugeordnet)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    Drucktestumgebung t;
    Berichtsjahr j(t);
    j.mitgliederSetzen({"Meier;Hans;;;;1;;;;50;;;;;;", "Meier;Karl;;;;2;;;;50;;;;;;"});
    j.kontenLaden({}, {"05.03.2012;Abrechnung Meier;50,00;0,00"});
    drucken(t, j);
    const QString text = pdfText(t.drucker->pdfPfad);
    for (const char* zeile : {"1 Hans Meier offen 50,00 € 0,00 € 50,00 €", "2 Karl Meier offen 50,00 € 0,00 € 50,00 €",
                              "05.03.2012 Kasse Abrechnung Meier 50,00 €", "Möglich: Hans Meier (1), Karl Meier (2)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n---\n" << text.toStdString();
}

TEST(Kassenbericht, KeineOffenenPosten)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    Drucktestumgebung t;
    Berichtsjahr j(t);
    j.konten.aktivieren(true);
    ASSERT_EQ(j.konten.ok({"05.05.2012", "Porto", "", "1,45"}).ausgang, buchen::Ausgang::Gebucht); // in the cash box, not saved
    drucken(t, j);
    const QString text = pdfText(t.drucker->pdfPfad);
    EXPECT_TRUE(text.contains(QStringLiteral("Keine offenen Posten.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Keine Guthaben.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Jede Zahlung einer Abrechnung ist einem Mitglied zugeordnet.")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zahlungen für Abrechnungen")));
    EXPECT_TRUE(text.contains(QStringLiteral("Die Kontoführung enthält Buchungen, die noch nicht gespeichert sind.")));
}

// Many open items run over several A4 pages, each numbered "Seite n von m".
TEST(Kassenbericht, SeitenNummeriertAufA4)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    Drucktestumgebung t;
    Berichtsjahr j(t);
    QStringList zeilen;
    for (int i = 1; i <= 90; ++i)
        zeilen << QStringLiteral("Name%1;Vor;;;;%1;;;;10;;;;;;").arg(i);
    j.mitgliederSetzen(zeilen);
    drucken(t, j);
    const int n = pdfSeitenzahl(t.drucker->pdfPfad);
    ASSERT_GE(n, 3);
    static const QRegularExpression posten(QStringLiteral("Vor Name\\d+ "));
    for (int s = 1; s <= n; ++s) {
        const QString seite = pdfSeite(t.drucker->pdfPfad, s);
        EXPECT_TRUE(seite.contains(QStringLiteral("Seite %1 von %2").arg(s).arg(n))) << s;
        // Where the list runs on, the page names it before its first member.
        if (s > 1 && seite.contains(posten)) {
            const qsizetype kopf = seite.indexOf(QStringLiteral("Offene Posten (Fortsetzung)"));
            EXPECT_GE(kopf, 0) << s;
            EXPECT_LT(kopf, seite.indexOf(posten)) << s;
        }
    }
    const QString text = pdfText(t.drucker->pdfPfad);
    EXPECT_TRUE(text.contains(QStringLiteral("Summe offene Posten (90 Mitglieder) 900,00 € 0,00 € 900,00 €")));
    EXPECT_EQ(text.count(QStringLiteral("Kassenprüfer")), 2);

    // The sheets are A4 portrait: 595 x 842 points.
    QFile pdf(t.drucker->pdfPfad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    static const QRegularExpression a4(QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"));
    EXPECT_TRUE(QString::fromLatin1(inhalt).contains(a4)) << "not A4 portrait";
}

// A cash box never opened this year has no file and no carry-over yet: the report says so rather
// than show an empty cash box as if it held nothing.
TEST(Kassenbericht, NochNichtAngelegteKasseWirdGenannt)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    const QString hinweis =
        QString::fromUtf8("Die Datei \"HandKasse2012.jb\" ist noch nicht angelegt; ein Übertrag aus 2011 ist darum nicht enthalten.");
    for (const bool angelegt : {false, true}) {
        Drucktestumgebung t;
        Berichtsjahr j(t);
        if (angelegt)
            t.schreibeZeilen("HandKasse2012.jb", {});
        j.kontenLaden({QString::fromUtf8("02.01.2012;Übertrag Saldo 2011;10,00;0,00")});
        drucken(t, j);
        const QString text = pdfText(t.drucker->pdfPfad);
        EXPECT_EQ(text.contains(hinweis), !angelegt) << angelegt;
        EXPECT_FALSE(text.contains(QStringLiteral("Konto2012.jb"))) << angelegt;
    }
}

// A carry-over that no longer fits last year's closing balance is printed with the difference.
TEST(Kassenbericht, AbweichenderUebertragWirdGenannt)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    const QString hinweis = QString::fromUtf8("Kontostand Ende 2011 laut Kontoführung 2011: 5,00 € – der Übertrag weicht um 5,00 € ab.");
    for (const bool passt : {false, true}) {
        Drucktestumgebung t;
        Berichtsjahr j(t);
        t.schreibeZeilen("Konto2011.jb", {"01.01.2011;Start;10,00;0,00", passt ? "30.12.2011;Gebühr;0,00;0,00" : "30.12.2011;Gebühr;0,00;5,00"});
        j.kontenLaden({QString::fromUtf8("01.01.2012;Übertrag Saldo 2011;10,00;0,00")});
        drucken(t, j);
        const QString text = pdfText(t.drucker->pdfPfad).simplified();
        EXPECT_EQ(text.contains(hinweis.simplified()), !passt) << passt << text.left(1500).toStdString();
    }
}

// The first year's opening balance is carried in, not income.
TEST(Kassenbericht, AnfangsbestandIstKeineEinnahme)
{
    const kassenbericht::Kontobericht k =
        kassenbericht::kontoAuswerten(buchung::aus({"01.01.2012;Anfangsbestand;250,00;0,00", "02.03.2012;Spende;10,00;0,00"}));
    EXPECT_EQ(k.uebertrag, 25000);
    EXPECT_EQ(k.summeEinnahmen, 1000);
    EXPECT_EQ(k.differenz(), 0);
}

// The report of a year closed after the audit says so.
TEST(Kassenbericht, AbgeschlossenesJahrWirdGenannt)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    Drucktestumgebung t;
    Berichtsjahr j(t);
    einstellungen::Einstellungsfelder f;
    ASSERT_TRUE(j.einstellungen.laden(t.umgebung, "2012", 2012, f).ok);
    ASSERT_TRUE(j.einstellungen.abschlussSetzen(t.umgebung, "15.01.2013").ok);
    j.kontenLaden({QString::fromUtf8("02.01.2012;Übertrag Saldo 2011;10,00;0,00")});
    drucken(t, j);
    EXPECT_TRUE(pdfText(t.drucker->pdfPfad).simplified().contains(QStringLiteral("Das Jahr ist abgeschlossen am 15.01.2013.")));
}

TEST(Kassenbericht, OhneGeladenesJahrKeinDruck)
{
    Drucktestumgebung t;
    Berichtsjahr j(t);
    j.konten.beginnen({});
    drucken(t, j);
    EXPECT_EQ(t.drucker->aufrufe, 0);
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, QString::fromUtf8("Es ist kein Jahr geladen; es gibt keinen Kassenbericht."));
}

TEST(Kassenbericht, AbgebrochenerDruckdialogDrucktNichts)
{
    Drucktestumgebung t;
    Berichtsjahr j(t);
    t.drucker->abbrechen = true;
    drucken(t, j);
    EXPECT_EQ(t.drucker->aufrufe, 1);
    EXPECT_FALSE(t.gibt("druck.pdf"));
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

} // namespace
