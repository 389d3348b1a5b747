// Proposals from transactions: booking texts, members, statement totals, what is already booked, and
// booking them into the ledger twice.
#include "Cp1252.h"
#include "Fixtures.h"
#include "Konten.h"
#include "Referenzen.h"
#include "Testumgebung.h"
#include "Textdatei.h"
#include "Uebernahme.h"
#include "Vorschlag.h"
#include "Zahlungsmarken.h"

#include <QTemporaryDir>

using namespace kontoauszug;

namespace {

Umsatz umsatz(QDate tag, qint64 cent, const char* name, const char* zweck, const char* ref = "")
{
    Umsatz u;
    u.buchungsdatum = tag;
    u.cent = cent;
    u.gegenName = QString::fromUtf8(name);
    u.zweck = QString::fromUtf8(zweck);
    if (!u.zweck.isEmpty())
        u.verwendungszweck << u.zweck;
    u.referenz = QString::fromUtf8(ref);
    u.position = QStringLiteral("test, Buchung");
    return u;
}

std::optional<abrechnung::Gesamtsumme> summe(float wert) { return abrechnung::Gesamtsumme{wert}; }

Kontext kontext()
{
    Kontext k;
    k.jahr = "2013";
    k.mitglieder = {{QString::fromUtf8("Schröder"), QString::fromUtf8("Jürgen"), summe(603.1f)},
                    {QString::fromUtf8("Müller"), "Hans", summe(300.5f)},
                    {QString::fromUtf8("Müller"), "Eva", summe(250.0f)},
                    {QString::fromUtf8("Weiß"), "Monika", summe(455.9f)},
                    {"von Haller", "Sophie", std::nullopt}};
    k.buchungen = buchung::aus({QString::fromUtf8("05.12.2013;Abrechnung Schröder;603,10;0,00"), "01.12.2013;Spende X;10,00;0,00",
                                "02.12.2013;kaputt"});
    k.referenzen = {"R-BEKANNT"};
    return k;
}

// The bank account of 2013 as a year load leaves it, read from its file in t's data folder.
void kontoLaden(Konten& konten, const Testumgebung& t, const QStringList& zeilen)
{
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

    const QString lang = QString("Wort ").repeated(40);
    EXPECT_EQ(bereinigt(lang).size(), 119); // cut at 120, the blank at the cut dropped
    EXPECT_LE(bereinigt(QString("x").repeated(500)).size(), kTextlaenge);
    EXPECT_FALSE(cp1252::ersterFremder(bereinigt(QString::fromUtf8("Ａ全角 ǅ ﬁ"))).has_value());
}

TEST(Vorschlag, BanktextAusNameUndZweck)
{
    Umsatz u = umsatz(dez(1), 100, "Anna  Bäcker", "Beitrag;\n2013");
    EXPECT_EQ(banktext(u), QString::fromUtf8("Anna Bäcker Beitrag, 2013"));
    u.gegenName.clear();
    EXPECT_EQ(banktext(u), "Beitrag, 2013");
    u.zweck.clear();
    u.buchungstext = "ENTGELT";
    EXPECT_EQ(banktext(u), "ENTGELT");
    u.buchungstext.clear();
    EXPECT_EQ(banktext(u), "Umsatz laut Kontoauszug");
    EXPECT_EQ(betragText(123456), "1234,56");
    EXPECT_EQ(betragText(-5), "0,05");
}

TEST(Vorschlag, VorschlaegeGegenMitgliederUndKonto)
{
    const Kontext k = kontext();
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
    ASSERT_EQ(v.size(), umsaetze.size());

    struct Erwartet {
        const char* text;
        const char* ein;
        const char* ab;
        Status status;
        bool ticked;
        int mitglied;
        const char* hinweis;
    };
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
    EXPECT_EQ(v[1].differenzCent, -50310);
    EXPECT_EQ(v[10].summe, "0,00");
    EXPECT_EQ(zeile(v[1]), QString::fromUtf8("06.12.2013;Abrechnung Schröder;100,00;0,00"));
    EXPECT_EQ(v[3].zuordnung.kandidaten, (std::vector<int>{1, 2}));

    // Whatever is booked without member marks nobody as paid; the matched rows mark their member.
    const QStringList namen = {QString::fromUtf8("Schröder,Jürgen"), QString::fromUtf8("Müller,Hans"), QString::fromUtf8("Müller,Eva"),
                               QString::fromUtf8("Weiß,Monika"), "von Haller,Sophie"};
    QStringList ohneMitglied, mitMitglied;
    for (const Vorschlag& x : v)
        (x.mitglied < 0 ? ohneMitglied : mitMitglied) << zeile(x);
    EXPECT_EQ(zahlungsmarken::finden(namen, buchung::aus(ohneMitglied)), std::vector<bool>(5, false));
    EXPECT_EQ(zahlungsmarken::finden(namen, buchung::aus(mitMitglied)), (std::vector<bool>{true, false, false, true, true}));
}

// The ledger marks a member by the surname before the first "," of its name-list row; a text the
// import books without member is defused by that same rule, so "Meier, Dr." is not marked by a text
// that holds "Abrechnung Meier" only.
TEST(Vorschlag, TextOhneMitgliedMarkiertAuchEinenNamenMitKommaNicht)
{
    Kontext k;
    k.jahr = "2013";
    k.mitglieder = {{"Meier, Dr.", "Hans", summe(100.0f)}};
    const std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(dez(3), -5000, "Stadtwerke", "Abrechnung Meier Strom")}, k);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].mitglied, -1);
    EXPECT_EQ(zahlungsmarken::finden({"Meier, Dr.,Hans"}, buchung::aus({zeile(v[0])})), std::vector<bool>{false})
        << zeile(v[0]).toStdString();
}

TEST(Vorschlag, MitgliedWaehlen)
{
    const Kontext k = kontext();
    std::vector<Vorschlag> v = vorschlaegeBilden({umsatz(dez(7), 10000, "Müller", "Abrechnung Müller")}, k);
    ASSERT_EQ(v[0].zuordnung.art, Zuordnung::Art::Mehrdeutig);
    mitgliedWaehlen(v[0], 2, k);
    EXPECT_EQ(v[0].text, QString::fromUtf8("Abrechnung Müller"));
    EXPECT_TRUE(v[0].uebernehmen);
    EXPECT_EQ(v[0].summe, "250,00");
    EXPECT_EQ(v[0].hinweis, QString::fromUtf8("Teilzahlung, Differenz -150,00 €"));
    EXPECT_EQ(mitgliedName(k, 2), QString::fromUtf8("Müller, Eva"));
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
    const QString uebertrag = QString::fromUtf8("02.01.2013;Übertrag Saldo 2012;1877,85;0,00");
    Testumgebung t;
    Konten konten;
    ASSERT_NO_FATAL_FAILURE(kontoLaden(konten, t, {uebertrag}));
    ASSERT_TRUE(konten.waehlen(1)); // a row picked in the view must not be replaced by the import
    Kontext k = kontext();
    k.buchungen = konten.aktive();
    k.referenzen.clear();

    const std::vector<Umsatz> umsaetze = {umsatz(dez(5), 60310, "Jürgen Schröder", "Abrechnung Schröder 2013", "A1"),
                                          umsatz(dez(6), 2000, "Gast", "Spende", "A2"),
                                          umsatz(dez(6), 2000, "Gast", "Spende", "A3")};
    std::vector<Vorschlag> v = vorschlaegeBilden(umsaetze, k);
    v[1].text = "Spende Sommerfest"; // edited in the review
    const Uebernahme u = uebernehmen(konten, v);
    EXPECT_EQ(u.gebucht, 3);
    EXPECT_TRUE(u.abgelehnt.isEmpty());
    const QStringList gebucht = buchung::zeilen(konten.aktive());
    EXPECT_EQ(gebucht.size(), 4);
    EXPECT_EQ(gebucht[0], uebertrag);
    EXPECT_TRUE(gebucht.contains("06.12.2013;Spende Sommerfest;20,00;0,00"));
    EXPECT_FALSE(konten.bearbeitungsmodus());
    EXPECT_TRUE(konten.stand().ungespeichert(false));
    EXPECT_TRUE(konten.KontoGeaendert());
    EXPECT_EQ(t.liesZeilen("Konto2013.jb"), QStringList{uebertrag}); // nothing written
    ASSERT_EQ(u.vormerkungen.size(), 3u);
    EXPECT_EQ(u.vormerkungen[0].referenz, "A1");
    EXPECT_EQ(u.vormerkungen[0].jahr, "2013");
    EXPECT_FALSE(u.vormerkungen[0].kasse);
    EXPECT_EQ(u.vormerkungen[0].zeile, QString::fromUtf8("05.12.2013;Abrechnung Schröder;603,10;0,00"));

    k.buchungen = konten.aktive();
    k.referenzen = offeneReferenzen(u.vormerkungen, konten);
    EXPECT_EQ(k.referenzen, (QSet<QString>{"A1", "A2", "A3"}));
    for (const Vorschlag& x : vorschlaegeBilden(umsaetze, k)) {
        EXPECT_EQ(x.status, Status::SchonGebucht) << x.text.toStdString();
        EXPECT_FALSE(x.uebernehmen);
    }

    // They stand for the bank account only, even where the cash box holds the same entry.
    konten.aktivieren(true);
    ASSERT_EQ(konten.ok({"05.12.2013", QString::fromUtf8("Abrechnung Schröder"), "603,10", "0,00"}).ausgang, buchen::Ausgang::Gebucht);
    EXPECT_TRUE(offeneReferenzen(u.vormerkungen, konten).isEmpty());
    konten.aktivieren(false);

    // One Ctrl+Z takes back the whole import, and an undone import stands for nothing.
    ASSERT_TRUE(konten.rueckgaengig());
    EXPECT_EQ(buchung::zeilen(konten.aktive()), QStringList{uebertrag});
    EXPECT_FALSE(konten.kannRueckgaengig());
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
    std::vector<Vormerkung> offen = {{"2013", false, "R1", "05.12.2013;Abrechnung X;1,00;0,00"},
                                     {"2013", false, "R2", "07.12.2013;entfernt;1,00;0,00"},
                                     {"2013", true, "K1", "06.12.2013;Bar;2,00;0,00"},
                                     {"2012", false, "ALT", "05.12.2012;x;1,00;0,00"}};
    EXPECT_TRUE(faellig(offen, konten).empty()); // nothing saved yet
    EXPECT_EQ(offen.size(), 3u);                 // the other year's is dropped

    konten.aktivieren(false);
    ASSERT_OK(konten.speichern(t.umgebung));
    const auto dateien = faellig(offen, konten);
    ASSERT_EQ(dateien.size(), 1u);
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
    ASSERT_EQ(offen.size(), 1u);
    EXPECT_EQ(offen[0].referenz, "R2");

    EXPECT_EQ(referenzdatei("HandKasse2013.jb"), "HandKasse2013-Bankreferenzen.txt");

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Konto2013-Bankreferenzen.txt");
    QSet<QString> refs{"vorher"};
    ASSERT_OK(referenzenLesen(pfad, refs)); // no file yet: none
    EXPECT_TRUE(refs.isEmpty());
    ASSERT_OK(referenzenAnfuegen(pfad, {QString::fromUtf8("R1;05.12.2013;Abrechnung Schröder;1,00;0,00")}));
    ASSERT_OK(referenzenAnfuegen(pfad, {"R2;x"}));
    ASSERT_OK(referenzenLesen(pfad, refs));
    EXPECT_EQ(refs, (QSet<QString>{"R1", "R2"}));
    QByteArray bytes;
    ASSERT_OK(textdatei::lesenBytes(pfad, bytes));
    EXPECT_EQ(bytes, QByteArray("R1;05.12.2013;Abrechnung Schr\xF6" "der;1,00;0,00\r\nR2;x\r\n"));
}
