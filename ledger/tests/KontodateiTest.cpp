// Ledger files: reading without losing lines, the normalisation, the year carry-over and saving.
#include "Kontodatei.h"

#include "OhneLeserechte.h"
#include "Testumgebung.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// A loaded year 2012 with the bank account or the cash box active.
Programmzustand jahr2012(bool kasse = false)
{
    Programmzustand z;
    z.Jahr = "2012";
    kontodatei::aktivieren(z, kasse);
    return z;
}

} // namespace

TEST(Kontodatei, NamenUndUeberschriften)
{
    EXPECT_EQ(kontodatei::kontoDateiname("2012"), "Konto2012.jb");
    EXPECT_EQ(kontodatei::kassenDateiname("2012"), "HandKasse2012.jb");
    EXPECT_EQ(kontodatei::kontoUeberschrift("KGV Sonnenhang", "Sparkasse"), "Konto KGV Sonnenhang Sparkasse");
    EXPECT_EQ(kontodatei::kassenUeberschrift("KGV Sonnenhang"), "Handkasse Kassenwart  KGV Sonnenhang");
    Programmzustand z = jahr2012(true);
    EXPECT_TRUE(z.konto.KasseAktiv);
    EXPECT_EQ(z.konto.Kontodatei, "HandKasse2012.jb");
    EXPECT_EQ(&z.konto.Buchungsliste(), &z.konto.Kassenliste);
}

struct NormalFall {
    const char* name;
    QStringList vorher, nachher;
};

class Normalisieren : public ::testing::TestWithParam<NormalFall> {};

TEST_P(Normalisieren, Zeilen)
{
    QStringList zeilen = GetParam().vorher;
    kontodatei::normalisieren(zeilen);
    EXPECT_EQ(zeilen, GetParam().nachher);
}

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

TEST(Kontodatei, LadenOrdnetNachDatum)
{
    Testumgebung t;
    t.schreibeZeilen("Konto2012.jb", {"03.02.2012;Strom;0,00;20,00", "01.01.2012;Übertrag Saldo 2011;100,00;0,00"});
    Programmzustand z = jahr2012();
    EXPECT_TRUE(kontodatei::KontoLaden(z, t.umgebung).empty());
    EXPECT_EQ(z.konto.Kontoliste,
              (QStringList{"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "03.02.2012;Strom;0,00;20,00"}));
    EXPECT_FALSE(t.gibt("Konto2011.jb"));
}

// The hand-edited file: an empty line in the middle, a short line and "abc" as an amount. Nothing stops,
// nothing is lost, and a save writes every line back.
TEST(Kontodatei, HandbearbeiteteDateiVerliertBeimSpeichernKeineZeile)
{
    Testumgebung t;
    t.schreibe("Konto2012.jb", "01.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n"
                               "15.01.2012;Miete;0,00;abc\r\n"
                               "\r\n"
                               "20.01.2012;kurz\r\n"
                               "25.01.2012;Strom;0,00;30,00\r\n");
    Programmzustand z = jahr2012();
    EXPECT_TRUE(kontodatei::KontoLaden(z, t.umgebung).empty());
    EXPECT_EQ(z.konto.Kontoliste, (QStringList{"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "15.01.2012;Miete;0,00;abc",
                                               "20.01.2012;kurz", "25.01.2012;Strom;0,00;30,00"}));
    EXPECT_FLOAT_EQ(kontodatei::saldo(z.konto.Kontoliste), 70.0f);
    ASSERT_OK(kontodatei::speichern(z, t.umgebung));
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray("01.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n"
                                                 "15.01.2012;Miete;0,00;abc\r\n"
                                                 "20.01.2012;kurz\r\n"
                                                 "25.01.2012;Strom;0,00;30,00\r\n"));
}

TEST(Kontodatei, LeereDateiIstEinKontoOhneBuchungen)
{
    Testumgebung t;
    t.schreibe("Konto2012.jb", "");
    t.schreibeZeilen("Konto2011.jb", {"01.01.2011;Start;5,00;0,00"});
    Programmzustand z = jahr2012();
    EXPECT_TRUE(kontodatei::KontoLaden(z, t.umgebung).empty());
    EXPECT_TRUE(z.konto.Kontoliste.isEmpty());
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray());
}

struct UebertragFall {
    const char* name;
    bool kasse;
    QStringList vorjahr;
    QString zeile;
    float uebertrag;
};

class Uebertrag : public ::testing::TestWithParam<UebertragFall> {};

TEST_P(Uebertrag, NeuesJahrBeginntMitDemSaldoDesVorjahrs)
{
    const UebertragFall& f = GetParam();
    Testumgebung t(QDate(2012, 1, 15));
    const QString vorName = kontodatei::dateiname(f.kasse, "2011");
    const QString name = kontodatei::dateiname(f.kasse, "2012");
    t.schreibeZeilen(vorName, f.vorjahr);
    Programmzustand z = jahr2012(f.kasse);
    z.konto.Kontoliste = QStringList{"bleibt"};
    z.konto.Kassenliste = QStringList{"bleibt"};

    const auto meldungen = kontodatei::KontoLaden(z, t.umgebung);

    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Achtung ! Es beginnt ein Neues Jahr 2012 und Ihr Konto wird mit Übertrag neu Weitwrgeführt !");
    EXPECT_EQ(meldungen[0].symbol, Symbol::Warnung);
    EXPECT_EQ(z.konto.Buchungsliste(), QStringList{f.zeile});
    EXPECT_EQ(f.kasse ? z.konto.Kontoliste : z.konto.Kassenliste, QStringList{"bleibt"});
    EXPECT_FLOAT_EQ(z.konto.Uebertrag, f.uebertrag);
    EXPECT_EQ(t.liesZeilen(name), QStringList{f.zeile});
    EXPECT_FALSE(t.gibt(kontodatei::dateiname(!f.kasse, "2012")));
    EXPECT_FALSE(z.buchungsstand.KontoGeaendert());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebertrag,
    ::testing::Values(
        UebertragFall{"HundertMinusVierzig", false,
                      {"01.01.2011;Start;100,00;0,00", "05.03.2011;Miete;0,00;40,00"},
                      "15.01.2012;Übertrag Saldo 2011;60,00;0,00", 60.0f},
        UebertragFall{"NegativerSaldo", false, {"01.01.2011;Start;0,00;12,5"}, "15.01.2012;Übertrag Saldo 2011;-12,50;0,00",
                      -12.5f},
        UebertragFall{"KasseAusHandKasseDesVorjahrs", true,
                      {"01.01.2011;Start;1.234,50;0,00", "02.02.2011;Briefmarken;0,00;0,00"},
                      "15.01.2012;Übertrag Saldo 2011;1234,50;0,00", 1234.5f},
        UebertragFall{"FehlerhafteZeilenZaehlenNull", false,
                      {"01.01.2011;Start;100,00;0,00", "", "abc", "03.01.2011;kurz;50,00", "04.01.2011;x;abc;10,00",
                       "05.01.2011;Pacht;;40,00"},
                      "15.01.2012;Übertrag Saldo 2011;60,00;0,00", 60.0f},
        // The older layout with the carried balance in the fifth field counts as that year showed it.
        UebertragFall{"VorjahrImAltenFormat", false,
                      {"01.01.2011;Übertrag Saldo 2010;0,00;0,00;512,30", "05.01.2011;Miete;10,00;0,00;522,30"},
                      "15.01.2012;Übertrag Saldo 2011;522,30;0,00", 522.3f}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(Kontodatei, OhneVorjahrWarnungUndLeeresKonto)
{
    Testumgebung t;
    Programmzustand z = jahr2012();
    z.konto.Kontoliste = QStringList{"alt"};
    const auto meldungen = kontodatei::KontoLaden(z, t.umgebung);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Achtung ! Es ist am besten erst einen aktuelles Guthaben unter Ein & Ausgaben "
                                 "einzutragen da sonst das Konto mit Minus anfängt.");
    EXPECT_EQ(meldungen[0].symbol, Symbol::Warnung);
    EXPECT_TRUE(z.konto.Kontoliste.isEmpty());
    EXPECT_TRUE(QDir(t.ordner()).entryList(QDir::Files).isEmpty());
}

TEST(Kontodatei, UebertragsdateiNichtSchreibbarBehaeltDieZeile)
{
    Testumgebung t(QDate(2012, 1, 15));
    t.schreibeZeilen("Konto2011.jb", {"01.01.2011;Start;100,00;0,00"});
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Konto2012.jb"));
    Programmzustand z = jahr2012();
    const auto meldungen = kontodatei::KontoLaden(z, t.umgebung);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(meldungen[1].text.contains("Konto2012.jb"));
    EXPECT_EQ(z.konto.Kontoliste, QStringList{"15.01.2012;Übertrag Saldo 2011;100,00;0,00"});
    EXPECT_TRUE(z.buchungsstand.KontoGeaendert());
}

TEST(Kontodatei, SpeichernSchreibtNurDasAktiveKonto)
{
    Testumgebung t;
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;alt;1,00;0,00"});
    Programmzustand z = jahr2012(true);
    z.konto.Kontoliste = {"01.01.2012;neu im Konto;1,00;0,00"};
    z.konto.Kassenliste = {"02.01.2012;Briefmarken;0,00;4,50", "03.01.2012;Spende;10,00;0,00"};
    ASSERT_OK(kontodatei::speichern(z, t.umgebung));
    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb"), z.konto.Kassenliste);
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), QStringList{"01.01.2012;alt;1,00;0,00"});

    kontodatei::aktivieren(z, false);
    z.konto.Kontoliste.clear();
    ASSERT_OK(kontodatei::speichern(z, t.umgebung));
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray());
}

TEST(Kontodatei, KassendateiWirdOhneLeereZeilenAngehaengt)
{
    Testumgebung t;
    Programmzustand z = jahr2012();
    EXPECT_TRUE(kontodatei::kassendateiAnhaengen(z, t.umgebung).empty());
    EXPECT_TRUE(z.konto.Kassenliste.isEmpty());
    // Normalised as the bank file (the fifth field dropped), ordered only when shown.
    t.schreibe("HandKasse2012.jb", "03.02.2012;b;0,00;1,00\r\n\r\n01.01.2012;a;5,00;0,00;9\r\n");
    EXPECT_TRUE(kontodatei::kassendateiAnhaengen(z, t.umgebung).empty());
    EXPECT_EQ(z.konto.Kassenliste, (QStringList{"03.02.2012;b;0,00;1,00", "01.01.2012;a;5,00;0,00"}));
}

TEST(Kontodatei, DemoKontoUndSeinUebertrag)
{
    Testumgebung t(QDate(2014, 1, 2));
    if (!t.demoKopieren())
        GTEST_SKIP() << "demo folder not found";
    Programmzustand z;
    z.Jahr = "2013";
    kontodatei::aktivieren(z, false);
    EXPECT_TRUE(kontodatei::KontoLaden(z, t.umgebung).empty());
    ASSERT_EQ(z.konto.Kontoliste.size(), 10);
    // Whole texts compare: the blank after "Eon Avacon" sorts before the field separator ";".
    EXPECT_EQ(z.konto.Kontoliste[1], "15.01.2013;Eon Avacon Wasser;0,00;188,20");
    EXPECT_EQ(z.konto.Kontoliste[2], "15.01.2013;Eon Avacon;0,00;431,00");
    // In the file "BV Pacht" stands first; on the same day the texts decide.
    EXPECT_EQ(z.konto.Kontoliste[5], "30.04.2013;BV Mitglieds/Vers.Beiträge 2013;0,00;640,00");
    EXPECT_EQ(z.konto.Kontoliste[6], "30.04.2013;BV Pacht 2013;0,00;1250,00");

    z.Jahr = "2014";
    kontodatei::aktivieren(z, false);
    ASSERT_EQ(kontodatei::KontoLaden(z, t.umgebung).size(), 1u);
    EXPECT_EQ(t.liesZeilen("Konto2014.jb"), QStringList{"02.01.2014;Übertrag Saldo 2013;791,55;0,00"});

    kontodatei::aktivieren(z, true);
    ASSERT_EQ(kontodatei::KontoLaden(z, t.umgebung).size(), 1u);
    EXPECT_EQ(t.liesZeilen("HandKasse2014.jb"), QStringList{"02.01.2014;Übertrag Saldo 2013;95,71;0,00"});
}

