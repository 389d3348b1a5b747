// The ledger view rows, the member list rows, the payment marks and the two quick-entry lists.
#include "Kontoansicht.h"

#include "Testumgebung.h"
#include "Testumgebung.h"
#include "Zahlen.h"

#include <QDir>

// These tests feed ledger lines of the form "date;text;deposit;withdrawal" to the kontoansicht
// functions and compare the finished display texts. aufbauen turns the lines into rows of five
// columns with a running balance, and also returns the final balance as text and as a sign flag.
// The remaining functions work on member entries of the form "surname,first name": they add the
// mark for a special statement file, find the members whose statement is booked, and fill the
// booking fields from a picked name. What they need comes in as arguments, and a Testumgebung
// supplies a folder where file names matter.
TEST(Kontoansicht, ZeilenMitLaufendemSaldo)
{
    const auto a = kontoansicht::aufbauen({"01.01.2012;Start;100,00;0,00", "05.01.2012;Miete;0,00;30,50"});
    ASSERT_EQ(a.zeilen.size(), 2u);
    EXPECT_EQ(a.zeilen[0].schluessel, "Zeile 1");
    EXPECT_EQ(a.zeilen[1].schluessel, "Zeile 2");
    EXPECT_EQ(a.zeilen[0].spalten, (std::array<QString, 5>{"01.01.2012", "Start", "100,00 €", "0,00 €", "100,00 €"}));
    EXPECT_EQ(a.zeilen[1].spalten, (std::array<QString, 5>{"05.01.2012", "Miete", "0,00 €", "30,50 €", "69,50 €"}));
    EXPECT_EQ(a.saldoText, "69,50 €");
    EXPECT_FALSE(a.negativ);

    // An amount without decimals is read as whole euros: 0,00 minus 5 gives -5,00 €.
    const auto minus = kontoansicht::aufbauen({"01.01.2012;Start;0,00;5"});
    EXPECT_EQ(minus.saldoText, "-5,00 €");
    EXPECT_TRUE(minus.negativ);

    // Single sums can leave a residue below zero that shows as 0,00 €; that is no negative balance.
    const auto rest = kontoansicht::aufbauen({"01.01.2012;a;10000,10;0,00", "02.01.2012;b;0,01;0,00", "03.01.2012;c;0,00;10000,11"});
    // Single precision near 10000 moves in steps of about 0.001, so 10000,10 + 0,01 - 10000,11
    // ends at roughly -0.001. The flag therefore has to follow the rounded amount and not the raw
    // sign, or 0,00 € would count as negative.
    EXPECT_LT(rest.saldo, 0.0f);
    EXPECT_EQ(rest.saldoText, "0,00 €");
    EXPECT_FALSE(rest.negativ);

    const auto leer = kontoansicht::aufbauen({});
    EXPECT_TRUE(leer.zeilen.empty());
    EXPECT_EQ(leer.saldoText, "0,00 €");
}

TEST(Kontoansicht, FehlerhafteZeilenWieGelesenUndOhneWirkungAufDenSaldo)
{
    // Five lines give five rows, because a faulty line keeps its place and repeats the balance
    // before it. Only Start and Pacht count: 100,00 - 20,00 = 80,00.
    const auto a = kontoansicht::aufbauen(
        {"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;abc", "kurz", "5.1.2012;Spende;10,00;0,00",
         "06.01.2012;Pacht;;20,00"});
    ASSERT_EQ(a.zeilen.size(), 5u);
    // One unreadable amount makes the whole line count as faulty, so even its good "0,00" stays as
    // typed, without the euro sign.
    EXPECT_EQ(a.zeilen[1].spalten, (std::array<QString, 5>{"02.01.2012", "Miete", "0,00", "abc", "100,00 €"}));
    EXPECT_EQ(a.zeilen[2].spalten, (std::array<QString, 5>{"kurz", "", "", "", "100,00 €"}));
    // The amounts here are fine, but the day and month lack their leading zeros. That alone makes
    // the row invalid, and its 10,00 is not added.
    EXPECT_EQ(a.zeilen[3].spalten, (std::array<QString, 5>{"5.1.2012", "Spende", "10,00", "0,00", "100,00 €"}));
    // An empty amount is no fault: it counts as zero, its column stays empty, and the 20,00 beside
    // it is still subtracted.
    EXPECT_EQ(a.zeilen[4].spalten, (std::array<QString, 5>{"06.01.2012", "Pacht", "", "20,00 €", "80,00 €"}));
    EXPECT_TRUE(a.zeilen[0].gueltig);
    EXPECT_FALSE(a.zeilen[1].gueltig);
    EXPECT_FALSE(a.zeilen[2].gueltig);
    EXPECT_FALSE(a.zeilen[3].gueltig);
    EXPECT_TRUE(a.zeilen[4].gueltig);
    EXPECT_EQ(a.saldoText, "80,00 €");
}

// The amount columns are the pattern "#0.00 €" of the amount text, whatever form it was written in.
TEST(Kontoansicht, BetragsspaltenFolgenDemMuster)
{
    for (const QString text : {"0,00", "12,50", "-12,50", "-0,00", "00,50", "0,05", "-0,05", "7,1", "5", " 7,10",
                                "1.234,50", "1234567890123,45", "12345678901234,56", "999999999999999,99", "-0,004"}) {
        const auto a = kontoansicht::aufbauen({"01.01.2012;x;" + text + ";" + text});
        ASSERT_EQ(a.zeilen.size(), 1u);
        // The expected text comes from zahlen::format, so this pins the agreement of the two
        // routes rather than fixed strings.
        EXPECT_EQ(a.zeilen[0].spalten[2], zahlen::format(text, zahlen::Muster::EuroEinLeer)) << text.toStdString();
        EXPECT_EQ(a.zeilen[0].spalten[3], a.zeilen[0].spalten[2]);
        // The same text stands as deposit and withdrawal, so the two cancel out, even for figures
        // with more digits than a float can hold.
        EXPECT_EQ(a.zeilen[0].spalten[4], "0,00 €");
    }
}

TEST(Kontoansicht, MitgliederlisteMitSonderabrechnungDesJahres)
{
    Testumgebung t;
    // The file is empty and still produces the mark: its name, built from surname and year, is
    // what counts.
    t.schreibe("SonderAbrechnungMeier2012.xls", "");
    const QStringList namen{"Meier,Anna", "Müller,Hans"};
    EXPECT_EQ(kontoansicht::mitgliederzeilen(namen, "2012", t.umgebung),
              (QStringList{"Meier,Anna SonderAbrechnung", "Müller,Hans"}));
    // With a file for 2012 only, asking for 2013 has to return the names unchanged.
    EXPECT_EQ(kontoansicht::mitgliederzeilen(namen, "2013", t.umgebung), namen);
}

// Files copied from Windows keep the case they had there; the name matches in any case, umlauts too.
TEST(Kontoansicht, SonderabrechnungInJederSchreibweise)
{
    struct Fall {
        const char* datei;
        bool ordner; // a folder of that name, not a file
        bool markiert;
    };
    // The first five cases differ from the expected name only in letter case, including ü against
    // Ü. The others must not match: another year, a longer extension, a surname cut short, and a
    // folder.
    const std::vector<Fall> faelle{
        {"SonderAbrechnungMüller2012.xls", false, true},
        {"SonderAbrechnungMüller2012.XLS", false, true},
        {"SONDERABRECHNUNGMÜLLER2012.xls", false, true},
        {"sonderabrechnungmüller2012.Xls", false, true},
        {"SonderAbrechnungMÜLLER2012.xls", false, true},
        {"SonderAbrechnungMüller2013.XLS", false, false},
        {"SonderAbrechnungMüller2012.xlsx", false, false},
        {"SonderAbrechnungMüll2012.xls", false, false},
        {"SonderAbrechnungMüller2012.XLS", true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // Each case gets a folder of its own, so a file from an earlier case cannot produce the
        // mark.
        Testumgebung t;
        const QString datei = QString::fromUtf8(f.datei);
        if (f.ordner)
            ASSERT_TRUE(QDir(t.ordner()).mkdir(datei));
        else
            t.schreibe(datei, "");
        // Meier has no file in any case and shows that the mark goes to the matching member alone.
        EXPECT_EQ(kontoansicht::mitgliederzeilen({"Meier,Anna", "Müller,Hans"}, "2012", t.umgebung),
                  (QStringList{"Meier,Anna", f.markiert ? "Müller,Hans SonderAbrechnung" : "Müller,Hans"}));
    }
}

TEST(Kontoansicht, MarkierungDerAbrechnungen)
{
    struct Fall {
        const char* name;
        QStringList list4, buchungen;
        // One flag per entry of list4, in the same order.
        std::vector<bool> marken;
    };
    // A member is marked when some line's text field contains both "Abrechnung" and the part
    // before the comma, in exactly that letter case and in either order. It is a plain substring
    // search: "Abrechnung Neubauer" also marks "bauer", "Neu" and "r", but not "Bauer". An empty
    // surname is contained in any text, so one statement is enough to mark it. Dates and amounts
    // are not searched, and a name must lie within one line's text: two neighbouring "Abrechnung"
    // texts do not make up "AbrechnungAbrechnung".
    const std::vector<Fall> faelle{
        {"GebuchteAbrechnung", {"Müller,Hans", "Meier,Anna"}, {"01.12.2012;Abrechnung Müller;123,40;0,00"}, {true, false}},
        {"KleinGeschriebenZaehltNicht", {"Müller,Hans"}, {"01.12.2012;abrechnung Müller;123,40;0,00"}, {false}},
        {"NameKleinGeschriebenZaehltNicht", {"Müller,Hans"}, {"01.12.2012;Abrechnung müller;123,40;0,00"}, {false}},
        {"GanzerNachnameMitLeerzeichen", {"von Berg,Eva", "von Haller,Sophie"},
         {"01.12.2012;Abrechnung von;1,00;0,00", "02.12.2012;Abrechnung von Haller;1,00;0,00"}, {false, true}},
        {"LeererNachnameBeiJederAbrechnung", {",Eva", "Fuchs,Dieter"}, {"01.12.2012;Abrechnung Krüger;1,00;0,00"},
         {true, false}},
        {"LeererNachnameOhneAbrechnung", {",Eva"}, {"01.12.2012;Miete;1,00;0,00"}, {false}},
        {"KurzeZeilen", {"Fuchs,Dieter"}, {"kurz", "01.12.2012;Abrechnung Fuchs"}, {true}},
        {"NamenInNamen", {"Neubauer,B", "bauer,x", "Neu,E", "eub,y", "Bauer,A", "Auer,D", "r,z"},
         {"01.12.2012;Abrechnung Neubauer;1,00;0,00"}, {true, true, true, true, false, false, true}},
        {"NurDerLaengereName", {"Neubauer,B", "Bauer,A", "Bauersfeld,F"}, {"01.12.2012;Abrechnung Bauer;1,00;0,00"},
         {false, true, false}},
        {"GleicherNameZweimal", {"Krüger,Heinz", "Krüger,Eva", "Krug,Udo"}, {"01.12.2012;Abrechnung Krüger;1,00;0,00"},
         {true, true, false}},
        {"MehrereNamenInEinemText", {"Lehmann,P", "Fuchs,D", "Weiß,M"},
         {"01.12.2012;Abrechnung Lehmann und Weiß;1,00;0,00"}, {true, false, true}},
        {"NameNurImBetragZaehltNicht", {"12,x"}, {"01.12.2012;Abrechnung;12,00;0,00"}, {false}},
        {"NameVorAbrechnung", {"Özdemir,Ayse"}, {"01.12.2012;Özdemir Abrechnung 2012;1,00;0,00"}, {true}},
        {"NamenUeberDieTextgrenzeHinweg", {"AbrechnungAbrechnung,X"},
         {"01.12.2012;Abrechnung;1,00;0,00", "02.12.2012;Abrechnung;1,00;0,00"}, {false}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kontoansicht::markierungen(f.list4, f.buchungen), f.marken) << f.name;
}

TEST(Kontoansicht, WiederkehrendeVorgaenge)
{
    EXPECT_EQ(kontoansicht::wiederkehrendeVorgaenge(),
              (QStringList{"Eon Avacon", "Steuern (Stadt)", "Eon Avacon Wasser", "Gartenzeitung",
                           "BV Mitglieds/Vers.Beiträge", "BV Pacht"}));
    // The position is the index in the list above. Positions 3, 4 and 5 get the loaded year
    // appended, while 0 and 2 stay as listed.
    const std::vector<std::pair<int, QString>> faelle{{0, "Eon Avacon"},
                                                      {2, "Eon Avacon Wasser"},
                                                      {3, "Gartenzeitung 2012"},
                                                      {4, "BV Mitglieds/Vers.Beiträge 2012"},
                                                      {5, "BV Pacht 2012"}};
    for (const auto& [position, text] : faelle)
        EXPECT_EQ(kontoansicht::wiederkehrenderVorgang(position, "2012"), text) << position;
}

TEST(Kontoansicht, NamenAuswahlFuelltAbrechnungBetragUndRaten)
{
    struct Fall {
        QString eintrag;
        // Index into both summen and raten, which run parallel to the member list.
        qsizetype i;
        QString vorgang, einzahlung, raten;
    };
    // Totals as the statements write them, the very small and very large ones in the exponent form.
    const QStringList summen{"123,4", "", "87", "-7,629395E-06", "1,234607E+07"};
    const QStringList raten{"3", "0", "1", "2", "0"};
    // The name is cut at the first blank or comma, so "von Berg,Eva" gives "von". Index 5 lies
    // past the five entries and yields 0,00 and an empty count before " Raten". The tiny negative
    // total rounds to 0,00 without a minus sign, and 1,234607E+07 is written out as 12346070,00.
    for (const Fall& f : {Fall{"Müller,Hans", 0, "Abrechnung Müller", "123,40", "3 Raten"},
                          Fall{"von Berg,Eva", 2, "Abrechnung von", "87,00", "1 Raten"},
                          Fall{"Ohne,Summe", 1, "Abrechnung Ohne", "0,00", "0 Raten"},
                          Fall{"Neu,Mitglied", 5, "Abrechnung Neu", "0,00", " Raten"},
                          Fall{"Klein,Summe", 3, "Abrechnung Klein", "0,00", "2 Raten"},
                          Fall{"Gross,Summe", 4, "Abrechnung Gross", "12346070,00", "0 Raten"}}) {
        const auto r = kontoansicht::namenAuswahl(f.eintrag, f.i, summen, raten);
        EXPECT_EQ(r.vorgang, f.vorgang);
        EXPECT_EQ(r.einzahlung, f.einzahlung);
        EXPECT_EQ(r.raten, f.raten);
    }
}
