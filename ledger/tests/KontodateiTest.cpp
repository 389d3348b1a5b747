// Ledger files: their names, reading without losing lines, the normalisation of the older layout and
// the carry-over line. Loading and saving a year's ledgers are Konten's (KontenTest).
#include "Kontodatei.h"

#include "Testumgebung.h"

#include <QDir>

TEST(Kontodatei, NamenUndUeberschriften)
{
    EXPECT_EQ(kontodatei::kontoDateiname("2012"), "Konto2012.jb");
    EXPECT_EQ(kontodatei::kassenDateiname("2012"), "HandKasse2012.jb");
    // The flag picks the ledger, false for the bank account and true for the cash box; liste() and
    // BeideKonten use the same order.
    EXPECT_EQ(kontodatei::dateiname(false, "2013"), "Konto2013.jb");
    EXPECT_EQ(kontodatei::dateiname(true, "2013"), "HandKasse2013.jb");
    EXPECT_EQ(kontodatei::kontoUeberschrift("KGV Sonnenhang", "Sparkasse"), "Konto KGV Sonnenhang Sparkasse");
    // The two blanks after "Kassenwart" belong to the text; the tab's heading is compared with the
    // same string.
    EXPECT_EQ(kontodatei::kassenUeberschrift("KGV Sonnenhang"), "Handkasse Kassenwart  KGV Sonnenhang");
    EXPECT_TRUE(kontodatei::gesperrtText("HandKasse2012.jb").contains("\"HandKasse2012.jb\""));
}

// The name becomes the suffix of the test's name, so it must be unique and hold nothing but ASCII
// letters and digits.
struct NormalFall {
    const char* name;
    QStringList vorher, nachher;
};

class Normalisieren : public ::testing::TestWithParam<NormalFall> {};

TEST_P(Normalisieren, Zeilen)
{
    // A copy, because normalisieren() rewrites the list in place and the parameter is const.
    QStringList zeilen = GetParam().vorher;
    kontodatei::normalisieren(zeilen);
    EXPECT_EQ(zeilen, GetParam().nachher);
}

// The fifth field is the old running balance. In the first line it replaces the deposit (512,30
// for 0,00); in later lines it is dropped, since 522,30 is just 512,30 + 10,00, and even an "x"
// goes. The last line's date decides whether anything happens: "05.01.2012" has its dot in third
// place, "5.1.2012" does not, so there even the first line stays. A line whose balance or amount
// is "abc" keeps its five fields.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Normalisieren,
    ::testing::Values(
        NormalFall{"FuenfteFeldWirdEinzahlungDerErstenZeile",
                   {"01.01.2012;Übertrag Saldo 2011;0,00;0,00;512,30", "05.01.2012;Miete;10,00;0,00;522,30"},
                   {"01.01.2012;Übertrag Saldo 2011;512,30;0,00", "05.01.2012;Miete;10,00;0,00"}},
        NormalFall{"ErsteZeileMitVierFeldernBleibt",
                   {"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "05.01.2012;Miete;10,00;0,00;x"},
                   {"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "05.01.2012;Miete;10,00;0,00"}},
        NormalFall{"OhnePunktAnDritterStelleDerLetztenZeileNichts",
                   {"01.01.2012;Übertrag;0,00;0,00;512,30", "5.1.2012;Miete;10,00;0,00;522,30"},
                   {"01.01.2012;Übertrag;0,00;0,00;512,30", "5.1.2012;Miete;10,00;0,00;522,30"}},
        NormalFall{"FehlerhafteZeilenBleibenUnveraendert",
                   {"01.01.2012;Übertrag;0,00;0,00;abc", "03.01.2012;kurz", "07.01.2012;Pacht;abc;0,00;9",
                    "08.01.2012;Strom;0,00;5,00"},
                   {"01.01.2012;Übertrag;0,00;0,00;abc", "03.01.2012;kurz", "07.01.2012;Pacht;abc;0,00;9",
                    "08.01.2012;Strom;0,00;5,00"}},
        // As a spreadsheet saves a four-field entry: the empty fifth field carries no balance.
        NormalFall{"LeeresFuenftesFeldLaesstDieEinzahlung",
                   {"01.01.2012;Übertrag Saldo 2011;512,30;0,00;", "05.01.2012;Miete;10,00;0,00;"},
                   {"01.01.2012;Übertrag Saldo 2011;512,30;0,00", "05.01.2012;Miete;10,00;0,00"}},
        NormalFall{"BlankesFuenftesFeldLaesstDieEinzahlung",
                   {"01.01.2012;Übertrag Saldo 2011;512,30;0,00; ", "05.01.2012;Miete;10,00;0,00"},
                   {"01.01.2012;Übertrag Saldo 2011;512,30;0,00", "05.01.2012;Miete;10,00;0,00"}},
        NormalFall{"Leer", {}, {}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// The hand-edited file: an empty line in the middle, a short line and "abc" as an amount. Nothing stops
// and nothing is lost; the empty line alone is left out.
TEST(Kontodatei, HandbearbeiteteDateiVerliertKeineZeile)
{
    Testumgebung t;
    // The byte DC is "Ü" in the file's single-byte encoding. The literal is split after it because
    // "b" and "e" are hex digits and would otherwise be read as part of the escape.
    t.schreibe("Konto2012.jb", "15.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n"
                               "15.01.2012;Miete;0,00;abc\r\n"
                               "\r\n"
                               "20.01.2012;kurz\r\n"
                               "02.01.2012;Strom;0,00;30,00;70,00\r\n");
    QStringList zeilen;
    ASSERT_OK(kontodatei::lesen(t.pfad("Konto2012.jb"), zeilen));
    // Plain reading neither sorts nor normalises: the last line still has its fifth field.
    EXPECT_EQ(zeilen, (QStringList{"15.01.2012;Übertrag Saldo 2011;100,00;0,00", "15.01.2012;Miete;0,00;abc",
                                   "20.01.2012;kurz", "02.01.2012;Strom;0,00;30,00;70,00"}));

    // As entries: normalised (the fifth field dropped), in the file's order or in date order.
    Buchungen buchungen;
    ASSERT_OK(kontodatei::buchungenLesen(t.pfad("Konto2012.jb"), false, buchungen));
    EXPECT_EQ(buchung::zeilen(buchungen), (QStringList{"15.01.2012;Übertrag Saldo 2011;100,00;0,00", "15.01.2012;Miete;0,00;abc",
                                                       "20.01.2012;kurz", "02.01.2012;Strom;0,00;30,00"}));
    EXPECT_FALSE(buchungen[1].gueltig());
    EXPECT_FALSE(buchungen[2].gueltig());
    // 100,00 - 30,00 = 70,00: the two invalid entries stay in the list but add nothing to the
    // balance.
    EXPECT_FLOAT_EQ(buchung::saldo(buchungen), 70.0f);
    // With true the entries are sorted by date. The two of 15.01.2012 change places against the
    // file ("Miete" before "Übertrag"), so file order does not decide within a day. The short line
    // is placed by its date as well.
    ASSERT_OK(kontodatei::buchungenLesen(t.pfad("Konto2012.jb"), true, buchungen));
    EXPECT_EQ(buchung::zeilen(buchungen), (QStringList{"02.01.2012;Strom;0,00;30,00", "15.01.2012;Miete;0,00;abc",
                                                       "15.01.2012;Übertrag Saldo 2011;100,00;0,00", "20.01.2012;kurz"}));
}

TEST(Kontodatei, LeereUndFehlendeDatei)
{
    Testumgebung t;
    t.schreibe("Konto2012.jb", "");
    // Filled beforehand, so the test shows that a successful read replaces the old contents even
    // when the file has no entries.
    Buchungen buchungen = buchung::aus({"bleibt nicht"});
    ASSERT_OK(kontodatei::buchungenLesen(t.pfad("Konto2012.jb"), true, buchungen));
    EXPECT_TRUE(buchungen.isEmpty());
    t.schreibe("HandKasse2012.jb", "\r\n\r\n");
    ASSERT_OK(kontodatei::buchungenLesen(t.pfad("HandKasse2012.jb"), false, buchungen));
    EXPECT_TRUE(buchungen.isEmpty());

    // A file that is not there is an error naming it, and what was read before stays.
    buchungen = buchung::aus({"bleibt"});
    const Ergebnis e = kontodatei::buchungenLesen(t.pfad("Konto2011.jb"), true, buchungen);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains("Konto2011.jb")) << e.meldung.toStdString();
    EXPECT_EQ(buchung::zeilen(buchungen), QStringList{"bleibt"});
}

TEST(Kontodatei, UebertragZeile)
{
    struct Fall {
        QDate heute;
        const char* vorjahr;
        float uebertrag;
        const char* zeile;
    };
    // A negative carry-over stays in the deposit column with its minus sign, and the withdrawal is
    // 0,00. 1234,50 is written without a thousands separator. The amounts chosen are exact as
    // float, so no rounding blurs the comparison.
    const Fall faelle[] = {
        {QDate(2012, 1, 15), "2011", 60.0f, "15.01.2012;Übertrag Saldo 2011;60,00;0,00"},
        {QDate(2012, 1, 5), "2011", -12.5f, "05.01.2012;Übertrag Saldo 2011;-12,50;0,00"},
        {QDate(2014, 1, 2), "2013", 1234.5f, "02.01.2014;Übertrag Saldo 2013;1234,50;0,00"},
        {QDate(2014, 1, 2), "2013", 0.0f, "02.01.2014;Übertrag Saldo 2013;0,00;0,00"},
    };
    for (const Fall& f : faelle) {
        const QString zeile = kontodatei::uebertragZeile(f.heute, f.vorjahr, f.uebertrag);
        EXPECT_EQ(zeile, QString::fromUtf8(f.zeile));
        // The line becomes a ledger's first entry, so it has to parse back as a valid one.
        EXPECT_TRUE(Buchung::aus(zeile).gueltig()) << f.zeile;
    }
}
