// The two ledgers of a year: loading them (with the carry-over of a new year), posting, editing,
// deleting and picking entries, undoing those steps, the date order after a posting, and saving.
#include "Konten.h"

#include "Ordnung.h"
#include "Testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

using Stand = buchungsstand::Stand;

// Gives the reference order for the tests below: the lines are parsed, the whole list goes through
// ordnung::NachDatumOrdnen, and the result is turned back into text. The sorted ledgers are
// compared with this, so a ledger that is ordered step by step has to end up the same as one
// sorted in one go.
QStringList geordnet(const QStringList& zeilen)
{
    Buchungen b = buchung::aus(zeilen);
    ordnung::NachDatumOrdnen(b);
    return buchung::zeilen(b);
}

// Collects the message texts so that a failing count of messages can print what was actually
// reported, not just how many there were.
QStringList texte(const std::vector<kontodatei::Meldung>& meldungen)
{
    QStringList t;
    for (const auto& m : meldungen)
        t << m.text;
    return t;
}

// Compared as a whole with the message of a load, so a change to the program's wording, even of
// one character, has to be made here too.
const QString kOhneVorjahr = QStringLiteral("Achtung ! Es ist am besten erst einen aktuelles Guthaben unter Ein & "
                                            "Ausgaben einzutragen da sonst das Konto mit Minus anfängt.");
const QString kNeuesJahr2012 =
    QStringLiteral("Achtung ! Es beginnt ein Neues Jahr 2012 und Ihr Konto wird mit Übertrag neu Weitwrgeführt !");

// The year 2012 as a year load begins it; the ledgers come from the files the test writes.
class KontenImJahr : public ::testing::Test {
protected:
    // The default day lies in late 2012, inside the year the tests load. Derived fixtures pass
    // another day, and a test can also set t.datum before it loads.
    explicit KontenImJahr(QDate heute = QDate(2012, 11, 20)) : t(heute) {}

    // The bank account read from its file (in date order), the cash box without a file.
    void konto(const QStringList& zeilen)
    {
        // The file has to exist before the load, since laden would otherwise take the path for a
        // year without its ledger file. After beginnen the bank account is the active ledger, and
        // laden works on the active one. The cash box is attached first, so a test that writes
        // HandKasse2012.jb before calling konto() gets both ledgers filled.
        t.schreibeZeilen("Konto2012.jb", zeilen);
        konten.beginnen("2012");
        ASSERT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
        ASSERT_TRUE(konten.laden(t.umgebung).empty());
    }
    // The cash box active, its file's lines in the file's order (only shown ledgers are ordered).
    void kasse(const QStringList& zeilen)
    {
        // laden is not called here, so the bank account stays empty in memory even if its file
        // exists. aktivieren(true) has to follow beginnen, because beginnen makes the bank account
        // active again.
        t.schreibeZeilen("HandKasse2012.jb", zeilen);
        konten.beginnen("2012");
        ASSERT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
        konten.aktivieren(true);
        ASSERT_EQ(aktive(), zeilen);
    }
    // Both helpers compare ledgers as text lines, which shows the order and any fields beyond the
    // fourth as well. In liste and in the Konten calls that take a bool, true stands for the cash
    // box and false for the bank account.
    QStringList aktive() const { return buchung::zeilen(konten.aktive()); }
    QStringList liste(bool k) const { return buchung::zeilen(konten.buchungen(k)); }

    // Konten gets no environment when it is built. Loads and saves take t.umgebung as an argument,
    // which lets a test change the day or the files between two calls on the same ledgers.
    Testumgebung t;
    Konten konten;
};

} // namespace

// Runs pruefen on one set of fields after another. It returns an optional text: no value means the
// entry may be posted, otherwise the text names the cause. Each failure message starts with the
// case name, as all cases share one loop.
TEST(Buchen, PruefenLehntAbWasDieDateiVerderbenWuerde)
{
    // The fields stand in the order of a ledger line: date, text, amount in, amount out. The
    // expectation is only a part of the message, so the wording around it may change without
    // breaking the case.
    struct Fall {
        const char* name;
        buchen::Felder felder;
        QString erwartetImText; // empty: accepted
    };
    // Blank amounts, a minus sign and a thousands point before three digits pass. A date needs
    // two-digit day and month and has to exist, so 5.1.2012 and 31.02.2012 both fail. A semicolon
    // or line break would split the stored line. The ledger files hold one byte per character,
    // which leaves no room for U+4E2D. The last case is 1 followed by 40 zeros, 1e40, while a
    // float ends near 3.4e38. The suggestions turn 12.50 into 12,50 and 1,234.50 into 1234,50.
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
        // An accepted case needs its own branch: contains() with an empty text is true for any
        // message, so it could not show that there was none.
        if (f.erwartetImText.isEmpty())
            EXPECT_FALSE(meldung) << f.name << ": " << meldung.value_or(QString()).toStdString();
        else
            EXPECT_TRUE(meldung && meldung->contains(f.erwartetImText)) << f.name;
    }
}

// Covers how typed fields become a ledger line and when a date counts as lying outside the
// ledger's year.
TEST(Buchen, ZeileUndDatumAusserhalbDesJahres)
{
    // An amount that is empty or holds only blanks is written as 0,00.
    EXPECT_EQ(buchen::zeile({"05.01.2012", "Miete", "", " "}), "05.01.2012;Miete;0,00;0,00");
    // A typed amount is taken over as it stands: 5 stays 5 and is not filled up to 5,00.
    EXPECT_EQ(buchen::zeile({"05.01.2012", "Spende", "5", "0,00"}), "05.01.2012;Spende;5;0,00");
    EXPECT_TRUE(buchen::ausserhalbDesJahres({"05.01.2011", "Miete", "", ""}, "2012"));
    EXPECT_FALSE(buchen::ausserhalbDesJahres({"05.01.2012", "Miete", "", ""}, "2012"));
    EXPECT_FALSE(buchen::ausserhalbDesJahres({"5.1.2011", "Miete", "", ""}, "2012")) << "no date: refused, not asked";
}

// ---- Posting, editing, deleting, picking ----

TEST_F(KontenImJahr, OkOhneDatumOderVorgangTutNichts)
{
    // One entry is loaded so that the size check in the loop can notice an addition as well as a
    // loss.
    konto({"01.01.2012;Start;1,00;0,00"});
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    // The two sets lack the date and the text in turn. Both passes use the same ledgers, so a
    // posting that slipped through in the first would also fail the second.
    for (const buchen::Felder& f : {buchen::Felder{"", "Miete", "0,00", "1,00"}, buchen::Felder{"05.01.2012", "", "0,00", "1,00"}}) {
        const auto e = konten.ok(f);
        // Nichts differs from Abgelehnt: nothing was attempted, so there is no message to show to
        // the user.
        EXPECT_EQ(e.ausgang, buchen::Ausgang::Nichts);
        EXPECT_TRUE(e.meldung.isEmpty());
        EXPECT_EQ(konten.aktive().size(), 1);
        EXPECT_FALSE(konten.KontoGeaendert());
        EXPECT_FALSE(konten.kannRueckgaengig());
    }
    EXPECT_EQ(stand.count(), 0);
}

// A refusal has to leave everything as it was: entries, pick, change mark and undo steps.
TEST_F(KontenImJahr, OkLehntAbUndAendertNichts)
{
    konto({"01.01.2012;Start;1,00;0,00"});
    // A row is picked first, as the edit mode could not be seen to survive the refusal otherwise.
    ASSERT_TRUE(konten.waehlen(1));
    const auto e = konten.ok({"5.1.2012", "Miete", "0,00", "1,00"});
    EXPECT_EQ(e.ausgang, buchen::Ausgang::Abgelehnt);
    // ok hands on the text of pruefen unchanged, so the rules and their wording stay in one place.
    EXPECT_EQ(e.meldung, buchen::pruefen({"5.1.2012", "Miete", "0,00", "1,00"}).value_or(QString()));
    EXPECT_EQ(aktive(), QStringList{"01.01.2012;Start;1,00;0,00"});
    EXPECT_TRUE(konten.bearbeitungsmodus()) << "the fields keep what was typed, the pick stays";
    EXPECT_FALSE(konten.KontoGeaendert());
    EXPECT_FALSE(konten.kannRueckgaengig()) << "nothing changed, nothing to undo";
}

TEST_F(KontenImJahr, OkHaengtAnLeereBetraegeAlsNull)
{
    // The loaded entry is dated after both postings. That makes it visible that ok appends at the
    // end and leaves the sorting to ordnen.
    konto({"15.01.2012;Start;1,00;0,00"});
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    EXPECT_EQ(konten.ok({"02.01.2012", "Miete", "0,00", "250,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(konten.ok({"03.01.2012", "Spende", "5", ""}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(aktive(), (QStringList{"15.01.2012;Start;1,00;0,00", "02.01.2012;Miete;0,00;250,00", "03.01.2012;Spende;5;0,00"}))
        << "appended; the order comes with the refresh";
    EXPECT_TRUE(konten.KontoGeaendert());
    // The unsaved mark belongs to one ledger: posting to the bank account leaves the cash box
    // unmarked.
    EXPECT_TRUE(konten.stand().ungespeichert(false));
    EXPECT_FALSE(konten.stand().ungespeichert(true));
    // One signal for each of the two postings; whoever listens can refresh once per change.
    EXPECT_EQ(stand.count(), 2);
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), QStringList{"15.01.2012;Start;1,00;0,00"}) << "posting changes memory only";
}

// Editing replaces the picked entry; every other sound entry keeps only its first four fields, any
// other line stays as it stands.
TEST_F(KontenImJahr, GewaehlteZeileAendern)
{
    // Four kinds of line: a sound one with a surplus fifth field, a plain one, one with a single
    // field, and one whose amount is no number. They show which lines an edit rewrites.
    kasse({"01.01.2012;Start;1,00;0,00;x", "02.01.2012;Miete;0,00;5,00", "kurz", "04.01.2012;Pacht;abc;0,00;9"});
    // Rows are counted from 1, as in a displayed list: row 2 is the entry at index 1.
    const auto felder = konten.waehlen(2);
    ASSERT_TRUE(felder);
    EXPECT_EQ(*felder, (buchen::Felder{"02.01.2012", "Miete", "0,00", "5,00"}));
    EXPECT_TRUE(konten.bearbeitungsmodus());
    EXPECT_EQ(konten.gewaehlteZeile(), 2);

    EXPECT_EQ(konten.ok({"02.01.2012", "Miete Februar", "0,00", "5,00"}).ausgang, buchen::Ausgang::Gebucht);
    // The first line loses its x because it is a sound entry. The line with abc as an amount is
    // not sound, so its trailing 9 survives, and the single-field line is left alone as well.
    EXPECT_EQ(aktive(), (QStringList{"01.01.2012;Start;1,00;0,00", "02.01.2012;Miete Februar;0,00;5,00", "kurz",
                                     "04.01.2012;Pacht;abc;0,00;9"}));
    EXPECT_FALSE(konten.bearbeitungsmodus());
    EXPECT_TRUE(konten.KontoGeaendert());
    EXPECT_TRUE(konten.stand().ungespeichert(true));
    EXPECT_FALSE(konten.stand().ungespeichert(false));

    // The next "OK" adds again.
    EXPECT_EQ(konten.ok({"05.01.2012", "Strom", "0,00", "7,00"}).ausgang, buchen::Ausgang::Gebucht);
    // Posting the edit ended the pick, so this ok makes five entries out of four instead of
    // replacing row 2 again.
    EXPECT_EQ(aktive().size(), 5);
    EXPECT_EQ(aktive().last(), "05.01.2012;Strom;0,00;7,00");
}

// A deletion needs two things, a picked row and fields with date and text filled in. Each is left
// out once below.
TEST_F(KontenImJahr, LoeschenNurDerGewaehltenZeile)
{
    konto({"01.01.2012;Start;1,00;0,00", "02.01.2012;Miete;0,00;5,00"});
    // Typed fields without a picked row delete nothing.
    EXPECT_EQ(konten.loeschen({"02.01.2012", "Miete", "0,00", "5,00"}).ausgang, buchen::Ausgang::Nichts);
    EXPECT_EQ(aktive().size(), 2);
    EXPECT_FALSE(konten.KontoGeaendert());

    const auto felder = konten.waehlen(1);
    ASSERT_TRUE(felder);
    // A row is picked, but the empty date stops the deletion. The outcome is Nichts and the pick
    // stays, so the user can go on from there.
    EXPECT_EQ(konten.loeschen({"", "Start", "1,00", "0,00"}).ausgang, buchen::Ausgang::Nichts);
    EXPECT_EQ(aktive().size(), 2);
    EXPECT_TRUE(konten.bearbeitungsmodus()) << "nothing done, the pick stays";
    EXPECT_EQ(konten.loeschen(*felder).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(aktive(), QStringList{"02.01.2012;Miete;0,00;5,00"});
    EXPECT_FALSE(konten.bearbeitungsmodus());
    EXPECT_TRUE(konten.KontoGeaendert());

    // After a delete "OK" adds and replaces nothing.
    EXPECT_EQ(konten.ok({"03.01.2012", "Strom", "0,00", "7,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(aktive(), (QStringList{"02.01.2012;Miete;0,00;5,00", "03.01.2012;Strom;0,00;7,00"}));
    // The typed fields match an existing entry exactly, yet nothing is deleted: the row to delete
    // comes from the pick, and the ok before it left none.
    EXPECT_EQ(konten.loeschen({"03.01.2012", "Strom", "0,00", "7,00"}).ausgang, buchen::Ausgang::Nichts);
}

// Valid rows run from 1 to the size of the ledger. Anything else gives no fields and does not
// start the edit mode.
TEST_F(KontenImJahr, WaehlenAusserhalbDerListe)
{
    konto({"kurz"});
    EXPECT_FALSE(konten.waehlen(0));
    EXPECT_FALSE(konten.waehlen(2));
    EXPECT_FALSE(konten.waehlen(-1));
    EXPECT_FALSE(konten.bearbeitungsmodus());
    const auto felder = konten.waehlen(1);
    ASSERT_TRUE(felder);
    // A line with fewer than four fields still gives four, the absent ones empty, so the input
    // fields can be filled from any line.
    EXPECT_EQ(*felder, (buchen::Felder{"kurz", "", "", ""}));
    // Another ledger or leaving ends the pick.
    konten.aktivieren(true);
    EXPECT_FALSE(konten.bearbeitungsmodus());
    konten.aktivieren(false);
    ASSERT_TRUE(konten.waehlen(1));
    konten.bearbeitungBeenden();
    EXPECT_FALSE(konten.bearbeitungsmodus());
    // Date and text are filled in here, so only the ended pick can be the reason that nothing is
    // deleted.
    EXPECT_EQ(konten.loeschen({"kurz", "x", "", ""}).ausgang, buchen::Ausgang::Nichts);
    EXPECT_EQ(aktive(), QStringList{"kurz"});
}

// Rows are counted in more than 16 bits: the last row of a very long ledger is picked, changed and deleted.
TEST_F(KontenImJahr, ZeileJenseitsVon32767)
{
    // i / 100 puts 100 entries on each day, so 33000 entries cover 330 days and end on 25.11.2012,
    // inside the year. The number is padded to five digits so that text order equals number order.
    // The sorting at the load therefore changes nothing, and zeilen[i] can be compared with the
    // ledger's entry i.
    QStringList zeilen;
    for (int i = 0; i < 33000; ++i)
        zeilen << QDate(2012, 1, 1).addDays(i / 100).toString("dd.MM.yyyy") + QStringLiteral(";Eintrag %1;1,00;0,00").arg(i, 5, 10, QChar(u'0'));
    konto(zeilen);
    const QString letzte = aktive().last();
    const auto felder = konten.waehlen(33000);
    ASSERT_TRUE(felder);
    EXPECT_EQ((*felder)[0] + u';' + (*felder)[1] + u';' + (*felder)[2] + u';' + (*felder)[3], letzte);
    EXPECT_EQ(konten.gewaehlteZeile(), 33000);
    ASSERT_EQ(konten.ok({(*felder)[0], "Geändert", "2,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(aktive().size(), 33000);
    EXPECT_EQ(aktive().last(), (*felder)[0] + ";Geändert;2,00;0,00");
    // The neighbour before the changed row must be untouched, which an index off by one would
    // break.
    EXPECT_EQ(aktive()[32998], zeilen[32998]);
    // Row 32768 is the first number beyond a signed 16-bit integer; its entry has index 32767.
    ASSERT_TRUE(konten.waehlen(32768));
    // The fields passed need only a date and a text that are not empty. They do not have to match
    // the entry, since the pick decides which one goes.
    EXPECT_EQ(konten.loeschen({"x", "y", "", ""}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(aktive().size(), 32999);
    // Every generated line is unique, so its absence shows that the right one was deleted. The
    // line after it has moved up to index 32767.
    EXPECT_FALSE(aktive().contains(zeilen[32767]));
    EXPECT_EQ(aktive()[32767], zeilen[32768]);
}

// Shows how the active ledger selects the file name and the list, and what a new year load resets.
TEST_F(KontenImJahr, AktivesKontoUndSeineDatei)
{
    konto({"01.01.2012;Start;1,00;0,00"});
    EXPECT_EQ(konten.jahr(), "2012");
    EXPECT_FALSE(konten.kasseAktiv());
    EXPECT_EQ(konten.kontodatei(), "Konto2012.jb");
    // The addresses are compared, not the contents: aktive() refers to the very list that
    // buchungen() gives and is no copy of it.
    EXPECT_EQ(&konten.aktive(), &konten.buchungen(false));
    konten.aktivieren(true);
    EXPECT_TRUE(konten.kasseAktiv());
    EXPECT_EQ(konten.kontodatei(), "HandKasse2012.jb");
    EXPECT_EQ(&konten.aktive(), &konten.buchungen(true));
    // A year load starts with the bank account, nothing picked, nothing to undo.
    ASSERT_EQ(konten.ok({"02.01.2012", "Porto", "0,00", "1,00"}).ausgang, buchen::Ausgang::Gebucht);
    // Cash box active, one posting and one pick: that is the state that beginnen has to clear, for
    // both ledgers, in the checks below.
    ASSERT_TRUE(konten.waehlen(1));
    konten.beginnen("2013");
    EXPECT_FALSE(konten.kasseAktiv());
    EXPECT_FALSE(konten.bearbeitungsmodus());
    EXPECT_TRUE(konten.buchungen(false).isEmpty());
    EXPECT_TRUE(konten.buchungen(true).isEmpty());
    EXPECT_FALSE(konten.KontoGeaendert());
    EXPECT_FALSE(konten.kannRueckgaengig());
    EXPECT_EQ(konten.kontodatei(), "Konto2013.jb");
}

// ---- Undo ----

// Each posting, change and deletion is one undo step that gives back the ledger exactly as it was
// (fields beyond the fourth included) with its edit state, until the ledger is saved.
TEST_F(KontenImJahr, RueckgaengigNimmtBuchungAenderungUndLoeschungZurueck)
{
    // The fifth field of the first line is the telling part. An edit drops it, so only an undo
    // that keeps whole lines can bring it back.
    const QStringList geladen{"01.01.2012;Start;100,00;0,00;100,00", "02.01.2012;Miete;0,00;20,00", "kurz"};
    kasse(geladen);
    EXPECT_FALSE(konten.kannRueckgaengig());
    EXPECT_FALSE(konten.rueckgaengig());

    ASSERT_EQ(konten.ok({"03.01.2012", "Strom", "0,00", "5,00"}).ausgang, buchen::Ausgang::Gebucht);
    const QStringList nachBuchung = aktive();
    ASSERT_TRUE(konten.waehlen(2));
    ASSERT_EQ(konten.ok({"02.01.2012", "Miete Januar", "0,00", "20,00"}).ausgang, buchen::Ausgang::Gebucht);
    const QStringList nachAenderung = aktive();
    // The edit of row 2 also cut the first entry down to four fields, so the undo of that edit has
    // more to restore than the edited row.
    EXPECT_EQ(nachAenderung[0], "01.01.2012;Start;100,00;0,00");
    ASSERT_TRUE(konten.waehlen(3));
    // Row 3 is the single-field line. waehlen would give it an empty text, with which loeschen
    // does nothing, so filled-in fields are passed instead.
    ASSERT_EQ(konten.loeschen({"x", "kurz", "", ""}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(aktive(), (QStringList{"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete Januar;0,00;20,00",
                                     "03.01.2012;Strom;0,00;5,00"}));

    // The bank account has steps of its own.
    konten.aktivieren(false);
    // Three steps are waiting for the cash box, yet the bank account offers none: the steps are
    // kept per ledger, and rueckgaengig works on the active one.
    EXPECT_FALSE(konten.kannRueckgaengig());
    EXPECT_FALSE(konten.rueckgaengig());
    konten.aktivieren(true);

    // Created only now, so it counts the three undo steps and none of the postings before them.
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    ASSERT_TRUE(konten.waehlen(1));
    // The steps come back in reverse order: first the deletion, then the edit, then the posting.
    // After this one two changes are still left, so the ledger remains Geaendert.
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(aktive(), nachAenderung);
    EXPECT_FALSE(konten.bearbeitungsmodus()) << "undo ends the pick";
    EXPECT_EQ(konten.stand().stand(true), Stand::Geaendert);
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(aktive(), nachBuchung);
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(aktive(), geladen) << "the loaded lines exactly, the fifth field too";
    EXPECT_EQ(konten.stand().stand(true), Stand::Unveraendert) << "back at the file: nothing to ask";
    EXPECT_FALSE(konten.KontoGeaendert());
    EXPECT_FALSE(konten.kannRueckgaengig());
    EXPECT_EQ(stand.count(), 3);
    // With no step left the call returns false and sends no signal, so the count stays at 3.
    EXPECT_FALSE(konten.rueckgaengig());
    EXPECT_EQ(stand.count(), 3);

    // A save ends the steps; a change after it goes back to "saved".
    ASSERT_EQ(konten.ok({"04.01.2012", "Wasser", "0,00", "7,00"}).ausgang, buchen::Ausgang::Gebucht);
    // After a save the undo steps are gone, and the state is Gespeichert, not Unveraendert. That
    // makes a difference for the undo that follows.
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_FALSE(konten.kannRueckgaengig());
    EXPECT_EQ(konten.stand().stand(true), Stand::Gespeichert);
    ASSERT_EQ(konten.ok({"05.01.2012", "Porto", "0,00", "1,00"}).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_TRUE(konten.rueckgaengig());
    // Undo restores the state stored with the step. It was taken after the save, so the ledger
    // returns to Gespeichert and matches its file again.
    EXPECT_EQ(konten.stand().stand(true), Stand::Gespeichert);
    EXPECT_EQ(aktive(), t.liesZeilen("HandKasse2012.jb"));
}

// The postings between gruppeBeginnen and gruppeBeenden (an import) are undone as one step.
TEST_F(KontenImJahr, GruppeWirdAlsEinSchrittZurueckgenommen)
{
    konto({"01.01.2012;Start;100,00;0,00"});
    // A posting before the group, to show that the group does not swallow the step in front of it.
    ASSERT_EQ(konten.ok({"02.01.2012", "Vorher", "1,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    const QStringList vorGruppe = aktive();
    konten.gruppeBeginnen();
    for (const char* v : {"Abrechnung Müller", "Abrechnung Meier", "Abrechnung Weiß"})
        ASSERT_EQ(konten.ok({"05.12.2012", QString::fromUtf8(v), "10,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    konten.gruppeBeenden();
    // One loaded entry, one posted before the group and three inside it make five. The first undo
    // goes straight back to two, the second to one.
    EXPECT_EQ(aktive().size(), 5);
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(aktive(), vorGruppe);
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(aktive(), QStringList{"01.01.2012;Start;100,00;0,00"});
    EXPECT_FALSE(konten.kannRueckgaengig());
}

// ---- Date order ----

// The refresh orders the active ledger. After one posting the entry is placed on its own; after
// anything else the whole ledger is ordered. Either way the ledger comes out exactly as
// ordnung::NachDatumOrdnen orders the whole of it.
TEST_F(KontenImJahr, OrdnenNachEinerBuchungWieGanzesOrdnen)
{
    // The fixed seed gives the same sequence in every run, so a failing step can be repeated.
    // SCOPED_TRACE in the loop below prints its number.
    QRandomGenerator zufall(20121120);
    // The texts differ only in case, begin with one another or contain umlauts, the places where
    // an insertion and a full sort could disagree.
    const QStringList vorgaenge{"Miete", "miete", "Ölwechsel", "Abfall", "Eon Avacon", "Eon Avacon Wasser",
                                "BV Pacht 2012", "Übertrag", "Zaun", "Abrechnung Müller"};
    const auto felder = [&]() -> buchen::Felder {
        // The upper bound is exclusive, so this gives days 10 to 12 in months 01 and 02. With only
        // six dates many entries share a day, and the text has to decide the order.
        const QString tag = QStringLiteral("%1.0%2.2012").arg(zufall.bounded(10, 13)).arg(zufall.bounded(1, 3));
        return {tag, vorgaenge[zufall.bounded(static_cast<int>(vorgaenge.size()))],
                QStringLiteral("%1,00").arg(zufall.bounded(3)), zufall.bounded(2) ? QStringLiteral("0,00") : QString()};
    };
    // Lines that are no sound entries come first: a single field, a short date, an amount that is
    // no number and a surplus field. They have to find the same place in both ways of ordering.
    QStringList datei{"kurz", "5.1.2012;Spende;1,00;0,00", "11.01.2012;Pacht;abc;0,00", "10.01.2012;Miete;1,00;0,00;9"};
    for (int i = 0; i < 40; ++i) {
        const buchen::Felder f = felder();
        datei << buchen::zeile(f);
    }
    konto(datei);
    EXPECT_EQ(aktive(), geordnet(datei)) << "read in date order";
    // ordnen returns the entry only if it placed a single new one. No value means that nothing was
    // to be done or that the whole ledger was ordered.
    EXPECT_FALSE(konten.ordnen()) << "nothing to order after the load";
    EXPECT_EQ(aktive(), geordnet(datei));

    int eingeordnet = 0;
    for (int schritt = 0; schritt < 300; ++schritt) {
        SCOPED_TRACE(schritt);
        // Of ten values, 0 to 5 post one entry, 6 posts two, 7 edits, 8 deletes and 9 undoes. An
        // empty ledger can only be posted to, as there is no row to pick.
        const int art = konten.aktive().isEmpty() ? 0 : zufall.bounded(10);
        bool nurAngehaengt = false;
        if (art < 6) {
            const buchen::Felder f = felder();
            ASSERT_EQ(konten.ok(f).ausgang, buchen::Ausgang::Gebucht);
            // Only this branch may lead to the placing of a single entry, so ordnen has to return
            // a value after it and none after the others.
            nurAngehaengt = true;
        } else if (art == 6) { // two postings before the refresh
            ASSERT_EQ(konten.ok(felder()).ausgang, buchen::Ausgang::Gebucht);
            ASSERT_EQ(konten.ok(felder()).ausgang, buchen::Ausgang::Gebucht);
        } else if (art == 7) {
            // bounded() starts at 0 and rows at 1, hence the added 1: the result runs from 1 to
            // the size of the ledger.
            ASSERT_TRUE(konten.waehlen(1 + zufall.bounded(static_cast<int>(konten.aktive().size()))));
            ASSERT_EQ(konten.ok(felder()).ausgang, buchen::Ausgang::Gebucht);
        } else if (art == 8) {
            const auto f = konten.waehlen(1 + zufall.bounded(static_cast<int>(konten.aktive().size())));
            ASSERT_TRUE(f);
            ASSERT_EQ(konten.loeschen({"x", "y", "", ""}).ausgang, buchen::Ausgang::Gebucht);
        } else if (!konten.rueckgaengig()) {
            // There was no step to undo, so nothing changed and there is no ordering to check.
            continue;
        }
        // Taken before the ordering: a new entry still stands at the end here, which makes it
        // possible to recognise it afterwards.
        const QStringList vorher = aktive();
        // value() gives an empty text if a deletion or an undo has emptied the ledger; an index of
        // -1 would not be allowed with the subscript operator.
        const QString letzte = vorher.value(vorher.size() - 1);
        const std::optional<Buchung> neu = konten.ordnen();
        ASSERT_EQ(aktive(), geordnet(vorher));
        // This ties the return value to what happened in the step. An entry returned after two
        // postings, an edit, a deletion or an undo would mean that the rest of the ledger was
        // taken as ordered when it need not be.
        ASSERT_EQ(neu.has_value(), nurAngehaengt);
        if (neu) {
            EXPECT_EQ(neu->zeile(), letzte);
            ++eingeordnet;
        }
        // Every step that changes something ends with an ordered ledger. The next one relies on
        // it, since a single posting can only be placed in a list that is already in order.
        EXPECT_FALSE(konten.ordnen()) << "ordered: nothing more to do";
    }
    // About six steps in ten post one entry, some 180 of 300. The bound makes sure that the
    // placing of single entries was really exercised and that the test does not pass on full sorts
    // alone.
    EXPECT_GT(eingeordnet, 100);

    // A cash box attached in its file's order is ordered whole when first shown, then placed.
    t.schreibeZeilen("HandKasse2012.jb", {"03.02.2012;b;0,00;1,00", "01.01.2012;a;5,00;0,00"});
    konten.beginnen("2012");
    ASSERT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
    konten.aktivieren(true);
    ASSERT_EQ(konten.ok({"02.01.2012", "c", "1,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    // One entry was posted, but the cash box was still in its file's order, so the whole ledger is
    // sorted and no value comes back.
    EXPECT_FALSE(konten.ordnen());
    EXPECT_EQ(aktive(), (QStringList{"01.01.2012;a;5,00;0,00", "02.01.2012;c;1,00;0,00", "03.02.2012;b;0,00;1,00"}));
    // Now the ledger is in order and the entry is placed on its own. It shares its day with c, and
    // the text puts it in front.
    ASSERT_EQ(konten.ok({"02.01.2012", "B", "1,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    const auto neu = konten.ordnen();
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->zeile(), "02.01.2012;B;1,00;0,00");
    EXPECT_EQ(aktive(), (QStringList{"01.01.2012;a;5,00;0,00", "02.01.2012;B;1,00;0,00", "02.01.2012;c;1,00;0,00",
                                     "03.02.2012;b;0,00;1,00"}));
}

// ---- Loading ----

TEST_F(KontenImJahr, LadenOrdnetNachDatum)
{
    // The later date stands first in the file, so the load itself has to bring the lines into
    // order.
    t.schreibeZeilen("Konto2012.jb", {"03.02.2012;Strom;0,00;20,00", "01.01.2012;Übertrag Saldo 2011;100,00;0,00"});
    konten.beginnen("2012");
    // Created after beginnen, so it counts the signals of laden alone: one for the whole load.
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    EXPECT_TRUE(konten.laden(t.umgebung).empty());
    EXPECT_EQ(aktive(), (QStringList{"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "03.02.2012;Strom;0,00;20,00"}));
    EXPECT_EQ(stand.count(), 1);
    // Sorting at the load does not count as a change, although the order in memory now differs
    // from the file. Otherwise leaving would ask about a ledger nobody touched.
    EXPECT_EQ(konten.stand().stand(false), Stand::Unveraendert);
    // A load that finds its file creates no other file, neither for the year before nor for the
    // cash box.
    EXPECT_FALSE(t.gibt("Konto2011.jb"));
    EXPECT_FALSE(t.gibt("HandKasse2012.jb"));
}

// The hand-edited file: an empty line in the middle, a short line and "abc" as an amount. Nothing stops,
// nothing is lost, and a save writes every line back.
TEST_F(KontenImJahr, HandbearbeiteteDateiVerliertBeimSpeichernKeineZeile)
{
    // The bytes are written directly because the file is not UTF-8: \xDC is the single byte for Ü.
    // The literal is split after it, as the following b would otherwise be read as another hex
    // digit.
    t.schreibe("Konto2012.jb", "01.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n"
                               "15.01.2012;Miete;0,00;abc\r\n"
                               "\r\n"
                               "20.01.2012;kurz\r\n"
                               "25.01.2012;Strom;0,00;30,00\r\n");
    konten.beginnen("2012");
    EXPECT_TRUE(konten.laden(t.umgebung).empty());
    // Only the empty line is dropped. The line with abc and the one with two fields stay in their
    // places by date.
    EXPECT_EQ(aktive(), (QStringList{"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "15.01.2012;Miete;0,00;abc",
                                     "20.01.2012;kurz", "25.01.2012;Strom;0,00;30,00"}));
    // 100,00 in and 30,00 out give 70. The line with abc and the short one count as zero.
    EXPECT_FLOAT_EQ(buchung::saldo(konten.aktive()), 70.0f);
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray("01.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n"
                                                 "15.01.2012;Miete;0,00;abc\r\n"
                                                 "20.01.2012;kurz\r\n"
                                                 "25.01.2012;Strom;0,00;30,00\r\n"));
}

// An existing file is decisive even if it is empty: the ledger has no entries, and no carry-over
// is worked out.
TEST_F(KontenImJahr, LeereDateiIstEinKontoOhneBuchungen)
{
    t.schreibe("Konto2012.jb", "");
    // The year before would give a carry-over of 5,00. It is there to show that it is not used.
    t.schreibeZeilen("Konto2011.jb", {"01.01.2011;Start;5,00;0,00"});
    konten.beginnen("2012");
    EXPECT_TRUE(konten.laden(t.umgebung).empty());
    EXPECT_TRUE(konten.aktive().isEmpty());
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray());
}

// A ledger without a year before it starts with an opening balance of 0,00, in memory only: loading
// writes nothing and asks nothing on leaving; the amount given is one undo step, and the next save writes it.
TEST_F(KontenImJahr, OhneVorjahrAnfangsbestandImSpeicher)
{
    konten.beginnen("2012");
    // An entry posted before the load. It must be gone afterwards, because laden replaces the
    // contents of the active ledger.
    ASSERT_EQ(konten.ok({"01.01.2012", "alt", "1,00", ""}).ausgang, buchen::Ausgang::Gebucht);
    const auto meldungen = konten.laden(t.umgebung);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, kOhneVorjahr);
    EXPECT_EQ(meldungen[0].symbol, Symbol::Warnung);
    EXPECT_EQ(liste(false), QStringList{"01.01.2012;Anfangsbestand;0,00;0,00"});
    EXPECT_FALSE(konten.KontoGeaendert());
    EXPECT_TRUE(QDir(t.ordner()).entryList(QDir::Files).isEmpty());

    // The first call reports that the amount is still to be asked for and also uses that up, so
    // the second one says no.
    EXPECT_TRUE(konten.anfangsbestandErfragen(false));
    EXPECT_FALSE(konten.anfangsbestandErfragen(false)) << "asked once";
    // The return value is the reason for a refusal, and no value means success. 12.50 is refused
    // as in pruefen, since the point is a thousands mark.
    EXPECT_TRUE(konten.anfangsbestandSetzen(false, "12.50").has_value()) << "no German amount";
    EXPECT_EQ(konten.anfangsbestandSetzen(false, "1.234,50"), std::nullopt);
    EXPECT_EQ(liste(false), QStringList{"01.01.2012;Anfangsbestand;1.234,50;0,00"});
    EXPECT_TRUE(konten.KontoGeaendert());
    ASSERT_TRUE(konten.rueckgaengig());
    // The undo leads back to the opening line with 0,00 and not to an empty ledger, because that
    // line came with the load and is no step.
    EXPECT_EQ(liste(false), QStringList{"01.01.2012;Anfangsbestand;0,00;0,00"});
    ASSERT_EQ(konten.anfangsbestandSetzen(false, "250,00"), std::nullopt);
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), QStringList{"01.01.2012;Anfangsbestand;250,00;0,00"});
}

namespace {

// One case of the carry-over: the ledger concerned, the lines of the year before, and the single
// line with which the new year has to begin.
struct UebertragFall {
    const char* name;
    bool kasse;
    QStringList vorjahr;
    QString zeile;
    float uebertrag;
};

// Runs every case through each TEST_P of this fixture, in the middle of January, when a new year's
// ledger is typically first opened.
class Uebertrag : public KontenImJahr, public ::testing::WithParamInterface<UebertragFall> {
protected:
    Uebertrag() : KontenImJahr(QDate(2012, 1, 15)) {}
};

} // namespace

// A year without its ledger file starts with the balance the year before ended with, as that ledger
// showed it, and writes that line as the year's file; the other ledger is not touched.
TEST_P(Uebertrag, NeuesJahrBeginntMitDemSaldoDesVorjahrs)
{
    // kasse picks the file names as well as the ledger that is loaded; everything named with
    // !f.kasse below is the other ledger, which has to stay out of it.
    const UebertragFall& f = GetParam();
    const QString name = kontodatei::dateiname(f.kasse, "2012");
    t.schreibeZeilen(kontodatei::dateiname(f.kasse, "2011"), f.vorjahr);
    konten.beginnen("2012");
    // The other ledger gets an entry first. laden must replace only the active one, so this entry
    // has to be there afterwards.
    konten.aktivieren(!f.kasse);
    ASSERT_EQ(konten.ok({"01.01.2012", "bleibt", "1,00", ""}).ausgang, buchen::Ausgang::Gebucht);
    konten.aktivieren(f.kasse);

    const auto meldungen = konten.laden(t.umgebung);

    ASSERT_EQ(meldungen.size(), 1u) << texte(meldungen).join(" | ").toStdString();
    EXPECT_EQ(meldungen[0].text, kNeuesJahr2012);
    EXPECT_EQ(meldungen[0].symbol, Symbol::Warnung);
    EXPECT_EQ(aktive(), QStringList{f.zeile});
    EXPECT_EQ(liste(!f.kasse), QStringList{"01.01.2012;bleibt;1,00;0,00"});
    // The carry-over line is already in the new year's file, without any call to speichern.
    EXPECT_EQ(t.liesZeilen(name), QStringList{f.zeile});
    EXPECT_FALSE(t.gibt(kontodatei::dateiname(!f.kasse, "2012")));
    EXPECT_EQ(konten.stand().stand(f.kasse), Stand::Unveraendert) << "the file holds the line";
    EXPECT_FALSE(konten.kannRueckgaengig());
}

// 100,00 less 40,00 gives 60,00, and 12,5 out gives -12,50. 1.234,50 is carried over as 1234,50,
// without the point. In the faulty lines the one with abc counts as zero altogether: taking its
// 10,00 into account would give 50,00, not 60,00. An empty amount beside a valid one is zero, so
// that line's 40,00 counts. In the old layout 512,30 plus 10,00 gives 522,30, and 12,30 less 2,30
// gives 10,00.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebertrag,
    ::testing::Values(
        UebertragFall{"HundertMinusVierzig", false,
                      {"01.01.2011;Start;100,00;0,00", "05.03.2011;Miete;0,00;40,00"},
                      "01.01.2012;Übertrag Saldo 2011;60,00;0,00", 60.0f},
        UebertragFall{"NegativerSaldo", false, {"01.01.2011;Start;0,00;12,5"}, "01.01.2012;Übertrag Saldo 2011;-12,50;0,00",
                      -12.5f},
        UebertragFall{"KasseAusHandKasseDesVorjahrs", true,
                      {"01.01.2011;Start;1.234,50;0,00", "02.02.2011;Briefmarken;0,00;0,00"},
                      "01.01.2012;Übertrag Saldo 2011;1234,50;0,00", 1234.5f},
        UebertragFall{"FehlerhafteZeilenZaehlenNull", false,
                      {"01.01.2011;Start;100,00;0,00", "", "abc", "03.01.2011;kurz;50,00", "04.01.2011;x;abc;10,00",
                       "05.01.2011;Pacht;;40,00"},
                      "01.01.2012;Übertrag Saldo 2011;60,00;0,00", 60.0f},
        // The older layout with the carried balance in the fifth field counts as that year showed it.
        UebertragFall{"VorjahrImAltenFormat", false,
                      {"01.01.2011;Übertrag Saldo 2010;0,00;0,00;512,30", "05.01.2011;Miete;10,00;0,00;522,30"},
                      "01.01.2012;Übertrag Saldo 2011;522,30;0,00", 522.3f},
        UebertragFall{"KasseImAltenFormat", true,
                      {"01.01.2011;Übertrag Saldo 2010;0,00;0,00;12,30", "05.01.2011;Porto;0,00;2,30;10,00"},
                      "01.01.2012;Übertrag Saldo 2011;10,00;0,00", 10.0f}),
    nachName);

// A year started anew whose member file is not written yet: the carry-over line is there in memory
// only, nothing to save and nothing to ask; the first load after the member save writes it.
TEST_P(Uebertrag, NeuAngelegtesJahrSchreibtNochNichts)
{
    const UebertragFall& f = GetParam();
    const QString name = kontodatei::dateiname(f.kasse, "2012");
    t.schreibeZeilen(kontodatei::dateiname(f.kasse, "2011"), f.vorjahr);
    // The second argument marks the year as newly created. laden then works out the carry-over
    // line but does not write it.
    konten.beginnen("2012", true);
    konten.aktivieren(f.kasse);
    const auto meldungen = konten.laden(t.umgebung);
    ASSERT_EQ(meldungen.size(), 1u) << texte(meldungen).join(" | ").toStdString();
    EXPECT_EQ(meldungen[0].text, kNeuesJahr2012);
    EXPECT_EQ(aktive(), QStringList{f.zeile});
    EXPECT_FALSE(t.gibt(name));
    EXPECT_FALSE(konten.KontoGeaendert());
    EXPECT_FALSE(konten.kannRueckgaengig());
    // Postings go on in memory; the ledger is asked about as any changed one.
    ASSERT_EQ(konten.ok({"16.01.2012", "Porto", "0,00", "1,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_TRUE(konten.KontoGeaendert());
    EXPECT_FALSE(t.gibt(name));

    // The year's first member save is followed by a load that is no longer "new".
    konten.beginnen("2012");
    // beginnen has reset the active ledger to the bank account, so the case's ledger has to be
    // chosen again before the load.
    konten.aktivieren(f.kasse);
    ASSERT_EQ(konten.laden(t.umgebung).size(), 1u);
    // The file holds only the carry-over line. The posting from above was in memory alone and went
    // with beginnen.
    EXPECT_EQ(t.liesZeilen(name), QStringList{f.zeile});
    EXPECT_EQ(aktive(), QStringList{f.zeile});
}

// The carry-over is worked out but cannot be written. The line has to survive in memory and count
// as unsaved.
TEST_F(KontenImJahr, UebertragsdateiNichtSchreibbarBehaeltDieZeile)
{
    t.datum = QDate(2012, 1, 15);
    t.schreibeZeilen("Konto2011.jb", {"01.01.2011;Start;100,00;0,00"});
    // A directory under the ledger's name: the load finds no ledger file and works out the
    // carry-over, but writing to that name fails.
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Konto2012.jb"));
    konten.beginnen("2012");
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    const auto meldungen = konten.laden(t.umgebung);
    // The order matters to the user: first the notice about the new year, then the error about the
    // file that could not be written.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, kNeuesJahr2012);
    EXPECT_TRUE(meldungen[1].text.contains("Konto2012.jb"));
    EXPECT_TRUE(meldungen[1].text.endsWith("bitte speichern Sie das Konto später mit \"Speichern\"."));
    EXPECT_EQ(meldungen[1].symbol, Symbol::Fehler);
    EXPECT_EQ(aktive(), QStringList{"01.01.2012;Übertrag Saldo 2011;100,00;0,00"});
    EXPECT_TRUE(konten.KontoGeaendert()) << "the line is not in the file: the save question is due";
    EXPECT_EQ(stand.count(), 2);

    // A later Yes to the question writes it.
    ASSERT_TRUE(QDir(t.ordner()).rmdir("Konto2012.jb"));
    // With the directory gone the ordinary path for unsaved ledgers writes the line, so no special
    // handling is needed after the failure.
    ASSERT_OK(konten.geaenderteSpeichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), QStringList{"01.01.2012;Übertrag Saldo 2011;100,00;0,00"});
    EXPECT_FALSE(konten.KontoGeaendert());
}

// Without a readable year before, the balance is unknown. No line and no file may appear, as a
// start at 0,00 would pass for a real balance.
TEST_F(KontenImJahr, UnlesbaresVorjahrLegtNichtsAn)
{
    ASSERT_TRUE(t.unlesbarMachen("Konto2011.jb"));
    konten.beginnen("2012");
    const auto meldungen = konten.laden(t.umgebung);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains("Konto2011.jb")) << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.endsWith(
        " Der Übertrag aus dem Vorjahr kann nicht berechnet werden; die Datei \"Konto2012.jb\" wird nicht angelegt."));
    EXPECT_EQ(meldungen[0].symbol, Symbol::Fehler);
    EXPECT_TRUE(konten.aktive().isEmpty());
    EXPECT_FALSE(t.gibt("Konto2012.jb"));
    EXPECT_FALSE(konten.KontoGeaendert());
}

// A year's file that cannot be read is named once; that ledger then takes no posting and is never
// written until a reading succeeds. The other ledger works on.
TEST_F(KontenImJahr, UnlesbareJahresdateiWirdNieUeberschrieben)
{
    // Both ledgers take the part of the unreadable one in turn, so that the lock is tested for
    // each and the other is shown to work on.
    for (const bool kasse : {false, true}) {
        SCOPED_TRACE(kasse ? "Kasse" : "Konto");
        // A fresh object for each pass, since the memory of an unreadable file outlives a new
        // beginnen and must not carry over from the first pass.
        Konten k;
        const QString datei = kontodatei::dateiname(kasse, "2012");
        const QString andere = kontodatei::dateiname(!kasse, "2012");
        t.schreibeZeilen(andere, {"01.01.2012;Start;5,00;0,00"});
        ASSERT_TRUE(t.unlesbarMachen(datei));
        // A whole year load, with the messages of both ledgers in one list. That way the checks
        // need not know whether the cash box or the bank account reports the file.
        const auto laden = [&] {
            k.beginnen("2012");
            std::vector<kontodatei::Meldung> m = k.kassendateiAnhaengen(t.umgebung);
            const auto konto = k.laden(t.umgebung);
            m.insert(m.end(), konto.begin(), konto.end());
            return m;
        };
        const auto meldungen = laden();
        ASSERT_EQ(meldungen.size(), 1u) << texte(meldungen).join(" | ").toStdString();
        EXPECT_TRUE(meldungen[0].text.contains("\"" + datei + "\"")) << meldungen[0].text.toStdString();
        EXPECT_EQ(meldungen[0].symbol, Symbol::Fehler);
        // The state keeps the file name itself; an empty text means that the ledger is readable.
        EXPECT_EQ(k.stand().unlesbar(kasse), datei);
        EXPECT_TRUE(k.buchungen(kasse).isEmpty());
        // beginnen runs again inside laden, so the fact that this file was already named has to
        // survive it.
        EXPECT_TRUE(laden().empty()) << "the next load of the same year says nothing new";

        k.aktivieren(kasse);
        const auto e = k.ok({"05.01.2012", "Miete", "0,00", "10,00"});
        EXPECT_EQ(e.ausgang, buchen::Ausgang::Abgelehnt);
        // Posting and saving refuse with the same text, so the user gets one explanation for both.
        EXPECT_EQ(e.meldung, kontodatei::gesperrtText(datei));
        EXPECT_TRUE(k.aktive().isEmpty());
        EXPECT_FALSE(k.KontoGeaendert());
        const Ergebnis gespeichert = k.speichern(t.umgebung);
        EXPECT_FALSE(gespeichert.ok);
        EXPECT_EQ(gespeichert.meldung, kontodatei::gesperrtText(datei));
        // unlesbarMachen leaves a link under the file's name. A save that replaced it would leave
        // a regular file, so the link shows that nothing was written in its place.
        EXPECT_TRUE(QFileInfo(t.pfad(datei)).isSymLink()) << "the file was replaced";
        // The refused posting left nothing unsaved, so the call for all changed ledgers has
        // nothing to write here and succeeds.
        EXPECT_TRUE(k.geaenderteSpeichern(t.umgebung).ok) << "nothing of it is unsaved";

        // The other ledger is not held back.
        k.aktivieren(!kasse);
        ASSERT_EQ(k.ok({"06.01.2012", "Spende", "3,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
        ASSERT_OK(k.geaenderteSpeichern(t.umgebung));
        EXPECT_EQ(t.liesZeilen(andere), (QStringList{"01.01.2012;Start;5,00;0,00", "06.01.2012;Spende;3,00;0,00"}));

        // Readable again: the next load reads it, and posting and saving work.
        QFile::remove(t.pfad(datei));
        t.schreibeZeilen(datei, {"01.01.2012;Start;1,00;0,00"});
        EXPECT_TRUE(laden().empty());
        k.aktivieren(kasse);
        EXPECT_EQ(buchung::zeilen(k.aktive()), QStringList{"01.01.2012;Start;1,00;0,00"});
        // Only a successful reading lifts the lock. After it posting and saving work again without
        // a further step.
        EXPECT_TRUE(k.stand().unlesbar(kasse).isEmpty());
        ASSERT_EQ(k.ok({"05.01.2012", "Miete", "0,00", "10,00"}).ausgang, buchen::Ausgang::Gebucht);
        ASSERT_OK(k.speichern(t.umgebung));
        EXPECT_EQ(t.liesZeilen(datei), (QStringList{"01.01.2012;Start;1,00;0,00", "05.01.2012;Miete;0,00;10,00"}));
        // Both passes share one folder and swap the roles of the files, so the second one needs it
        // empty.
        QFile::remove(t.pfad(datei));
        QFile::remove(t.pfad(andere));
    }
}

// Attaching the cash box is separate from laden and neither sorts nor marks anything as changed.
TEST_F(KontenImJahr, KassendateiWirdOhneLeereZeilenAngehaengt)
{
    konten.beginnen("2012");
    // No cash box file is no error: there is no message, and the ledger is just empty.
    EXPECT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
    EXPECT_TRUE(konten.buchungen(true).isEmpty());
    // Normalised as the bank file (the fifth field dropped), ordered only when shown.
    t.schreibe("HandKasse2012.jb", "03.02.2012;b;0,00;1,00\r\n\r\n01.01.2012;a;5,00;0,00;9\r\n");
    EXPECT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
    // The blank line between the two entries is gone, and the later date still stands first, as in
    // the file.
    EXPECT_EQ(liste(true), (QStringList{"03.02.2012;b;0,00;1,00", "01.01.2012;a;5,00;0,00"}));
    EXPECT_FALSE(konten.KontoGeaendert());
}

// ---- Saving ----

TEST_F(KontenImJahr, SpeichernSchreibtNurDasAktiveKonto)
{
    // kasse() does not load the bank account, so this entry is known to the file only. If the save
    // touched the other ledger as well, the entry would be lost from the file.
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;alt;1,00;0,00"});
    kasse({"02.01.2012;Briefmarken;0,00;4,50"});
    ASSERT_EQ(konten.ok({"03.01.2012", "Spende", "10,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    konten.aktivieren(false);
    ASSERT_EQ(konten.ok({"01.01.2012", "neu im Konto", "1,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    // speichern works on the active ledger, so the cash box has to be active again before the
    // save.
    konten.aktivieren(true);
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(stand.count(), 1);
    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb"), (QStringList{"02.01.2012;Briefmarken;0,00;4,50", "03.01.2012;Spende;10,00;0,00"}));
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), QStringList{"01.01.2012;alt;1,00;0,00"});
    EXPECT_EQ(konten.stand().stand(true), Stand::Gespeichert);
    // KontoGeaendert answers for both ledgers together, and so it stays true although the active
    // one has just been saved.
    EXPECT_TRUE(konten.KontoGeaendert()) << "the bank account's posting is still unsaved";
}

// The answer "Yes" writes every ledger with unsaved postings; "No" keeps them in memory, unasked.
TEST_F(KontenImJahr, GeaenderteSpeichernUndAbgelehnt)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;1,00;0,00"});
    t.schreibeZeilen("HandKasse2012.jb", {"01.01.2012;Kasse;1,00;0,00"});
    // Posts one entry to each ledger and leaves the cash box active. It is used three times, each
    // time to make both ledgers unsaved again.
    const auto beideBuchen = [&] {
        for (const bool k : {false, true}) {
            konten.aktivieren(k);
            ASSERT_EQ(konten.ok({"02.01.2012", k ? "Porto" : "Miete", "0,00", "1,00"}).ausgang, buchen::Ausgang::Gebucht);
        }
    };
    konten.beginnen("2012");
    ASSERT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
    ASSERT_TRUE(konten.laden(t.umgebung).empty());
    beideBuchen();
    ASSERT_OK(konten.geaenderteSpeichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), (QStringList{"01.01.2012;Start;1,00;0,00", "02.01.2012;Miete;0,00;1,00"}));
    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb"), (QStringList{"01.01.2012;Kasse;1,00;0,00", "02.01.2012;Porto;0,00;1,00"}));
    EXPECT_EQ(konten.stand().stand(false), Stand::Gespeichert);
    EXPECT_EQ(konten.stand().stand(true), Stand::Gespeichert);
    EXPECT_FALSE(konten.KontoGeaendert());

    beideBuchen();
    konten.abgelehnt();
    EXPECT_FALSE(konten.KontoGeaendert());
    // Verworfen is neither saved nor unchanged: the entries differ from the file, but the user has
    // declined, so the question does not come again until the next posting.
    EXPECT_EQ(konten.stand().stand(false), Stand::Verworfen);
    EXPECT_EQ(konten.stand().stand(true), Stand::Verworfen);
    // One loaded entry and two postings make three in memory, while the file still has the two
    // from the save before.
    EXPECT_EQ(liste(false).size(), 3) << "declined entries stay in memory";
    EXPECT_EQ(t.liesZeilen("Konto2012.jb").size(), 2);

    // A failure stops at the first ledger that cannot be written and names it.
    beideBuchen();
    ASSERT_TRUE(QFile::remove(t.pfad("Konto2012.jb")));
    // With a directory under its name the bank account cannot be written, even though it was saved
    // before.
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Konto2012.jb"));
    const Ergebnis e = konten.geaenderteSpeichern(t.umgebung);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains("Konto2012.jb")) << e.meldung.toStdString();
    EXPECT_TRUE(konten.stand().ungespeichert(false));
    // The cash box could have been written, but the bank account comes first and its failure ends
    // the call. The cash box remains unsaved, and its file keeps its two lines.
    EXPECT_TRUE(konten.stand().ungespeichert(true));
    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb").size(), 2);
}

// A failed save must cost nothing: the entries, the change mark and the undo steps remain for
// another attempt.
TEST_F(KontenImJahr, SpeichernScheitertUndBehaeltDieBuchungen)
{
    konto({"01.01.2012;Start;100,00;0,00"});
    ASSERT_EQ(konten.ok({"02.01.2012", "Miete", "0,00", "20,00"}).ausgang, buchen::Ausgang::Gebucht);
    // The file is replaced by a directory after the load, so the reading succeeds and only the
    // writing fails.
    ASSERT_TRUE(QFile::remove(t.pfad("Konto2012.jb")));
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Konto2012.jb"));
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    const Ergebnis e = konten.speichern(t.umgebung);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains("Konto2012.jb"));
    EXPECT_EQ(aktive().size(), 2);
    EXPECT_TRUE(konten.KontoGeaendert());
    EXPECT_TRUE(konten.kannRueckgaengig()) << "the steps stay until a save succeeds";
    // The state has not changed, so no signal is sent.
    EXPECT_EQ(stand.count(), 0);
}

// Loads the demo data as a whole, then the two carry-overs into the next year. It is skipped where
// the demo folder is not available.
TEST(KontenDemo, DemoKontoUndSeinUebertrag)
{
    Testumgebung t(QDate(2014, 1, 2));
    if (!t.demoKopieren())
        GTEST_SKIP() << "demo folder not found";
    Konten konten;
    konten.beginnen("2013");
    EXPECT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
    EXPECT_TRUE(konten.laden(t.umgebung).empty());
    const QStringList konto = buchung::zeilen(konten.aktive());
    ASSERT_EQ(konto.size(), 10);
    // Whole texts compare: the blank after "Eon Avacon" sorts before the field separator ";".
    EXPECT_EQ(konto[1], "15.01.2013;Eon Avacon Wasser;0,00;188,20");
    EXPECT_EQ(konto[2], "15.01.2013;Eon Avacon;0,00;431,00");
    // In the file "BV Pacht" stands first; on the same day the texts decide.
    EXPECT_EQ(konto[5], "30.04.2013;BV Mitglieds/Vers.Beiträge 2013;0,00;640,00");
    EXPECT_EQ(konto[6], "30.04.2013;BV Pacht 2013;0,00;1250,00");

    // No 2014 file exists, so the load works out the balance of 2013 for the bank account and
    // writes it. The cash box follows only when it is active and loaded itself.
    konten.beginnen("2014");
    ASSERT_EQ(konten.laden(t.umgebung).size(), 1u);
    EXPECT_EQ(t.liesZeilen("Konto2014.jb"), QStringList{"01.01.2014;Übertrag Saldo 2013;791,55;0,00"});

    konten.aktivieren(true);
    ASSERT_EQ(konten.laden(t.umgebung).size(), 1u);
    EXPECT_EQ(t.liesZeilen("HandKasse2014.jb"), QStringList{"01.01.2014;Übertrag Saldo 2013;95,71;0,00"});
}

// ---- Assignments of statement payments ----

namespace {

// Surname, first name, a third field and the year. kEva and kHans share the surname, so a mix-up
// between two entries with the same text shows in the comparison.
const Zahlungsbezug kJuergen{QString::fromUtf8("Müller"), QString::fromUtf8("Jürgen"), "3a", "2012"};
const Zahlungsbezug kEva{"Schulz", "Eva", "1", "2012"};
const Zahlungsbezug kHans{"Schulz", "Hans", "2", "2012"};
const Zahlungsbezug kGerda{"Meier", "Gerda", "6", "2012"};

// One element for each entry in the ledger's order, empty where nothing is assigned. Comparing
// such lists checks the position of an assignment as well as its content.
std::vector<std::optional<Zahlungsbezug>> bezuege(const Buchungen& buchungen)
{
    std::vector<std::optional<Zahlungsbezug>> b;
    for (const Buchung& e : buchungen)
        b.push_back(e.bezug());
    return b;
}

using Bezuege = std::vector<std::optional<Zahlungsbezug>>;

} // namespace

// An assignment lives beside the ledger: the ledger file keeps its four fields, "Zahlungen2012.txt" gets
// a line per assigned entry of both ledgers, and the next load gives every entry its assignment back.
TEST_F(KontenImJahr, ZuordnungNebenDenKontenGespeichertUndWiederGelesen)
{
    // Written before konto(), which attaches the cash box as part of its year load.
    t.schreibeZeilen("HandKasse2012.jb", {"02.01.2012;Kasse;10,00;0,00"});
    konto({"01.01.2012;Übertrag Saldo 2011;100,00;0,00"});
    // The assignment is an optional second argument of ok. The third posting leaves it out and
    // must not get a line in the assignment file.
    ASSERT_EQ(konten.ok({"05.03.2012", "Abrechnung Müller", "485,32", "0,00"}, kJuergen).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_EQ(konten.ok({"06.03.2012", "Rückzahlung", "0,00", "20,00"}, kJuergen).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_EQ(konten.ok({"07.03.2012", "Abrechnung Weiß", "50,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray("01.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n"
                                                 "05.03.2012;Abrechnung M\xFC" "ller;485,32;0,00\r\n"
                                                 "06.03.2012;R\xFC" "ckzahlung;0,00;20,00\r\n"
                                                 "07.03.2012;Abrechnung Wei\xDF;50,00;0,00\r\n"));
    // Each line names the ledger, then the date, the amount and the text of the entry, followed by
    // the four fields of the assignment. The amount is one signed number: 485,32 in stays
    // positive, 20,00 out becomes -20,00.
    EXPECT_EQ(t.lies("Zahlungen2012.txt"),
              QByteArray("Konto;05.03.2012;485,32;Abrechnung M\xFC" "ller;M\xFC" "ller;J\xFC" "rgen;3a;2012\r\n"
                         "Konto;06.03.2012;-20,00;R\xFC" "ckzahlung;M\xFC" "ller;J\xFC" "rgen;3a;2012\r\n"));
    EXPECT_FALSE(konten.KontoGeaendert());

    konten.aktivieren(true);
    // An assignment may refer to another year than the ledger it stands in, which is why it
    // carries its own year.
    const Zahlungsbezug vorjahr{"Schulz", "Eva", "1", "2011"};
    ASSERT_EQ(konten.ok({"08.03.2012", "Bar", "30,00", "0,00"}, vorjahr).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb"), (QStringList{"02.01.2012;Kasse;10,00;0,00", "08.03.2012;Bar;30,00;0,00"}));
    // Saving the cash box adds its line behind those of the bank account and leaves them as they
    // were.
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"),
              (QStringList{"Konto;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3a;2012",
                           "Konto;06.03.2012;-20,00;Rückzahlung;Müller;Jürgen;3a;2012", "Kasse;08.03.2012;30,00;Bar;Schulz;Eva;1;2011"}));

    // A second object with no memory of the postings, so the assignments can only come from the
    // files.
    Konten neu;
    neu.beginnen("2012");
    EXPECT_TRUE(neu.kassendateiAnhaengen(t.umgebung).empty());
    EXPECT_TRUE(neu.laden(t.umgebung).empty());
    EXPECT_EQ(bezuege(neu.buchungen(false)), (Bezuege{std::nullopt, kJuergen, kJuergen, std::nullopt}));
    EXPECT_EQ(bezuege(neu.buchungen(true)), (Bezuege{std::nullopt, vorjahr}));
    EXPECT_FALSE(neu.KontoGeaendert());
}

// The picked entry keeps its assignment when it is changed, unless the change brings another; a deleted
// entry takes its assignment along, and undo brings both back.
TEST_F(KontenImJahr, BearbeitenBehaeltLoeschenNimmtDieZuordnungMit)
{
    t.schreibeZeilen("Zahlungen2012.txt", {"Konto;05.03.2012;485,32;Abrechnung Müller;Müller;Jürgen;3a;2012"});
    konto({"01.01.2012;Start;100,00;0,00", "05.03.2012;Abrechnung Müller;485,32;0,00", "06.03.2012;Miete;0,00;20,00"});
    // The load found the entry by its date, amount and text; the entries around it stay without an
    // assignment.
    ASSERT_EQ(bezuege(konten.aktive()), (Bezuege{std::nullopt, kJuergen, std::nullopt}));

    ASSERT_TRUE(konten.waehlen(2));
    // Text and amount change and no assignment is passed. The old one has to come from the picked
    // entry, as the new fields no longer match the line in the file.
    ASSERT_EQ(konten.ok({"05.03.2012", "Abrechnung Müller Rest", "400,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(bezuege(konten.aktive()), (Bezuege{std::nullopt, kJuergen, std::nullopt}));
    ASSERT_TRUE(konten.waehlen(2));
    ASSERT_EQ(konten.ok({"05.03.2012", "Abrechnung Müller Rest", "400,00", "0,00"}, kEva).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_EQ(konten.aktive()[1].bezug(), kEva);
    // Takes back only the second edit. The first one has its own step, so the changed text and
    // amount stay and only the assignment returns.
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(konten.aktive()[1].bezug(), kJuergen);
    ASSERT_OK(konten.speichern(t.umgebung));
    // The line was rebuilt from the entry as it is now, with the new amount and text, so the next
    // load can match it again.
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"), QStringList{"Konto;05.03.2012;400,00;Abrechnung Müller Rest;Müller;Jürgen;3a;2012"});

    const auto loeschen = [&] {
        const auto felder = konten.waehlen(2);
        ASSERT_TRUE(felder);
        ASSERT_EQ(konten.loeschen(*felder).ausgang, buchen::Ausgang::Gebucht);
    };
    loeschen();
    EXPECT_EQ(bezuege(konten.aktive()), (Bezuege{std::nullopt, std::nullopt}));
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(bezuege(konten.aktive()), (Bezuege{std::nullopt, kJuergen, std::nullopt}));
    loeschen();
    ASSERT_OK(konten.speichern(t.umgebung));
    // Once the file exists it is kept, even with no line left in it.
    EXPECT_TRUE(t.gibt("Zahlungen2012.txt"));
    EXPECT_TRUE(t.liesZeilen("Zahlungen2012.txt").isEmpty()) << "the line went with its entry";
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), (QStringList{"01.01.2012;Start;100,00;0,00", "06.03.2012;Miete;0,00;20,00"}));
}

// "Zahlungen zuordnen…": all assignments of one ledger are one undo step, each ledger changed is unsaved,
// and the same assignment again changes nothing.
TEST_F(KontenImJahr, ZuweisenIstEinSchrittJeKonto)
{
    t.schreibeZeilen("HandKasse2012.jb", {"02.03.2012;Bar;30,00;0,00"});
    const QStringList datei{"01.01.2012;Start;100,00;0,00", "05.03.2012;Abrechnung Schulz;100,00;0,00",
                            "06.03.2012;Abrechnung Schulz;200,00;0,00"};
    konto(datei);
    QSignalSpy stand(&konten, &Konten::standGeaendert);
    // Positions here are indices from 0, unlike the rows of waehlen. The bank account has indices
    // 0 to 2 and the cash box only 0, so the items with 3 and -1 are ignored while the others take
    // effect.
    konten.zuweisen({{false, 1, kEva}, {false, 2, kHans}, {true, 0, kGerda}, {false, 3, kEva}, {true, -1, kEva}});
    // One signal for the whole call, although three entries in two ledgers changed.
    EXPECT_EQ(stand.count(), 1);
    EXPECT_EQ(bezuege(konten.buchungen(false)), (Bezuege{std::nullopt, kEva, kHans}));
    EXPECT_EQ(bezuege(konten.buchungen(true)), Bezuege{kGerda});
    EXPECT_TRUE(konten.KontoGeaendert());
    EXPECT_TRUE(konten.stand().ungespeichert(false));
    EXPECT_TRUE(konten.stand().ungespeichert(true));

    // Both values are already set, so there is no signal and no further undo step; a superfluous
    // step would make the next undo appear to do nothing.
    konten.zuweisen({{false, 1, kEva}, {true, 0, kGerda}});
    EXPECT_EQ(stand.count(), 1) << "nothing changed";

    ASSERT_TRUE(konten.rueckgaengig());
    // Bezuege(3) is a list of three empty assignments, one for each entry of the ledger.
    EXPECT_EQ(bezuege(konten.buchungen(false)), Bezuege(3));
    EXPECT_FALSE(konten.kannRueckgaengig()) << "one step for both entries";
    EXPECT_EQ(konten.stand().stand(false), Stand::Unveraendert);
    EXPECT_EQ(bezuege(konten.buchungen(true)), Bezuege{kGerda}) << "the cash box has its own step";
    konten.aktivieren(true);
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(bezuege(konten.buchungen(true)), Bezuege(1));
    EXPECT_FALSE(konten.KontoGeaendert());

    // Taking an assignment away is a change too; the ledger file stays as it was.
    konten.aktivieren(false);
    konten.zuweisen({{false, 2, kHans}});
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"), QStringList{"Konto;06.03.2012;200,00;Abrechnung Schulz;Schulz;Hans;2;2012"});
    // An item without a value removes the assignment from its entry.
    konten.zuweisen({{false, 2, std::nullopt}});
    EXPECT_TRUE(konten.KontoGeaendert());
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_TRUE(t.liesZeilen("Zahlungen2012.txt").isEmpty());
    // The save also wrote the ledger, and its lines are those of the beginning: assignments leave
    // no trace in its four fields.
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), datei);
}

// Saving one ledger writes the other's lines as the file held them: its unsaved changes are not
// saved with it, and a line of it whose entry is gone waits for that ledger's own save.
TEST_F(KontenImJahr, SpeichernEinesKontosBehaeltDieZeilenDesAnderen)
{
    // The middle line belongs to no entry of the cash box file below. It shows when such a
    // leftover line disappears.
    const QStringList kasse{"Kasse;02.03.2012;30,00;Bar;Schulz;Eva;1;2012", "Kasse;03.03.2012;99,00;Gelöscht;Roth;Anna;6;2012",
                            "Kasse;04.03.2012;10,00;Bar;Meier;Gerda;6;2012"};
    // The line of the bank account stands between those of the cash box, so the save cannot rely
    // on the lines being grouped by ledger.
    t.schreibeZeilen("Zahlungen2012.txt", {kasse[0], "Konto;05.03.2012;100,00;Abrechnung Schulz;Schulz;Hans;2;2012", kasse[1], kasse[2]});
    t.schreibeZeilen("HandKasse2012.jb", {"02.03.2012;Bar;30,00;0,00", "04.03.2012;Bar;10,00;0,00"});
    konto({"01.01.2012;Start;100,00;0,00", "05.03.2012;Abrechnung Schulz;100,00;0,00"});
    ASSERT_EQ(bezuege(konten.buchungen(true)), (Bezuege{kEva, kGerda}));
    ASSERT_EQ(bezuege(konten.buchungen(false)), (Bezuege{std::nullopt, kHans}));

    // A change to the cash box in memory only. The bank account stays active, and the save that
    // follows is its own.
    konten.zuweisen({{true, 0, std::nullopt}});
    ASSERT_EQ(konten.ok({"06.03.2012", "Abrechnung Meier", "50,00", "0,00"}, kGerda).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.speichern(t.umgebung));
    const QStringList konto{"Konto;05.03.2012;100,00;Abrechnung Schulz;Schulz;Hans;2;2012",
                            "Konto;06.03.2012;50,00;Abrechnung Meier;Meier;Gerda;6;2012"};
    // The bank account's lines come from memory, with the new one. Those of the cash box are
    // copied from the file, including the one whose assignment was just removed and the one
    // without an entry.
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"), konto + kasse);

    konten.aktivieren(true);
    ASSERT_OK(konten.speichern(t.umgebung));
    // Now the cash box is written from memory: the first line goes because its assignment was
    // removed, the second because no entry belongs to it. Only the third is left.
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"), konto + QStringList{kasse[2]});
}

// A cash box whose file cannot be read has its assignments in the file still: a save of the bank
// account keeps them.
TEST_F(KontenImJahr, UnlesbareKasseVerliertIhreZuordnungenNicht)
{
    const QString kasse = "Kasse;02.03.2012;30,00;Bar;Schulz;Eva;1;2012";
    t.schreibeZeilen("Zahlungen2012.txt", {kasse});
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    ASSERT_TRUE(t.unlesbarMachen("HandKasse2012.jb"));
    konten.beginnen("2012");
    // The message is about the cash box itself. Its entries are absent from memory, so its
    // assignments can be known only from the file.
    ASSERT_EQ(konten.kassendateiAnhaengen(t.umgebung).size(), 1u);
    ASSERT_TRUE(konten.laden(t.umgebung).empty());
    ASSERT_EQ(konten.ok({"05.03.2012", "Abrechnung Schulz", "100,00", "0,00"}, kHans).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"), (QStringList{"Konto;05.03.2012;100,00;Abrechnung Schulz;Schulz;Hans;2;2012", kasse}));
}

// Ledgers that never had an assignment write no assignment file: an installation stays as it was.
TEST_F(KontenImJahr, OhneZuordnungKeineZahlungsdatei)
{
    t.schreibeZeilen("HandKasse2012.jb", {"02.03.2012;Bar;30,00;0,00"});
    konto({"01.01.2012;Start;100,00;0,00", "05.03.2012;Abrechnung Schulz;100,00;0,00"});
    ASSERT_EQ(konten.ok({"06.03.2012", "Abrechnung Meier", "50,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.speichern(t.umgebung));
    konten.aktivieren(true);
    ASSERT_EQ(konten.ok({"07.03.2012", "Abrechnung Müller", "5,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    // Editing an entry that has no assignment must not create one, nor the file for it.
    ASSERT_TRUE(konten.waehlen(1));
    ASSERT_EQ(konten.ok({"02.03.2012", "Bar Januar", "30,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.geaenderteSpeichern(t.umgebung));
    // A new year's carry-over too.
    t.datum = QDate(2013, 1, 2);
    konten.beginnen("2013");
    ASSERT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
    ASSERT_EQ(konten.laden(t.umgebung).size(), 1u);
    ASSERT_EQ(konten.ok({"03.01.2013", "Abrechnung Meier 2012", "50,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.speichern(t.umgebung));
    // The full list of files shows that no assignment file exists for either year. The cash box of
    // 2013 is missing too, since only the bank account was loaded with laden.
    EXPECT_EQ(QDir(t.ordner()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"HandKasse2012.jb", "Konto2012.jb", "Konto2013.jb"}));
}

// An assignment file that cannot be read is named at the load, the ledgers work on, and no save
// replaces the file; a save whose new assignments cannot be kept says so, the entries themselves saved.
TEST_F(KontenImJahr, UnlesbareZahlungsdateiWirdGemeldetUndNichtUeberschrieben)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00", "05.03.2012;Abrechnung Schulz;100,00;0,00"});
    t.schreibeZeilen("HandKasse2012.jb", {"02.03.2012;Bar;30,00;0,00"});
    ASSERT_TRUE(t.unlesbarMachen("Zahlungen2012.txt"));
    konten.beginnen("2012");
    std::vector<kontodatei::Meldung> meldungen = konten.kassendateiAnhaengen(t.umgebung);
    const auto konto = konten.laden(t.umgebung);
    meldungen.insert(meldungen.end(), konto.begin(), konto.end());
    // Both ledgers have assignments in this file, yet the whole year load reports it only once.
    ASSERT_EQ(meldungen.size(), 1u) << texte(meldungen).join(" | ").toStdString();
    EXPECT_TRUE(meldungen[0].text.contains("Zahlungen2012.txt")) << meldungen[0].text.toStdString();
    EXPECT_EQ(meldungen[0].symbol, Symbol::Fehler);
    EXPECT_EQ(liste(false).size(), 2);
    EXPECT_EQ(liste(true).size(), 1);

    ASSERT_EQ(konten.ok({"06.03.2012", "Gartenzeitung", "0,00", "5,00"}).ausgang, buchen::Ausgang::Gebucht);
    ASSERT_OK(konten.speichern(t.umgebung)); // nothing assigned: nothing to lose
    ASSERT_EQ(konten.ok({"06.03.2012", "Abrechnung Meier", "50,00", "0,00"}, kGerda).ausgang, buchen::Ausgang::Gebucht);
    // This time there is an assignment to keep. The result is a failure, but the ledger file has
    // been written, and so the message begins by saying that the entries are saved.
    const Ergebnis gespeichert = konten.speichern(t.umgebung);
    EXPECT_FALSE(gespeichert.ok);
    EXPECT_TRUE(gespeichert.meldung.startsWith(QStringLiteral("Die Buchungen sind gespeichert"))) << gespeichert.meldung.toStdString();
    EXPECT_TRUE(gespeichert.meldung.contains(QStringLiteral("Zahlungen2012.txt")));
    EXPECT_FALSE(konten.KontoGeaendert()); // the ledger file holds its entries
    konten.aktivieren(true);
    // The same for the cash box: a changed assignment alone is enough to make the save report the
    // failure.
    konten.zuweisen({{true, 0, kEva}});
    EXPECT_FALSE(konten.speichern(t.umgebung).ok);
    EXPECT_TRUE(QFileInfo(t.pfad("Zahlungen2012.txt")).isSymLink()) << "the file was replaced";
    // Two loaded entries and two postings: both saves wrote the ledger in spite of the assignment
    // file.
    EXPECT_EQ(t.liesZeilen("Konto2012.jb").size(), 4);
    EXPECT_FALSE(konten.KontoGeaendert());
}

// When the ledger is written but its assignments are not, the ledger stays unsaved, so the question
// comes again and a later save writes them.
TEST_F(KontenImJahr, NichtSchreibbareZahlungsdateiLaesstDasKontoUngespeichert)
{
    // A directory under the file's name gives no message at the load, as konto() confirms, but
    // cannot be written. This differs from an unreadable file, after which the ledger counts as
    // saved.
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Zahlungen2012.txt"));
    konto({"01.01.2012;Start;100,00;0,00"});
    ASSERT_EQ(konten.ok({"05.03.2012", "Abrechnung Schulz", "100,00", "0,00"}, kEva).ausgang, buchen::Ausgang::Gebucht);
    // Both ways of saving are tried one after the other. The second finds the ledger still
    // unsaved, which shows that the first failure did not mark it as done.
    for (const bool alle : {false, true}) {
        SCOPED_TRACE(alle ? "geaenderteSpeichern" : "speichern");
        const Ergebnis e = alle ? konten.geaenderteSpeichern(t.umgebung) : konten.speichern(t.umgebung);
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains("Zahlungen2012.txt")) << e.meldung.toStdString();
        EXPECT_TRUE(konten.KontoGeaendert());
        EXPECT_TRUE(konten.stand().ungespeichert(false));
        // The undo steps end only with a complete save, and that includes the assignments.
        EXPECT_TRUE(konten.kannRueckgaengig());
        EXPECT_EQ(konten.aktive()[1].bezug(), kEva);
    }
    ASSERT_TRUE(QDir(t.ordner()).rmdir("Zahlungen2012.txt"));
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"), QStringList{"Konto;05.03.2012;100,00;Abrechnung Schulz;Schulz;Eva;1;2012"});
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), (QStringList{"01.01.2012;Start;100,00;0,00", "05.03.2012;Abrechnung Schulz;100,00;0,00"}));
    EXPECT_FALSE(konten.KontoGeaendert());
}

// A ledger file edited outside the program, its assignment file left as it was: every entry is read, an
// assignment stays only with the entry it was written for, and the next save drops the stale lines.
TEST_F(KontenImJahr, AusserhalbBearbeitetesKontoMitAlterZahlungsdatei)
{
    // The lines stand in another order than the entries, so they can only be matched by content
    // and not by position.
    t.schreibeZeilen("Zahlungen2012.txt", {"Konto;07.03.2012;120,00;Abrechnung Müller;Müller;Jürgen;3a;2012",
                                           "Konto;05.03.2012;100,00;Abrechnung Schulz;Schulz;Eva;1;2012",
                                           "Konto;08.03.2012;50,00;Abrechnung Meier;Meier;Gerda;6;2012",
                                           "Konto;06.03.2012;300,00;Abrechnung Schulz;Schulz;Hans;2;2012"});
    const QStringList datei{
        "07.03.2012;Abrechnung Müller;120,00;0,00",
        "05.03.2012;Abrechnung Schulz, Eva;100,00;0,00", // text changed
        "01.01.2012;Start;100,00;0,00",
        "08.03.2012;Abrechnung Meier;55,00;0,00",         // amount changed
        "06.03.2012;Abrechnung Schulze;300,00;0,00",      // Hans's entry gone, another on its day
        "09.03.2012;Abrechnung Schulz;300,00;0,00",       // and one of its text and amount on another day
    };
    konto(datei);
    EXPECT_EQ(aktive(), geordnet(datei));
    for (const Buchung& b : konten.aktive()) {
        SCOPED_TRACE(b.zeile().toStdString());
        // Date, amount and text all have to agree. For the assignment at 06.03. with 300,00, one
        // entry has the day and the amount but another text, and one has the text and the amount
        // but another day. Neither receives it, as a near match could credit the wrong person.
        if (b.vorgang() == u"Abrechnung Müller") {
            EXPECT_EQ(b.bezug(), kJuergen);
        } else {
            EXPECT_FALSE(b.bezug());
        }
    }
    // Dropping assignments that no longer fit does not count as a change, so opening such a ledger
    // raises no question about saving.
    EXPECT_FALSE(konten.KontoGeaendert());
    ASSERT_OK(konten.speichern(t.umgebung));
    EXPECT_EQ(t.liesZeilen("Zahlungen2012.txt"), QStringList{"Konto;07.03.2012;120,00;Abrechnung Müller;Müller;Jürgen;3a;2012"});
    // All six entries are kept and written in date order; only the three assignment lines without
    // a matching entry are gone.
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), geordnet(datei));
}
