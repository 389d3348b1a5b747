// Proposals from transactions: booking texts, members, statement totals, what is already booked, and
// booking them into the ledger twice.
#include "Buchen.h"
#include "Cp1252.h"
#include "Fixtures.h"
#include "Kontoansicht.h"
#include "Referenzen.h"
#include "Testumgebung.h"
#include "Textdatei.h"
#include "Uebernahme.h"
#include "Vorschlag.h"

#include <QTemporaryDir>

using namespace kontoauszug;

namespace {

// Builds a transaction from UTF-8 literals. The purpose goes into both the joined text and the
// list of subfields. The bank's own booking text is not set here, so a test that needs it sets it
// itself.
Umsatz umsatz(QDate tag, qint64 cent, const char* name, const char* zweck, const char* ref = "")
{
    Umsatz u;
    u.buchungsdatum = tag;
    u.cent = cent;
    u.gegenName = QString::fromUtf8(name);
    u.zweck = QString::fromUtf8(zweck);
    // An empty purpose leaves the list of subfields empty instead of adding one empty entry.
    if (!u.zweck.isEmpty())
        u.verwendungszweck << u.zweck;
    u.referenz = QString::fromUtf8(ref);
    u.position = QStringLiteral("test, Buchung");
    return u;
}

// The position of a member in this list is the number the tests expect in mitglied and kandidaten:
// 0 is Schröder, 1 and 2 are the two Müllers, 3 is Weiß, 4 is von Haller. Reordering the list
// breaks those expectations.
Kontext kontext()
{
    Kontext k;
    k.jahr = "2013";
    // Totals are written here as "603,1" or "250", while the proposals are expected to show two
    // decimals, "603,10" and "250,00". The last member has no total on purpose.
    k.mitglieder = {{QString::fromUtf8("Schröder"), QString::fromUtf8("Jürgen"), "603,1"},
                    {QString::fromUtf8("Müller"), "Hans", "300,5"},
                    {QString::fromUtf8("Müller"), "Eva", "250"},
                    {QString::fromUtf8("Weiß"), "Monika", "455,9"},
                    {"von Haller", "Sophie", ""}};
    // Ledger lines read date;text;deposit;withdrawal. The third has two fields instead of four, so
    // building proposals has to cope with a malformed line.
    k.buchungsliste = {QString::fromUtf8("05.12.2013;Abrechnung Schröder;603,10;0,00"), "01.12.2013;Spende X;10,00;0,00",
                       "02.12.2013;kaputt"};
    k.referenzen = {"R-BEKANNT"};
    return k;
}

QDate dez(int tag) { return QDate(2013, 12, tag); }

} // namespace

TEST(Vorschlag, Bereinigt)
{
    struct Fall {
        const char* roh;
        const char* text;
    };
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

    // 40 times five characters make 200. The 120th character is a blank, so the cut at 120 leaves
    // one at the end, and dropping it gives 119.
    const QString lang = QString("Wort ").repeated(40);
    EXPECT_EQ(bereinigt(lang).size(), 119); // cut at 120, the blank at the cut dropped
    EXPECT_LE(bereinigt(QString("x").repeated(500)).size(), kTextlaenge);
    // The exact replacement for full-width letters, digraphs and ligatures is left open. What
    // counts is that no character outside the code page remains.
    EXPECT_FALSE(cp1252::ersterFremder(bereinigt(QString::fromUtf8("Ａ全角 ǅ ﬁ"))).has_value());
}

TEST(Vorschlag, BanktextAusNameUndZweck)
{
    Umsatz u = umsatz(dez(1), 100, "Anna  Bäcker", "Beitrag;\n2013");
    EXPECT_EQ(banktext(u), QString::fromUtf8("Anna Bäcker Beitrag, 2013"));
    // From here the fields are cleared one after the other to show the order of fallback: name and
    // purpose, purpose alone, the bank's booking text, then a fixed text.
    u.gegenName.clear();
    EXPECT_EQ(banktext(u), "Beitrag, 2013");
    // The list of subfields still holds the old purpose at this point, yet the result is
    // "ENTGELT", so the text has to come from zweck and not from that list.
    u.zweck.clear();
    u.buchungstext = "ENTGELT";
    EXPECT_EQ(banktext(u), "ENTGELT");
    u.buchungstext.clear();
    EXPECT_EQ(banktext(u), "Umsatz laut Kontoauszug");
    EXPECT_EQ(betragText(123456), "1234,56");
    // The sign is dropped, because the direction is told by the column, deposit or withdrawal, in
    // which the amount stands.
    EXPECT_EQ(betragText(-5), "0,05");
}

TEST(Vorschlag, VorschlaegeGegenMitgliederUndKonto)
{
    const Kontext k = kontext();
    // The rows are paired by index with the table of expectations below, so a row added here needs
    // its counterpart there at the same place.
    const std::vector<Umsatz> umsaetze = {
        umsatz(dez(5), 60310, "Jürgen Schröder", "Abrechnung Schröder 2013"),     // 0 booked by hand already
        umsatz(dez(6), 10000, "Juergen Schroeder", "Rate 1"),                     // 1 part payment
        umsatz(dez(6), 50000, "Monika Weiss", "Gartenabrechnung"),                 // 2 over payment
        umsatz(dez(7), 10000, "Müller", "Abrechnung Müller"),                      // 3 two Müllers
        umsatz(dez(1), 1000, "", "Spende X"),                                      // 4 in the ledger
        umsatz(dez(1), 1000, "", "Spende X"),                                      // 5 the same once more: a second one
        umsatz(dez(8), -1250, "", "Entgelt", "R-BEKANNT"),                         // 6 reference booked before
        umsatz(QDate(2014, 1, 2), 1000, "A", "Neujahr"),                           // 7 next year's statement
        umsatz(dez(10), 45590, "Monika Weiß", "Abrechnung Weiß 2012"),             // 8 last year's bill
        umsatz(dez(11), -3600, "Verlag", "Abo; Rechnung"),                         // 9 outgoing
        umsatz(dez(12), 49800, "Sophie von Haller", "Gartenabrechnung"),           // 10 no total
    };
    const std::vector<Vorschlag> v = vorschlaegeBilden(umsaetze, k);
    // An assertion that stops the test, since the loop below uses the index of each proposal to
    // read the expectations.
    ASSERT_EQ(v.size(), umsaetze.size());

    // Amounts are expected as text in the ledger's form. A mitglied of -1 means that no member is
    // assigned.
    struct Erwartet {
        const char* text;
        const char* ein;
        const char* ab;
        Status status;
        bool ticked;
        int mitglied;
        const char* hinweis;
    };
    // The difference is payment minus total: 100,00 - 603,10 = -503,10 in row 1 and 500,00 -
    // 455,90 = 44,10 in row 2. Rows 4 and 5 are equal, but the ledger holds one such line, which
    // covers the first of them. Row 6 has no line in the ledger and is recognised by its reference
    // alone. Row 8 pays exactly this year's total of Weiß, but the year in its text keeps it from
    // being assigned.
    const Erwartet erwartet[] = {
        {"Abrechnung Schröder", "603,10", "0,00", Status::SchonGebucht, false, 0, "schon gebucht"},
        {"Abrechnung Schröder", "100,00", "0,00", Status::Neu, true, 0, "Teilzahlung, Differenz -503,10 €"},
        {"Abrechnung Weiß", "500,00", "0,00", Status::Neu, true, 3, "Überzahlung, Differenz 44,10 €"},
        {"Müller Abr. Müller", "100,00", "0,00", Status::Neu, false, -1, "mehrere Mitglieder möglich – bitte wählen"},
        {"Spende X", "10,00", "0,00", Status::SchonGebucht, false, -1, "schon gebucht"},
        {"Spende X", "10,00", "0,00", Status::Neu, true, -1, ""},
        {"Entgelt", "0,00", "12,50", Status::SchonGebucht, false, -1, "schon gebucht"},
        {"A Neujahr", "10,00", "0,00", Status::AnderesJahr, false, -1, "anderes Jahr"},
        {"Monika Weiß Abr. Weiß 2012", "455,90", "0,00", Status::Neu, true, -1, "Zahlung für 2012 – nicht als Abrechnung 2013 gebucht"},
        {"Verlag Abo, Rechnung", "0,00", "36,00", Status::Neu, true, -1, ""},
        {"Abrechnung von Haller", "498,00", "0,00", Status::Neu, true, 4, "Überzahlung, Differenz 498,00 €"},
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Erwartet& e = erwartet[i];
        EXPECT_EQ(v[i].text, QString::fromUtf8(e.text)) << i;
        EXPECT_EQ(v[i].einzahlung, e.ein) << i;
        EXPECT_EQ(v[i].abheben, e.ab) << i;
        EXPECT_EQ(v[i].status, e.status) << i;
        EXPECT_EQ(v[i].uebernehmen, e.ticked) << i;
        EXPECT_EQ(v[i].mitglied, e.mitglied) << i;
        EXPECT_EQ(v[i].hinweis, QString::fromUtf8(e.hinweis)) << i;
    }
    EXPECT_EQ(v[1].summe, "603,10");
    // 10000 - 60310 cents, negative for a part payment.
    EXPECT_EQ(v[1].differenzCent, -50310);
    // A missing total counts as zero, which is why the full 498,00 of row 10 shows up as over
    // payment.
    EXPECT_EQ(v[10].summe, "0,00");
    EXPECT_EQ(zeile(v[1]), QString::fromUtf8("06.12.2013;Abrechnung Schröder;100,00;0,00"));
    // Both Müllers stay on record as candidates although no member was assigned, so that the user
    // can be offered the choice.
    EXPECT_EQ(v[3].zuordnung.kandidaten, (std::vector<int>{1, 2}));

    // Whatever is booked without member marks nobody as paid; the matched rows mark their member.
    QStringList gebucht;
    // This takes rows 3 to 9 whatever their status. Rows 3 and 8 name "Abrechnung" in the purpose,
    // and their proposed text has "Abr." instead; the check below expects such lines to mark
    // nobody.
    for (const Vorschlag& x : v)
        if (x.mitglied < 0)
            gebucht << zeile(x);
    // The names are given as "surname,first name" in the order of the context, so the result has
    // one flag for each of the five members.
    const auto marken = kontoansicht::markierungen({QString::fromUtf8("Schröder,Jürgen"), QString::fromUtf8("Müller,Hans"),
                                                    QString::fromUtf8("Müller,Eva"), QString::fromUtf8("Weiß,Monika"),
                                                    "von Haller,Sophie"},
                                                   gebucht);
    EXPECT_EQ(marken, std::vector<bool>(5, false));
}

TEST(Vorschlag, MitgliedWaehlen)
{
    const Kontext k = kontext();
    std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(dez(7), 10000, "Müller", "Abrechnung Müller")}, k);
    ASSERT_EQ(v[0].zuordnung.art, Zuordnung::Art::Mehrdeutig);
    // Choosing Eva rewrites the text to the form used for a matched member, ticks the row and
    // compares with her total: 100,00 - 250,00 = -150,00.
    mitgliedWaehlen(v[0], 2, k);
    EXPECT_EQ(v[0].text, QString::fromUtf8("Abrechnung Müller"));
    EXPECT_TRUE(v[0].uebernehmen);
    EXPECT_EQ(v[0].summe, "250,00");
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("Teilzahlung, Differenz -150,00 €"));
    EXPECT_EQ(mitgliedName(k, 2), QString::fromUtf8("Müller, Eva"));
    // Passing -1 takes the choice back. Text and hint have to return to what they were before, so
    // the proposal must not lose what it was built from.
    mitgliedWaehlen(v[0], -1, k);
    EXPECT_EQ(v[0].text, QString::fromUtf8("Müller Abr. Müller"));
    EXPECT_EQ(v[0].mitglied, -1);
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("mehrere Mitglieder möglich – bitte wählen"));

    // A withdrawal has no member to choose.
    std::vector<Vorschlag> ab = vorschlaegeBilden({umsatz(dez(7), -10000, "Müller", "Erstattung")}, k);
    mitgliedWaehlen(ab[0], 1, k);
    EXPECT_EQ(ab[0].mitglied, -1);
    EXPECT_EQ(ab[0].text, QString::fromUtf8("Müller Erstattung"));
}

// Booking the same statement twice books nothing the second time, also when a text was edited
// before booking: the reference of each booked transaction is remembered.
TEST(Vorschlag, ZweimalEingelesenWirdEinmalGebucht)
{
    Programmzustand z;
    z.Jahr = "2013";
    z.konto.Kontoliste = {QString::fromUtf8("02.01.2013;Übertrag Saldo 2012;1877,85;0,00")};
    z.konto.Kontodatei = "Konto2013.jb";
    z.konto.Bearbeitungsmodus = true; // a row picked in the view must not be replaced by the import
    z.konto.GewaehlteZeile = 1;
    Kontext k = kontext();
    // The context has to see the same ledger as the program state. With the known references
    // cleared as well, none of the three transactions counts as booked in the first round.
    k.buchungsliste = z.konto.Kontoliste;
    k.referenzen.clear();

    // A2 and A3 differ in nothing but their reference, and both have to be booked.
    const std::vector<Umsatz> umsaetze = {umsatz(dez(5), 60310, "Jürgen Schröder", "Abrechnung Schröder 2013", "A1"),
                                          umsatz(dez(6), 2000, "Gast", "Spende", "A2"),
                                          umsatz(dez(6), 2000, "Gast", "Spende", "A3")};
    std::vector<Vorschlag> v = vorschlaegeBilden(umsaetze, k);
    v[1].text = "Spende Sommerfest"; // edited in the review
    // Books the ticked proposals into the ledger of z and returns the count, the rejected ones
    // and, for each booking, its reference together with the line written.
    const Uebernahme u = uebernehmen(z, v);
    EXPECT_EQ(u.gebucht, 3);
    EXPECT_TRUE(u.abgelehnt.isEmpty());
    EXPECT_EQ(z.konto.Kontoliste.size(), 4);
    EXPECT_EQ(z.konto.Kontoliste[0], QString::fromUtf8("02.01.2013;Übertrag Saldo 2012;1877,85;0,00"));
    EXPECT_TRUE(z.konto.Kontoliste.contains("06.12.2013;Spende Sommerfest;20,00;0,00"));
    // The argument picks the book: false is the account, true the cash box.
    EXPECT_TRUE(z.buchungsstand.ungespeichert(false));
    EXPECT_TRUE(z.buchungsstand.KontoGeaendert());
    ASSERT_EQ(u.vormerkungen.size(), 3u);
    EXPECT_EQ(u.vormerkungen[0].referenz, "A1");
    // The reference is remembered with the exact ledger line, which later shows whether the
    // booking still exists.
    EXPECT_EQ(u.vormerkungen[0].zeile, QString::fromUtf8("05.12.2013;Abrechnung Schröder;603,10;0,00"));

    // Second round: the context is refreshed from the ledger and the references still waiting for
    // a save. The edited line no longer equals the text proposed for A2, so that transaction is
    // recognised by its reference.
    k.buchungsliste = z.konto.Kontoliste;
    k.referenzen = offeneReferenzen(u.vormerkungen, z);
    EXPECT_EQ(k.referenzen.size(), 3);
    for (const Vorschlag& x : vorschlaegeBilden(umsaetze, k)) {
        EXPECT_EQ(x.status, Status::SchonGebucht) << x.text.toStdString();
        EXPECT_FALSE(x.uebernehmen);
    }

    // An undone import stands for nothing: its references do not count.
    z.konto.Kontoliste.resize(1);
    // After the resize just the opening balance is left. None of the remembered lines is found in
    // the ledger, so none of the references is returned.
    EXPECT_TRUE(offeneReferenzen(u.vormerkungen, z).isEmpty());

    // One Ctrl+Z takes back the whole import.
    z.konto.Kontoliste = {"x"};
    ASSERT_TRUE(buchen::rueckgaengig(z));
    // The "x" put in before is gone, so undo restores the recorded list and does not remove single
    // lines from the current one.
    EXPECT_EQ(z.konto.Kontoliste, QStringList{QString::fromUtf8("02.01.2013;Übertrag Saldo 2012;1877,85;0,00")});
    // Three bookings left a single undo step.
    EXPECT_FALSE(z.buchungsstand.kannRueckgaengig(false));
}

TEST(Referenzen, ErstNachDemSpeichernInDieNebendatei)
{
    Programmzustand z;
    z.Jahr = "2013";
    z.konto.Kontoliste = {"05.12.2013;Abrechnung X;1,00;0,00"};
    z.konto.Kassenliste = {"06.12.2013;Bar;2,00;0,00"};
    // The fields are year, cash box flag, reference and ledger line. R2 points to a line that the
    // ledger does not contain, and ALT belongs to another year than the state.
    std::vector<Vormerkung> offen = {{"2013", false, "R1", "05.12.2013;Abrechnung X;1,00;0,00"},
                                     {"2013", false, "R2", "07.12.2013;entfernt;1,00;0,00"},
                                     {"2013", true, "K1", "06.12.2013;Bar;2,00;0,00"},
                                     {"2012", false, "ALT", "05.12.2012;x;1,00;0,00"}};
    z.buchungsstand.geaendert(false);
    z.buchungsstand.geaendert(true);
    EXPECT_TRUE(faellig(offen, z).empty()); // nothing saved yet
    EXPECT_EQ(offen.size(), 3u);            // the other year's is dropped

    // Saves the account alone. The cash box stays unsaved, so K1 must not become due.
    z.buchungsstand.gespeichert(false);
    // Returns pairs of file name and lines to append, and takes the due entries out of offen, so a
    // second call would not deliver them again.
    const auto dateien = faellig(offen, z);
    ASSERT_EQ(dateien.size(), 1u);
    EXPECT_EQ(dateien[0].first, "Konto2013-Bankreferenzen.txt");
    EXPECT_EQ(dateien[0].second, QStringList{"R1;05.12.2013;Abrechnung X;1,00;0,00"});
    EXPECT_EQ(offen.size(), 2u); // the cash box's waits for its save, the removed line for nothing

    EXPECT_EQ(referenzdatei("HandKasse2013.jb"), "HandKasse2013-Bankreferenzen.txt");

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Konto2013-Bankreferenzen.txt");
    // Filled beforehand to show that reading replaces the content of the set, even when the file
    // does not exist.
    QSet<QString> refs{"vorher"};
    ASSERT_OK(referenzenLesen(pfad, refs)); // no file yet: none
    EXPECT_TRUE(refs.isEmpty());
    ASSERT_OK(referenzenAnfuegen(pfad, {QString::fromUtf8("R1;05.12.2013;Abrechnung Schröder;1,00;0,00")}));
    // The second call must keep the first line, as the file grows with each save.
    ASSERT_OK(referenzenAnfuegen(pfad, {"R2;x"}));
    ASSERT_OK(referenzenLesen(pfad, refs));
    // The reference ends at the first semicolon; the ledger line behind it is not part of the
    // result.
    EXPECT_EQ(refs, (QSet<QString>{"R1", "R2"}));
    QByteArray bytes;
    ASSERT_OK(textdatei::lesenBytes(pfad, bytes));
    // The file is Windows-1252 with CRLF after each line, so "ö" is the single byte F6. The
    // literal is split because "d" and "e" would otherwise be read as further hex digits of the
    // escape.
    EXPECT_EQ(bytes, QByteArray("R1;05.12.2013;Abrechnung Schr\xF6" "der;1,00;0,00\r\nR2;x\r\n"));
}
