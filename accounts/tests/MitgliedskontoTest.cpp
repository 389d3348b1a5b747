// The member accounts: which member a booking text or a stored assignment names (namesakes, surnames
// inside other surnames, the exemption marker), and due, paid and open per member from the entries of
// both ledgers, last year's statements and next year's ledgers.
#include "Mitgliedskonten.h"
#include "Mitgliedskonto.h"

#include "Testumgebung.h"

#include <QFile>

#include <vector>

using namespace mitgliedskonto;

namespace {

Mitglied person(const char* name, const char* vorname, const char* garten)
{
    Mitglied::Felder f;
    f[Mitglied::Name] = QString::fromUtf8(name);
    f[Mitglied::Vorname] = QString::fromUtf8(vorname);
    f[Mitglied::Gartennummer] = QString::fromUtf8(garten);
    return Mitglied::ausFeldern(f);
}

Zahlungsbezug bezug(const char* name, const char* vorname, const char* garten, const char* jahr)
{
    return {QString::fromUtf8(name), QString::fromUtf8(vorname), QString::fromUtf8(garten), QString::fromUtf8(jahr)};
}

Buchung eintrag(const char* zeile, std::optional<Zahlungsbezug> b = std::nullopt)
{
    Buchung e = Buchung::aus(QString::fromUtf8(zeile));
    e.bezugSetzen(std::move(b));
    return e;
}

// A club with every kind of name that one text could take for another.
std::vector<Mitglied> namensvetter()
{
    return {
        person("Schulz", "Eva", "1"),      // 0
        person("Schulz", "Hans", "2"),     // 1
        person("Schulze", "Peter", "3"),   // 2
        person("Groß", "Anna", "4"),       // 3
        person("Großmann", "Karl", "5"),   // 4
        person("Meier", "Gerda", "6"),     // 5
        person("Meier", "Ali", "7"),       // 6
        person("von Berg", "Otto", "8"),   // 7
        person("Berg", "Klara", "9"),      // 8
        person("Lehmann2", "Ute", "10"),   // 9 pays neither fee
        person("", "Fritz", "11"),         // 10 no surname
        person("Müller", "Heinz", "12"),   // 11
        person("Krause", "Hans Peter", "13"), // 12
    };
}

struct WortFall {
    const char* name;
    const char* vorgang;
    qsizetype mitglied;
    std::vector<qsizetype> kandidaten;
    const char* jahr = "2012";
};

void PrintTo(const WortFall& f, std::ostream* os) { *os << f.name; }

class TextNenntMitglied : public ::testing::TestWithParam<WortFall> {};

// The whole way of an unassigned entry: the text read, then the member its words name.
TEST_P(TextNenntMitglied, Fall)
{
    const WortFall& f = GetParam();
    const Mitgliederverzeichnis verzeichnis(namensvetter());
    const auto t = textLesen(QString::fromUtf8(f.vorgang), "2012");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->abrechnungsjahr, QString::fromUtf8(f.jahr));
    std::vector<qsizetype> kandidaten{99};
    EXPECT_EQ(verzeichnis.ausWorten(t->worte, &kandidaten), f.mitglied);
    EXPECT_EQ(kandidaten, f.kandidaten);
    EXPECT_EQ(verzeichnis.ausWorten(t->worte), f.mitglied) << "without asking for candidates";
}

const WortFall kWortFaelle[] = {
    // Two members of one surname: the first name decides, in either order.
    {"NachnameZweierMitgliederNenntKeinen", "Abrechnung Schulz", -1, {0, 1}},
    {"NachnameKommaVorname", "Abrechnung Schulz, Eva", 0, {0, 1}},
    {"VornameVorNachname", "Abrechnung Eva Schulz", 0, {0, 1}},
    {"AndererVorname", "Abrechnung Schulz Hans", 1, {0, 1}},
    {"VornameEinesAnderenNachnamens", "Abrechnung Schulz, Peter", -1, {0, 1}},
    {"MeierOhneVorname", "Abrechnung Meier", -1, {5, 6}},
    {"MeierAli", "Abrechnung Meier, Ali", 6, {5, 6}},
    {"GerdaMeier", "Abrechnung Gerda Meier", 5, {5, 6}},
    // A surname inside another is not that surname.
    {"SchulzeIstNichtSchulz", "Abrechnung Schulze", 2, {2}},
    {"SchulzeMitVorname", "Abrechnung Schulze, Peter", 2, {2}},
    {"GrossIstNichtGrossmann", "Abrechnung Groß", 3, {3}},
    {"GrossmannIstNichtGross", "Abrechnung Großmann", 4, {4}},
    {"KleinGeschriebenerName", "Abrechnung schulze", -1, {}},
    // A surname of two words, and the one word that is another member's surname.
    {"NachnameMitLeerzeichen", "Abrechnung von Berg", 7, {7, 8}},
    {"NachnameMitLeerzeichenUndVorname", "Abrechnung von Berg, Otto", 7, {7, 8}},
    {"TeilDesNachnamensIstEinAndererNachname", "Abrechnung Berg", 8, {8}},
    {"VornameAusZweiWorten", "Abrechnung Krause", 12, {12}},
    // The exemption marker: the stored and the printed surname both name the member.
    {"BefreiungsmarkeGeschrieben", "Abrechnung Lehmann2", 9, {9}},
    {"BefreiungsmarkeNichtGedruckt", "Abrechnung Lehmann", 9, {9}},
    // The year at the end is the statement's, not part of the name.
    {"JahrAmEnde", "Abrechnung Meier, Ali 2013", 6, {5, 6}, "2013"},
    {"JahrAmEndeEindeutig", "Abrechnung Müller 2011", 11, {11}, "2011"},
    {"WorteVorAbrechnung", "Rest Abrechnung Müller", 11, {11}},
    // Nobody: no surname, an unknown one, or a member without surname.
    {"NurAbrechnung", "Abrechnung", -1, {}},
    {"NurJahr", "Abrechnung 2012", -1, {}},
    {"Unbekannt", "Abrechnung Niemand", -1, {}},
    {"MitgliedOhneNachname", "Abrechnung Fritz", -1, {}},
    {"ZweiNachnamen", "Abrechnung Müller Großmann", -1, {4, 11}},
    // More words than the surname and no first name among them: the treasurer decides.
    {"ZusatzwortOhneVorname", "Abrechnung Müller Rest", -1, {11}},
    {"VornameAusZweiWortenGanz", "Abrechnung Krause, Hans Peter", 12, {12}},
    {"VornameAusZweiWortenHalb", "Abrechnung Krause Hans", -1, {12}},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, TextNenntMitglied, ::testing::ValuesIn(kWortFaelle), nachName);

} // namespace

TEST(Textangabe, WasEinBuchungstextUeberDieAbrechnungSagt)
{
    struct Fall {
        const char* name;
        const char* vorgang;
        std::optional<QStringList> worte; // nullopt: no statement payment
        const char* jahr = "2012";
    };
    const std::vector<Fall> faelle{
        {"Name", "Abrechnung Meier", QStringList{"Meier"}},
        {"JahrAmEnde", "Abrechnung Meier 2013", QStringList{"Meier"}, "2013"},
        {"KommaUndLeerzeichen", "Abrechnung  Schulz,Eva ", QStringList{"Schulz", "Eva"}},
        {"NurJahr", "Abrechnung 2011", QStringList{}, "2011"},
        {"KeinVierstelligesJahr", "Abrechnung Meier 13", QStringList{"Meier", "13"}},
        {"JahrNichtAmEnde", "Abrechnung 2013 Meier", QStringList{"2013", "Meier"}},
        {"WiederkehrenderZahlungsempfaenger", "Eon Avacon Abrechnung 2012", std::nullopt},
        {"WiederkehrenderMitWasser", "Eon Avacon Wasser Abrechnung", std::nullopt},
        {"Kleingeschrieben", "abrechnung Müller", std::nullopt},
        {"TeilEinesWortes", "Abrechnungen Müller", std::nullopt},
        {"Gartenabrechnung", "Gartenabrechnung Müller", std::nullopt},
        {"OhneAbrechnung", "Miete", std::nullopt},
        {"Leer", "", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto t = textLesen(QString::fromUtf8(f.vorgang), "2012");
        ASSERT_EQ(t.has_value(), f.worte.has_value());
        if (!t)
            continue;
        EXPECT_EQ(t->worte, *f.worte);
        EXPECT_EQ(t->abrechnungsjahr, QString::fromUtf8(f.jahr));
    }
}

// The exemption marker in front of a plain namesake: the stored surname names the one, the first name the
// other, the printed surname alone neither.
TEST(Mitgliederverzeichnis, BefreiungsmarkeNebenGleichemNachnamen)
{
    const Mitgliederverzeichnis v({person("Lehmann", "Karl", "1"), person("Lehmann2", "Ute", "2")});
    std::vector<qsizetype> kandidaten;
    EXPECT_EQ(v.ausWorten({"Lehmann"}, &kandidaten), -1);
    EXPECT_EQ(kandidaten, (std::vector<qsizetype>{0, 1}));
    EXPECT_EQ(v.ausWorten({"Lehmann2"}), 1);
    EXPECT_EQ(v.ausWorten({"Lehmann", "Karl"}), 0);
    EXPECT_EQ(v.ausWorten({"Ute", "Lehmann"}), 1);
}

// An assignment names a member by who they are: the printed surname and first name, the garden number
// only among members who share both.
TEST(Mitgliederverzeichnis, FindenNachKennung)
{
    const std::vector<Mitglied> mitglieder{person("Schulz", "Eva", "1"), person("Schulz", "Hans", "2"),
                                           person("Lehmann2", "Ute", "3"), person("Meier", "Gerda", "6"),
                                           person("Meier", "Gerda", "9"), person("Roth", "Anna", "4"),
                                           person("Roth", "Anna", "4")};
    const Mitgliederverzeichnis v(mitglieder);
    EXPECT_EQ(v.anzahl(), 7);
    for (const qsizetype i : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(i);
        const Zahlungsbezug b = v.bezug(i, "2012");
        EXPECT_EQ(b.abrechnungsjahr, "2012");
        EXPECT_FALSE(b.ohneMitglied());
        EXPECT_EQ(v.finden(b), i);
    }
    EXPECT_EQ(v.bezug(2, "2012"), bezug("Lehmann", "Ute", "3", "2012")) << "the printed surname";
    EXPECT_EQ(v.finden(bezug("Schulz", "Eva", "17", "2012")), 0) << "moved to another garden";
    EXPECT_EQ(v.finden(bezug("Meier", "Gerda", "7", "2012")), -1) << "two Gerda Meier, neither in garden 7";
    EXPECT_EQ(v.finden(bezug("Roth", "Anna", "4", "2012")), -1) << "nothing tells the two apart";
    EXPECT_EQ(v.finden(bezug("Schulz", "", "1", "2012")), -1);
    EXPECT_EQ(v.finden(bezug("Schulze", "Eva", "1", "2012")), -1);
    EXPECT_EQ(v.finden(bezug("", "", "", "2012")), -1) << "explicitly nobody";
}

// ---- Accounts ----

namespace {

// What berechnen is given, filled by each test.
struct Lage {
    QString jahr = "2012";
    std::vector<Mitglied> mitglieder;
    std::vector<Mitglied> vorjahr;
    std::vector<abrechnung::Gesamtsumme> summen;
    Buchungen konto, kasse, folgeKonto, folgeKasse;

    Kontenstand berechnen() const
    {
        Eingaben e;
        e.jahr = jahr;
        e.mitglieder = &mitglieder;
        e.vorjahr = &vorjahr;
        e.summen = &summen;
        e.konto = &konto;
        e.kasse = &kasse;
        e.folgeKonto = &folgeKonto;
        e.folgeKasse = &folgeKasse;
        return mitgliedskonto::berechnen(e);
    }
};

// Two namesakes, Meier and Müller, each with a statement total.
Lage kleinerVerein()
{
    Lage l;
    l.mitglieder = {person("Schulz", "Eva", "1"), person("Schulz", "Hans", "2"), person("Meier", "Gerda", "6"),
                    person("Müller", "Heinz", "12")};
    l.summen = {{485.32f}, {300.0f}, {1627.25f}, {120.0f}};
    return l;
}

enum : qsizetype { Eva, Hans, Gerda, Heinz };

const Konto& konto(const Kontenstand& k, qsizetype i) { return k.konten.at(static_cast<std::size_t>(i)); }

struct KontoFall {
    const char* name;
    float summe;
    QStringList eintraege; // of the bank account, each "Abrechnung Meier" or the like
    qint64 bezahlt;
    qint64 offen;
    Zustand zustand;
    const char* beschreibung; // empty: not compared
};

void PrintTo(const KontoFall& f, std::ostream* os) { *os << f.name; }

class EinKonto : public ::testing::TestWithParam<KontoFall> {};

TEST_P(EinKonto, SollBezahltOffen)
{
    const KontoFall& f = GetParam();
    Lage l;
    l.mitglieder = {person("Meier", "Gerda", "6")};
    l.summen = {{f.summe}};
    l.konto = buchung::aus(f.eintraege);
    const Kontenstand k = l.berechnen();
    ASSERT_EQ(k.konten.size(), 1u);
    const Konto& m = k.konten[0];
    EXPECT_EQ(m.mitglied, 0);
    EXPECT_EQ(m.soll, abrechnung::Gesamtsumme{f.summe}.cent());
    EXPECT_EQ(m.bezahlt, f.bezahlt);
    EXPECT_EQ(m.offen(), f.offen);
    EXPECT_EQ(m.zustand(), f.zustand);
    if (*f.beschreibung) {
        EXPECT_EQ(m.beschreibung(), QString::fromUtf8(f.beschreibung));
    }
    EXPECT_EQ(m.zahlungen.size(), static_cast<std::size_t>(f.eintraege.size()));
    EXPECT_TRUE(k.unzugeordnet.empty());
}

QStringList zehnCentZahlungen(int anzahl)
{
    QStringList z;
    for (int i = 0; i < anzahl; ++i)
        z << QStringLiteral("%1.03.2012;Abrechnung Meier;0,10;0,00").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    return z;
}

const KontoFall kKontoFaelle[] = {
    {"Teilzahlung", 1627.25f, {"05.03.2012;Abrechnung Meier;542,42;0,00"}, 54242, 108483, Zustand::TeilweiseBezahlt,
     "bezahlt 542,42 € von 1.627,25 €"},
    {"Vollzahlung", 1627.25f, {"05.03.2012;Abrechnung Meier;1627,25;0,00"}, 162725, 0, Zustand::Bezahlt,
     "bezahlt 1.627,25 €"},
    {"VollzahlungMitTausenderpunkt", 1627.25f, {"05.03.2012;Abrechnung Meier;1.627,25;0,00"}, 162725, 0,
     Zustand::Bezahlt, ""},
    {"ZweiZahlungenErgebenDieSumme", 1627.25f,
     {"05.03.2012;Abrechnung Meier;542,42;0,00", "05.06.2012;Abrechnung Meier;1084,83;0,00"}, 162725, 0,
     Zustand::Bezahlt, "bezahlt 1.627,25 €"},
    {"ErstattungZaehltDagegen", 485.32f,
     {"05.03.2012;Abrechnung Meier;500,00;0,00", "10.03.2012;Abrechnung Meier;0,00;14,68"}, 48532, 0,
     Zustand::Bezahlt, ""},
    {"NichtsBezahlt", 485.32f, {}, 0, 48532, Zustand::Offen, "offen 485,32 €"},
    {"NurErstattung", 100.0f, {"10.03.2012;Abrechnung Meier;0,00;10,00"}, -1000, 11000, Zustand::Offen, "offen 110,00 €"},
    {"NegativeSummeIstGuthaben", -12.0f, {}, 0, -1200, Zustand::Guthaben, "Guthaben 12,00 €"},
    {"GuthabenAusgezahlt", -12.0f, {"05.03.2012;Abrechnung Meier;0,00;12,00"}, -1200, 0, Zustand::Bezahlt, ""},
    {"Ueberzahlung", 485.32f, {"05.03.2012;Abrechnung Meier;500,00;0,00"}, 50000, -1468, Zustand::Guthaben,
     "Guthaben 14,68 € (bezahlt 500,00 € von 485,32 €)"},
    {"NichtsZuZahlen", 0.0f, {}, 0, 0, Zustand::Bezahlt, "nichts zu zahlen"},
    // In single precision a thousand times 0,10 is 99,99905: the accounts count in cents.
    {"TausendMalZehnCent", 100.0f, zehnCentZahlungen(1000), 10000, 0, Zustand::Bezahlt, "bezahlt 100,00 €"},
    {"TausendMalZehnCentEinerFehlt", 100.0f, zehnCentZahlungen(999), 9990, 10, Zustand::TeilweiseBezahlt,
     "bezahlt 99,90 € von 100,00 €"},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, EinKonto, ::testing::ValuesIn(kKontoFaelle), nachName);

} // namespace

// A stored assignment decides over the text: for another member, for nobody at all, or for a member who
// is no longer in the list.
TEST(Kontenstand, GespeicherteZuordnungGehtVorDemText)
{
    Lage l = kleinerVerein();
    l.konto = {
        eintrag("05.03.2012;Abrechnung Meier;100,00;0,00", bezug("Schulz", "Eva", "1", "2012")),
        eintrag("06.03.2012;Abrechnung Schulz;300,00;0,00", bezug("Schulz", "Hans", "2", "2012")),
        eintrag("07.03.2012;Abrechnung Müller;120,00;0,00", bezug("", "", "", "2012")),
        eintrag("08.03.2012;Überweisung;50,00;0,00", bezug("Krause", "Otto", "13", "2012")),
        eintrag("09.03.2012;Abrechnung Schulz, Eva;20,00;0,00", bezug("Schulz", "Gerd", "14", "2012")),
    };
    const Kontenstand k = l.berechnen();
    EXPECT_EQ(konto(k, Eva).bezahlt, 10000);
    ASSERT_EQ(konto(k, Eva).zahlungen.size(), 1u);
    EXPECT_EQ(konto(k, Eva).zahlungen[0].herkunft, Herkunft::Zugeordnet);
    EXPECT_EQ(konto(k, Eva).zahlungen[0].eintrag, 0);
    EXPECT_EQ(konto(k, Hans).bezahlt, 30000);
    EXPECT_EQ(konto(k, Hans).zustand(), Zustand::Bezahlt);
    EXPECT_EQ(konto(k, Gerda).bezahlt, 0) << "the text names her, the assignment someone else";
    EXPECT_EQ(konto(k, Heinz).bezahlt, 0) << "assigned to nobody";
    EXPECT_TRUE(konto(k, Heinz).zahlungen.empty());

    // The members no longer there: listed, with the members of that surname to choose from.
    ASSERT_EQ(k.unzugeordnet.size(), 2u);
    EXPECT_EQ(k.unzugeordnet[0].zahlung.vorgang, QString::fromUtf8("Überweisung"));
    EXPECT_EQ(k.unzugeordnet[0].zahlung.herkunft, Herkunft::Zugeordnet);
    EXPECT_EQ(k.unzugeordnet[0].zahlung.abrechnungsjahr, "2012");
    EXPECT_EQ(k.unzugeordnet[0].zahlung.mitglied, -1);
    EXPECT_EQ(k.unzugeordnet[0].zahlung.cent, 5000);
    EXPECT_TRUE(k.unzugeordnet[0].kandidaten.empty());
    EXPECT_EQ(k.unzugeordnet[1].zahlung.eintrag, 4);
    EXPECT_EQ(k.unzugeordnet[1].kandidaten, (std::vector<qsizetype>{Eva, Hans}))
        << "Eva is not taken from the text once the entry is assigned";
    EXPECT_EQ(konto(k, Eva).bezahlt, 10000);
    EXPECT_TRUE(k.vorjahr.empty());
}

// Texts that read as statement payments but name nobody are listed; everything else is no payment.
TEST(Kontenstand, UnzugeordneteUndKeineZahlungen)
{
    Lage l = kleinerVerein();
    l.konto = buchung::aus({"05.03.2012;Abrechnung Schulz;300,00;0,00", "06.03.2012;Abrechnung Niemand;10,00;0,00",
                            "07.03.2012;Eon Avacon Abrechnung 2012;0,00;431,00", "08.03.2012;abrechnung Müller;120,00;0,00",
                            "09.03.2012;Abrechnung Müller;abc;0,00", "kurz", "10.03.2012;Miete;0,00;20,00",
                            "11.03.2012;Abrechnung Schulze;50,00;0,00"});
    l.kasse = buchung::aus({"12.03.2012;Abrechnung Meier, Gerda;0,00;0,00"});
    const Kontenstand k = l.berechnen();
    ASSERT_EQ(k.unzugeordnet.size(), 3u);
    EXPECT_EQ(k.unzugeordnet[0].zahlung.eintrag, 0);
    EXPECT_EQ(k.unzugeordnet[0].zahlung.herkunft, Herkunft::Buchungstext);
    EXPECT_EQ(k.unzugeordnet[0].kandidaten, (std::vector<qsizetype>{Eva, Hans}));
    EXPECT_EQ(k.unzugeordnet[1].zahlung.eintrag, 1);
    EXPECT_TRUE(k.unzugeordnet[1].kandidaten.empty());
    EXPECT_EQ(k.unzugeordnet[2].zahlung.vorgang, "Abrechnung Schulze");
    EXPECT_TRUE(k.unzugeordnet[2].kandidaten.empty()) << "Schulze is no Schulz";
    for (const Konto& m : k.konten) {
        EXPECT_EQ(m.bezahlt, 0) << m.mitglied;
        EXPECT_EQ(m.zustand(), Zustand::Offen) << m.mitglied;
    }
    // A zero amount pays nothing but is the member's.
    EXPECT_EQ(konto(k, Gerda).zahlungen.size(), 1u);
}

// Payments from both ledgers count, the bank account's first; each names its ledger and entry.
TEST(Kontenstand, ZahlungenAusBeidenKonten)
{
    Lage l = kleinerVerein();
    l.konto = buchung::aus({"01.01.2012;Übertrag Saldo 2011;100,00;0,00", "05.03.2012;Abrechnung Meier;1000,00;0,00"});
    l.kasse = buchung::aus({"02.03.2012;Abrechnung Meier;627,25;0,00", "06.03.2012;Abrechnung Schulz, Hans;100,00;0,00"});
    const Kontenstand k = l.berechnen();
    EXPECT_EQ(k.jahr, "2012");
    ASSERT_EQ(k.konten.size(), 4u);
    const Konto& g = konto(k, Gerda);
    EXPECT_EQ(g.bezahlt, 162725);
    EXPECT_EQ(g.zustand(), Zustand::Bezahlt);
    ASSERT_EQ(g.zahlungen.size(), 2u);
    EXPECT_FALSE(g.zahlungen[0].kasse);
    EXPECT_EQ(g.zahlungen[0].eintrag, 1);
    EXPECT_EQ(g.zahlungen[0].datum, "05.03.2012");
    EXPECT_EQ(g.zahlungen[0].kontojahr, "2012");
    EXPECT_EQ(g.zahlungen[0].abrechnungsjahr, "2012");
    EXPECT_EQ(g.zahlungen[0].mitglied, Gerda);
    EXPECT_TRUE(g.zahlungen[1].kasse);
    EXPECT_EQ(g.zahlungen[1].eintrag, 0);
    EXPECT_EQ(konto(k, Hans).bezahlt, 10000);
    EXPECT_EQ(konto(k, Hans).zustand(), Zustand::TeilweiseBezahlt);

    // The sums over the year: what is open and what is owed back.
    l.summen[Heinz] = {-12.0f};
    const Kontenstand s = l.berechnen();
    EXPECT_EQ(s.summeOffen(), 48532 + 20000);
    EXPECT_EQ(s.summeGuthaben(), -1200);
}

// A member without a total (the list longer than the totals) owes nothing known, nor is owed: a payment
// of theirs makes no credit.
TEST(Kontenstand, MitgliedOhneSumme)
{
    Lage l = kleinerVerein();
    l.summen.resize(2);
    l.konto = buchung::aus({"05.03.2012;Abrechnung Müller;50,00;0,00"});
    const Kontenstand k = l.berechnen();
    EXPECT_FALSE(konto(k, Gerda).soll);
    EXPECT_EQ(konto(k, Gerda).offen(), 0);
    EXPECT_EQ(konto(k, Heinz).bezahlt, 5000);
    EXPECT_EQ(konto(k, Heinz).offen(), 0);
    EXPECT_NE(konto(k, Heinz).zustand(), Zustand::Guthaben);
    EXPECT_EQ(k.summeGuthaben(), 0);
    EXPECT_EQ(k.summeOffen(), 48532 + 30000);
    EXPECT_EQ(konto(k, Eva).soll, 48532);
    Lage ohne = kleinerVerein();
    ohne.summen.clear();
    ohne.mitglieder.clear();
    EXPECT_TRUE(ohne.berechnen().konten.empty());
}

// This year's ledgers paying last year's statements: resolved against last year's members, listed apart,
// never counted for this year.
TEST(Kontenstand, ZahlungenFuerDasVorjahr)
{
    Lage l;
    l.jahr = "2013";
    l.mitglieder = {person("Meier", "Gerda", "6"), person("Meier", "Ali", "7"), person("Schulz", "Eva", "1")};
    l.summen = {{100.0f}, {200.0f}, {300.0f}};
    l.vorjahr = {person("Schulz", "Eva", "1"), person("Meier", "Gerda", "6")};
    l.konto = {
        eintrag("05.01.2013;Abrechnung Meier 2012;50,00;0,00"),
        eintrag("06.01.2013;Überweisung;30,00;0,00", bezug("Schulz", "Eva", "1", "2012")),
        eintrag("07.01.2013;Abrechnung Meier;100,00;0,00"),
        eintrag("08.01.2013;Abrechnung Ali 2012;10,00;0,00"),
    };
    const Kontenstand k = l.berechnen();
    ASSERT_EQ(k.vorjahr.size(), 2u);
    EXPECT_EQ(k.vorjahr[0].abrechnungsjahr, "2012");
    EXPECT_EQ(k.vorjahr[0].mitglied, 1) << "the one Meier of 2012, in 2012's list";
    EXPECT_EQ(k.vorjahr[0].herkunft, Herkunft::Buchungstext);
    EXPECT_EQ(k.vorjahr[0].kontojahr, "2013");
    EXPECT_EQ(k.vorjahr[1].mitglied, 0);
    EXPECT_EQ(k.vorjahr[1].herkunft, Herkunft::Zugeordnet);
    EXPECT_EQ(k.vorjahr[1].cent, 3000);
    for (const Konto& m : k.konten)
        EXPECT_EQ(m.bezahlt, 0) << m.mitglied;

    ASSERT_EQ(k.unzugeordnet.size(), 2u);
    EXPECT_EQ(k.unzugeordnet[0].zahlung.abrechnungsjahr, "2013");
    EXPECT_EQ(k.unzugeordnet[0].kandidaten, (std::vector<qsizetype>{0, 1})) << "two Meier this year";
    EXPECT_EQ(k.unzugeordnet[1].zahlung.abrechnungsjahr, "2012");
    EXPECT_TRUE(k.unzugeordnet[1].kandidaten.empty()) << "no Ali in 2012";
}

// Next year's ledgers close this year's items when they say so, by the text's year or the assignment.
TEST(Kontenstand, ZahlungenImFolgejahr)
{
    Lage l = kleinerVerein();
    l.jahr = "2013";
    l.folgeKonto = {
        eintrag("10.01.2014;Abrechnung Meier 2013;1627,25;0,00"),
        eintrag("11.01.2014;Abrechnung Müller;120,00;0,00"),
        eintrag("12.01.2014;Abrechnung Schulz 2013;300,00;0,00"),
        eintrag("13.01.2014;Überweisung;120,00;0,00", bezug("Müller", "Heinz", "12", "2014")),
        eintrag("14.01.2014;Abrechnung Meier 2013;abc;0,00"),
    };
    l.folgeKasse = {eintrag("15.01.2014;Bar;85,32;0,00", bezug("Schulz", "Eva", "1", "2013")),
                    eintrag("16.01.2014;Abrechnung Schulz, Eva 2013;400,00;0,00")};
    const Kontenstand k = l.berechnen();
    const Konto& g = konto(k, Gerda);
    EXPECT_EQ(g.zustand(), Zustand::Bezahlt);
    ASSERT_EQ(g.zahlungen.size(), 1u);
    EXPECT_EQ(g.zahlungen[0].kontojahr, "2014");
    EXPECT_EQ(g.zahlungen[0].eintrag, -1);
    EXPECT_EQ(g.zahlungen[0].abrechnungsjahr, "2013");
    EXPECT_EQ(g.zahlungen[0].herkunft, Herkunft::Buchungstext);
    EXPECT_EQ(konto(k, Eva).bezahlt, 48532);
    ASSERT_EQ(konto(k, Eva).zahlungen.size(), 2u);
    EXPECT_TRUE(konto(k, Eva).zahlungen[0].kasse);
    EXPECT_EQ(konto(k, Eva).zahlungen[0].herkunft, Herkunft::Zugeordnet);
    EXPECT_EQ(konto(k, Heinz).bezahlt, 0) << "2014's statement, by text and by assignment";
    EXPECT_EQ(konto(k, Hans).bezahlt, 0) << "two Schulz: nobody";
    EXPECT_TRUE(k.unzugeordnet.empty()) << "next year's own load lists what it cannot assign";
    EXPECT_TRUE(k.vorjahr.empty());
}

// The owner reads next year's ledger files with their assignment file once, and otherwise computes from
// what the owners hold at that moment.
TEST(Mitgliedskonten, FolgejahrAusDenDateienUndDerStandImSpeicher)
{
    Testumgebung t(QDate(2014, 2, 1));
    t.schreibeZeilen("Konto2014.jb", {"01.01.2014;Übertrag Saldo 2013;100,00;0,00", "10.01.2014;Überweisung;1627,25;0,00"});
    t.schreibeZeilen("HandKasse2014.jb", {"11.01.2014;Abrechnung Schulz, Eva 2013;85,32;0,00"});
    t.schreibeZeilen("Zahlungen2014.txt", {"Konto;10.01.2014;1627,25;Überweisung;Meier;Gerda;6;2013"});
    t.schreibeZeilen("Konto2013.jb", {"05.03.2013;Abrechnung Schulz, Eva;400,00;0,00"});

    Mitgliederbestand mitglieder;
    mitglieder.uebernehmen({"2013", Mitgliedsdateistand::Fehlt, kleinerVerein().mitglieder, {person("Meier", "Gerda", "6")}});
    Konten konten;
    konten.beginnen("2013");
    konten.kassendateiAnhaengen(t.umgebung);
    ASSERT_TRUE(konten.laden(t.umgebung).empty());
    const abrechnung::Seitenlauf ohneSummen;
    Mitgliedskonten mk(mitglieder, konten, ohneSummen);

    EXPECT_EQ(konto(mk.stand(), Eva).bezahlt, 40000) << "next year's files not read yet";
    mk.laden(t.umgebung);
    Kontenstand k = mk.stand();
    EXPECT_EQ(k.jahr, "2013");
    EXPECT_EQ(konto(k, Gerda).bezahlt, 162725) << "by the assignment file of 2014";
    EXPECT_EQ(konto(k, Eva).bezahlt, 48532);
    EXPECT_FALSE(konto(k, Eva).soll);

    // A posting of the loaded year counts at once.
    ASSERT_EQ(konten.ok({"06.03.2013", "Bar", "300,00", "0,00"}, bezug("Schulz", "Hans", "2", "2013")).ausgang,
              buchen::Ausgang::Gebucht);
    k = mk.stand();
    EXPECT_EQ(konto(k, Hans).bezahlt, 30000);

    EXPECT_EQ(mk.mitgliederVon("2013"), &mitglieder.mitglieder());
    EXPECT_EQ(mk.mitgliederVon("2012"), &mitglieder.vorjahr());
    EXPECT_EQ(mk.mitgliederVon("2014"), nullptr);

    // An unreadable file of next year is left out; the other one still counts. A second load reads anew.
    ASSERT_TRUE(t.unlesbarMachen("Konto2014.jb"));
    mk.laden(t.umgebung);
    k = mk.stand();
    EXPECT_EQ(konto(k, Gerda).bezahlt, 0);
    EXPECT_EQ(konto(k, Eva).bezahlt, 48532);
    ASSERT_TRUE(QFile::remove(t.pfad("Konto2014.jb")));
    ASSERT_TRUE(QFile::remove(t.pfad("HandKasse2014.jb")));
    mk.laden(t.umgebung);
    EXPECT_EQ(konto(mk.stand(), Eva).bezahlt, 40000);
}
