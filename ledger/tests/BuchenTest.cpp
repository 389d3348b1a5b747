// Posting, editing and deleting entries, and what "OK" refuses.
#include "Buchen.h"

#include "Testumgebung.h"
#include "Testumgebung.h"

namespace {

// Runs pruefen, waehlen, ok and loeschen on a ledger list held in memory, with no file behind it.
// The list is set here directly, past the Buchungsstand, so a test starts with nothing unsaved and
// a true KontoGeaendert can come only from the calls it makes. Tests then compare the outcome with
// the list, the edit mode and the unsaved state. waehlen puts the state into edit mode, which
// decides whether a later ok replaces the picked line or appends a new one.
Programmzustand mitKonto(const QStringList& zeilen)
{
    Programmzustand z;
    z.Jahr = "2012";
    z.konto.Kontoliste = zeilen;
    return z;
}

} // namespace

TEST(Buchen, PruefenLehntAbWasDieDateiVerderbenWuerde)
{
    struct Fall {
        const char* name;
        buchen::Felder felder;
        QString erwartetImText; // empty: accepted
    };
    // The four texts are date, Vorgang, Einzahlen and Abheben, so "abc" in third place must be
    // reported as "Einzahlen" and "12,50 €" in fourth as "Abheben". The point in "1.234,50" is
    // accepted because three digits follow it; in "12.50" and "1.23" only two do. A one with forty
    // zeros is well formed and fails by its size alone.
    const std::vector<Fall> faelle{
        {"Gut", {"05.01.2012", "Miete", "0,00", "250,00"}, ""},
        {"LeereBetraege", {"05.01.2012", "Miete", "", " "}, ""},
        {"TausenderPunkt", {"05.01.2012", "Miete", "1.234,50", "-3"}, ""},
        {"KurzesDatum", {"5.1.2012", "Miete", "0,00", "1,00"}, "\"5.1.2012\""},
        {"KeinTag", {"31.02.2012", "Miete", "0,00", "1,00"}, "\"31.02.2012\""},
        {"Text", {"gestern", "Miete", "0,00", "1,00"}, "TT.MM.JJJJ"},
        {"Semikolon", {"05.01.2012", "Miete; Januar", "0,00", "1,00"}, "Semikolon"},
        {"Zeilenumbruch", {"05.01.2012", "Miete\nJanuar", "0,00", "1,00"}, "Zeilenumbruch"},
        {"NichtSpeicherbar", {"05.01.2012", "Miete \u4E2D", "0,00", "1,00"}, "\"Vorgang\""},
        {"EinzahlungKeineZahl", {"05.01.2012", "Miete", "abc", "1,00"}, "\"Einzahlen\""},
        {"AbhebenMitEuro", {"05.01.2012", "Miete", "0,00", "12,50 €"}, "\"Abheben\""},
        // A decimal point would read as a thousands mark: 1250,00 and 1,23 were booked silently.
        {"Dezimalpunkt", {"05.01.2012", "Miete", "12.50", "0,00"}, "zum Beispiel 12,50 "},
        {"EnglischeSchreibweise", {"05.01.2012", "Miete", "0,00", "1,234.50"}, "zum Beispiel 1234,50 "},
        {"PunktVorZweiZiffern", {"05.01.2012", "Miete", "0,00", "1.23"}, "\"Abheben\""},
        {"ZuGrossFuerDasKonto", {"05.01.2012", "Miete", "1" + QString(40, u'0'), "0,00"}, "\"Einzahlen\""},
    };
    for (const Fall& f : faelle) {
        const auto meldung = buchen::pruefen(f.felder);
        // An empty optional means accepted. In the other branch the test for a value comes first,
        // so contains is never called on a missing message.
        if (f.erwartetImText.isEmpty())
            EXPECT_FALSE(meldung) << f.name << ": " << meldung.value_or(QString()).toStdString();
        else
            EXPECT_TRUE(meldung && meldung->contains(f.erwartetImText)) << f.name;
    }
}

TEST(Buchen, OkOhneDatumOderVorgangTutNichts)
{
    // Each set lacks just one of the two required texts and gets its own state, so neither case
    // can hide behind the other.
    for (const buchen::Felder& f : {buchen::Felder{"", "Miete", "0,00", "1,00"}, buchen::Felder{"05.01.2012", "", "0,00", "1,00"}}) {
        Programmzustand z = mitKonto({"01.01.2012;Start;1,00;0,00"});
        const auto e = buchen::ok(z, f);
        EXPECT_EQ(e.ausgang, buchen::Ausgang::Nichts);
        // The empty message tells Nichts apart from Abgelehnt, which has to bring a text for the
        // user.
        EXPECT_TRUE(e.meldung.isEmpty());
        EXPECT_EQ(z.konto.Kontoliste.size(), 1);
        EXPECT_FALSE(z.buchungsstand.KontoGeaendert());
    }
}

TEST(Buchen, OkLehntAbUndAendertNichts)
{
    Programmzustand z = mitKonto({"01.01.2012;Start;1,00;0,00"});
    // Picking the line first turns on the edit mode, so the check below can show that a refusal
    // keeps it and the user can correct the date and try again.
    ASSERT_TRUE(buchen::waehlen(z, 1));
    const auto e = buchen::ok(z, {"5.1.2012", "Miete", "0,00", "1,00"});
    EXPECT_EQ(e.ausgang, buchen::Ausgang::Abgelehnt);
    EXPECT_FALSE(e.meldung.isEmpty());
    EXPECT_EQ(z.konto.Kontoliste, QStringList{"01.01.2012;Start;1,00;0,00"});
    EXPECT_TRUE(z.konto.Bearbeitungsmodus);
    EXPECT_FALSE(z.buchungsstand.KontoGeaendert());
}

TEST(Buchen, OkHaengtAnLeereBetraegeAlsNull)
{
    Programmzustand z = mitKonto({"15.01.2012;Start;1,00;0,00"});
    // The date lies before the 15.01. of the existing line, yet the new line is expected at the
    // end: ok appends and leaves the date order to another step.
    EXPECT_EQ(buchen::ok(z, {"02.01.2012", "Miete", "0,00", "250,00"}).ausgang, buchen::Ausgang::Gebucht);
    // Only the empty amount is filled in, as "0,00"; the "5" is stored as typed, without decimals.
    EXPECT_EQ(buchen::ok(z, {"03.01.2012", "Spende", "5", ""}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(z.konto.Kontoliste,
              (QStringList{"15.01.2012;Start;1,00;0,00", "02.01.2012;Miete;0,00;250,00", "03.01.2012;Spende;5;0,00"}));
    EXPECT_TRUE(z.buchungsstand.KontoGeaendert());
}

TEST(Buchen, GewaehlteZeileAendern)
{
    // The lines differ on purpose: a sound one with a surplus fifth field, the one to be edited,
    // one with too few fields, and one with an unreadable amount and a surplus field.
    Programmzustand z = mitKonto({"01.01.2012;Start;1,00;0,00;x", "02.01.2012;Miete;0,00;5,00", "kurz",
                                  "04.01.2012;Pacht;abc;0,00;9"});
    const auto felder = buchen::waehlen(z, 2);
    ASSERT_TRUE(felder);
    EXPECT_EQ(*felder, (buchen::Felder{"02.01.2012", "Miete", "0,00", "5,00"}));
    EXPECT_TRUE(z.konto.Bearbeitungsmodus);
    EXPECT_EQ(z.konto.GewaehlteZeile, 2);

    EXPECT_EQ(buchen::ok(z, {"02.01.2012", "Miete Februar", "0,00", "5,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(z.konto.Kontoliste, (QStringList{"01.01.2012;Start;1,00;0,00", "02.01.2012;Miete Februar;0,00;5,00",
                                               "kurz", "04.01.2012;Pacht;abc;0,00;9"}));
    EXPECT_FALSE(z.konto.Bearbeitungsmodus);
    EXPECT_TRUE(z.buchungsstand.KontoGeaendert());
}

TEST(Buchen, LoeschenNurDerGewaehltenZeile)
{
    Programmzustand z = mitKonto({"01.01.2012;Start;1,00;0,00", "02.01.2012;Miete;0,00;5,00"});
    // Typed fields without a picked row delete nothing.
    EXPECT_EQ(buchen::loeschen(z, {"02.01.2012", "Miete", "0,00", "5,00"}).ausgang, buchen::Ausgang::Nichts);
    EXPECT_EQ(z.konto.Kontoliste.size(), 2);
    EXPECT_FALSE(z.buchungsstand.KontoGeaendert());

    const auto felder = buchen::waehlen(z, 1);
    ASSERT_TRUE(felder);
    // With an empty date nothing is deleted even though a row is picked. The pick has to survive
    // this call, because the next one deletes that row without choosing it again.
    EXPECT_EQ(buchen::loeschen(z, {"", "Start", "1,00", "0,00"}).ausgang, buchen::Ausgang::Nichts);
    EXPECT_EQ(buchen::loeschen(z, *felder).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(z.konto.Kontoliste, QStringList{"02.01.2012;Miete;0,00;5,00"});
    // Were the edit mode still on after the delete, the posting below could overwrite a line
    // instead of adding one.
    EXPECT_FALSE(z.konto.Bearbeitungsmodus);
    EXPECT_TRUE(z.buchungsstand.KontoGeaendert());

    // After a delete "OK" adds and replaces nothing.
    EXPECT_EQ(buchen::ok(z, {"03.01.2012", "Strom", "0,00", "7,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(z.konto.Kontoliste, (QStringList{"02.01.2012;Miete;0,00;5,00", "03.01.2012;Strom;0,00;7,00"}));
}

TEST(Buchen, WaehlenAusserhalbDerListe)
{
    Programmzustand z = mitKonto({"kurz"});
    EXPECT_FALSE(buchen::waehlen(z, 0));
    EXPECT_FALSE(buchen::waehlen(z, 2));
    EXPECT_FALSE(z.konto.Bearbeitungsmodus);
    const auto felder = buchen::waehlen(z, 1);
    ASSERT_TRUE(felder);
    // A line with too few fields can still be picked; the missing fields arrive as empty texts.
    EXPECT_EQ(*felder, (buchen::Felder{"kurz", "", "", ""}));
}
