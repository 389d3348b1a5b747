// The demo club of 2013 from its own files: totals of every member and a few pages checked by hand.
#include "Abrechnung.h"
#include "Abrechnungshilfen.h"
#include "Mitgliederbestand.h"
#include "Mitgliedsdatei.h"
#include "Testumgebung.h"
#include "Textdatei.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The value of key in [abschnitt] of a small INI file (no comments, keys unique per section).
QString iniWert(const QStringList& zeilen, const QString& abschnitt, const QString& schluessel)
{
    // Lines before the first section header belong to no section and are passed over.
    bool drin = false;
    for (const QString& z : zeilen) {
        if (z.startsWith(u'[')) {
            // Each header line sets the state anew, so the next section ends the search in this
            // one. The whole line must equal the bracketed name apart from case; a trailing blank
            // would already prevent the match.
            drin = z.compare(u'[' + abschnitt + u']', Qt::CaseInsensitive) == 0;
        } else if (drin) {
            // Splits at the first equals sign, so a value may contain more of them. Nothing is
            // trimmed: blanks around the sign stay part of key or value. A line with no sign, or
            // with nothing before it, never matches.
            const qsizetype gleich = z.indexOf(u'=');
            if (gleich > 0 && z.left(gleich).compare(schluessel, Qt::CaseInsensitive) == 0)
                return z.mid(gleich + 1);
        }
    }
    // A missing section or key gives a null string, which compares equal to an empty value.
    return {};
}

// GoogleTest builds a new fixture for every test, so each one reads the files again and may alter
// jahrgang or e without touching the others. SetUp fills e, lays out all pages into lauf, and the
// tests then look up texts by page index and position.
class DemoVerein : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!t.demoKopieren())
            GTEST_SKIP() << "demo club not found";
        // The members and last year's record of each as a load of 2013 takes them.
        jahrgang.jahr = QStringLiteral("2013");
        jahrgang.datei = Mitgliedsdateistand::Gelesen;
        ASSERT_OK(mitgliedsdatei::lesen(t.pfad("Mitgliedsdaten2013.jb"), jahrgang.mitglieder));
        ASSERT_OK(mitgliedsdatei::vorjahrLesen(t.pfad("Mitgliedsdaten2012.jb"), jahrgang.vorjahr));
        ASSERT_EQ(jahrgang.vorjahr.size(), 12u);
        Mitgliederbestand bestand;
        bestand.uebernehmen(jahrgang);
        // Last year's records are taken per member from the Mitgliederbestand, not in file order
        // from jahrgang; VorjahrInAndererReihenfolge depends on this.
        e.mitglieder = bestand.mitglieder();
        e.vorjahr = bestand.vorjahrJeMitglied();
        QStringList vdat, preise, verein;
        ASSERT_OK(textdatei::lesen(t.pfad("V.dat"), vdat));
        ASSERT_OK(textdatei::lesen(t.pfad("Config.ini"), preise));
        ASSERT_OK(textdatei::lesen(t.pfad("Config1.ini"), verein));
        // value(0) yields an empty name for an empty file, where indexing would be out of range.
        e.vereinsname = vdat.value(0);
        e.jahr = QStringLiteral("2013");
        // A fixed day keeps the date in the closing line at 20.11.2013 whenever the tests run.
        e.heute = QDate(2013, 11, 20);
        Preise& p = e.preise;
        const auto w = [&](const char* abschnitt, const QString& k) { return iniWert(preise, QString::fromUtf8(abschnitt), k); };
        p.stromkosten = w("2013", QStringLiteral("Stromkosten"));
        p.wasserkosten = w("2013", QStringLiteral("Wasserkosten"));
        p.energiepauschale = w("2013", QStringLiteral("Energiepauschale"));
        p.beitrag = w("2013", QStringLiteral("Beitrag"));
        p.pacht = w("2013", QStringLiteral("Pacht"));
        p.steuer = w("2013", QStringLiteral("Steuer"));
        p.flaeche = w("2013", QStringLiteral("Fläche"));
        p.abrechnungsdatum = w("2013", QStringLiteral("Abrechnungsdatum"));
        p.ueberweisdatum = w("2013", QStringLiteral("Überweisdatum"));
        // Last year's prices come from another section of the same file. They value last year's
        // consumption, as in Bäcker's 608 kWh at 0,27.
        p.stromkostenVorjahr = w("2012", QStringLiteral("Stromkosten"));
        p.wasserkostenVorjahr = w("2012", QStringLiteral("Wasserkosten"));
        // Only the exact text 1 switches the advance payment on; a missing key or any other text
        // leaves it off.
        p.vorauszahlungStrom = w("2013", QStringLiteral("Vorauszahlung Strom")) == u"1";
        p.vorauszahlungWasser = w("2013", QStringLiteral("Vorauszahlung Wasser")) == u"1";
        const auto v = [&](const char* k) { return iniWert(verein, QStringLiteral("Daten"), QString::fromUtf8(k)); };
        // Filled by position with nothing but strings, so the compiler would not notice two
        // swapped entries.
        e.verein = {v("Bankname"), v("BLZ"), v("Kontonummer"), v("Name1"), v("Name2"), v("Name"), v("Anrede")};
        // The key has an umlaut, so a Config.ini decoded wrongly gives an empty value and stops
        // here, before any page is laid out.
        ASSERT_EQ(p.flaeche, "0,05");
        ASSERT_EQ(e.mitglieder.size(), 12u);
        // Must come last: lauf reflects e as it is now, and later changes to e need another call.
        lauf = alleSeiten(e);
    }

    Testumgebung t{QDate(2013, 11, 20)};
    Jahrgang jahrgang;
    abrechnung::Eingaben e;
    GanzerLauf lauf;
};

} // namespace

TEST_F(DemoVerein, GesamtsummenAllerMitglieder)
{
    // Single-precision totals as the ledger takes them; Brandt's shows the single's seven digits.
    EXPECT_EQ(summentexte(lauf.summen), (QStringList{"363,82", "296,14", "659,11", "874,79", "485,32", "165,09", "627,33",
                                                    "822,5", "906,14", "-68,89999", "841,99", "443,23"}));
    ASSERT_EQ(lauf.seiten.size(), 12u);
    // The page rounds the single -68,89999 to two places. The cent value below must round as well,
    // since cutting off would give -6889.
    EXPECT_EQ(zelle(lauf.seiten[9], 630, 608), "-68,90  €");
    EXPECT_EQ(lauf.summen[9].cent(), -6890);
}

// Last year's file in another order changes nothing: every member keeps its own advance payment
// (row 2) and its total.
TEST_F(DemoVerein, VorjahrInAndererReihenfolge)
{
    std::reverse(jahrgang.vorjahr.begin(), jahrgang.vorjahr.end());
    Mitgliederbestand bestand;
    bestand.uebernehmen(jahrgang);
    // Only last year's records differ from e, so any difference in the pages can come only from
    // their order.
    abrechnung::Eingaben anders = e;
    anders.vorjahr = bestand.vorjahrJeMitglied();
    const GanzerLauf andersLauf = alleSeiten(anders);
    EXPECT_EQ(summentexte(andersLauf.summen), summentexte(lauf.summen));
    ASSERT_EQ(andersLauf.seiten.size(), lauf.seiten.size());
    for (std::size_t i = 0; i < lauf.seiten.size(); ++i)
        EXPECT_EQ(zelle(andersLauf.seiten[i], 538, 318), zelle(lauf.seiten[i], 538, 318)) << i;
    // Pins one amount, because the comparisons above would also hold if both runs were wrong in
    // the same way.
    EXPECT_EQ(zelle(andersLauf.seiten[0], 538, 318), "-164,00"); // Bäcker, see below
}

// Bäcker: 448 kWh at 0,29, last year 608 kWh at 0,27 (164,16 -> 164), 39 m³ at 2,20, 320 m².
TEST_F(DemoVerein, SeiteVonBaecker)
{
    const Seite& s = lauf.seiten[0];
    EXPECT_EQ(textBei(s, 35, 60)->text, "Kleingartenverein Sonnenhang e.V.");
    EXPECT_EQ(textBei(s, 60, 180)->text, "Anna Bäcker");
    EXPECT_EQ(textBei(s, 60, 220)->text, "12345 Gartenstadt/OT Süd");
    // The y value selects the row, x the column: 378 quantity, 458 price, 538 single amount, 618
    // subtotal, 630 total. Electricity: 129,92 - 164,00 + 130,00 + 25 = 120,92. With 85,80 + 42,00
    // + 67,20 + 6,40 + 16,00 + 25,50 this makes 363,82.
    const std::pair<std::pair<float, float>, const char16_t*> zellen[] = {
        {{378, 306}, u"448"},    {{538, 306}, u"129,92"}, {{538, 318}, u"-164,00"}, {{538, 330}, u"130,00"},
        {{538, 342}, u"25"},     {{618, 354}, u"120,92"}, {{378, 378}, u"39"},      {{538, 378}, u"85,80"},
        {{538, 390}, u"-0,00"},  {{538, 402}, u"0,00"},   {{618, 416}, u"85,80"},   {{618, 440}, u"42,00"},
        {{618, 464}, u"67,20"},  {{618, 488}, u"6,40"},   {{618, 512}, u"16,00"},   {{538, 536}, u"12,50"},
        {{538, 548}, u"4,80"},   {{538, 560}, u"0,00"},   {{538, 572}, u"8,20"},    {{618, 584}, u"25,50"},
        {{630, 608}, u"363,82  €"}, {{458, 306}, u"0,29"}, {{458, 378}, u"2,20"},   {{458, 512}, u"0,05"},
    };
    for (const auto& [ort, text] : zellen)
        EXPECT_EQ(zelle(s, ort.first, ort.second), QString::fromUtf16(text)) << ort.first << "," << ort.second;
    EXPECT_EQ(texteBei(s, 220, 644)[0]->text, "BIC SOLADES1GTS    Termin 15.12.2013");
    EXPECT_EQ(textBei(s, 35, 684)->text,
              "besteht nach Rücksprache mit Herr Dieter Fuchs , die Möglichkeit einer 3 Monatsratenzahlung.");
}

TEST_F(DemoVerein, MarkierteUndUnvollstaendigeMitglieder)
{
    // Lehmann2 carries the exemption marker: printed as Lehmann, no fees.
    EXPECT_EQ(textBei(lauf.seiten[5], 60, 180)->text, "Paul Lehmann");
    // This cell and the next hold 25 and 42,00 on Bäcker's page. The electricity used is still
    // charged, hence the 45,19 below.
    EXPECT_EQ(zelle(lauf.seiten[5], 538, 342), "0,00");
    EXPECT_EQ(zelle(lauf.seiten[5], 618, 440), "0,00");
    EXPECT_EQ(zelle(lauf.seiten[5], 618, 354), "45,19");
    // Brandt has no end reading: consumption 0, nothing for this year's electricity.
    EXPECT_EQ(zelle(lauf.seiten[9], 378, 306), "0");
    EXPECT_EQ(zelle(lauf.seiten[9], 538, 306), "0,00");
    EXPECT_EQ(zelle(lauf.seiten[9], 538, 330), "0,00");
    // With both of this year's consumption amounts at zero, the deduction for last year outweighs
    // the rest and the subtotal turns negative.
    EXPECT_EQ(zelle(lauf.seiten[9], 618, 354), "-246,00");
    // Fuchs: the area as stored, 86.625 -> 86,62 (the binary value lies a hair below the half).
    EXPECT_EQ(zelle(lauf.seiten[7], 378, 464), "412,5");
    // Bäcker's page gives the rate, 67,20 / 320 = 0,21, and 412,5 * 0,21 = 86,625.
    EXPECT_EQ(zelle(lauf.seiten[7], 618, 464), "86,62");
    EXPECT_EQ(zelle(lauf.seiten[7], 618, 488), "8,25");
}

TEST_F(DemoVerein, AnsprechpartnerUndSchlusszeile)
{
    // These texts do not depend on the member, so every page must carry the same ones. The
    // bracketed numbers pin the spacing along with the words.
    for (const Seite& s : lauf.seiten) {
        EXPECT_EQ(formVon(textBei(s, 250, 744)->text), "Anna[1]Bäcker[12]oder[4]");
        EXPECT_EQ(formVon(textBei(s, 250, 768)->text), "12345[1]Gartenstadt[3]");
        EXPECT_EQ(formVon(textBei(s, 250, 780)->text), "OT[1]Süd[14]");
        EXPECT_EQ(formVon(textBei(s, 400, 744)->text), "Heinz[1]Krüger[8]");
        EXPECT_EQ(formVon(textBei(s, 400, 792)->text), "0123[1]4503[11]");
        EXPECT_EQ(formVon(textBei(s, 25, 840)->text),
                  "Gartenstadt,[1]den[1]20.11.2013[32]Dieter[1]Fuchs[36]Vielen[1]Dank[1]");
    }
}
