// The ledger view rows with their running balance, the entry value they are made of, and the two
// quick-entry lists.
#include "Kontoansicht.h"

#include "Buchung.h"
#include "Testumgebung.h"
#include "Zahlen.h"

#include <limits>
#include <vector>

namespace {

// The rows of a whole ledger as the view shows them: each entry with the running balance after it.
std::vector<kontoansicht::Zeile> zeilenAus(const QStringList& zeilen)
{
    std::vector<kontoansicht::Zeile> ergebnis;
    // The balance is kept in float, as the ledger itself adds it up, so rounding in these rows
    // matches that of buchung::saldo.
    float saldo = 0.0f;
    const Buchungen buchungen = buchung::aus(zeilen);
    for (qsizetype i = 0; i < buchungen.size(); ++i) {
        // Booking has to come before the row is built, because the row shows the balance after its
        // own entry: 100,00 less 30,50 puts 69,50 in the second row, not 100,00.
        buchung::verbuchen(saldo, buchungen[i]);
        // The position passed is zero-based; the view adds one for the key, so index 0 becomes
        // "Zeile 1".
        ergebnis.push_back(kontoansicht::zeile(buchungen[i], i, saldo));
    }
    return ergebnis;
}

} // namespace

TEST(Kontoansicht, ZeilenMitLaufendemSaldo)
{
    const auto a = zeilenAus({"01.01.2012;Start;100,00;0,00", "05.01.2012;Miete;0,00;30,50"});
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].schluessel, "Zeile 1");
    EXPECT_EQ(a[1].schluessel, "Zeile 2");
    EXPECT_EQ(a[0].spalten, (std::array<QString, 5>{"01.01.2012", "Start", "100,00 €", "0,00 €", "100,00 €"}));
    EXPECT_EQ(a[1].spalten, (std::array<QString, 5>{"05.01.2012", "Miete", "0,00 €", "30,50 €", "69,50 €"}));

    // An amount without decimals is accepted and shown with two, and a balance may fall below
    // zero: 0 + 0 - 5 gives "-5,00 €".
    EXPECT_EQ(zeilenAus({"01.01.2012;Start;0,00;5"})[0].spalten[4], "-5,00 €");
    // The key counts from 1 whatever the balance.
    EXPECT_EQ(kontoansicht::zeile(Buchung::aus("kurz"), 32767, 0.0f).schluessel, "Zeile 32768");
    EXPECT_TRUE(zeilenAus({}).empty());
}

TEST(Kontoansicht, FehlerhafteZeilenWieGelesenUndOhneWirkungAufDenSaldo)
{
    // The second to fourth entries each break a different rule: an amount that is not a number,
    // too few fields, and a date without leading zeros. The last has an empty deposit, which is
    // still sound.
    const auto a = zeilenAus({"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;abc", "kurz",
                              "5.1.2012;Spende;10,00;0,00", "06.01.2012;Pacht;;20,00"});
    ASSERT_EQ(a.size(), 5u);
    // A faulty row shows its amounts exactly as written, without the euro sign, and repeats the
    // balance of the row before it.
    EXPECT_EQ(a[1].spalten, (std::array<QString, 5>{"02.01.2012", "Miete", "0,00", "abc", "100,00 €"}));
    EXPECT_EQ(a[2].spalten, (std::array<QString, 5>{"kurz", "", "", "", "100,00 €"}));
    EXPECT_EQ(a[3].spalten, (std::array<QString, 5>{"5.1.2012", "Spende", "10,00", "0,00", "100,00 €"}));
    // The empty deposit counts as 0 but its column stays empty instead of showing "0,00 €". The
    // withdrawal is booked on the last sound balance: 100,00 - 20,00 = 80,00.
    EXPECT_EQ(a[4].spalten, (std::array<QString, 5>{"06.01.2012", "Pacht", "", "20,00 €", "80,00 €"}));
    EXPECT_TRUE(a[0].gueltig);
    EXPECT_FALSE(a[1].gueltig);
    EXPECT_FALSE(a[2].gueltig);
    EXPECT_FALSE(a[3].gueltig);
    EXPECT_TRUE(a[4].gueltig);
}

// An entry is parsed once: its fields as written, how many there are, and the amounts of a sound one.
TEST(Buchung, FelderUndBetraege)
{
    struct Fall {
        const char* zeile;
        std::array<QString, 4> felder;
        // Counts every field of the line, including those past the fourth that the array above
        // leaves out: the Spende line has 5. An empty line still counts as one field.
        int anzahl;
        bool gueltig;
        double einzahlung, abheben;
    };
    // The cases separate form from content. "1.234,5" reads as 1234.5 with the dot as grouping,
    // and " 7,10" keeps its blank as text yet counts 7.1. 31.02.2012 is well formed but no
    // calendar day, and ";;;" has enough fields but no date, so both are unsound.
    const Fall faelle[] = {
        {"05.01.2012;Miete;0,00;250,00", {"05.01.2012", "Miete", "0,00", "250,00"}, 4, true, 0.0, 250.0},
        {"05.01.2012;Pacht;;", {"05.01.2012", "Pacht", "", ""}, 4, true, 0.0, 0.0},
        {"05.01.2012;Spende;1.234,5; 7,10;522,30", {"05.01.2012", "Spende", "1.234,5", " 7,10"}, 5, true, 1234.5, 7.1},
        {"05.01.2012;Miete;0,00;abc", {"05.01.2012", "Miete", "0,00", "abc"}, 4, false, 0, 0},
        {"5.1.2012;Miete;0,00;1,00", {"5.1.2012", "Miete", "0,00", "1,00"}, 4, false, 0, 0},
        {"31.02.2012;Miete;0,00;1,00", {"31.02.2012", "Miete", "0,00", "1,00"}, 4, false, 0, 0},
        {"05.01.2012;Miete;0,00", {"05.01.2012", "Miete", "0,00", ""}, 3, false, 0, 0},
        {"kurz", {"kurz", "", "", ""}, 1, false, 0, 0},
        {"", {"", "", "", ""}, 1, false, 0, 0},
        {";;;", {"", "", "", ""}, 4, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const Buchung b = Buchung::aus(QString::fromUtf8(f.zeile));
        EXPECT_EQ(b.zeile(), QString::fromUtf8(f.zeile));
        EXPECT_EQ((std::array<QString, 4>{b.datum().toString(), b.vorgang().toString(), b.einzahlung().toString(),
                                          b.abheben().toString()}),
                  f.felder);
        EXPECT_EQ(b.felder(), f.anzahl);
        // This must be an ASSERT: the block below dereferences betraege(), so a wrongly rejected
        // entry has to end the test here first.
        ASSERT_EQ(b.gueltig(), f.gueltig);
        if (f.gueltig) {
            // Both sides are narrowed to float because the table holds doubles, and 7.1 as a
            // double differs from 7.1 as a float.
            EXPECT_FLOAT_EQ(static_cast<float>(b.betraege()->einzahlung), static_cast<float>(f.einzahlung));
            EXPECT_FLOAT_EQ(static_cast<float>(b.betraege()->abheben), static_cast<float>(f.abheben));
        }
    }
    // An amount beyond single precision is no amount; the entry counts 0.
    const QString riesig = "1" + QString(40, u'0');
    // 1 followed by 40 zeros is 1e40. A double could hold it, but float ends near 3.4e38, so the
    // range check has to be made against float.
    EXPECT_FALSE(buchung::betrag(riesig));
    EXPECT_FALSE(Buchung::aus("05.01.2012;x;" + riesig + ";0,00").gueltig());
    // Blank text is a valid amount of 0, unlike text that cannot be read, which makes its entry
    // unsound.
    EXPECT_EQ(buchung::betrag(u" "), 0.0f);
    EXPECT_EQ(buchung::betrag(u"-12,5"), -12.5f);
}

// Only a sound entry of more than four fields is cut to four; any other keeps its line.
TEST(Buchung, AufVierFelder)
{
    // Each pair is the line before and the line expected after. Two trailing separators make six
    // fields, and everything from the fourth separator on goes, the separators too.
    for (const auto& [vorher, nachher] : std::vector<std::pair<QString, QString>>{
             {"05.01.2012;Miete;10,00;0,00;522,30", "05.01.2012;Miete;10,00;0,00"},
             {"05.01.2012;Miete;10,00;0,00;;", "05.01.2012;Miete;10,00;0,00"},
             {"05.01.2012;Miete;10,00;0,00", "05.01.2012;Miete;10,00;0,00"},
             {"05.01.2012;Pacht;abc;0,00;9", "05.01.2012;Pacht;abc;0,00;9"},
             {"5.1.2012;Spende;1,00;0,00;x", "5.1.2012;Spende;1,00;0,00;x"},
             {"kurz", "kurz"}}) {
        const Buchung b = Buchung::aus(vorher).aufVierFelder();
        EXPECT_EQ(b.zeile(), nachher);
        // Field count and validity are compared with a fresh parse of the shortened line, so a
        // count of 5 left over from the longer line would fail here.
        EXPECT_EQ(b.felder(), Buchung::aus(nachher).felder()) << vorher.toStdString();
        EXPECT_EQ(b.gueltig(), Buchung::aus(nachher).gueltig()) << vorher.toStdString();
    }
}

// The running balance is single precision step by step: deposit added, then withdrawal subtracted.
TEST(Buchung, SaldoInEinfacherGenauigkeit)
{
    // "kurz" and the last entry must add nothing. The last one has a readable withdrawal of 5,00,
    // but its bad deposit rules out the whole entry.
    const Buchungen b = buchung::aus({"01.01.2012;a;10000,10;0,00", "02.01.2012;b;0,01;0,00", "kurz",
                                      "03.01.2012;c;0,00;10000,11", "04.01.2012;d;abc;5,00"});
    // Each step is assigned on its own so that it rounds to float before the next. Folding the
    // steps into one sum, or netting deposit and withdrawal first, could round differently.
    float erwartet = 0.0f;
    erwartet = erwartet + 10000.1f;
    erwartet = erwartet - 0.0f;
    erwartet = erwartet + 0.01f;
    erwartet = erwartet - 0.0f;
    erwartet = erwartet + 0.0f;
    erwartet = erwartet - 10000.11f;
    // The comparison is exact, since a tolerance would hide a sum taken in double or in another
    // order.
    EXPECT_EQ(buchung::saldo(b), erwartet);
    // Floats near 10000 are 1/1024 apart. 10000.1 + 0.01 lands on 10000.109375 while 10000.11 is
    // stored as 10000.1103515625, which leaves -0.0009765625.
    EXPECT_LT(buchung::saldo(b), 0.0f) << "the residue the view shows as 0,00";
    EXPECT_EQ(buchung::saldo({}), 0.0f);
    const float gross = std::numeric_limits<float>::max();
    float s = gross;
    buchung::verbuchen(s, Buchung::aus("01.01.2012;x;0,00;0,00"));
    // Booking zeros on the largest float must leave it unchanged and finite.
    EXPECT_EQ(s, gross);
}

// The amount columns are the pattern "#0.00 €" of the amount text, whatever form it was written in.
TEST(Kontoansicht, BetragsspaltenFolgenDemMuster)
{
    for (const QString text : {"0,00", "12,50", "-12,50", "-0,00", "00,50", "0,05", "-0,05", "7,1", "5", " 7,10",
                                "1.234,50", "1234567890123,45", "12345678901234,56", "999999999999999,99", "-0,004"}) {
        // The same text is deposit and withdrawal, so the balance goes from 0 to x and back to
        // exactly 0, however coarsely x was rounded.
        const auto a = zeilenAus({"01.01.2012;x;" + text + ";" + text});
        ASSERT_EQ(a.size(), 1u);
        // The expected value is formatted from the text, not from a float. "1234567890123,45" has
        // 15 digits and float keeps about 7, so a column made from the booked amount would differ.
        EXPECT_EQ(a[0].spalten[2], zahlen::format(text, zahlen::Muster::EuroEinLeer)) << text.toStdString();
        EXPECT_EQ(a[0].spalten[3], a[0].spalten[2]);
        EXPECT_EQ(a[0].spalten[4], "0,00 €");
    }
}

TEST(Kontoansicht, WiederkehrendeVorgaenge)
{
    // The order is part of the contract, because the selection below goes by position in this
    // list.
    EXPECT_EQ(kontoansicht::wiederkehrendeVorgaenge(),
              (QStringList{"Eon Avacon", "Steuern (Stadt)", "Eon Avacon Wasser", "Gartenzeitung",
                           "BV Mitglieds/Vers.Beiträge", "BV Pacht"}));
    // Positions 3 to 5 get the year appended after a space, while 0 and 2 return the name as
    // listed.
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
        // No value means there is no total for the name; the deposit then reads "0,00", the same
        // as for a total of 0.
        std::optional<float> summe;
        QString ratenanzahl;
        QString vorgang, einzahlung, raten;
    };
    // Totals in single precision as the statements compute them, the very small and very large ones too.
    for (const Fall& f : {Fall{"Müller,Hans", 123.4f, "3", "Abrechnung Müller", "123,40", "3 Raten"},
                          Fall{"von Berg,Eva", 87.0f, "1", "Abrechnung von", "87,00", "1 Raten"},
                          Fall{"Ohne,Summe", 0.0f, "0", "Abrechnung Ohne", "0,00", "0 Raten"},
                          Fall{"Neu,Mitglied", std::nullopt, "", "Abrechnung Neu", "0,00", " Raten"},
                          Fall{"Klein,Summe", -7.629395E-06f, "2", "Abrechnung Klein", "0,00", "2 Raten"},
                          Fall{"Gross,Summe", 1.234607E+07f, "0", "Abrechnung Gross", "12346070,00", "0 Raten"},
                          Fall{"Minus,Summe", -12.5f, "1", "Abrechnung Minus", "-12,50", "1 Raten"}}) {
        SCOPED_TRACE(f.eintrag.toStdString());
        const auto r = kontoansicht::namenAuswahl(f.eintrag, f.summe, f.ratenanzahl);
        // The name is cut at the first blank or comma, whichever comes first: "Müller,Hans" gives
        // "Müller", but "von Berg,Eva" gives just "von".
        EXPECT_EQ(r.vorgang, f.vorgang);
        // The text has two decimals, no grouping, no exponent and no euro sign. A total of
        // -7.629395E-06 rounds to zero and must lose its minus sign, while -12.5 keeps it.
        EXPECT_EQ(r.einzahlung, f.einzahlung);
        // The count is put in front of " Raten" as given, with no singular form, so an empty count
        // leaves the leading blank.
        EXPECT_EQ(r.raten, f.raten);
    }
}
