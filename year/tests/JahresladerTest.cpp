// Loading a year without widgets: the messages of each path in the order of its steps, a new calendar
// year carried over, a year started anew on request, the year field's steps, a reload that fails, and
// last year's records found by who the member is.
#include "Jahreslader.h"
#include "Mitgliedsdatei.h"
#include "OhneLeserechte.h"
#include "Testumgebung.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Member files as the program writes them (Windows-1252, CR LF). Last year's holds the same two
// members in the other order.
const QByteArray kMitglieder2012 =
    "M\xFCller;Hans;Gartenweg 3;12345 Musterstadt;012 3456;17;350;3;12,50;4,80;0,00;0,00;1045;1121;312;340\r\n"
    "Meier;Anna;Weg 1;12345 Musterstadt;;18;300;0;12,50;0,00;0,00;0,00;500;;20;25\r\n";
const QByteArray kMitglieder2011 =
    "Meier;Anna;Weg 1;12345 Musterstadt;;18;300;0;12,50;0,00;0,00;0,00;420;500;15;20\r\n"
    "M\xFCller;Hans;Gartenweg 3;12345 Musterstadt;012 3456;17;350;3;12,50;4,80;0,00;0,00;980;1045;290;312\r\n";
const QByteArray kKonto2012 = "01.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n15.03.2012;Abrechnung M\xFC" "ller;50,00;0,00\r\n";
const QByteArray kKonto2011 = "01.01.2011;Start;50,00;0,00\r\n10.05.2011;Spende;25,50;0,00\r\n";
const QByteArray kKasse2012 = "02.01.2012;Porto;0,00;1,45\r\n";
const QByteArray kPreise = "[2011]\r\nStromkosten=0,25\r\n[2012]\r\nStromkosten=0,27\r\nAbrechnungsdatum=01.12.2012\r\n";
const QByteArray kVerein = "[Daten]\r\nBankname=Sparkasse\r\nName=Erika Muster\r\n";
const QByteArray kVereinsname = "KGV S\xFC" "d\r\n";

QString keineDaten(const char* jahr) { return QStringLiteral("Für %1 sind keine Daten gespeichert.").arg(QLatin1String(jahr)); }
QString nichtLesbar(const char* datei) { return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QLatin1String(datei)); }
QString nichtGespeichert(const char* datei)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(QLatin1String(datei));
}
QString neuesKontojahr(const char* jahr)
{
    return QStringLiteral("Achtung ! Es beginnt ein Neues Jahr %1 und Ihr Konto wird mit Übertrag neu Weitwrgeführt !")
        .arg(QLatin1String(jahr));
}
const QString kOhneVorjahreskonto = QStringLiteral(
    "Achtung ! Es ist am besten erst einen aktuelles Guthaben unter Ein & Ausgaben einzutragen da sonst das Konto mit Minus anfängt.");
const QString kKontoUnlesbar = QStringLiteral(" Die Buchungen werden nicht angezeigt");

// Only writable: unreadable for its owner, and for root inside OhneLeserechte.
void unlesbar(const Testumgebung& t, const QString& name) { QFile::setPermissions(t.pfad(name), QFileDevice::WriteOwner); }

QStringList dateien(const Testumgebung& t) { return QDir(t.ordner()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// The state of every subsystem a year load fills, and its loader, as the window holds them.
struct Geladen {
    explicit Geladen(const Testumgebung& t)
        : lader({mitglieder, einstellungsstand, konten, abrechnungen, mitgliedskonten}, t.umgebung)
    {
    }
    void starten() { lader.starten(felder, vereinsnameDa); }
    bool neuLaden() { return lader.neuLaden(felder); }
    // "Laden" of the year in the year field, as the window does it; false when there was nothing to load.
    bool laden()
    {
        std::optional<Jahreslader::Ladung> ladung = lader.vorbereiten();
        if (!ladung)
            return false;
        lader.laden(std::move(*ladung), felder);
        return true;
    }
    void schritte(int anzahl)
    {
        for (int i = 0; i < std::abs(anzahl); ++i)
            lader.auswahlSchritt(anzahl < 0 ? -1 : 1);
    }

    Mitgliederbestand mitglieder;
    Einstellungsstand einstellungsstand;
    Konten konten;
    abrechnung::Seitenlauf abrechnungen;
    Mitgliedskonten mitgliedskonten{mitglieder, konten, abrechnungen};
    einstellungen::Einstellungsfelder felder;
    bool vereinsnameDa = false;
    Jahreslader lader;
};

std::string meldungstexte(const Testumgebung& t) { return t.meldungen.texte().join(" | ").toStdString(); }

// ---- The messages of each path, in the order of its steps ----

struct Datei {
    const char* name;
    QByteArray inhalt;
};

enum class Weg { Start, NeuLaden, Laden };

struct Meldung {
    QString anfang; // the message begins with it
    QString titel = QStringLiteral("Hinweis");
};

struct Ladefall {
    const char* name = "";
    QDate heute{};
    std::vector<Datei> dateien{};                // the data folder at the start-up
    std::vector<const char*> vorherUnlesbar{};   // unreadable from the start-up on
    Weg weg = Weg::Start;                        // the path looked at; the others start first, their messages not counted
    std::vector<const char*> unlesbar{};         // made unreadable just before the path
    std::vector<const char*> entfernt{};         // removed just before the path
    bool schreibgeschuetzt = false;              // the data folder takes no file from then on
    int schritte = 0;                            // Laden: steps of the year field before
    std::vector<Antwort> antworten{};            // to the boxes of the path, in order
    std::vector<Meldung> meldungen{};            // every message of the path, in order
    const char* jahr = "";                       // the loaded year afterwards
    bool geladen = true;                         // neuLaden and Laden: something was loaded
};

void PrintTo(const Ladefall& f, std::ostream* os) { *os << f.name; }

const std::vector<Datei> kVerein2012 = {{"V.dat", kVereinsname},          {"Mitgliedsdaten2012.jb", kMitglieder2012},
                                        {"Mitgliedsdaten2011.jb", kMitglieder2011}, {"Config.ini", kPreise},
                                        {"Config1.ini", kVerein},         {"Konto2012.jb", kKonto2012},
                                        {"HandKasse2012.jb", kKasse2012}, {"Konto2011.jb", kKonto2011},
                                        {"HandKasse2011.jb", kKasse2012}};

const QDate kNovember2012(2012, 11, 20);
const QDate kJanuar2013(2013, 1, 5);

const Ladefall kLadefaelle[] = {
    // Start-up: the club name, the year's members, last year's, the settings (the first file that cannot
    // be read), the cash box, the bank account, and last the year without data.
    {.name = "StartMitUnlesbarenDateien",
     .heute = kNovember2012,
     .dateien = kVerein2012,
     .weg = Weg::Start,
     .unlesbar = {"V.dat", "Mitgliedsdaten2011.jb", "Config.ini", "Config1.ini", "HandKasse2012.jb", "Konto2012.jb"},
     .meldungen = {{nichtLesbar("V.dat")},
                   {nichtLesbar("Mitgliedsdaten2011.jb")},
                   {nichtLesbar("Config.ini") + QStringLiteral(" Die Einstellungen daraus werden leer angezeigt.")},
                   {nichtLesbar("HandKasse2012.jb") + kKontoUnlesbar},
                   {nichtLesbar("Konto2012.jb") + kKontoUnlesbar}},
     .jahr = "2012"},
    {.name = "StartMitUnlesbarerMitgliedsdatei",
     .heute = kNovember2012,
     .dateien = {{"Mitgliedsdaten2012.jb", kMitglieder2012}, {"Mitgliedsdaten2011.jb", kMitglieder2011}, {"Config1.ini", kVerein}},
     .weg = Weg::Start,
     .unlesbar = {"Mitgliedsdaten2012.jb", "Mitgliedsdaten2011.jb", "Config1.ini"},
     .meldungen = {{nichtLesbar("Mitgliedsdaten2012.jb")},
                   {nichtLesbar("Mitgliedsdaten2011.jb")},
                   {nichtLesbar("Config1.ini") + QStringLiteral(" Die Einstellungen daraus werden leer angezeigt.")},
                   {kOhneVorjahreskonto}},
     .jahr = "2012"},
    {.name = "ErsterStartOhneDaten",
     .heute = kNovember2012,
     .weg = Weg::Start,
     .meldungen = {{kOhneVorjahreskonto}, {keineDaten("2012"), QStringLiteral("Datenfehler")}},
     .jahr = "2012"},
    {.name = "StartImNeuenKalenderjahr",
     .heute = kJanuar2013,
     .dateien = kVerein2012,
     .weg = Weg::Start,
     .meldungen = {{neuesKontojahr("2013")}},
     .jahr = "2013"},
    {.name = "StartImNeuenKalenderjahrOhneLesbaresVorjahr",
     .heute = kJanuar2013,
     .dateien = kVerein2012,
     .weg = Weg::Start,
     .unlesbar = {"Mitgliedsdaten2012.jb", "Konto2012.jb"},
     .meldungen = {{nichtLesbar("Mitgliedsdaten2012.jb")},
                   {nichtLesbar("Konto2012.jb") + QStringLiteral(" Der Übertrag aus dem Vorjahr kann nicht berechnet werden; "
                                                                  "die Datei \"Konto2013.jb\" wird nicht angelegt.")},
                   {keineDaten("2013"), QStringLiteral("Datenfehler")}},
     .jahr = "2013"},
    // Nothing carried over reaches a write-protected folder: the members, the prices and the carry-over
    // line each say so, and the year has no data.
    {.name = "StartImNeuenKalenderjahrSchreibgeschuetzt",
     .heute = kJanuar2013,
     .dateien = kVerein2012,
     .weg = Weg::Start,
     .schreibgeschuetzt = true,
     .meldungen = {{nichtGespeichert("Mitgliedsdaten2013.jb")},
                   {nichtGespeichert("Config.ini")},
                   {neuesKontojahr("2013")},
                   {nichtGespeichert("Konto2013.jb")},
                   {keineDaten("2013"), QStringLiteral("Datenfehler")}},
     .jahr = "2013"},

    // JahrLaden: the same order; a ledger file already reported unreadable is not reported again.
    {.name = "NeuLadenMitUnlesbarenDateien",
     .heute = kNovember2012,
     .dateien = kVerein2012,
     .weg = Weg::NeuLaden,
     .unlesbar = {"Mitgliedsdaten2011.jb", "Config.ini", "HandKasse2012.jb", "Konto2012.jb"},
     .meldungen = {{nichtLesbar("Mitgliedsdaten2011.jb")},
                   {nichtLesbar("Config.ini")},
                   {nichtLesbar("HandKasse2012.jb") + kKontoUnlesbar},
                   {nichtLesbar("Konto2012.jb") + kKontoUnlesbar}},
     .jahr = "2012"},
    {.name = "NeuLadenMeldetEineUnlesbareKontodateiNurEinmal",
     .heute = kNovember2012,
     .dateien = kVerein2012,
     .vorherUnlesbar = {"Konto2012.jb", "HandKasse2012.jb"},
     .weg = Weg::NeuLaden,
     .meldungen = {},
     .jahr = "2012"},
    {.name = "NeuLadenMitUnlesbarerMitgliedsdatei",
     .heute = kNovember2012,
     .dateien = kVerein2012,
     .weg = Weg::NeuLaden,
     .unlesbar = {"Mitgliedsdaten2012.jb", "Config.ini", "Konto2012.jb"},
     .meldungen = {{nichtLesbar("Mitgliedsdaten2012.jb")}},
     .jahr = "2012",
     .geladen = false},
    {.name = "NeuLadenOhneMitgliedsdatei",
     .heute = kNovember2012,
     .dateien = kVerein2012,
     .weg = Weg::NeuLaden,
     .entfernt = {"Mitgliedsdaten2012.jb"},
     .meldungen = {{keineDaten("2012"), QStringLiteral("Datenfehler")}},
     .jahr = "2012",
     .geladen = false},

    // "Laden": the member files first (then the window asks about unsaved edits), then the rest.
    {.name = "LadenMitUnlesbarenDateien",
     .heute = kNovember2012,
     .dateien = {{"Mitgliedsdaten2012.jb", kMitglieder2012},
                 {"Mitgliedsdaten2011.jb", kMitglieder2011},
                 {"Mitgliedsdaten2010.jb", kMitglieder2011},
                 {"Config.ini", kPreise},
                 {"Konto2011.jb", kKonto2011},
                 {"HandKasse2011.jb", kKasse2012}},
     .weg = Weg::Laden,
     .unlesbar = {"Mitgliedsdaten2010.jb", "Config.ini", "HandKasse2011.jb", "Konto2011.jb"},
     .schritte = -1,
     .meldungen = {{nichtLesbar("Mitgliedsdaten2010.jb")},
                   {nichtLesbar("Config.ini")},
                   {nichtLesbar("HandKasse2011.jb") + kKontoUnlesbar},
                   {nichtLesbar("Konto2011.jb") + kKontoUnlesbar}},
     .jahr = "2011"},
    {.name = "LadenEinesJahresAusUnlesbaremVorjahrJa",
     .heute = kNovember2012,
     .dateien = {{"Mitgliedsdaten2012.jb", kMitglieder2012}, {"Mitgliedsdaten2009.jb", kMitglieder2011}, {"Konto2009.jb", kKonto2011}},
     .weg = Weg::Laden,
     .unlesbar = {"Mitgliedsdaten2009.jb"},
     .schritte = -2,
     .antworten = {Antwort::Ok, Antwort::Ja},
     // Made from 2009, which cannot be read: nothing is made, the loaded year stays.
     .meldungen = {{keineDaten("2010"), QStringLiteral("Datenfehler")},
                   {QStringLiteral("Soll das Jahr 2010 aus 2009 angelegt werden?")},
                   {nichtLesbar("Mitgliedsdaten2009.jb")}},
     .jahr = "2012",
     .geladen = false},
    {.name = "LadenEinesJahresAusUnlesbaremVorjahrNein",
     .heute = kNovember2012,
     .dateien = {{"Mitgliedsdaten2012.jb", kMitglieder2012}, {"Mitgliedsdaten2009.jb", kMitglieder2011}, {"Konto2009.jb", kKonto2011}},
     .weg = Weg::Laden,
     .unlesbar = {"Mitgliedsdaten2009.jb"},
     .schritte = -2,
     .antworten = {Antwort::Ok, Antwort::Nein},
     .meldungen = {{keineDaten("2010"), QStringLiteral("Datenfehler")}, {QStringLiteral("Soll das Jahr 2010 aus 2009 angelegt werden?")}},
     .jahr = "2012",
     .geladen = false},
    {.name = "LadenEinerUnlesbarenMitgliedsdatei",
     .heute = kNovember2012,
     .dateien = kVerein2012,
     .weg = Weg::Laden,
     .unlesbar = {"Mitgliedsdaten2011.jb", "Config.ini"},
     .schritte = -1,
     .meldungen = {{nichtLesbar("Mitgliedsdaten2011.jb")}},
     .jahr = "2012",
     .geladen = false},
    // The loaded year started without a member file is never offered to be started again.
    {.name = "LadenDesGeladenenJahresOhneMitgliedsdatei",
     .heute = kNovember2012,
     .weg = Weg::Laden,
     .meldungen = {{keineDaten("2012"), QStringLiteral("Datenfehler")}},
     .jahr = "2012",
     .geladen = false},
};

class Ladereihenfolge : public ::testing::TestWithParam<Ladefall> {};

TEST_P(Ladereihenfolge, MeldungenInDerReihenfolgeDerSchritte)
{
    const Ladefall& f = GetParam();
    Testumgebung t(f.heute);
    for (const Datei& d : f.dateien)
        t.schreibe(QString::fromLatin1(d.name), d.inhalt);
    for (const char* name : f.vorherUnlesbar)
        unlesbar(t, QString::fromLatin1(name));
    const OhneLeserechte wieEinBenutzer;
    Geladen g(t);
    const auto vorbereiten = [&] {
        for (const char* name : f.unlesbar)
            unlesbar(t, QString::fromLatin1(name));
        for (const char* name : f.entfernt) {
            ASSERT_TRUE(QFile::remove(t.pfad(QString::fromLatin1(name))));
        }
        if (f.schreibgeschuetzt) {
            ASSERT_TRUE(QFile::setPermissions(t.ordner(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        for (const Antwort a : f.antworten)
            t.meldungen.antworte(a);
    };

    bool geladen = true;
    if (f.weg == Weg::Start) {
        ASSERT_NO_FATAL_FAILURE(vorbereiten());
        g.starten();
    } else {
        g.starten();
        t.meldungen.gezeigt.clear();
        ASSERT_NO_FATAL_FAILURE(vorbereiten());
        if (f.weg == Weg::NeuLaden) {
            geladen = g.neuLaden();
        } else {
            g.schritte(f.schritte);
            geladen = g.laden();
        }
    }

    const std::vector<GezeigteMeldung>& gezeigt = t.meldungen.gezeigt;
    ASSERT_EQ(gezeigt.size(), f.meldungen.size()) << meldungstexte(t);
    for (std::size_t i = 0; i < gezeigt.size(); ++i) {
        EXPECT_TRUE(gezeigt[i].text.startsWith(f.meldungen[i].anfang)) << i << ": " << gezeigt[i].text.toStdString();
        EXPECT_EQ(gezeigt[i].titel, f.meldungen[i].titel) << i;
    }
    EXPECT_EQ(geladen, f.geladen);
    EXPECT_EQ(g.lader.jahr(), QString::fromLatin1(f.jahr));
    EXPECT_EQ(g.lader.auswahl(), g.lader.jahr()); // after every path the year field shows the loaded year
    EXPECT_EQ(g.lader.aktuellesJahr(), f.heute.year());
    // Every subsystem holds the loaded year.
    EXPECT_EQ(g.mitglieder.jahr(), g.lader.jahr());
    EXPECT_EQ(g.konten.jahr(), g.lader.jahr());
    EXPECT_EQ(g.einstellungsstand.jahr(), g.lader.jahr());
    EXPECT_EQ(g.abrechnungen.eingaben().jahr, g.lader.jahr());
    EXPECT_FALSE(g.konten.kasseAktiv());
    if (f.schreibgeschuetzt)
        QFile::setPermissions(t.ordner(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Ladereihenfolge, ::testing::ValuesIn(kLadefaelle), nachName);

// ---- What each path leaves loaded ----

TEST(Jahreslader, StartLaedtDasKalenderjahr)
{
    Testumgebung t(kNovember2012);
    for (const Datei& d : kVerein2012)
        t.schreibe(QString::fromLatin1(d.name), d.inhalt);
    Geladen g(t);
    g.starten();
    EXPECT_TRUE(t.meldungen.gezeigt.empty()) << meldungstexte(t);

    EXPECT_TRUE(g.vereinsnameDa);
    EXPECT_EQ(g.einstellungsstand.vereinsname(), QString::fromUtf8("KGV Süd"));
    EXPECT_EQ(g.lader.jahr(), "2012");
    EXPECT_EQ(g.lader.auswahl(), "2012");
    ASSERT_EQ(g.mitglieder.anzahl(), 2);
    EXPECT_EQ(g.mitglieder.mitglied(0).name(), QString::fromUtf8("Müller"));
    EXPECT_EQ(g.mitglieder.datei(), Mitgliedsdateistand::Gelesen);
    EXPECT_EQ(g.mitglieder.vorjahr().size(), 2u);
    // The settings as the tab is to show them, and as the statements use them.
    EXPECT_EQ(g.felder.preise.stromkosten, "0,27");
    EXPECT_EQ(g.felder.preise.abrechnungsdatum, "01.12.2012");
    EXPECT_EQ(g.felder.verein.bankname, "Sparkasse");
    EXPECT_EQ(g.einstellungsstand.preise().stromkosten, "0,27");
    EXPECT_EQ(g.einstellungsstand.preise().stromkostenVorjahr, "0,25");
    EXPECT_TRUE(g.einstellungsstand.EinstellungenGespeichert());
    // Both ledgers from their files, the bank account active.
    EXPECT_EQ(buchung::zeilen(g.konten.buchungen(false)),
              (QStringList{QString::fromUtf8("01.01.2012;Übertrag Saldo 2011;100,00;0,00"), QString::fromUtf8("15.03.2012;Abrechnung Müller;50,00;0,00")}));
    EXPECT_EQ(buchung::zeilen(g.konten.buchungen(true)), QStringList{"02.01.2012;Porto;0,00;1,45"});
    EXPECT_FALSE(g.konten.kasseAktiv());
    EXPECT_FALSE(g.konten.KontoGeaendert());
    // The statements of the members laid out with the loaded prices and club data.
    EXPECT_EQ(g.abrechnungen.anzahl(), 2);
    EXPECT_EQ(g.abrechnungen.summen().size(), 2u);
    EXPECT_EQ(g.abrechnungen.eingaben().vereinsname, QString::fromUtf8("KGV Süd"));
    EXPECT_EQ(g.abrechnungen.eingaben().preise, g.einstellungsstand.preise());
    EXPECT_EQ(g.abrechnungen.eingaben().verein, g.einstellungsstand.verein());
    EXPECT_EQ(g.abrechnungen.eingaben().heute, kNovember2012);
    EXPECT_EQ(g.abrechnungen.gemacht(), 0); // the pages wait until they are shown
    EXPECT_EQ(dateien(t), (QStringList{"Config.ini", "Config1.ini", "HandKasse2011.jb", "HandKasse2012.jb", "Konto2011.jb",
                                       "Konto2012.jb", "Mitgliedsdaten2011.jb", "Mitgliedsdaten2012.jb", "V.dat"}));
}

// After a save of the prices the statements are laid out anew from what is loaded; until then they
// keep the prices they were laid out with.
TEST(Jahreslader, AbrechnungenNachDemSpeichernDerPreise)
{
    Testumgebung t(kNovember2012);
    for (const Datei& d : kVerein2012)
        t.schreibe(QString::fromLatin1(d.name), d.inhalt);
    Geladen g(t);
    g.starten();
    const std::vector<abrechnung::Gesamtsumme> vorher = g.abrechnungen.summen();
    g.felder.preise.stromkosten = "0,30";
    ASSERT_OK(g.einstellungsstand.preiseSpeichern(t.umgebung, g.felder));
    EXPECT_EQ(g.abrechnungen.eingaben().preise.stromkosten, "0,27");
    g.lader.abrechnungenBerechnen();
    EXPECT_EQ(g.abrechnungen.eingaben().preise.stromkosten, "0,30");
    ASSERT_EQ(g.abrechnungen.summen().size(), 2u);
    // Müller used 76 kWh: 3 cents more each.
    EXPECT_EQ(*g.abrechnungen.summen()[0].cent() - *vorher[0].cent(), 228);
    EXPECT_EQ(g.abrechnungen.eingaben().mitglieder, g.mitglieder.mitglieder());
    EXPECT_EQ(g.lader.jahr(), "2012");
}

// The first start in a new calendar year: last year's members carried over (end readings as start
// readings) and written at once, last year's prices carried over, and the bank account started with
// the balance it ended with.
TEST(Jahreslader, ErsterStartImNeuenKalenderjahr)
{
    Testumgebung t(kJanuar2013);
    for (const Datei& d : kVerein2012)
        t.schreibe(QString::fromLatin1(d.name), d.inhalt);
    Geladen g(t);
    g.starten();
    ASSERT_EQ(t.meldungen.texte(), QStringList{neuesKontojahr("2013")});

    EXPECT_EQ(g.lader.jahr(), "2013");
    ASSERT_EQ(g.mitglieder.anzahl(), 2);
    const Mitglied& mueller = g.mitglieder.mitglied(0);
    EXPECT_EQ(mueller.name(), QString::fromUtf8("Müller"));
    EXPECT_EQ(mueller.stromAnfang().toString(), "1121");
    EXPECT_EQ(mueller.stromEnde().toString(), "");
    EXPECT_EQ(mueller.wasserAnfang().toString(), "340");
    EXPECT_EQ(mueller.wasserEnde().toString(), "");
    EXPECT_EQ(mueller.gartennummer().toString(), "17");
    EXPECT_EQ(g.mitglieder.mitglied(1).stromAnfang().toString(), ""); // no end reading last year: none to carry
    EXPECT_EQ(g.mitglieder.mitglied(1).wasserAnfang().toString(), "25");
    EXPECT_EQ(g.mitglieder.datei(), Mitgliedsdateistand::Gelesen);
    EXPECT_EQ(t.lies("Mitgliedsdaten2013.jb"),
              "M\xFCller;Hans;Gartenweg 3;12345 Musterstadt;012 3456;17;350;3;12,50;4,80;0,00;0,00;1121;;340;\r\n"
              "Meier;Anna;Weg 1;12345 Musterstadt;;18;300;0;12,50;0,00;0,00;0,00;;;25;\r\n");
    EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), kMitglieder2012);
    // Last year's file gives this year's previous-year records, each member its own.
    ASSERT_NE(g.mitglieder.vorjahrVon(0), nullptr);
    EXPECT_EQ(g.mitglieder.vorjahrVon(0)->stromEnde().toString(), "1121");
    ASSERT_NE(g.mitglieder.vorjahrVon(1), nullptr);
    EXPECT_EQ(g.mitglieder.vorjahrVon(1)->vorname().toString(), "Anna");

    // Last year's prices, the dates to be entered anew, written for the new year.
    EXPECT_EQ(g.felder.preise.stromkosten, "0,27");
    EXPECT_EQ(g.felder.preise.abrechnungsdatum, einstellungen::kBitteAktualisieren);
    EXPECT_EQ(g.einstellungsstand.preise().stromkostenVorjahr, "0,27");
    EXPECT_TRUE(QString::fromLatin1(t.lies("Config.ini")).contains("[2013]"));

    // The carry-over line: the balance of 2012 as its ledger showed it, written as the year's file.
    const QString uebertrag = QString::fromUtf8("01.01.2013;Übertrag Saldo 2012;150,00;0,00");
    EXPECT_EQ(buchung::zeilen(g.konten.aktive()), QStringList{uebertrag});
    EXPECT_EQ(t.liesZeilen("Konto2013.jb"), QStringList{uebertrag});
    EXPECT_FALSE(g.konten.KontoGeaendert());
    EXPECT_TRUE(g.konten.buchungen(true).isEmpty());
    EXPECT_FALSE(t.gibt("HandKasse2013.jb")); // the cash box is started when it is first opened

    // A second start the same year takes the year's own file.
    t.meldungen.gezeigt.clear();
    Geladen zweiter(t);
    zweiter.starten();
    EXPECT_TRUE(t.meldungen.gezeigt.empty()) << meldungstexte(t);
    EXPECT_EQ(zweiter.mitglieder.mitglieder(), g.mitglieder.mitglieder());
    EXPECT_EQ(buchung::zeilen(zweiter.konten.aktive()), QStringList{uebertrag});
}

// A carried-over member file that cannot be written is created by the first member save.
TEST(Jahreslader, NeuesKalenderjahrOhneGeschriebeneMitgliedsdatei)
{
    Testumgebung t(kJanuar2013);
    t.schreibe("Mitgliedsdaten2012.jb", kMitglieder2012);
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Mitgliedsdaten2013.jb")); // a folder in its place
    Geladen g(t);
    g.starten();
    ASSERT_GE(t.meldungen.gezeigt.size(), 2u) << meldungstexte(t);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith(nichtGespeichert("Mitgliedsdaten2013.jb"))) << meldungstexte(t);
    EXPECT_EQ(t.meldungen.gezeigt.back().text, keineDaten("2013"));
    EXPECT_EQ(g.mitglieder.anzahl(), 2); // carried over in memory
    EXPECT_EQ(g.mitglieder.datei(), Mitgliedsdateistand::Fehlt);

    ASSERT_TRUE(QDir(t.ordner()).rmdir("Mitgliedsdaten2013.jb"));
    ASSERT_OK(g.mitglieder.speichern(t.umgebung, 0, g.mitglieder.mitglied(0)));
    EXPECT_EQ(t.liesZeilen("Mitgliedsdaten2013.jb").size(), 2);
    EXPECT_EQ(g.mitglieder.datei(), Mitgliedsdateistand::Gelesen);
}

// "Laden" of a year without data: No keeps the loaded year; Yes makes it the loaded year with no
// members and writes nothing until its first member is saved, after which it loads as any other.
// "Laden" of a year without data after a year with data: it is made from that year, never empty.
TEST(Jahreslader, JahrOhneDatenAusDemVorjahrAnlegen)
{
    for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        const bool ja = antwort == Antwort::Ja;
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        Testumgebung t(kNovember2012);
        for (const Datei& d : kVerein2012)
            t.schreibe(QString::fromLatin1(d.name), d.inhalt);
        t.schreibe("Konto2009.jb", kKonto2011);
        t.schreibe("Mitgliedsdaten2009.jb", kMitglieder2011);
        Geladen g(t);
        g.starten();
        ASSERT_TRUE(g.konten.ok({"20.11.2012", "Spende", "5,00", ""}).ausgang == buchen::Ausgang::Gebucht);
        const QStringList vorher = dateien(t);
        g.schritte(-2);
        ASSERT_EQ(g.lader.auswahl(), "2010");

        t.meldungen.gezeigt.clear();
        t.meldungen.antworte(Antwort::Ok);
        t.meldungen.antworte(antwort);
        std::optional<Jahreslader::Ladung> ladung = g.lader.vorbereiten();
        ASSERT_EQ(t.meldungen.gezeigt.size(), 2u) << meldungstexte(t);
        EXPECT_TRUE(t.meldungen.gezeigt[1].text.startsWith(QStringLiteral("Soll das Jahr 2010 aus 2009 angelegt werden?")))
            << meldungstexte(t);
        EXPECT_EQ(t.meldungen.gezeigt[1].knoepfe, Knoepfe::JaNein);
        // Nothing is discarded or written before the window has asked about the unsaved edits.
        EXPECT_EQ(g.lader.jahr(), "2012");
        EXPECT_EQ(g.mitglieder.anzahl(), 2);
        EXPECT_TRUE(g.konten.KontoGeaendert());
        EXPECT_EQ(ladung.has_value(), ja);
        EXPECT_EQ(dateien(t), vorher);
        if (!ja) {
            EXPECT_EQ(g.lader.auswahl(), "2012");
            EXPECT_EQ(g.konten.aktive().size(), 3);
            continue;
        }
        EXPECT_EQ(ladung->uebernehmenAus, "2009");
        EXPECT_FALSE(ladung->neuesJahr);
        ASSERT_EQ(ladung->jahrgang.mitglieder.size(), 2u);
        EXPECT_EQ(ladung->jahrgang.mitglieder[0].stromAnfang(), QStringLiteral("500")); // 2009's end reading
        EXPECT_TRUE(ladung->jahrgang.mitglieder[0].stromEnde().isEmpty());

        g.lader.laden(std::move(*ladung), g.felder);
        EXPECT_EQ(g.lader.jahr(), "2010");
        EXPECT_EQ(g.mitglieder.anzahl(), 2);
        EXPECT_EQ(g.mitglieder.datei(), Mitgliedsdateistand::Gelesen);
        EXPECT_EQ(t.liesZeilen("Mitgliedsdaten2010.jb").size(), 2);
        EXPECT_EQ(g.felder.preise.stromkosten, ""); // 2009 has no prices to carry
        // The bank account starts with the balance of 2009, dated 1 January; the unsaved posting of 2012
        // is gone with its year.
        const QString uebertrag = QString::fromUtf8("01.01.2010;Übertrag Saldo 2009;75,50;0,00");
        EXPECT_EQ(buchung::zeilen(g.konten.aktive()), QStringList{uebertrag});
        EXPECT_EQ(t.liesZeilen("Konto2010.jb"), QStringList{uebertrag});
        EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), kMitglieder2012);
    }
}

// "+" and "-" step the year field, never past the calendar year; a step loads nothing.
TEST(Jahreslader, AuswahlSchritteNieUeberDasKalenderjahr)
{
    struct Schritt {
        int schritt;
        const char* auswahl;
    };
    Testumgebung t(kNovember2012);
    t.schreibe("Mitgliedsdaten2012.jb", kMitglieder2012);
    Geladen g(t);
    g.starten();
    t.meldungen.gezeigt.clear();
    for (const Schritt s : {Schritt{+1, "2012"}, Schritt{-1, "2011"}, Schritt{-1, "2010"}, Schritt{+1, "2011"},
                            Schritt{+1, "2012"}, Schritt{+1, "2012"}, Schritt{-1, "2011"}}) {
        g.lader.auswahlSchritt(s.schritt);
        EXPECT_EQ(g.lader.auswahl(), QString::fromLatin1(s.auswahl)) << s.schritt << " to " << s.auswahl;
        EXPECT_EQ(g.lader.jahr(), "2012");
    }
    EXPECT_TRUE(t.meldungen.gezeigt.empty());

    // From a year loaded before, the steps still end at the calendar year.
    t.schreibe("Mitgliedsdaten2010.jb", kMitglieder2011);
    g.schritte(-1);
    ASSERT_EQ(g.lader.auswahl(), "2010");
    ASSERT_TRUE(g.laden());
    g.schritte(5);
    EXPECT_EQ(g.lader.auswahl(), "2012");
    EXPECT_EQ(g.lader.jahr(), "2010");
}

// JahrLaden from a member file that went missing or unreadable after the year was loaded: nothing
// loaded before changes, and an unreadable file is never written over by a member save.
TEST(Jahreslader, FehlgeschlagenesNeuLadenAendertNichts)
{
    struct Fall {
        const char* name;
        bool entfernen; // else unreadable
        Mitgliedsdateistand danach;
    };
    for (const Fall& f : {Fall{"entfernt", true, Mitgliedsdateistand::Gelesen}, Fall{"unlesbar", false, Mitgliedsdateistand::Unlesbar}}) {
        SCOPED_TRACE(f.name);
        Testumgebung t(kNovember2012);
        for (const Datei& d : kVerein2012)
            t.schreibe(QString::fromLatin1(d.name), d.inhalt);
        const OhneLeserechte wieEinBenutzer;
        Geladen g(t);
        g.starten();
        ASSERT_TRUE(g.konten.ok({"20.11.2012", "Spende", "5,00", ""}).ausgang == buchen::Ausgang::Gebucht);
        const std::vector<Mitglied> mitglieder = g.mitglieder.mitglieder();
        const QStringList konto = buchung::zeilen(g.konten.aktive());
        const std::vector<abrechnung::Gesamtsumme> summen = g.abrechnungen.summen();
        const Preise preise = g.einstellungsstand.preise();
        // The settings file changed meanwhile: a reload that fails must not take it.
        t.schreibe("Config.ini", "[2012]\r\nStromkosten=9,99\r\n");

        if (f.entfernen)
            ASSERT_TRUE(QFile::remove(t.pfad("Mitgliedsdaten2012.jb")));
        else
            unlesbar(t, "Mitgliedsdaten2012.jb");
        t.meldungen.gezeigt.clear();
        EXPECT_FALSE(g.neuLaden());
        ASSERT_EQ(t.meldungen.gezeigt.size(), 1u) << meldungstexte(t);
        EXPECT_EQ(t.meldungen.gezeigt[0].text, f.entfernen ? keineDaten("2012") : nichtLesbar("Mitgliedsdaten2012.jb"));

        EXPECT_EQ(g.lader.jahr(), "2012");
        EXPECT_EQ(g.mitglieder.mitglieder(), mitglieder);
        EXPECT_EQ(g.mitglieder.datei(), f.danach);
        EXPECT_EQ(buchung::zeilen(g.konten.aktive()), konto);
        EXPECT_TRUE(g.konten.KontoGeaendert()); // the posting is still due for its question
        EXPECT_EQ(g.abrechnungen.summen(), summen);
        EXPECT_EQ(g.einstellungsstand.preise(), preise);
        EXPECT_EQ(g.felder.preise.stromkosten, "0,27");

        const Ergebnis e = g.mitglieder.speichern(t.umgebung, 0, g.mitglieder.mitglied(0));
        if (f.entfernen) {
            EXPECT_TRUE(e.ok) << e.meldung.toStdString(); // the members in memory make the file again
        } else {
            EXPECT_FALSE(e.ok);
            EXPECT_TRUE(e.meldung.contains("\"Mitgliedsdaten2012.jb\"")) << e.meldung.toStdString();
            QFile::setPermissions(t.pfad("Mitgliedsdaten2012.jb"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), kMitglieder2012);
            // Once the file can be read again, the reload takes it and saving works again.
            EXPECT_TRUE(g.neuLaden());
            EXPECT_EQ(g.mitglieder.datei(), Mitgliedsdateistand::Gelesen);
            EXPECT_EQ(g.einstellungsstand.preise().stromkosten, "9,99");
            ASSERT_OK(g.mitglieder.speichern(t.umgebung, 0, g.mitglieder.mitglied(0)));
        }
    }
}

// Last year's record of each member is found by who the member is, whatever the order of the files:
// the printed surname and first name, and the garden number where two share both.
TEST(Jahreslader, VorjahrNachDerPersonNichtNachDerStelle)
{
    Testumgebung t(kNovember2012);
    t.schreibe("Mitgliedsdaten2012.jb", "M\xFCller;Hans;;;;17;;;;;;;1121;1200;340;350\r\n"
                                        "Wei\xDF;J\xF6rg;;;;20;;;;;;;700;750;10;12\r\n"
                                        "Meier;Anna;;;;18;;;;;;;500;520;20;25\r\n"
                                        "Meier;Anna;;;;19;;;;;;;800;830;30;31\r\n"
                                        "Neu;Nina;;;;21;;;;;;;;;;\r\n");
    // Other order; Weiß was exempt last year; two Anna Meier told apart by their gardens.
    t.schreibe("Mitgliedsdaten2011.jb", "Meier;Anna;;;;19;;;;;;;780;800;28;30\r\n"
                                        "Wei\xDF" "2;J\xF6rg;;;;20;;;;;;;650;700;8;10\r\n"
                                        "Meier;Anna;;;;18;;;;;;;480;500;15;20\r\n"
                                        "M\xFCller;Hans;;;;17;;;;;;;980;1121;290;340\r\n");
    Geladen g(t);
    g.starten();
    const std::vector<const char*> erwartet = {"1121", "700", "500", "800", nullptr}; // last year's end reading
    ASSERT_EQ(g.mitglieder.anzahl(), 5);
    const std::vector<std::optional<Mitglied>> gedruckteVorjahre = g.abrechnungen.eingaben().vorjahr;
    ASSERT_EQ(gedruckteVorjahre.size(), 5u);
    for (qsizetype i = 0; i < 5; ++i) {
        SCOPED_TRACE(g.mitglieder.mitglied(i).namenszeile().toStdString());
        const Mitglied* vorjahr = g.mitglieder.vorjahrVon(i);
        const std::optional<Mitglied>& gedruckt = gedruckteVorjahre[static_cast<std::size_t>(i)];
        if (!erwartet[static_cast<std::size_t>(i)]) {
            EXPECT_EQ(vorjahr, nullptr);
            EXPECT_FALSE(gedruckt.has_value());
            continue;
        }
        ASSERT_NE(vorjahr, nullptr);
        EXPECT_EQ(vorjahr->stromEnde(), QString::fromLatin1(erwartet[static_cast<std::size_t>(i)]));
        EXPECT_EQ(vorjahr->gartennummer(), g.mitglieder.mitglied(i).gartennummer());
        // The statements read the same record.
        ASSERT_TRUE(gedruckt.has_value());
        EXPECT_EQ(*gedruckt, *vorjahr);
    }

    // "Laden" of the same year matches them the same way.
    t.meldungen.gezeigt.clear();
    ASSERT_TRUE(g.laden());
    EXPECT_EQ(g.abrechnungen.eingaben().vorjahr, gedruckteVorjahre);
}

} // namespace

// A January payment for last year's statement is booked in the next year's ledger: loading the year of
// the statement reads it from there, by the year its text names or by its assignment.
TEST(Jahreslader, ZahlungenImFolgejahrFuerDieseAbrechnungen)
{
    Testumgebung t(kJanuar2013);
    for (const Datei& d : kVerein2012)
        t.schreibe(QString::fromLatin1(d.name), d.inhalt);
    t.schreibe("Konto2013.jb", "01.01.2013;\xDC" "bertrag Saldo 2012;150,00;0,00\r\n"
                               "05.01.2013;Abrechnung M\xFCller 2012;25,00;0,00\r\n"
                               "07.01.2013;Restzahlung;10,00;0,00\r\n"
                               "08.01.2013;Abrechnung Meier;99,00;0,00\r\n");
    t.schreibe("HandKasse2013.jb", "09.01.2013;Bar von Anna;7,00;0,00\r\n");
    t.schreibe("Zahlungen2013.txt", "Konto;07.01.2013;10,00;Restzahlung;Meier;Anna;18;2012\r\n"
                                    "Kasse;09.01.2013;7,00;Bar von Anna;Meier;Anna;18;2012\r\n"
                                    "Konto;31.01.2013;10,00;Restzahlung;Meier;Anna;18;2012\r\n");
    Geladen g(t);
    g.starten();
    g.lader.auswahlSchritt(-1);
    ASSERT_TRUE(g.laden());
    ASSERT_EQ(g.lader.jahr(), "2012");
    const mitgliedskonto::Kontenstand stand = g.mitgliedskonten.stand();
    ASSERT_EQ(stand.konten.size(), 2u);
    // Müller: 50,00 in 2012 and 25,00 named for 2012 in January; Meier: the two assigned entries, not
    // the stale line, and not "Abrechnung Meier" of 2013, which pays that year's statement.
    EXPECT_EQ(stand.konten[0].bezahlt, 7500);
    EXPECT_EQ(stand.konten[1].bezahlt, 1700);
    ASSERT_EQ(stand.konten[1].zahlungen.size(), 2u);
    EXPECT_EQ(stand.konten[1].zahlungen[0].kontojahr, "2013");
    EXPECT_EQ(stand.konten[1].zahlungen[0].eintrag, -1);
}
