// The assignment file beside the ledgers: its lines written and read back, lines of any other form left
// out, and each line given back to the one entry it was written for.
#include "Zahlungsdatei.h"

#include "Testumgebung.h"

#include <vector>

using zahlungsdatei::Zeile;

namespace {

// The texts are decoded as UTF-8, so names such as "Müller" can be written as plain literals. The
// year comes last and is "2012" unless a case needs another one.
Zahlungsbezug bezug(const char* name, const char* vorname, const char* garten, const char* jahr = "2012")
{
    return {QString::fromUtf8(name), QString::fromUtf8(vorname), QString::fromUtf8(garten), QString::fromUtf8(jahr)};
}

// The amount is one signed number of cents, money in above zero and money out below it. The flag
// true stands for a line that begins with "Kasse", false for one that begins with "Konto".
Zeile zeile(bool kasse, const char* datum, const char* vorgang, qint64 cent, Zahlungsbezug b)
{
    return {kasse, QString::fromUtf8(datum), QString::fromUtf8(vorgang), cent, std::move(b)};
}

// The assignments of the entries, nullopt where there is none.
std::vector<std::optional<Zahlungsbezug>> bezuege(const Buchungen& buchungen)
{
    // The result keeps one place per entry, in their order, so a comparison shows not only how
    // many assignments there are but which entry holds which.
    std::vector<std::optional<Zahlungsbezug>> b;
    for (const Buchung& e : buchungen)
        b.push_back(e.bezug());
    return b;
}

} // namespace

TEST(Zahlungsdatei, Dateiname) { EXPECT_EQ(zahlungsdatei::dateiname("2013"), "Zahlungen2013.txt"); }

TEST(Zahlungsdatei, ZeileHinUndZurueck)
{
    struct Fall {
        const char* name;
        Zeile zeile;
        const char* text;
    };
    // Each text must come out of text() exactly and be read back by lesen() to an equal line. The
    // hard case is -5 cents: its whole euros are 0, so the minus sign has to be carried separately
    // to give "-0,05" and must not be lost when that is read. Large amounts have no thousands
    // points, 123456789 being "1234567,89". An assignment with empty name, first name and garden
    // is still an assignment and keeps its year.
    const std::vector<Fall> faelle{
        {"Einzahlung", zeile(false, "05.03.2012", "Abrechnung Müller", 48532, bezug("Müller", "Jürgen", "3a")),
         "Konto;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3a;2012"},
        {"Kasse", zeile(true, "06.03.2012", "Bar", 100, bezug("Groß", "Anna", "4", "2011")),
         "Kasse;06.03.2012;1,00;Bar;Groß;Anna;4;2011"},
        {"Erstattung", zeile(false, "07.03.2012", "Rückzahlung", -5000, bezug("Weiß", "Eva", "5")),
         "Konto;07.03.2012;-50,00;Rückzahlung;Weiß;Eva;5;2012"},
        {"NegativUnterEinemEuro", zeile(false, "07.03.2012", "Rest", -5, bezug("Roth", "Anna", "6")),
         "Konto;07.03.2012;-0,05;Rest;Roth;Anna;6;2012"},
        {"Null", zeile(false, "08.03.2012", "Storno", 0, bezug("Roth", "Anna", "6")),
         "Konto;08.03.2012;0,00;Storno;Roth;Anna;6;2012"},
        {"Gross", zeile(false, "09.03.2012", "Sammelzahlung", 123456789, bezug("von Berg", "Otto", "")),
         "Konto;09.03.2012;1234567,89;Sammelzahlung;von Berg;Otto;;2012"},
        {"OhneMitglied", zeile(false, "10.03.2012", "Abrechnung Müller", 12000, bezug("", "", "")),
         "Konto;10.03.2012;120,00;Abrechnung Müller;;;;2012"},
        {"LeererVorgang", zeile(true, "11.03.2012", "", 1, bezug("Roth", "Anna", "6")), "Kasse;11.03.2012;0,01;;Roth;Anna;6;2012"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(zahlungsdatei::text(f.zeile), QString::fromUtf8(f.text));
        const auto gelesen = zahlungsdatei::lesen(QString::fromUtf8(f.text));
        // The next line dereferences the optional, which must not happen when it is empty. The
        // assertion therefore ends the test here, while the expectations around it let the
        // remaining cases run.
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(*gelesen, f.zeile);
    }
}

// A hand-edited or damaged line is left out rather than guessed at.
TEST(Zahlungsdatei, ZeilenAndererFormWerdenAusgelassen)
{
    // Apart from the empty text, each line departs from a readable one in a single place, so a
    // failure points at the one check that let it through. Ledger words must match to the letter,
    // and amounts need exactly two decimals after a comma, without points or a plus sign. Digits
    // of another script count as digits for QChar::isDigit, so that test alone would accept them.
    // In the last line the euros still fit into 64 bits, but a hundred times as many cents, about
    // 10^19, do not.
    const char* const faelle[] = {
        "",
        "Konto;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3",            // seven fields
        "Konto;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3;2012;x",     // nine
        "Bank;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3;2012",        // no ledger of the program
        "konto;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto ;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;5.3.2012;485,32;Abrechnung Müller;Müller;Jürgen;3;2012",         // bad dates
        "Konto;31.02.2012;485,32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;;485,32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;485,3;Abrechnung Müller;Müller;Jürgen;3;2012",        // bad amounts
        "Konto;05.03.2012;485;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;485,321;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;485.32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;1.485,32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;+485,32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;--5,00;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;,32;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;abc;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;;Abrechnung Müller;Müller;Jürgen;3;2012",
        "Konto;05.03.2012;٤٨٥,٣٢;Abrechnung Müller;Müller;Jürgen;3;2012",     // digits of another script
        "Konto;05.03.2012;99999999999999999,00;Abrechnung Müller;Müller;Jürgen;3;2012",
    };
    for (const char* f : faelle)
        EXPECT_FALSE(zahlungsdatei::lesen(QString::fromUtf8(f))) << f;
}

TEST(Zahlungsdatei, DateiLesen)
{
    Testumgebung t;
    // The list starts with a line in it, so the check below proves that reading empties the
    // caller's list even when there is no file. A missing file counts as success, unlike the
    // unreadable one at the end of this test.
    std::vector<Zeile> zeilen{zeile(false, "01.01.2012", "alt", 1, bezug("a", "b", "c"))};
    ASSERT_OK(zahlungsdatei::dateiLesen(t.pfad("Zahlungen2012.txt"), zeilen));
    EXPECT_TRUE(zeilen.empty()) << "a missing file holds no line";

    // Windows-1252 with CR LF; the lines of another form are left out, the others kept in order.
    t.schreibe("Zahlungen2012.txt", "Kasse;06.03.2012;1,00;Bar;Gro\xDF;Anna;4;2012\r\n"
                                    "Konto;31.02.2012;1,00;Bar;Roth;Anna;6;2012\r\n"
                                    "\r\n"
                                    "Konto;05.03.2012;-485,32;R\xFC" "ckzahlung;M\xFC" "ller;J\xFC" "rgen;3a;2012\r\n"
                                    "Bank;05.03.2012;1,00;Bar;Roth;Anna;6;2012\r\n"
                                    "Konto;05.03.2012;1,00;Bar;Roth;Anna;6\r\n");
    // Of six lines two remain: the impossible date, the blank line, the unknown ledger word and
    // the line of seven fields drop out without turning the read into a failure. The bytes DF and
    // FC must arrive as "ß" and "ü". Some literals are split after the escape because a following
    // letter such as "c" would be taken as another hex digit.
    ASSERT_OK(zahlungsdatei::dateiLesen(t.pfad("Zahlungen2012.txt"), zeilen));
    EXPECT_EQ(zeilen, (std::vector<Zeile>{zeile(true, "06.03.2012", "Bar", 100, bezug("Groß", "Anna", "4")),
                                          zeile(false, "05.03.2012", "Rückzahlung", -48532, bezug("Müller", "Jürgen", "3a"))}));

    // The list still holds the two lines of the read before. A failed read must clear them as
    // well, so that a caller cannot go on with the lines of an earlier file, and its message must
    // name the file.
    ASSERT_TRUE(t.unlesbarMachen("Zahlungen2012.txt"));
    const Ergebnis e = zahlungsdatei::dateiLesen(t.pfad("Zahlungen2012.txt"), zeilen);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains("Zahlungen2012.txt")) << e.meldung.toStdString();
    EXPECT_TRUE(zeilen.empty());
}

// The lines of a ledger's assigned entries, and back onto the same entries.
TEST(Zahlungsdatei, ZeilenAusUndWiederAnheften)
{
    // The five entries cover the different outcomes: a carried-over balance that gets no
    // assignment, money in, money out, a line too short to be an entry, and one with a surplus
    // field. The short line keeps its place in the list, so the indexes below match the order
    // here.
    Buchungen b = buchung::aus({"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "05.03.2012;Abrechnung Müller;485,32;0,00",
                                "06.03.2012;Rückzahlung;0,00;20,00", "kurz", "07.03.2012;Spende;5,00;1,00;x"});
    b[1].bezugSetzen(bezug("Müller", "Jürgen", "3a"));
    b[2].bezugSetzen(bezug("Müller", "Jürgen", "3a"));
    b[3].bezugSetzen(bezug("Roth", "Anna", "6")); // no sound entry: nothing to find it by
    b[4].bezugSetzen(bezug("", "", ""));
    // A line carries the entry's receipts less its payments: 0,00 and 20,00 give -2000 cents, 5,00
    // and 1,00 give 400. The surplus "x" does not keep the last entry out, and its empty
    // assignment is written too, since that differs from having none.
    const std::vector<Zeile> zeilen = zahlungsdatei::zeilenAus(b, true);
    EXPECT_EQ(zeilen, (std::vector<Zeile>{zeile(true, "05.03.2012", "Abrechnung Müller", 48532, bezug("Müller", "Jürgen", "3a")),
                                          zeile(true, "06.03.2012", "Rückzahlung", -2000, bezug("Müller", "Jürgen", "3a")),
                                          zeile(true, "07.03.2012", "Spende", 400, bezug("", "", ""))}));

    // The entries are built anew from their ledger text, so the assignments expected below have to
    // come from the lines. The one set on the short entry is lost on the way, as no line was
    // written for it.
    Buchungen neu = buchung::aus(buchung::zeilen(b));
    zahlungsdatei::anheften(neu, true, zeilen);
    const std::vector<std::optional<Zahlungsbezug>> erwartet{std::nullopt, b[1].bezug(), b[2].bezug(), std::nullopt, b[4].bezug()};
    EXPECT_EQ(bezuege(neu), erwartet);

    // The entries still hold three assignments from the call before. Attaching the same lines for
    // the bank account matches none of them and must also remove what was there, hence five empty
    // places.
    zahlungsdatei::anheften(neu, false, zeilen);
    EXPECT_EQ(bezuege(neu), std::vector<std::optional<Zahlungsbezug>>(5)) << "the lines are the cash box's";
}

// Each line goes to one entry: the first free one with its date, Vorgang and amount.
TEST(Zahlungsdatei, AnheftenGibtJedeZeileEinemEintrag)
{
    struct Fall {
        const char* name;
        QStringList eintraege;
        std::vector<Zeile> zeilen;
        std::vector<std::optional<Zahlungsbezug>> erwartet;
    };
    const Zahlungsbezug eva = bezug("Schulz", "Eva", "1");
    const Zahlungsbezug hans = bezug("Schulz", "Hans", "2");
    // Equal entries take the lines in the order of the lines, so swapping the lines swaps the
    // members, and an entry left over gets nothing. The amount is compared as a signed sum and not
    // as text: "1.000" matches 100000 cents, and 50,00 in with 50,00 out matches 0, but 100,00
    // paid out does not match a line of +10000. A line without its entry is dropped and does not
    // move on to a similar one.
    const std::vector<Fall> faelle{
        {"GleicheEintraegeJeEineZeile",
         {"05.03.2012;Abrechnung Schulz;100,00;0,00", "05.03.2012;Abrechnung Schulz;100,00;0,00"},
         {zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, eva), zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, hans)},
         {eva, hans}},
        {"DreiGleicheZweiZeilen",
         {"05.03.2012;Abrechnung Schulz;100,00;0,00", "05.03.2012;Abrechnung Schulz;100,00;0,00",
          "05.03.2012;Abrechnung Schulz;100,00;0,00"},
         {zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, hans), zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, eva)},
         {hans, eva, std::nullopt}},
        {"ZeileOhneEintragFaellt",
         {"05.03.2012;Abrechnung Schulz;100,00;0,00"},
         {zeile(false, "04.03.2012", "Abrechnung Schulz", 10000, hans), zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, eva)},
         {eva}},
        {"GeaenderterText",
         {"05.03.2012;Abrechnung Schulze;100,00;0,00"},
         {zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, eva)},
         {std::nullopt}},
        {"GeaenderterBetrag",
         {"05.03.2012;Abrechnung Schulz;100,01;0,00", "06.03.2012;Abrechnung Schulz;0,00;100,00"},
         {zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, eva), zeile(false, "06.03.2012", "Abrechnung Schulz", 10000, hans)},
         {std::nullopt, std::nullopt}},
        {"GeaendertesDatum",
         {"06.03.2012;Abrechnung Schulz;100,00;0,00"},
         {zeile(false, "05.03.2012", "Abrechnung Schulz", 10000, eva)},
         {std::nullopt}},
        {"BetragAndersGeschriebenIstDerselbe",
         {"05.03.2012;Abrechnung Schulz;1.000;0", "06.03.2012;Abrechnung Schulz;50,00;50,00"},
         {zeile(false, "05.03.2012", "Abrechnung Schulz", 100000, eva), zeile(false, "06.03.2012", "Abrechnung Schulz", 0, hans)},
         {eva, hans}},
        {"ZeileDerKasseNichtGenommen",
         {"05.03.2012;Abrechnung Schulz;100,00;0,00"},
         {zeile(true, "05.03.2012", "Abrechnung Schulz", 10000, eva)},
         {std::nullopt}},
        {"KeineZeilen", {"05.03.2012;Abrechnung Schulz;100,00;0,00", "kurz"}, {}, {std::nullopt, std::nullopt}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Buchungen b = buchung::aus(f.eintraege);
        for (Buchung& e : b)
            e.bezugSetzen(bezug("vorher", "da", "0")); // what memory held is replaced
        zahlungsdatei::anheften(b, false, f.zeilen);
        EXPECT_EQ(bezuege(b), f.erwartet);
        // The texts must come back as they were given: "1.000;0" may be read as an amount for the
        // comparison but must not be rewritten as "1.000,00;0,00".
        EXPECT_EQ(buchung::zeilen(b), f.eintraege) << "the entries themselves stay";
    }
}
