// The page layout: head, the nineteen grid rows with their literals, unit prices, foot, contacts,
// closing line.
#include "Abrechnung.h"
#include "Abrechnungshilfen.h"
#include "Messung.h"

#include <gtest/gtest.h>

using abrechnung::Eingaben;

namespace {

// EXPECT_FALSE records a failure but carries on, so the empty case is handled again in the return:
// front() on an empty list would be undefined behaviour. The caller then gets an empty page and
// its own checks fail.
Seite ersteSeite(const Eingaben& e)
{
    auto lauf = alleSeiten(e);
    EXPECT_FALSE(lauf.seiten.empty());
    return lauf.seiten.empty() ? Seite() : lauf.seiten.front();
}

// einfacheEingaben() has no members, and without a member no page is drawn, so tests that look at
// a page need at least this one.
Eingaben mitEinemMitglied()
{
    Eingaben e = einfacheEingaben();
    e.mitglieder = {Mitgliedssatz().mitglied()};
    return e;
}

} // namespace

TEST(SeitenZeichnen, KopfDerSeite)
{
    const Seite s = ersteSeite(mitEinemMitglied());
    EXPECT_EQ(s.breite, 649);
    EXPECT_EQ(s.hoehe, 893);

    const auto* verein = textBei(s, 35, 60);
    ASSERT_TRUE(verein);
    EXPECT_EQ(verein->text, "KGV Test e.V.");
    EXPECT_EQ(verein->groesse, 14);
    EXPECT_FALSE(verein->fett);
    EXPECT_EQ(schriftname(verein->schrift), "Arial");

    const auto* freund = textBei(s, 35, 150);
    ASSERT_TRUE(freund);
    EXPECT_EQ(freund->text, "Gartenfreund");
    EXPECT_EQ(freund->groesse, 8);
    EXPECT_TRUE(hatRahmen(s, 30, 170, 350, 250));

    const auto* titel = textBei(s, 60, 260);
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->text, "Abrechnung Kleingarten 2012");
    EXPECT_TRUE(titel->fett);

    const auto* kopf1 = textBei(s, 35, 280);
    const auto* kopf2 = textBei(s, 35, 292);
    ASSERT_TRUE(kopf1 && kopf2);
    // formVon writes each run of blanks as its length in brackets, so [71] means 71 blanks. The
    // column heads are placed by these runs alone, which makes every count part of the layout.
    EXPECT_EQ(formVon(kopf1->text), "lfd[1]Nr.[1]Leistung[71]Verbrauch[3]Umrechnungs-[3]Betrag[1]in");
    EXPECT_EQ(formVon(kopf2->text), "[116]faktor[17]Euro[1]");
    EXPECT_FALSE(kopf1->fett || kopf2->fett);
}

// The item texts with their blank runs, as the statement has always printed them (with the year
// 2012 and the year plus one appended where the row carries it).
TEST(SeitenZeichnen, RasterzeilenMitIhrenBlankzahlen)
{
    struct Zeile { int y; bool fett; const char16_t* form; };
    // The bold rows are the ones whose amount goes into the outermost column, from 540 to 620; the
    // others have theirs in the column from 460 to 540. A row that changes weight would no longer
    // match its frame in the grid test below.
    const Zeile zeilen[] = {
        {306, false, u"[5]1[1]Strom[69]KWh[1]"},
        {318, false, u"[5]2[1]Vorauszahlung[1]2012"},
        {330, false, u"[5]3[1]Vorauszahlung[1]2013"},
        {342, false, u"[5]4[1]E.Pauschale[93]"},
        {354, true, u"[5]5[1]Zwischensumme[1]Strom[94]"},
        {378, false, u"[5]6[1]Wasser[70]m³[1]"},
        {390, false, u"[5]7[1]Vorauszahlung[1]2012"},
        {402, false, u"[5]8[1]Vorauszahlung[1]2013"},
        {414, true, u"[5]9[1]Zwischwnsumme[1]Wasser[1]"},
        {440, true, u"[4]10[1]Mitgliedsbeitrag[1]2013"},
        {464, true, u"[4]11[1]Pacht[1]2013[62]m²[10]"},
        {488, true, u"[3]12[1]Grundsteuer(GS)A[1]2013[39]m²[10]"},
        {512, true, u"[4]13[1]Flächenbeitrag[54]m²[31]"},
        {536, false, u"[4]14[1]Haftpflicht[1]"},
        {548, false, u"[4]15[1]Rechtschutz[1]"},
        {560, false, u"[4]16[1]Unfall[1]"},
        {572, false, u"[4]16[1]Gebäude[1]"},
        {584, true, u"[4]17[1]Zwischensumme[1]Versicherungen[1]"},
        {608, true, u"[4]18[1]Gesamtsumme[1]"},
    };
    const Seite s = ersteSeite(mitEinemMitglied());
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z.y);
        const auto* t = textBei(s, 35, static_cast<float>(z.y));
        ASSERT_TRUE(t);
        // The same text is compared in both directions. The form gives a readable message when a
        // run of blanks is off, and the expanded text makes sure that the characters themselves
        // agree.
        EXPECT_EQ(formVon(t->text), QString::fromUtf16(z.form));
        EXPECT_EQ(t->text, ausForm(QString::fromUtf16(z.form)));
        EXPECT_EQ(t->fett, z.fett);
        EXPECT_EQ(t->groesse, 8);
        EXPECT_EQ(t->farbe, kSchwarz);
    }
}

TEST(SeitenZeichnen, KaestenUndLinienDesRasters)
{
    struct Kasten { int x1, y1, x2, y2; };
    // Where a row has two frames, the inner one from 380 to 460 divides the outer one into three
    // cells: 320 to 380, 380 to 460 and 460 to 540. In the three area rows the outer frame runs on
    // to 620, and the lines at 540 checked below cut off the fourth cell.
    const Kasten kaesten[] = {
        {320, 306, 540, 318}, {380, 306, 460, 318}, {460, 318, 540, 330}, {460, 330, 540, 342},
        {460, 342, 540, 354}, {540, 354, 620, 366}, {320, 378, 540, 390}, {380, 378, 460, 390},
        {460, 390, 540, 402}, {460, 402, 540, 414}, {540, 414, 620, 428}, {540, 440, 620, 452},
        {320, 464, 620, 476}, {380, 464, 460, 476}, {320, 488, 620, 500}, {380, 488, 460, 500},
        {320, 512, 620, 524}, {380, 512, 460, 524}, {460, 536, 540, 548}, {460, 548, 540, 560},
        {460, 560, 540, 572}, {460, 572, 540, 584}, {540, 584, 620, 596}, {540, 608, 620, 620},
    };
    const Seite s = ersteSeite(mitEinemMitglied());
    for (const auto& k : kaesten)
        EXPECT_TRUE(hatRahmen(s, k.x1, k.y1, k.x2, k.y2)) << k.x1 << "," << k.y1 << "-" << k.x2 << "," << k.y2;
    EXPECT_TRUE(hatLinie(s, 540, 464, 540, 476));
    EXPECT_TRUE(hatLinie(s, 540, 488, 540, 500));
    EXPECT_TRUE(hatLinie(s, 540, 512, 540, 524));

    // The lookups above only show that the expected shapes exist. The totals catch extra ones: 24
    // frames in the table plus the address window make 25.
    int rahmen = 0, linien = 0;
    for (const auto& z : s.schritte) {
        rahmen += z.art == Zeichenschritt::Art::Rahmen;
        linien += z.art == Zeichenschritt::Art::Linie;
    }
    EXPECT_EQ(rahmen, 25); // the grid and the address window
    EXPECT_EQ(linien, 3);
}

TEST(SeitenZeichnen, EinheitspreiseWieGespeichertRechtsbuendigAn458)
{
    Eingaben e = mitEinemMitglied();
    // The prices are printed as stored, without rounding or a change of decimal sign: three
    // decimals, a dot, a bare whole number and a null string all have to come through as they are.
    e.preise.stromkosten = QStringLiteral("0,25");
    e.preise.wasserkosten = QStringLiteral("12,345");
    e.preise.pacht = QStringLiteral("0.20");
    e.preise.steuer = QStringLiteral("1");
    e.preise.flaeche = QString();
    const Seite s = ersteSeite(e);
    EXPECT_EQ(zelle(s, 458, 306), "0,25");
    EXPECT_EQ(zelle(s, 458, 378), "12,345");
    EXPECT_EQ(zelle(s, 458, 464), "0.20");
    EXPECT_EQ(zelle(s, 458, 488), "1");
    EXPECT_EQ(zelle(s, 458, 512), "");
    // The longer text starts further left, by its measured width.
    ASSERT_TRUE(textBei(s, 437, 306));
    // Digits are 6 pixels wide and the comma 3. "0,25" therefore takes 3 * 6 + 3 = 21 pixels and
    // starts at 437, while "12,345" takes 5 * 6 + 3 = 33 and starts at 425. Both end at 458, two
    // pixels before the cell's edge at 460.
    ASSERT_TRUE(textBei(s, 458 - 33, 378));
    EXPECT_FALSE(textBei(s, 437, 306)->fett);
    // Rows 11 to 13 are bold, their prices are not.
    const auto* pacht = textBei(s, 458 - messung::breitePixel(QStringLiteral("0.20")), 464);
    ASSERT_TRUE(pacht);
    EXPECT_FALSE(pacht->fett);
}

TEST(SeitenZeichnen, FussMitRotenUeberdrucken)
{
    const Seite s = ersteSeite(mitEinemMitglied());
    struct Text { int x, y; bool fett; const char16_t* text; };
    const Text texte[] = {
        {35, 632, false, u"Wir bitten um Überweisung der Gesamtsumme auf das Konto der Sparkasse"},
        {35, 672, false, u"Sollten Sie aus finanziellen Gründen nicht in der Lage sein diesen Betrag zu begleichen,"},
        {35, 684, false, u"besteht nach Rücksprache mit Herr Dieter Fuchs , die Möglichkeit einer 3 Monatsratenzahlung."},
        {35, 716, false, u"Bei Rückfragen zur Abrechnung"},
        {35, 744, false, u"wenden Sie sich bitte an"},
    };
    for (const auto& t : texte) {
        const auto* z = textBei(s, static_cast<float>(t.x), static_cast<float>(t.y));
        ASSERT_TRUE(z) << t.y;
        EXPECT_EQ(z->text, QString::fromUtf16(t.text));
        EXPECT_EQ(z->fett, t.fett);
    }

    // Black line first, then the red word exactly over its first word.
    for (const auto& [x, schwarz, rot] : {std::tuple{35, u"IBAN DE00 1111", u"IBAN"},
                                          std::tuple{220, u"BIC SPKADE    Termin 15.12.2012", u"BIC"}}) {
        // Two texts share one position and come back in drawing order. The later one is painted on
        // top, so the red word has to be the second, or the black line would cover it.
        const auto zwei = texteBei(s, static_cast<float>(x), 644);
        ASSERT_EQ(zwei.size(), 2u) << x;
        EXPECT_EQ(zwei[0]->text, QString::fromUtf16(schwarz));
        EXPECT_EQ(zwei[0]->farbe, kSchwarz);
        EXPECT_EQ(zwei[1]->text, QString::fromUtf16(rot));
        EXPECT_EQ(qRed(zwei[1]->farbe), 192);
        EXPECT_EQ(qGreen(zwei[1]->farbe), 0);
        EXPECT_EQ(qBlue(zwei[1]->farbe), 0);
        EXPECT_TRUE(zwei[0]->fett && zwei[1]->fett);
        // The red word must be followed by a blank in the black line. That makes it exactly the
        // first word, so the overprint covers whole letters and nothing else.
        EXPECT_TRUE(zwei[0]->text.startsWith(zwei[1]->text + u' '));
    }
}

TEST(SeitenZeichnen, KontaktsucheVergleichtNameUndVornameGenau)
{
    struct Fall { const char16_t* kontakt; bool gefunden; };
    // A contact is split at its commas into surname and first name, and any further part is
    // ignored. Nothing is trimmed and case counts, so "Müller, Hans" looks for a first name with a
    // leading blank and fails.
    const Fall faelle[] = {
        {u"Müller,Hans", true}, {u"Müller,Hans,weitere", true}, {u"Müller, Hans", false},
        {u"müller,Hans", false}, {u"Müller", false},            {u"", false},
        {u"Hans,Müller", false}, {u"Müller2,Hans", false},
    };
    Mitgliedssatz m;
    m.Name = QStringLiteral("Müller");
    m.Vorname = QStringLiteral("Hans");
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.kontakt).toStdString());
        Eingaben e = einfacheEingaben();
        // The wanted person is the second member, while the page looked at belongs to the first:
        // the search has to go through the whole list and not just the member being printed.
        e.mitglieder = {Mitgliedssatz().mitglied(), m.mitglied()};
        e.verein.ansprechpartner1 = QString::fromUtf16(f.kontakt);
        e.verein.ansprechpartner2 = QString::fromUtf16(f.kontakt);
        const Seite s = ersteSeite(e);
        const auto* k1 = textBei(s, 250, 744);
        const auto* k2 = textBei(s, 400, 744);
        ASSERT_TRUE(k1 && k2);
        if (f.gefunden) {
            // "Hans Müller" has 11 characters and is filled with 9 blanks. In the first block
            // three more blanks come before "oder", which gives the run of 12.
            EXPECT_EQ(formVon(k1->text), "Hans[1]Müller[12]oder[4]"); // the name filled up to 20
            EXPECT_EQ(formVon(k2->text), "Hans[1]Müller[9]");
        } else {
            // The notice is filled up to 20 characters as well, 15 + 5, and carries no "oder". The
            // lines below it are left out, and the closing line starts with a comma because its
            // place name comes from the first contact.
            EXPECT_EQ(formVon(k1->text), "Datensatz[1]fehlt[5]");
            EXPECT_EQ(k2->text, k1->text);
            EXPECT_FALSE(textBei(s, 250, 756));
            EXPECT_FALSE(textBei(s, 400, 756));
            EXPECT_TRUE(textBei(s, 25, 840)->text.startsWith(", den 20.11.2012"));
        }
    }
}

TEST(SeitenZeichnen, KontaktblockMitZwanzigZeichenJeZeile)
{
    Mitgliedssatz a;
    a.Name = QStringLiteral("Müller2");
    a.Vorname = QStringLiteral("Hans-Joachim");
    a.Strasse = QStringLiteral("Lange Kleingartenstraße 117");
    a.PlzOrt = QStringLiteral("01234 Dresden/OT Klotzsche/Nord");
    a.Telefon = QStringLiteral("0351 1234567");
    Mitgliedssatz b;
    b.Name = QStringLiteral("Wien");
    b.Vorname = QStringLiteral("Eva");
    b.PlzOrt = QStringLiteral("1234 Wien");
    Eingaben e = einfacheEingaben();
    e.mitglieder = {Mitgliedssatz().mitglied(), a.mitglied(), b.mitglied()};
    e.verein.ansprechpartner1 = QStringLiteral("Müller2,Hans-Joachim");
    e.verein.ansprechpartner2 = QStringLiteral("Wien,Eva");
    const auto lauf = alleSeiten(e);
    ASSERT_EQ(lauf.seiten.size(), 3u);

    // The street is cut after 20 characters. The postcode line is split at its slashes: the first
    // part gives line three, the second gives line four, and the third, "Nord", is not printed.
    // The second contact has no slash, so its fourth line is 20 blanks.
    const char* erwartet1[] = {"Hans-Joachim[1]Müller2[3]oder[4]", "Lange[1]Kleingartenstr", "01234[1]Dresden[7]",
                               "OT[1]Klotzsche[8]", "0351[1]1234567[8]"};
    const char* erwartet2[] = {"Eva[1]Wien[12]", "Gartenweg[1]3[9]", "1234[1]Wien[11]", "[20]", "012[1]3456[12]"};
    // Every page shows the same blocks.
    for (const Seite& s : lauf.seiten) {
        for (int z = 0; z < 5; ++z) {
            const auto* t1 = textBei(s, 250, static_cast<float>(744 + 12 * z));
            const auto* t2 = textBei(s, 400, static_cast<float>(744 + 12 * z));
            ASSERT_TRUE(t1 && t2) << z;
            EXPECT_EQ(t1->text, ausForm(QString::fromUtf8(erwartet1[z])));
            EXPECT_EQ(t2->text, ausForm(QString::fromUtf8(erwartet2[z])));
            EXPECT_FALSE(t1->fett);
        }
        const auto* schluss = textBei(s, 25, 840);
        ASSERT_TRUE(schluss);
        EXPECT_EQ(formVon(schluss->text), "Dresden,[1]den[1]20.11.2012[32]Dieter[1]Fuchs[36]Vielen[1]Dank[1]");
    }

    // A four-digit postcode loses the first letter of the place.
    e.verein.ansprechpartner1 = QStringLiteral("Wien,Eva");
    // The place is taken from the seventh character on, which suits five digits and a blank. In
    // "1234 Wien" that position already holds the "i".
    EXPECT_TRUE(textBei(ersteSeite(e), 25, 840)->text.startsWith("ien, den 20.11.2012 "));
}

TEST(SeitenZeichnen, JahrUndFolgejahr)
{
    Eingaben e = mitEinemMitglied();
    e.jahr = QStringLiteral("2019");
    const Seite s = ersteSeite(e);
    EXPECT_EQ(textBei(s, 60, 260)->text, "Abrechnung Kleingarten 2019");
    for (int y : {318, 390})
        EXPECT_TRUE(textBei(s, 35, static_cast<float>(y))->text.endsWith("2019")) << y;
    for (int y : {330, 402, 440})
        EXPECT_TRUE(textBei(s, 35, static_cast<float>(y))->text.endsWith("2020")) << y;
    // In these two rows the unit follows the year, so the year cannot stand at the end of the
    // text; the blank after it is part of the check.
    for (int y : {464, 488})
        EXPECT_TRUE(textBei(s, 35, static_cast<float>(y))->text.contains("2020 ")) << y;
}

TEST(SeitenZeichnen, LeereMitgliederliste)
{
    // Settings alone produce nothing: pages and totals are made per member, and an empty list is a
    // valid input.
    const auto lauf = alleSeiten(einfacheEingaben());
    EXPECT_TRUE(lauf.seiten.empty());
    EXPECT_TRUE(lauf.summen.empty());
}

TEST(SeitenZeichnen, LeereEinstellungenDruckenLeereTexte)
{
    Eingaben e = mitEinemMitglied();
    e.vereinsname.clear();
    e.preise = Preise();
    e.verein = Vereinsdaten();
    const Seite s = ersteSeite(e);
    // An empty club name adds no text to the page at all, whereas the fixed foot texts below are
    // still printed, with the blanks that would have come before the missing values.
    EXPECT_FALSE(textBei(s, 35, 60));
    EXPECT_EQ(textBei(s, 35, 632)->text, "Wir bitten um Überweisung der Gesamtsumme auf das Konto der ");
    EXPECT_EQ(texteBei(s, 35, 644)[0]->text, "IBAN ");
    EXPECT_EQ(texteBei(s, 220, 644)[0]->text, "BIC     Termin ");
    EXPECT_EQ(zelle(s, 458, 306), "");
}

TEST(Rollbereich, UeberhangInZehnerschritten)
{
    struct Fall { int sicht, maximum, gross; };
    // The maximum is the hidden height in tens: 893 - 593 = 300 gives 30, and 893 - 578 = 315
    // gives 31.5 and so 32. A view at least as tall as the page gives 0, never a negative value.
    // The large steps fit a fifth of the maximum, rounded and at least 1: 29 gives 6, 2 gives 1.
    const Fall faelle[] = {
        {593, 30, 6}, {600, 29, 6}, {588, 30, 6}, // 30.5 -> 30 (half to even)
        {578, 32, 6}, {618, 28, 6}, {868, 2, 1}, {893, 0, 1}, {1000, 0, 1}, {843, 5, 1},
    };
    for (const auto& f : faelle) {
        const auto r = abrechnung::rollbereich(893, f.sicht);
        EXPECT_EQ(r.maximum, f.maximum) << f.sicht;
        EXPECT_EQ(r.grosserSchritt, f.gross) << f.sicht;
    }
}
