// Proposals from transactions: booking texts, members, their accounts and statement years, what is
// already booked, and booking them into the ledger with their assignments, twice.
#include "Cp1252.h"
#include "Fixtures.h"
#include "Konten.h"
#include "Referenzen.h"
#include "Testumgebung.h"
#include "Textdatei.h"
#include "Uebernahme.h"
#include "Vorschlag.h"
#include "Zahlungsdatei.h"

#include <QTemporaryDir>

using namespace kontoauszug;

namespace {

// Builds one bank transaction in memory. The sign of cent carries the direction: -1250 later shows
// up as a withdrawal of 12,50. The texts are decoded from UTF-8, so umlauts can stand as they are
// in the tables below.
Umsatz umsatz(QDate tag, qint64 cent, const char* name, const char* zweck, const char* ref = "")
{
    Umsatz u;
    u.buchungsdatum = tag;
    u.cent = cent;
    u.gegenName = QString::fromUtf8(name);
    u.zweck = QString::fromUtf8(zweck);
    // An empty purpose leaves the list of purpose parts empty instead of holding one empty part.
    if (!u.zweck.isEmpty())
        u.verwendungszweck << u.zweck;
    u.referenz = QString::fromUtf8(ref);
    u.position = QStringLiteral("test, Buchung");
    return u;
}

// Each line is a member record with fields split at ";": surname, given name and, in the sixth
// field, the garden number. The order counts, because tests name a member by the position in this
// vector.
std::vector<Mitglied> mitglieder(std::initializer_list<const char*> zeilen)
{
    std::vector<Mitglied> m;
    for (const char* z : zeilen)
        m.push_back(Mitglied::ausZeile(QString::fromUtf8(z)));
    return m;
}

// The context of a club as the import builds it, the accounts from the ledger's entries.
Kontext kontextVon(const QString& jahr, const std::vector<Mitglied>& personen, const std::vector<abrechnung::Gesamtsumme>& summen,
                   const std::vector<Mitglied>& vorjahr, const Buchungen& konto)
{
    Kontext k;
    k.jahr = jahr;
    // Totals belong to members by position. The list may be shorter: with five members and four
    // totals the fifth member simply has no total.
    k.mitglieder = schuldnerAus(personen, summen);
    k.personen = personen;
    k.vorjahr = vorjahr;
    k.buchungen = konto;
    // The inputs for the accounts are pointers to this function's own parameters, which live until
    // the calculation is over. Ledger and accounts must come from the same konto, or the notes
    // would compare a payment with a state the ledger does not show.
    mitgliedskonto::Eingaben e;
    e.jahr = jahr;
    e.mitglieder = &personen;
    e.vorjahr = &vorjahr;
    e.summen = &summen;
    e.konto = &konto;
    k.konten = mitgliedskonto::berechnen(e).konten;
    return k;
}

// Schröder has paid by hand already; von Haller has no total.
Kontext kontext()
{
    // The totals follow the order of the members: Schröder 603,10, Hans Müller 300,50, Eva Müller
    // 250,00, Weiß 455,90. The list of the year before has another order on purpose of no test
    // here but holds Weiß, which the bill of 2012 needs. The last ledger line has too few fields
    // for an entry.
    Kontext k = kontextVon(
        "2013",
        mitglieder({"Schröder;Jürgen;;;;2", "Müller;Hans;;;;3", "Müller;Eva;;;;4", "Weiß;Monika;;;;5", "von Haller;Sophie;;;;7"}),
        {{603.1f}, {300.5f}, {250.0f}, {455.9f}}, mitglieder({"Weiß;Monika;;;;5", "Schröder;Jürgen;;;;2"}),
        buchung::aus({QString::fromUtf8("05.12.2013;Abrechnung Schröder;603,10;0,00"), "01.12.2013;Spende X;10,00;0,00",
                      "02.12.2013;kaputt"}));
    // The one reference that counts as booked before; a transaction carrying it is recognised
    // though no ledger line resembles it.
    k.referenzen = {"R-BEKANNT"};
    return k;
}

// The braces fill the assignment in the order surname, given name, garden, year, so swapping two
// arguments would still compile.
Zahlungsbezug bezug(const char* name, const char* vorname, const char* garten, const char* jahr)
{
    return {QString::fromUtf8(name), QString::fromUtf8(vorname), QString::fromUtf8(garten), QString::fromUtf8(jahr)};
}

// The bank account of 2013 as a year load leaves it, read from its file in t's data folder.
void kontoLaden(Konten& konten, const Testumgebung& t, const QStringList& zeilen)
{
    // The file has to exist before laden() reads it, and beginnen() has to set the year first. A
    // failed ASSERT leaves just this helper, not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    t.schreibeZeilen("Konto2013.jb", zeilen);
    konten.beginnen("2013");
    konten.kassendateiAnhaengen(t.umgebung);
    ASSERT_TRUE(konten.laden(t.umgebung).empty());
}

QDate dez(int tag) { return QDate(2013, 12, tag); }

} // namespace

TEST(Vorschlag, Bereinigt)
{
    struct Fall {
        const char* roh;
        const char* text;
    };
    // The semicolon separates the fields of a ledger line, so within a text it turns into a comma.
    // Characters outside the code page are replaced by a near relative where there is one and by
    // "?" otherwise, while control and zero-width characters vanish.
    const Fall faelle[] = {
        {"Miete;Garten 5", "Miete,Garten 5"},
        {"  zwei   Leer\tzeichen\r\nund Umbruch  ", "zwei Leer zeichen und Umbruch"},
        {"Łukasz Wałęsa", "Lukasz Walesa"},
        {"Erdős Pál", "Erdos Pál"},          // "ő" is not in Windows-1252, "á" is
        {"Ștefan Țurcanu", "Stefan Turcanu"},
        {"Preis − Rabatt", "Preis - Rabatt"},
        {"Gruß 🌻 vom Garten", "Gruß ? vom Garten"},
        {"王 Wang", "? Wang"},
        {"Steuer\x01\x1f\u200b 2013", "Steuer 2013"},
        {"€ „Zitat“ – Ende…", "€ „Zitat“ – Ende…"}, // all in the code page
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(bereinigt(QString::fromUtf8(f.roh)), QString::fromUtf8(f.text)) << f.roh;

    // Five characters repeated 40 times make 200. The first 120 hold exactly 24 repetitions, so
    // the last character kept by the cut is a blank.
    const QString lang = QString("Wort ").repeated(40);
    EXPECT_EQ(bereinigt(lang).size(), 119); // cut at 120, the blank at the cut dropped
    EXPECT_LE(bereinigt(QString("x").repeated(500)).size(), kTextlaenge);
    // Leaves open what the wide letters and ligatures become; what counts is that no character
    // foreign to the code page is left.
    EXPECT_FALSE(cp1252::ersterFremder(bereinigt(QString::fromUtf8("Ａ全角 ǅ ﬁ"))).has_value());
}

TEST(Vorschlag, BanktextAusNameUndZweck)
{
    // One transaction loses its fields step by step, so the order of the checks matters: name and
    // purpose, purpose alone, the bank's own booking text, and at last a fixed text. Clearing
    // zweck leaves the list verwendungszweck filled, which shows that banktext() does not fall
    // back on that list.
    Umsatz u = umsatz(dez(1), 100, "Anna  Bäcker", "Beitrag;\n2013");
    EXPECT_EQ(banktext(u), QString::fromUtf8("Anna Bäcker Beitrag, 2013"));
    u.gegenName.clear();
    EXPECT_EQ(banktext(u), "Beitrag, 2013");
    u.zweck.clear();
    u.buchungstext = "ENTGELT";
    EXPECT_EQ(banktext(u), "ENTGELT");
    u.buchungstext.clear();
    EXPECT_EQ(banktext(u), "Umsatz laut Kontoauszug");
    // Cents become a decimal comma text with two places and no thousands separator. The sign is
    // dropped, since the deposit or withdrawal column tells the direction: -5 gives "0,05".
    EXPECT_EQ(betragText(123456), "1234,56");
    EXPECT_EQ(betragText(-5), "0,05");
}

TEST(Vorschlag, VorschlaegeGegenMitgliederUndKonto)
{
    // Member numbers expected below: 0 Schröder, 1 Hans Müller, 2 Eva Müller, 3 Weiß, 4 von
    // Haller.
    const Kontext k = kontext();
    // The order of the rows is part of the test. The ledger holds "Spende X" once, so row 4 uses
    // that entry up and row 5 is new. Row 6 resembles no ledger entry and is found by its
    // reference alone.
    const std::vector<Umsatz> umsaetze = {
        umsatz(dez(5), 60310, "Jürgen Schröder", "Abrechnung Schröder 2013"),     // 0 booked by hand already
        umsatz(dez(6), 10000, "Juergen Schroeder", "Rate 1"),                     // 1 paid already
        umsatz(dez(6), 50000, "Monika Weiss", "Gartenabrechnung"),                 // 2 over payment
        umsatz(dez(7), 10000, "Müller", "Abrechnung Müller"),                      // 3 two Müllers
        umsatz(dez(1), 1000, "", "Spende X"),                                      // 4 in the ledger
        umsatz(dez(1), 1000, "", "Spende X"),                                      // 5 the same once more: a second one
        umsatz(dez(8), -1250, "", "Entgelt", "R-BEKANNT"),                         // 6 reference booked before
        umsatz(QDate(2014, 1, 2), 1000, "A", "Neujahr"),                           // 7 next year's statement
        umsatz(dez(10), 45590, "Monika Weiß", "Abrechnung Weiß 2012"),             // 8 last year's bill
        umsatz(dez(11), -3600, "Verlag", "Abo; Rechnung"),                         // 9 outgoing
        umsatz(dez(12), 49800, "Sophie von Haller", "Gartenabrechnung"),           // 10 no total
        umsatz(dez(13), 10000, "Monika Weiß", "Abrechnung Weiß 2011"),             // 11 older bill
    };
    const std::vector<Vorschlag> v = vorschlaegeBilden(umsaetze, k);
    // There is one proposal for each transaction, in the same order; the loop below indexes both
    // tables with one number and relies on the sizes being equal.
    ASSERT_EQ(v.size(), umsaetze.size());

    // mitglied is -1 where no member is set. ticked is checked apart from status, because a new
    // transaction with several possible members is Neu and still not ticked.
    struct Erwartet {
        const char* text;
        const char* ein;
        const char* ab;
        Status status;
        bool ticked;
        int mitglied;
        const char* jahr;
        const char* hinweis;
        std::optional<Zahlungsbezug> bezug;
    };
    // The difference is the payment minus what is still open. Row 2 pays 500,00 against 455,90 and
    // is 44,10 over; row 1 finds 603,10 already paid, so its whole 100,00 is too much; row 10 has
    // no total, which counts as 0,00. Row 8 keeps its year in the text because it is not the
    // context's year. Row 11 lies further back than the year before and gets no member.
    const Erwartet erwartet[] = {
        {"Abrechnung Schröder", "603,10", "0,00", Status::SchonGebucht, false, 0, "2013", "schon gebucht",
         bezug("Schröder", "Jürgen", "2", "2013")},
        {"Abrechnung Schröder", "100,00", "0,00", Status::Neu, true, 0, "2013", "schon bezahlt – Überzahlung, Differenz 100,00 €",
         bezug("Schröder", "Jürgen", "2", "2013")},
        {"Abrechnung Weiß", "500,00", "0,00", Status::Neu, true, 3, "2013", "Überzahlung, Differenz 44,10 €",
         bezug("Weiß", "Monika", "5", "2013")},
        {"Müller Abrechnung Müller", "100,00", "0,00", Status::Neu, false, -1, "2013", "mehrere Mitglieder möglich – bitte wählen",
         std::nullopt},
        {"Spende X", "10,00", "0,00", Status::SchonGebucht, false, -1, "2013", "schon gebucht", std::nullopt},
        {"Spende X", "10,00", "0,00", Status::Neu, true, -1, "2013", "", std::nullopt},
        {"Entgelt", "0,00", "12,50", Status::SchonGebucht, false, -1, "2013", "schon gebucht", std::nullopt},
        {"A Neujahr", "10,00", "0,00", Status::AnderesJahr, false, -1, "2013", "anderes Jahr", std::nullopt},
        {"Abrechnung Weiß 2012", "455,90", "0,00", Status::Neu, true, 3, "2012", "Zahlung für die Abrechnung 2012",
         bezug("Weiß", "Monika", "5", "2012")},
        {"Verlag Abo, Rechnung", "0,00", "36,00", Status::Neu, true, -1, "2013", "", std::nullopt},
        {"Abrechnung von Haller", "498,00", "0,00", Status::Neu, true, 4, "2013", "Überzahlung, Differenz 498,00 €",
         bezug("von Haller", "Sophie", "7", "2013")},
        {"Monika Weiß Abrechnung Weiß 2011", "100,00", "0,00", Status::Neu, true, -1, "2013",
         "Zahlung für 2011 – nicht als Abrechnung 2013 gebucht", std::nullopt},
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Erwartet& e = erwartet[i];
        EXPECT_EQ(v[i].text, QString::fromUtf8(e.text)) << i;
        EXPECT_EQ(v[i].einzahlung, e.ein) << i;
        EXPECT_EQ(v[i].abheben, e.ab) << i;
        EXPECT_EQ(v[i].status, e.status) << i;
        EXPECT_EQ(v[i].uebernehmen, e.ticked) << i;
        EXPECT_EQ(v[i].mitglied, e.mitglied) << i;
        EXPECT_EQ(v[i].abrechnungsjahr, e.jahr) << i;
        EXPECT_EQ(v[i].hinweis, QString::fromUtf8(e.hinweis)) << i;
        // The assignment is worked out from the proposal on demand and exists for a row already
        // booked too, as row 0 shows.
        EXPECT_EQ(zahlungsbezug(v[i], k), e.bezug) << i;
    }
    EXPECT_EQ(v[1].summe, "603,10");
    // Positive means paid too much, in cents: 10000 is the 100,00 € of the note.
    EXPECT_EQ(v[1].differenzCent, 10000);
    EXPECT_EQ(v[10].summe, "0,00");
    // A proposal turns into a ledger line in the order date, text, deposit, withdrawal.
    EXPECT_EQ(zeile(v[1]), QString::fromUtf8("06.12.2013;Abrechnung Schröder;100,00;0,00"));
    // The candidates stay with the proposal although no member is set, so that the user can be
    // offered Hans and Eva.
    EXPECT_EQ(v[3].zuordnung.kandidaten, (std::vector<int>{1, 2}));
}

// Imports before kept "Abrechnung" out of a text without member ("Abr."): such an entry is still
// the same transaction.
TEST(Vorschlag, FruehererTextOhneMitgliedIstSchonGebucht)
{
    Kontext k = kontext();
    // The proposal's text would be "Müller Abrechnung Müller", which differs from this line. Date
    // and amount agree, and the shortened word must not make the transaction look new.
    k.buchungen = buchung::aus({QString::fromUtf8("07.12.2013;Müller Abr. Müller;100,00;0,00")});
    const std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(dez(7), 10000, "Müller", "Abrechnung Müller")}, k);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].status, Status::SchonGebucht);
}

TEST(Vorschlag, MitgliedWaehlen)
{
    const Kontext k = kontext();
    std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(dez(7), 10000, "Müller", "Abrechnung Müller")}, k);
    ASSERT_EQ(v[0].zuordnung.art, Zuordnung::Art::Mehrdeutig);
    // Choosing Eva, number 2, recalculates text, total and note and ticks the row, which stayed
    // unticked while the member was ambiguous.
    mitgliedWaehlen(v, 0, 2, k);
    // Hans has the surname too: the text names Eva.
    EXPECT_EQ(v[0].text, QString::fromUtf8("Abrechnung Müller, Eva"));
    EXPECT_TRUE(v[0].uebernehmen);
    EXPECT_EQ(v[0].summe, "250,00");
    // 100,00 paid against Eva's 250,00 leaves -150,00; Hans's total of 300,50 no longer plays a
    // part.
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("Teilzahlung, Differenz -150,00 €"));
    EXPECT_EQ(zahlungsbezug(v[0], k), bezug("Müller", "Eva", "4", "2013"));
    EXPECT_EQ(mitgliedName(k, 2), QString::fromUtf8("Müller, Eva"));
    // Choosing -1 brings back the bank's text and the question to the user. ohneMitglied records
    // that this was a decision, which mitglied == -1 alone could not tell from a row where nothing
    // was chosen yet.
    mitgliedWaehlen(v, 0, -1, k);
    EXPECT_EQ(v[0].text, QString::fromUtf8("Müller Abrechnung Müller"));
    EXPECT_EQ(v[0].mitglied, -1);
    EXPECT_TRUE(v[0].ohneMitglied);
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("mehrere Mitglieder möglich – bitte wählen"));
    EXPECT_EQ(zahlungsbezug(v[0], k), std::nullopt); // the text names neither for certain
    // The vector has one row, so index 5 is out of range; the call must leave the rows as they are
    // and not reach past the end.
    mitgliedWaehlen(v, 5, 1, k); // no such row
    EXPECT_EQ(v[0].mitglied, -1);

    // A withdrawal has no member to choose.
    std::vector<Vorschlag> ab = vorschlaegeBilden({umsatz(dez(7), -10000, "Müller", "Erstattung")}, k);
    mitgliedWaehlen(ab, 0, 1, k);
    EXPECT_EQ(ab[0].mitglied, -1);
    EXPECT_EQ(ab[0].text, QString::fromUtf8("Müller Erstattung"));
}

// Booking the same statement twice books nothing the second time, also when a text was edited
// before booking: the reference of each booked transaction is remembered.
TEST(Vorschlag, ZweimalEingelesenWirdEinmalGebucht)
{
    const QString uebertrag = QString::fromUtf8("02.01.2013;Übertrag Saldo 2012;1877,85;0,00");
    Testumgebung t;
    Konten konten;
    ASSERT_NO_FATAL_FAILURE(kontoLaden(konten, t, {uebertrag}));
    ASSERT_TRUE(konten.waehlen(1)); // a row picked in the view must not be replaced by the import
    // Members come from kontext(), the ledger from konten. With the entries and the reference of
    // kontext() left in place, the Schröder payment would count as booked before the first run.
    Kontext k = kontext();
    k.buchungen = konten.aktive();
    k.referenzen.clear();

    // A2 and A3 agree in date, amount and text and differ just in their reference. Both are real
    // payments, so both have to be booked.
    const std::vector<Umsatz> umsaetze = {umsatz(dez(5), 60310, "Jürgen Schröder", "Abrechnung Schröder 2013", "A1"),
                                          umsatz(dez(6), 2000, "Gast", "Spende", "A2"),
                                          umsatz(dez(6), 2000, "Gast", "Spende", "A3")};
    std::vector<Vorschlag> v = vorschlaegeBilden(umsaetze, k);
    // From here on the ledger text no longer matches what the bank's text yields, so the second
    // run can recognise A2 by its reference only.
    v[1].text = "Spende Sommerfest"; // edited in the review
    const Uebernahme u = uebernehmen(konten, v, k);
    EXPECT_EQ(u.gebucht, 3);
    EXPECT_TRUE(u.abgelehnt.isEmpty());
    const QStringList gebucht = buchung::zeilen(konten.aktive());
    // The carried-over balance and three new entries. The balance has to stay first and unchanged
    // although a row was selected before the import.
    EXPECT_EQ(gebucht.size(), 4);
    EXPECT_EQ(gebucht[0], uebertrag);
    EXPECT_TRUE(gebucht.contains("06.12.2013;Spende Sommerfest;20,00;0,00"));
    // The import leaves no row in editing, so the next entry typed by hand does not overwrite one.
    EXPECT_FALSE(konten.bearbeitungsmodus());
    EXPECT_TRUE(konten.stand().ungespeichert(false));
    EXPECT_TRUE(konten.KontoGeaendert());
    EXPECT_EQ(t.liesZeilen("Konto2013.jb"), QStringList{uebertrag}); // nothing written
    // Each booked transaction leaves a note with its reference, year, ledger and the exact line
    // booked. The line is the link back to the ledger, so it must match the entry character by
    // character.
    ASSERT_EQ(u.vormerkungen.size(), 3u);
    EXPECT_EQ(u.vormerkungen[0].referenz, "A1");
    EXPECT_EQ(u.vormerkungen[0].jahr, "2013");
    EXPECT_FALSE(u.vormerkungen[0].kasse);
    EXPECT_EQ(u.vormerkungen[0].zeile, QString::fromUtf8("05.12.2013;Abrechnung Schröder;603,10;0,00"));

    // Builds the state a second import would meet before anything is saved: the ledger with the
    // new entries, and the references taken from the open notes, as no file holds them yet.
    k.buchungen = konten.aktive();
    k.referenzen = offeneReferenzen(u.vormerkungen, konten);
    EXPECT_EQ(k.referenzen, (QSet<QString>{"A1", "A2", "A3"}));
    // The same transactions again: each is recognised and unticked, so booking this list would add
    // nothing.
    for (const Vorschlag& x : vorschlaegeBilden(umsaetze, k)) {
        EXPECT_EQ(x.status, Status::SchonGebucht) << x.text.toStdString();
        EXPECT_FALSE(x.uebernehmen);
    }

    // They stand for the bank account only, even where the cash box holds the same entry.
    konten.aktivieren(true);
    // Date, text and amounts equal those of the first note, so the ledger it was made for is the
    // one thing that tells the two entries apart.
    ASSERT_EQ(konten.ok({"05.12.2013", QString::fromUtf8("Abrechnung Schröder"), "603,10", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_TRUE(offeneReferenzen(u.vormerkungen, konten).isEmpty());
    konten.aktivieren(false);

    // One Ctrl+Z takes back the whole import, and an undone import stands for nothing.
    ASSERT_TRUE(konten.rueckgaengig());
    // One step removes three entries, and the booking made in the cash box meanwhile does not get
    // in the way: undo acts on the active ledger.
    EXPECT_EQ(buchung::zeilen(konten.aktive()), QStringList{uebertrag});
    EXPECT_FALSE(konten.kannRueckgaengig());
    // The notes themselves are unchanged. Their lines are gone from the ledger, and a reference
    // counts only while its line stands there, so the same statement can be imported again.
    EXPECT_TRUE(offeneReferenzen(u.vormerkungen, konten).isEmpty());
}

TEST(Referenzen, ErstNachDemSpeichernInDieNebendatei)
{
    Testumgebung t;
    Konten konten;
    konten.beginnen("2013");
    konten.laden(t.umgebung); // no file and no year before: both ledgers start empty
    ASSERT_EQ(konten.ok({"05.12.2013", "Abrechnung X", "1,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    konten.aktivieren(true);
    ASSERT_EQ(konten.ok({"06.12.2013", "Bar", "2,00", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    // R1 and K1 match the entries booked above, one in each ledger. R2 names a line the ledger
    // does not hold, and ALT belongs to another year.
    std::vector<Vormerkung> offen = {{"2013", false, "R1", "05.12.2013;Abrechnung X;1,00;0,00"},
                                     {"2013", false, "R2", "07.12.2013;entfernt;1,00;0,00"},
                                     {"2013", true, "K1", "06.12.2013;Bar;2,00;0,00"},
                                     {"2012", false, "ALT", "05.12.2012;x;1,00;0,00"}};
    // faellig() changes the list it is given: notes of another year are dropped, and notes it
    // hands out are taken off. A second call therefore gives a different answer from the first.
    EXPECT_TRUE(faellig(offen, konten).empty()); // nothing saved yet
    EXPECT_EQ(offen.size(), 3u);                 // the other year's is dropped

    konten.aktivieren(false);
    // Saves the active ledger, here the bank account. Writing a reference before its entry is
    // saved would mark a transaction as booked that the ledger file lacks.
    ASSERT_OK(konten.speichern(t.umgebung));
    const auto dateien = faellig(offen, konten);
    ASSERT_EQ(dateien.size(), 1u);
    // Each result pairs a file name with the lines to append. A line is the reference, a semicolon
    // and the ledger line.
    EXPECT_EQ(dateien[0].first, "Konto2013-Bankreferenzen.txt");
    EXPECT_EQ(dateien[0].second, QStringList{"R1;05.12.2013;Abrechnung X;1,00;0,00"});
    ASSERT_EQ(offen.size(), 2u); // the cash box's waits for its save, the removed line for nothing
    EXPECT_EQ(offen[0].referenz, "R2");
    EXPECT_EQ(offen[1].referenz, "K1");
    EXPECT_TRUE(faellig(offen, konten).empty()); // each line is due once

    konten.aktivieren(true);
    ASSERT_OK(konten.speichern(t.umgebung));
    const auto kasse = faellig(offen, konten);
    ASSERT_EQ(kasse.size(), 1u);
    EXPECT_EQ(kasse[0].first, "HandKasse2013-Bankreferenzen.txt");
    EXPECT_EQ(kasse[0].second, QStringList{"K1;06.12.2013;Bar;2,00;0,00"});
    // R2 outlives both saves because its line is in neither ledger; no save makes it due.
    ASSERT_EQ(offen.size(), 1u);
    EXPECT_EQ(offen[0].referenz, "R2");

    EXPECT_EQ(referenzdatei("HandKasse2013.jb"), "HandKasse2013-Bankreferenzen.txt");

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Konto2013-Bankreferenzen.txt");
    QSet<QString> refs{"vorher"};
    // A missing file is no error but an empty result. The set is replaced, not added to: "vorher"
    // must be gone afterwards.
    ASSERT_OK(referenzenLesen(pfad, refs)); // no file yet: none
    EXPECT_TRUE(refs.isEmpty());
    ASSERT_OK(referenzenAnfuegen(pfad, {QString::fromUtf8("R1;05.12.2013;Abrechnung Schröder;1,00;0,00")}));
    // The second call has to append; overwriting would lose R1. The text after the first semicolon
    // does not matter for reading, so "R2;x" is enough to give R2.
    ASSERT_OK(referenzenAnfuegen(pfad, {"R2;x"}));
    ASSERT_OK(referenzenLesen(pfad, refs));
    EXPECT_EQ(refs, (QSet<QString>{"R1", "R2"}));
    QByteArray bytes;
    ASSERT_OK(textdatei::lesenBytes(pfad, bytes));
    // The file is in Windows-1252 with CRLF line ends, so "ö" is the single byte F6. The literal
    // is split after \xF6 because the letters "de" would otherwise be read as further hex digits.
    EXPECT_EQ(bytes, QByteArray("R1;05.12.2013;Abrechnung Schr\xF6" "der;1,00;0,00\r\nR2;x\r\n"));
}

namespace {

using mitgliedskonto::Zustand;

QDate maerz(int tag) { return QDate(2014, 3, tag); }

// The bank account of 2014 of a club where two share the surname Schulz; Eva joined this year.
class Buchen : public ::testing::Test {
protected:
    // ASSERT in a helper returns from that helper alone. The wrapper hands the failure on to
    // SetUp, so that no test runs on a ledger that failed to load.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(kontoLaden2014()); }
    void kontoLaden2014()
    {
        t.schreibeZeilen("Konto2014.jb", {QString::fromUtf8("02.01.2014;Übertrag Saldo 2013;100,00;0,00")});
        konten.beginnen("2014");
        konten.kassendateiAnhaengen(t.umgebung);
        ASSERT_TRUE(konten.laden(t.umgebung).empty());
    }
    // As the import builds it from the ledger as it stands.
    Kontext kontext() const { return kontextVon("2014", personen, summen, vorjahr, konten.buchungen(false)); }
    // Calculates the accounts afresh from the bank ledger at each call, so a call after a booking
    // shows what that booking changed.
    mitgliedskonto::Kontenstand stand() const
    {
        mitgliedskonto::Eingaben e;
        e.jahr = "2014";
        e.mitglieder = &personen;
        e.vorjahr = &vorjahr;
        e.summen = &summen;
        e.konto = &konten.buchungen(false);
        return mitgliedskonto::berechnen(e);
    }

    Testumgebung t{QDate(2014, 3, 20)};
    Konten konten;
    // Numbers used below: 0 Hans Schulz, 1 Eva Schulz, 2 Meier. The totals in the next field
    // follow the same order.
    const std::vector<Mitglied> personen = mitglieder({"Schulz;Hans;;;;1", "Schulz;Eva;;;;2", "Meier;Karl;;;;3"});
    const std::vector<abrechnung::Gesamtsumme> summen{{300.0f}, {250.0f}, {400.0f}};
    // This list has its own numbering: Meier is 1 here and 2 among this year's members.
    const std::vector<Mitglied> vorjahr = mitglieder({"Schulz;Hans;;;;1", "Meier;Karl;;;;3"});
};

TEST_F(Buchen, NamensvetterMitVornamenUndZuordnungAmEintrag)
{
    // Within the fixture kontext() means the member function for 2014, which hides the free
    // function for 2013 used further up.
    const Kontext k = kontext();
    std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(maerz(3), 25000, "E. Schulz", "Abrechnung Schulz, Eva"),
                                                  umsatz(maerz(4), 40000, "", "Abrechnung Meier 2014")}, // the GiroCode's text
                                                 k);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].mitglied, 1);
    EXPECT_EQ(v[0].text, "Abrechnung Schulz, Eva");
    // No note, because 250,00 is exactly Eva's total.
    EXPECT_EQ(v[0].hinweis, "");
    EXPECT_EQ(v[1].mitglied, 2);
    EXPECT_EQ(v[1].text, "Abrechnung Meier"); // nobody else is called Meier
    // The text gets the given name because two members are called Schulz, and the year because
    // 2013 is not the context's year.
    EXPECT_EQ(abrechnungstext(k, 0, "2013"), "Abrechnung Schulz, Hans 2013");

    const Uebernahme u = uebernehmen(konten, v, k);
    ASSERT_EQ(u.gebucht, 2);
    const Buchungen& l = konten.buchungen(false);
    ASSERT_EQ(l.size(), 3);
    // The carried-over balance belongs to no member and has no assignment at all.
    EXPECT_EQ(l[0].bezug(), std::nullopt);
    EXPECT_EQ(l[1].zeile(), "03.03.2014;Abrechnung Schulz, Eva;250,00;0,00");
    EXPECT_EQ(l[1].bezug(), bezug("Schulz", "Eva", "2", "2014"));
    EXPECT_EQ(l[2].bezug(), bezug("Meier", "Karl", "3", "2014"));
    const auto s = stand();
    EXPECT_EQ(s.konten[1].zustand(), Zustand::Bezahlt);
    EXPECT_EQ(s.konten[0].zustand(), Zustand::Offen); // Hans stays open
    EXPECT_EQ(s.konten[2].zustand(), Zustand::Bezahlt);

    // Saved: the assignments stand beside the ledger.
    ASSERT_OK(konten.speichern(t.umgebung));
    std::vector<zahlungsdatei::Zeile> zeilen;
    ASSERT_OK(zahlungsdatei::dateiLesen(t.pfad(zahlungsdatei::dateiname("2014")), zeilen));
    const std::vector<zahlungsdatei::Zeile> erwartet = {
        {false, "03.03.2014", "Abrechnung Schulz, Eva", 25000, bezug("Schulz", "Eva", "2", "2014")},
        {false, "04.03.2014", "Abrechnung Meier", 40000, bezug("Meier", "Karl", "3", "2014")}};
    // Comparing the whole list also shows that the carried-over balance gets no line: only entries
    // with an assignment are written.
    EXPECT_EQ(zeilen, erwartet);
}

// The notes compare a payment with what the account has open, the ticked rows above it included.
TEST_F(Buchen, TeilzahlungUndRestGegenDasOffene)
{
    std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(maerz(3), 15000, "Karl Meier", "Abrechnung Meier 2014")}, kontext());
    // 150,00 paid against Meier's open 400,00 leaves -250,00.
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("Teilzahlung, Differenz -250,00 €"));
    ASSERT_EQ(uebernehmen(konten, v, kontext()).gebucht, 1);
    EXPECT_EQ(stand().konten[2].zustand(), Zustand::TeilweiseBezahlt);

    // The context is a snapshot of the ledger, so it has to be built again after the booking. Now
    // 250,00 are open for Meier: the first row settles them exactly, and the 50,00 of the second
    // are too much.
    const Kontext k = kontext();
    v = vorschlaegeBilden({umsatz(maerz(20), 25000, "Karl Meier", "Abrechnung Meier 2014 Rest"),
                           umsatz(maerz(21), 5000, "Karl Meier", "Abrechnung Meier 2014")},
                          k);
    EXPECT_EQ(v[0].hinweis, "");
    EXPECT_EQ(v[0].differenzCent, 0);
    EXPECT_EQ(v[1].hinweis, QString::fromUtf8("schon bezahlt – Überzahlung, Differenz 50,00 €"));
    v[0].uebernehmen = false; // then the row above pays nothing
    // Changing the tick alone does not touch the notes; they have to be set again. Without the
    // first row 250,00 stay open, and 50,00 against them give -200,00.
    hinweiseSetzen(v, k);
    EXPECT_EQ(v[1].hinweis, QString::fromUtf8("Teilzahlung, Differenz -200,00 €"));
    v[0].uebernehmen = true;
    hinweiseSetzen(v, k);
    ASSERT_EQ(uebernehmen(konten, v, k).gebucht, 2);
    // 150,00, 250,00 and 50,00 make 450,00 against a total of 400,00, so 50,00 remain in Meier's
    // favour.
    EXPECT_EQ(stand().konten[2].zustand(), Zustand::Guthaben);
}

TEST_F(Buchen, AbrechnungsjahrAusDemTextOderGewaehlt)
{
    const Kontext k = kontext();
    std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(maerz(3), 38000, "Karl Meier", "Abrechnung Meier 2013"),
                                                  umsatz(maerz(4), 25000, "Eva Schulz", "Gartenabrechnung")},
                                                 k);
    EXPECT_EQ(v[0].zuordnung.art, Zuordnung::Art::AnderesAbrechnungsjahr);
    EXPECT_EQ(v[0].status, Status::Neu); // booked within 2014
    EXPECT_TRUE(v[0].uebernehmen);
    EXPECT_EQ(v[0].mitglied, 2);
    EXPECT_EQ(v[0].abrechnungsjahr, "2013");
    EXPECT_EQ(v[0].text, "Abrechnung Meier 2013");
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("Zahlung für die Abrechnung 2013"));
    EXPECT_EQ(zahlungsbezug(v[0], k), bezug("Meier", "Karl", "3", "2013"));
    // On offer are the context's year and the one before it, in this order.
    EXPECT_EQ(abrechnungsjahre(k), QStringList({"2014", "2013"}));

    // The year chosen in the review: text, note and assignment follow.
    abrechnungsjahrWaehlen(v, 0, "2014", k);
    EXPECT_EQ(v[0].text, "Abrechnung Meier");
    // Against this year's total of 400,00 the payment of 380,00 is 20,00 short. For 2013 the note
    // gives no difference, only the year.
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("Teilzahlung, Differenz -20,00 €"));
    EXPECT_EQ(zahlungsbezug(v[0], k), bezug("Meier", "Karl", "3", "2014"));
    abrechnungsjahrWaehlen(v, 0, "2011", k); // not on offer
    EXPECT_EQ(v[0].abrechnungsjahr, "2014");
    // Puts the row back to 2013; the checks after the booking rely on this choice, not on 2014.
    abrechnungsjahrWaehlen(v, 0, "2013", k);
    EXPECT_EQ(zahlungsbezug(v[0], k), bezug("Meier", "Karl", "3", "2013"));
    // Eva was no member last year: her record of this year goes with it, and the note says so.
    abrechnungsjahrWaehlen(v, 1, "2013", k);
    EXPECT_EQ(v[1].text, "Abrechnung Schulz, Eva 2013");
    EXPECT_EQ(v[1].hinweis, QString::fromUtf8("Zahlung für die Abrechnung 2013; im Jahr 2013 kein Mitglied"));
    EXPECT_EQ(zahlungsbezug(v[1], k), bezug("Schulz", "Eva", "2", "2013"));

    // Both rows are entries in the ledger of 2014 though they pay statements of 2013. The year in
    // the assignment, not the booking date, decides which statement they count for.
    ASSERT_EQ(uebernehmen(konten, v, k).gebucht, 2);
    const auto s = stand();
    ASSERT_EQ(s.vorjahr.size(), 1u);
    EXPECT_EQ(s.vorjahr[0].mitglied, 1); // Meier in the list of 2013
    EXPECT_EQ(s.vorjahr[0].cent, 38000);
    EXPECT_EQ(s.konten[2].zustand(), Zustand::Offen); // this year's statement is untouched
    ASSERT_EQ(s.unzugeordnet.size(), 1u);            // Eva's, for the treasurer to settle
    EXPECT_EQ(s.unzugeordnet[0].zahlung.vorgang, "Abrechnung Schulz, Eva 2013");
}

// A text booked without member pays nobody's statement: where the user chose "no member" and the text
// would still name one, the entry says so.
TEST_F(Buchen, OhneMitgliedGebuchtZahltNiemanden)
{
    // Covers the ways a row can be left without member: chosen so by the user in rows 0, 2 and 4,
    // ambiguous in row 1, outgoing in row 3.
    const Kontext k = kontext();
    std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(maerz(3), 40000, "K. Meier", "Abrechnung Meier 2014"),
                                                  umsatz(maerz(4), 10000, "", "Abrechnung Schulz"),
                                                  umsatz(maerz(5), 2000, "Karl Meier", "Spende"),
                                                  umsatz(maerz(6), -5000, "Stadtwerke", "Abrechnung Meier Strom"),
                                                  umsatz(maerz(7), 38000, "K. Meier", "Abrechnung Meier 2013")},
                                                 k);
    ASSERT_EQ(v.size(), 5u);
    for (const std::size_t zeile : {0u, 2u, 4u}) {
        ASSERT_GE(v[zeile].mitglied, 0) << zeile;
        mitgliedWaehlen(v, zeile, -1, k);
    }
    EXPECT_FALSE(v[1].uebernehmen); // Hans or Eva: nothing guessed
    // Ticked by hand without choosing a member, so the row is booked with the question of Hans or
    // Eva still open.
    v[1].uebernehmen = true;
    struct Erwartet {
        const char* text;
        std::optional<Zahlungsbezug> bezug;
    };
    // An empty assignment and no assignment are different things. The empty one says that the
    // entry pays nobody, so its text is not searched for a name again; std::nullopt leaves the
    // text to speak for itself, as for "Abrechnung Schulz".
    const Erwartet erwartet[] = {
        {"K. Meier Abrechnung Meier 2014", Zahlungsbezug{}},
        {"Abrechnung Schulz", std::nullopt}, // left for "Zahlungen zuordnen…"
        {"Karl Meier Spende", std::nullopt}, // names no statement
        {"Stadtwerke Abrechnung Meier Strom", std::nullopt},
        {"K. Meier Abrechnung Meier 2013", Zahlungsbezug{}},
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].text, QString::fromUtf8(erwartet[i].text)) << i;
        EXPECT_EQ(zahlungsbezug(v[i], k), erwartet[i].bezug) << i;
    }

    ASSERT_EQ(uebernehmen(konten, v, k).gebucht, 5);
    // Entry 0 is the carried-over balance, so entry 1 is the first imported row. The empty
    // assignment has to survive the booking, or "Abrechnung Meier 2014" would be counted as
    // Meier's payment.
    EXPECT_EQ(konten.buchungen(false)[1].bezug(), Zahlungsbezug{});
    const auto s = stand();
    for (const auto& konto : s.konten)
        EXPECT_EQ(konto.bezahlt, 0) << konto.mitglied;
    // Row 4 names Meier and 2013, but its empty assignment keeps it from being counted for last
    // year too.
    EXPECT_TRUE(s.vorjahr.empty());
    // Searches by text, so the test depends neither on the order of the unassigned payments nor on
    // what else is among them.
    const auto schulz = std::find_if(s.unzugeordnet.begin(), s.unzugeordnet.end(),
                                     [](const auto& o) { return o.zahlung.vorgang == "Abrechnung Schulz"; });
    ASSERT_NE(schulz, s.unzugeordnet.end());
    EXPECT_EQ(schulz->kandidaten, (std::vector<qsizetype>{0, 1}));
}

} // namespace
