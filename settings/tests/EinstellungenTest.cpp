// Loading and saving the settings without the tab: the loader's cases, the saves and the restore.
#include "Einstellungen.h"
#include "Einstellungsstand.h"
#include "modINI.h"

#include "Testumgebung.h"

#include <QDir>
#include <QFile>

#include <array>

using einstellungen::Einstellungsfelder;

namespace {

using Sieben = std::array<QString, 7>;
using Sechs = std::array<QString, 6>;

// The club data with the six texts, the salutation and the GiroCode box.
Vereinsdaten vereinsdaten(const Sechs& texte, const QString& anrede = {}, bool giroCode = true)
{
    // The index on Vereinsdaten reaches just the six texts, so the salutation and the box are set
    // by name. With both left out the result has an empty salutation and a ticked box, which is
    // also what a load yields for a file without those keys.
    Vereinsdaten v;
    for (std::size_t i = 0; i < texte.size(); ++i)
        v[i] = texte[i];
    v.kassenwartAnrede = anrede;
    v.giroCode = giroCode;
    return v;
}

// Takes the seven indexed prices in the order electricity, water, energy flat rate, membership
// fee, lease, tax, area. The two dates, the advance payment flags and last year's prices lie
// outside this index, so the tests check them by name.
Sieben siebenPreise(const Preise& p)
{
    Sieben a;
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = p[i];
    return a;
}

// GoogleTest builds a new fixture for each test, so nothing carries over between tests. Within one
// test, stand and f live on from one load to the next, and many tests use that: they put a
// contrary value there first and then show that the next load replaces or keeps it.
class Einstellungsdateien : public ::testing::Test {
protected:
    // The prices are in Config.ini with one section per year, the club data in Config1.ini under
    // [Daten].
    QString preise() const { return t.pfad("Config.ini"); }
    QString verein() const { return t.pfad("Config1.ini"); }
    // Loads jahr as the program does in the calendar year aktuell.
    Ergebnis laden(const QString& jahr = QStringLiteral("2012"), int aktuell = 2012)
    {
        // One call reads both files into f and updates stand. jahr picks the section, while
        // aktuell decides whether a missing section may be filled from the year before: that
        // happens only when the two name the same year.
        return stand.laden(t.umgebung, jahr, aktuell, f);
    }
    // No year is passed here: stand writes to the section of the year it loaded last, so laden has
    // to run before a save that is meant to succeed.
    Ergebnis preiseSpeichern() { return stand.preiseSpeichern(t.umgebung, f); }
    Ergebnis vereinsdatenSpeichern() { return stand.vereinsdatenSpeichern(t.umgebung, f); }
    Sieben preisfelder() const { return siebenPreise(f.preise); }
    void preisfelderSetzen(const Sieben& p)
    {
        for (std::size_t i = 0; i < p.size(); ++i)
            f.preise[i] = p[i];
    }

    Testumgebung t;
    Einstellungsstand stand;
    Einstellungsfelder f;
};

// The literals are split because a hex escape takes in every hex digit that follows it: in
// "\xE4che" the c would become part of the escape. Where the next letter is no hex digit, as in
// "M\xE4rz", no split is needed.
const QByteArray kFlaeche = "Fl\xE4" "che";
const QByteArray kUeberweis = "\xDC" "berweisdatum";

// Hand-written by a treasurer: comments, mixed case, blanks around "=", quotes, keys and sections of
// its own, the umlaut keys in Windows-1252.
const QByteArray kHandgeschrieben =
    "; Preise Kleingartenverein\r\n"
    "[2011]\r\n"
    "Stromkosten=0,25\r\n"
    "wasserkosten = 2,00\r\n"
    "\r\n"
    "[2012]\r\n"
    "; vom Vorstand beschlossen\r\n"
    "STROMKOSTEN = 0,27\r\n"
    "Wasserkosten=\"2,10\"\r\n"
    "Energiepauschale\t=\t25\r\n"
    "Beitrag=42,00\r\n"
    "Notiz=nicht vom Programm\r\n"
    "pacht=0,21\r\n"
    "Steuer=0,02\r\n"
    + kFlaeche + "=0,05\r\n"
    "abrechnungsdatum=15.11.2012\r\n"
    + kUeberweis + "=15.12.2012\r\n"
    "Vorauszahlung Strom = 1\r\n"
    "\r\n"
    "[Sonstiges]\r\n"
    "Stromkosten=9,99\r\n";

} // namespace

// The loader must find the keys in any case, drop blanks and tabs around "=" and strip the quotes.
// It must also stay inside [2012]: the 9,99 under [Sonstiges] may not show up as a price.
TEST_F(Einstellungsdateien, HandgeschriebeneDateiLadenUndNurEigeneSchluesselSpeichern)
{
    t.schreibe("Config.ini", kHandgeschrieben);
    ASSERT_OK(laden());
    EXPECT_EQ(preisfelder(), (Sieben{"0,27", "2,10", "25", "42,00", "0,21", "0,02", "0,05"}));
    EXPECT_EQ(f.preise.abrechnungsdatum, "15.11.2012");
    EXPECT_EQ(f.preise.ueberweisdatum, "15.12.2012");
    EXPECT_TRUE(f.preise.vorauszahlungStrom);
    // The file has no key for water, and a missing key means the advance payment is off.
    EXPECT_FALSE(f.preise.vorauszahlungWasser);
    EXPECT_TRUE(stand.preise().vorauszahlungStrom);
    EXPECT_FALSE(stand.preise().vorauszahlungWasser);
    // Last year's two prices come from [2011], the section of the loaded year minus one. They are
    // kept in the state for the statements and are not among the seven fields.
    EXPECT_EQ(stand.preise().stromkostenVorjahr, "0,25");
    EXPECT_EQ(stand.preise().wasserkostenVorjahr, "2,00");
    EXPECT_EQ(stand.preise().flaeche, "0,05");
    EXPECT_EQ(stand.preise().ueberweisdatum, "15.12.2012");
    EXPECT_EQ(t.lies("Config.ini"), kHandgeschrieben) << "loading an existing year writes nothing";

    f.preise.stromkosten = "0,30";
    f.preise.vorauszahlungWasser = true;
    ASSERT_OK(preiseSpeichern());
    // The expected file is the original with four replacements, so a change to any other byte
    // fails the test. Lines of the program's own keys keep their spelling of the key but lose
    // quotes and blanks, even where the value is the same. The missing water flag is added after
    // the last key and before the blank line, so it stays in [2012]. Comments, Notiz and the
    // [2011] line "wasserkosten = 2,00" remain as typed.
    QByteArray erwartet = kHandgeschrieben;
    erwartet.replace("STROMKOSTEN = 0,27", "STROMKOSTEN=0,30");
    erwartet.replace("Wasserkosten=\"2,10\"", "Wasserkosten=2,10");
    erwartet.replace("Energiepauschale\t=\t25", "Energiepauschale=25");
    erwartet.replace("Vorauszahlung Strom = 1\r\n", "Vorauszahlung Strom=1\r\nVorauszahlung Wasser=1\r\n");
    EXPECT_EQ(t.lies("Config.ini"), erwartet);
}

TEST_F(Einstellungsdateien, OhneConfigIni)
{
    // A year loaded before leaves last year's price and an advance payment switched on.
    t.schreibe("Config.ini", "[2011]\r\nStromkosten=0,99\r\n[2012]\r\nStromkosten=0,27\r\nVorauszahlung Strom=1\r\n");
    ASSERT_OK(laden());
    ASSERT_EQ(stand.preise().stromkostenVorjahr, "0,99");
    ASSERT_TRUE(stand.preise().vorauszahlungStrom);
    ASSERT_TRUE(QFile::remove(preise()));

    // The fields get values that differ from the expected result, so that a load which leaves them
    // alone can be told from one which resets them.
    f.preise.abrechnungsdatum = "15.11.2011";
    f.preise.vorauszahlungStrom = f.preise.vorauszahlungWasser = true;
    ASSERT_OK(laden());
    // A missing file gives "0,00" in each price, unlike a file that merely lacks the section,
    // which gives empty fields.
    EXPECT_EQ(preisfelder(), (Sieben{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    // The two dates part ways here: the transfer date gets the same "0,00" as the prices, while
    // the statement date shown in the field is kept and taken over into the state.
    EXPECT_EQ(f.preise.ueberweisdatum, "0,00");
    EXPECT_EQ(f.preise.abrechnungsdatum, "15.11.2011");
    EXPECT_EQ(stand.preise().abrechnungsdatum, "15.11.2011");
    EXPECT_FALSE(f.preise.vorauszahlungStrom);
    EXPECT_FALSE(f.preise.vorauszahlungWasser);
    EXPECT_FALSE(stand.preise().vorauszahlungStrom);
    EXPECT_FALSE(stand.preise().vorauszahlungWasser);
    // Last year's prices become empty instead of "0,00". Without this reset the 0,99 of the
    // earlier load would still be there.
    EXPECT_EQ(stand.preise().stromkostenVorjahr, "");
    EXPECT_EQ(stand.preise().wasserkostenVorjahr, "");
    EXPECT_EQ(stand.altePreise().stromkosten, "0,00");
    EXPECT_TRUE(QDir(t.ordner()).entryList(QDir::Files).isEmpty()) << "no file is written";
}

// The loaded year is the calendar year and has no section yet, so the load itself takes over the
// prices of [2011] and writes them to a new [2012]. Both dates get a placeholder text, since the
// dates of last year cannot hold for the new one.
TEST_F(Einstellungsdateien, NeuesKalenderjahrUebernimmtDieVorjahrespreise)
{
    const QByteArray vorher = "[2011]\r\nStromkosten=0,25\r\nWasserkosten=2,00\r\nEnergiepauschale=25\r\nBeitrag=40\r\n"
                              "Pacht=0,20\r\nSteuer=0,02\r\n" + kFlaeche + "=0,05\r\nAbrechnungsdatum=15.11.2011\r\n"
                              "Vorauszahlung Strom=1\r\n";
    t.schreibe("Config.ini", vorher);
    ASSERT_OK(laden());
    EXPECT_EQ(preisfelder(), (Sieben{"0,25", "2,00", "25", "40", "0,20", "0,02", "0,05"}));
    EXPECT_EQ(f.preise.abrechnungsdatum, "Bitte aktualisieren");
    EXPECT_EQ(f.preise.ueberweisdatum, "Bitte aktualisieren");
    EXPECT_TRUE(f.preise.vorauszahlungStrom) << "the advance payments are carried over";
    EXPECT_FALSE(f.preise.vorauszahlungWasser);
    EXPECT_EQ(stand.preise().stromkosten, "0,25");
    EXPECT_EQ(stand.preise().abrechnungsdatum, "Bitte aktualisieren");
    EXPECT_EQ(stand.altePreise().flaeche, "0,05");
    // The old text must remain untouched in front of the new section. That section gets all eleven
    // keys, including "Vorauszahlung Wasser=0", though [2011] has no such line.
    EXPECT_EQ(t.lies("Config.ini"),
              vorher + "[2012]\r\nStromkosten=0,25\r\nWasserkosten=2,00\r\nEnergiepauschale=25\r\nBeitrag=40\r\n"
                       "Pacht=0,20\r\nSteuer=0,02\r\n" + kFlaeche + "=0,05\r\nAbrechnungsdatum=Bitte aktualisieren\r\n"
                       + kUeberweis + "=Bitte aktualisieren\r\nVorauszahlung Strom=1\r\nVorauszahlung Wasser=0\r\n");
}

// Without prices of last year there is nothing to carry: no empty section is written at every start.
TEST_F(Einstellungsdateien, OhneVorjahrespreiseWirdNichtsGeschrieben)
{
    // The only section is three years old. The loader looks just one year back, to 2011, and does
    // not search for the newest prices.
    const QByteArray vorher = "[2009]\r\nStromkosten=0,20\r\n";
    t.schreibe("Config.ini", vorher);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ASSERT_OK(laden());
        // Sieben{} holds null strings; QString compares null and empty as equal, so this checks
        // for seven empty fields.
        EXPECT_EQ(preisfelder(), Sieben{});
        EXPECT_EQ(f.preise.abrechnungsdatum, "");
        EXPECT_EQ(t.lies("Config.ini"), vorher);
    }
}

// Stromkosten decides whether a year counts as present. [2012] exists here but lacks that key, so
// it is filled from [2011] like a missing section, and the Beitrag of 50 is lost because [2011]
// has none.
TEST_F(Einstellungsdateien, AbschnittOhneStromkostenWirdUeberschrieben)
{
    t.schreibe("Config.ini", "[2011]\r\nStromkosten=0,25\r\n[2012]\r\nVorauszahlung Strom=1\r\nBeitrag=50\r\n");
    ASSERT_OK(laden());
    EXPECT_EQ(f.preise.stromkosten, "0,25");
    EXPECT_EQ(f.preise.beitrag, "") << "every price comes from last year";
    EXPECT_TRUE(f.preise.vorauszahlungStrom) << "the flag read from the year itself stays";
    // The same result has to be in the file, or the next load would show other values than this
    // one.
    EXPECT_EQ(IniLesen("2012", "Beitrag", preise()), "");
    EXPECT_EQ(IniLesen("2012", "Vorauszahlung Strom", preise()), "1");
}

// Both years have a section for the year before them, 2010 and 2012, so prices to carry over do
// exist. They are not used because neither year is the calendar year 2012 that laden passes by
// default.
TEST_F(Einstellungsdateien, FruehereJahreOhneAbschnittBleibenLeerUndUnveraendert)
{
    const QByteArray vorher = "[2012]\r\nStromkosten=0,27\r\n[2010]\r\nStromkosten=0,22\r\n";
    t.schreibe("Config.ini", vorher);
    for (const char* jahr : {"2011", "2013"}) {
        SCOPED_TRACE(jahr);
        // The old text shows that the load empties the date. This differs from the case without
        // Config.ini, where the date in the field is kept.
        f.preise.abrechnungsdatum = "alt";
        ASSERT_OK(laden(QString::fromLatin1(jahr)));
        EXPECT_EQ(preisfelder(), Sieben{});
        EXPECT_EQ(f.preise.abrechnungsdatum, "");
        EXPECT_EQ(f.preise.ueberweisdatum, "");
        EXPECT_EQ(t.lies("Config.ini"), vorher);
    }
}

TEST_F(Einstellungsdateien, NurEinsSchaltetDieVorauszahlungEin)
{
    struct Fall {
        const char* zeile;
        bool strom;
    };
    // The value is compared as text after blanks and quotes are removed, not as a number: "01" has
    // the value one and still leaves the flag off. The last row makes sure that the key for water
    // does not switch on electricity.
    for (const Fall& fall : {Fall{"Vorauszahlung Strom=1", true}, Fall{"Vorauszahlung Strom = \"1\" ", true},
                             Fall{"vorauszahlung strom=1", true}, Fall{"Vorauszahlung Strom=0", false},
                             Fall{"Vorauszahlung Strom=", false}, Fall{"Vorauszahlung Strom=2", false},
                             Fall{"Vorauszahlung Strom=01", false}, Fall{"Vorauszahlung Strom=ja", false},
                             Fall{"Vorauszahlung Wasser=1", false}}) {
        SCOPED_TRACE(fall.zeile);
        // The year loaded before had the other setting, in the state and in the field.
        t.schreibe("Config.ini", QByteArray("[2012]\r\nStromkosten=0,27\r\nVorauszahlung Strom=")
                                     + (fall.strom ? "0" : "1") + "\r\n");
        ASSERT_OK(laden());
        // These two checks secure the starting point. For the row "Vorauszahlung Strom=1" both
        // must be false here, otherwise the true expected below could be left over from the load
        // before.
        ASSERT_EQ(stand.preise().vorauszahlungStrom, !fall.strom);
        ASSERT_EQ(f.preise.vorauszahlungStrom, !fall.strom);

        t.schreibe("Config.ini", QByteArray("[2012]\r\nStromkosten=0,27\r\n") + fall.zeile + "\r\n");
        ASSERT_OK(laden());
        EXPECT_EQ(stand.preise().vorauszahlungStrom, fall.strom);
        EXPECT_EQ(f.preise.vorauszahlungStrom, fall.strom);
    }
}

// Three copies of the club data are told apart here: the fields in f, the data in use in
// stand.verein() and the snapshot in stand.alteVereinsdaten(). After a load without the file they
// differ; after a load with it they are equal.
TEST_F(Einstellungsdateien, Vereinsdaten)
{
    // A club file loaded before; then it is gone.
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=Alte Bank\r\nAnrede=Frau\r\n");
    ASSERT_OK(laden());
    ASSERT_TRUE(QFile::remove(verein()));
    // The price file is missing too, but that does not stop the load of the club data. The text in
    // the field must be gone after the next load.
    f.verein.iban = "vorher";
    ASSERT_EQ(f.verein.kassenwartAnrede, "Frau");

    ASSERT_OK(laden());
    EXPECT_EQ(f.verein, vereinsdaten({}, "Frau")) << "the six texts empty, the salutation as shown";
    EXPECT_EQ(stand.verein(), vereinsdaten({"Alte Bank", "", "", "", "", ""}, "Frau"))
        << "without Config1.ini the club data the statements use stay";
    // The snapshot follows the fields and not the data in use, so "Alte Bank" is not in it.
    EXPECT_EQ(stand.alteVereinsdaten(), vereinsdaten({}, "Frau"));

    // The keys BLZ and Kontonummer hold the IBAN and the BIC. Name, Name1 and Name2 are three
    // separate keys; Name2 is left out to show that its field stays empty and does not pick up one
    // of the others.
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=Sparkasse Gartenstadt\r\nblz = DE44 1234\r\nKontonummer=SOLADES1GTS\r\n"
                              "Name1=B\xE4" "cker,Anna\r\nName=Dieter Fuchs\r\nAnrede=Dr.\r\n");
    ASSERT_OK(laden());
    const Vereinsdaten erwartet = vereinsdaten(
        {"Sparkasse Gartenstadt", "DE44 1234", "SOLADES1GTS", QString::fromUtf8("Bäcker,Anna"), "", "Dieter Fuchs"}, "Dr.");
    EXPECT_EQ(f.verein, erwartet);
    EXPECT_EQ(stand.alteVereinsdaten(), erwartet);
    EXPECT_EQ(stand.verein(), erwartet);
    EXPECT_EQ(stand.verein().kassenwartName, "Dieter Fuchs");
    EXPECT_EQ(stand.verein().kassenwartAnrede, "Dr.");
}

// The year loaded last, 2011, receives the prices even though the calendar year is 2012. Missing
// keys are inserted in a fixed order at the end of [2011], so they cannot slip into the section
// behind it.
TEST_F(Einstellungsdateien, PreiseSpeichernSchreibtNurDenAbschnittDesJahres)
{
    const QByteArray vorher = "[2011]\r\nStromkosten=0,25\r\n[2012]\r\nStromkosten=0,27\r\n";
    t.schreibe("Config.ini", vorher);
    ASSERT_OK(laden("2011"));
    preisfelderSetzen({"0,26", "2", "3", "4", "5", "6", "7"});
    f.preise.ueberweisdatum = QString::fromUtf8("Ende März");
    f.preise.abrechnungsdatum = "15.11.2011";
    f.preise.vorauszahlungStrom = true;
    ASSERT_OK(preiseSpeichern());
    EXPECT_EQ(t.lies("Config.ini"), "[2011]\r\nStromkosten=0,26\r\nWasserkosten=2\r\nEnergiepauschale=3\r\nBeitrag=4\r\n"
                                    "Pacht=5\r\nSteuer=6\r\n" + kFlaeche + "=7\r\nAbrechnungsdatum=15.11.2011\r\n"
                                    + kUeberweis + "=Ende M\xE4rz\r\nVorauszahlung Strom=1\r\nVorauszahlung Wasser=0\r\n"
                                    "[2012]\r\nStromkosten=0,27\r\n");
    // After a successful save the state and the snapshot both hold the saved prices, so a later
    // restore goes back to these and not to the values loaded before.
    EXPECT_EQ(siebenPreise(stand.preise()), (Sieben{"0,26", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(stand.preise().abrechnungsdatum, "15.11.2011");
    EXPECT_EQ(stand.preise().ueberweisdatum, QString::fromUtf8("Ende März"));
    EXPECT_TRUE(stand.preise().vorauszahlungStrom);
    EXPECT_FALSE(stand.preise().vorauszahlungWasser);
    EXPECT_EQ(stand.preise().stromkostenVorjahr, "") << "last year's prices are read, never saved";
    EXPECT_EQ(siebenPreise(stand.altePreise()), (Sieben{"0,26", "2", "3", "4", "5", "6", "7"}));

    // The transfer date has no snapshot: restoring keeps what is typed there.
    f.preise.ueberweisdatum = "morgen";
    stand.zuruecksetzen(f);
    EXPECT_EQ(f.preise.ueberweisdatum, "morgen");
}

TEST_F(Einstellungsdateien, WerteWerdenGespeichertWieGetippt)
{
    ASSERT_OK(laden());
    // The blanks around 0,30 and the dot for thousands pass the number check and reach the file
    // unchanged. Empty prices are accepted as well.
    preisfelderSetzen({" 0,30 ", "1.234,5", "", "", "", "", ""});
    f.preise.ueberweisdatum = "bald";
    ASSERT_OK(preiseSpeichern());
    EXPECT_TRUE(t.lies("Config.ini").contains("Stromkosten= 0,30 \r\nWasserkosten=1.234,5\r\n"));
    EXPECT_EQ(stand.preise().stromkosten, " 0,30 ");

    // A text as it was loaded is kept as it stands, even when it is no number.
    t.schreibe("Config.ini", "[2012]\r\nStromkosten=0,27\r\nEnergiepauschale=viel\r\n");
    ASSERT_OK(laden());
    ASSERT_EQ(f.preise.energiepauschale, "viel");
    // "viel" would be refused if it were typed over another text. It passes because the field
    // still equals what was loaded, so an old file with such an entry does not block the saving of
    // other prices.
    ASSERT_OK(preiseSpeichern());
    EXPECT_TRUE(t.lies("Config.ini").contains("Energiepauschale=viel\r\n"));
}

// A typed price that is no German number is refused, naming the field and the right form; nothing is
// written and nothing in the settings' state changes.
TEST_F(Einstellungsdateien, GetippterPreisOhneZahlWirdAbgelehnt)
{
    // feld is the index into Preise, genannt the label the message must quote, and richtig the
    // example it must offer.
    struct Fall {
        std::size_t feld;
        const char* text;
        const char* genannt;
        const char* richtig;
    };
    // Where the text can be read as a number with a point for decimals, the message suggests that
    // same number in German form: "0.27" becomes "0,27" and "1,234.50" becomes "1234,50". For
    // "zwei" and "0,05 €" it falls back on the general example "12,50".
    const Fall faelle[] = {
        {1, "zwei", "Wasserkosten pro m³", "12,50"},
        {0, "0.27", "Stromkosten pro KWh Mitglieder", "0,27"},
        {3, "1,234.50", "Mitgliedsbeitrag", "1234,50"},
        {6, "0,05 €", "Flächenbeitrag", "12,50"},
    };
    ASSERT_OK(laden());
    const Preise preiseVorher = stand.preise();
    const Preise altePreiseVorher = stand.altePreise();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Each round starts from prices that can be saved and then spoils one, so the refusal can
        // come only from the field under test.
        preisfelderSetzen({"0,27", "2,20", "", "", "", "", ""});
        f.preise.ueberweisdatum = "bald";
        f.preise[fall.feld] = QString::fromUtf8(fall.text);
        const Ergebnis e = preiseSpeichern();
        ASSERT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains("\"" + QString::fromUtf8(fall.genannt) + "\"")) << e.meldung.toStdString();
        EXPECT_TRUE(e.meldung.contains("zum Beispiel " + QString::fromUtf8(fall.richtig))) << e.meldung.toStdString();
        // There was no Config.ini at the load either, so its absence proves that the check runs
        // before the file is opened for writing.
        EXPECT_FALSE(t.gibt("Config.ini"));
        EXPECT_EQ(stand.preise(), preiseVorher);
        EXPECT_EQ(stand.altePreise(), altePreiseVorher);
    }
}

TEST_F(Einstellungsdateien, MisslungeneSpeicherungAendertNichts)
{
    t.schreibe("Config.ini", "[2012]\r\nStromkosten=0,27\r\n");
    t.schreibe("Config1.ini", "[Daten]\r\nBLZ=DE alt\r\n");
    ASSERT_OK(laden());
    // Copies, not references: they have to keep the values from before the failed saves to be of
    // use in the comparison below.
    const Preise preiseVorher = stand.preise();
    const Preise altePreiseVorher = stand.altePreise();
    const Vereinsdaten vereinVorher = stand.verein();
    const Vereinsdaten alteVereinsdatenVorher = stand.alteVereinsdaten();
    // Folders in place of the files make every write fail.
    for (const char* datei : {"Config.ini", "Config1.ini"}) {
        // The file has to go first, because mkdir fails while something of the same name exists.
        ASSERT_TRUE(QFile::remove(t.pfad(datei)));
        ASSERT_TRUE(QDir(t.ordner()).mkdir(datei));
    }
    f.preise.stromkosten = "0,30";
    f.preise.vorauszahlungStrom = true;
    f.verein.iban = "DE neu";

    const Ergebnis p = preiseSpeichern();
    EXPECT_FALSE(p.ok);
    EXPECT_TRUE(p.meldung.contains("\"Config.ini\"")) << p.meldung.toStdString();
    const Ergebnis v = vereinsdatenSpeichern();
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.meldung.contains("\"Config1.ini\"")) << v.meldung.toStdString();

    // The fields hold 0,30 and "DE neu", but the state and the snapshots keep the loaded values.
    // They may change only after the write has succeeded, or the program would calculate with
    // prices that are not in the file.
    EXPECT_EQ(stand.preise().stromkosten, "0,27");
    EXPECT_FALSE(stand.preise().vorauszahlungStrom);
    EXPECT_EQ(stand.altePreise().stromkosten, "0,27");
    EXPECT_EQ(stand.verein().iban, "DE alt");
    EXPECT_EQ(stand.alteVereinsdaten().iban, "DE alt");
    EXPECT_EQ(stand.preise(), preiseVorher);
    EXPECT_EQ(stand.altePreise(), altePreiseVorher);
    EXPECT_EQ(stand.verein(), vereinVorher);
    EXPECT_EQ(stand.alteVereinsdaten(), alteVereinsdatenVorher);
}

TEST_F(Einstellungsdateien, UnspeicherbaresZeichenNenntDasFeld)
{
    // Each case carries its own set of fields with a single bad text, and preise chooses which of
    // the two saves is called.
    struct Fall {
        const char* name;
        Einstellungsfelder felder;
        QString feld;
        bool preise;
    };
    // The files are written in Windows-1252, which has neither the thin space U+2009, nor the
    // check mark, nor the ř in "Dvořák". Writing such a text would alter it silently, so the save
    // is refused and names the field as the user sees it.
    Einstellungsfelder pacht;
    pacht.preise.pacht = QString::fromUtf8("0,2\u2009");
    Einstellungsfelder termin;
    termin.preise.ueberweisdatum = QString::fromUtf8("15.12. ✓");
    Einstellungsfelder name2;
    name2.verein.ansprechpartner2 = QString::fromUtf8("Dvořák,Anton");
    Einstellungsfelder anrede;
    anrede.verein.kassenwartAnrede = QString::fromUtf8("Herr ✓");
    for (const Fall& fall : {Fall{"Pacht", pacht, QString::fromUtf8("Pacht pro m²"), true},
                             Fall{"Termin", termin, QString::fromUtf8("Einzuzahlen bis Spätestens"), true},
                             Fall{"Name2", name2, "Name2", false}, Fall{"Anrede", anrede, "Anrede", false}}) {
        SCOPED_TRACE(fall.name);
        const Ergebnis e = fall.preise ? stand.preiseSpeichern(t.umgebung, fall.felder)
                                       : stand.vereinsdatenSpeichern(t.umgebung, fall.felder);
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains("\"" + fall.feld + "\"")) << e.meldung.toStdString();
    }
    // The refusal comes before any file is created, for the prices as well as for the club data.
    EXPECT_TRUE(QDir(t.ordner()).entryList(QDir::Files).isEmpty());
}

// The club data belongs to no year, so this save works without a load before it. It creates the
// file with all eight keys in a fixed order, the umlauts as single Windows-1252 bytes.
TEST_F(Einstellungsdateien, VereinsdatenSpeichernLegtDieDateiAn)
{
    f.verein = vereinsdaten({"Sparkasse", "DE44", "SOLA", QString::fromUtf8("Bäcker,Anna"), QString::fromUtf8("Krüger,Heinz"),
                             "Dieter Fuchs"},
                            "Frau");
    ASSERT_OK(vereinsdatenSpeichern());
    EXPECT_EQ(t.lies("Config1.ini"), "[Daten]\r\nBankname=Sparkasse\r\nBLZ=DE44\r\nKontonummer=SOLA\r\nName1=B\xE4" "cker,Anna\r\n"
                                     "Name2=Kr\xFCger,Heinz\r\nName=Dieter Fuchs\r\nAnrede=Frau\r\nGiroCode=1\r\n");
    // The saved fields become both the data in use and the new snapshot.
    EXPECT_EQ(stand.verein(), f.verein);
    EXPECT_EQ(stand.verein().kassenwartAnrede, "Frau");
    EXPECT_EQ(stand.verein().ansprechpartner2, QString::fromUtf8("Krüger,Heinz"));
    EXPECT_EQ(stand.alteVereinsdaten(), f.verein);
    EXPECT_FALSE(t.gibt("Config.ini"));
}

TEST_F(Einstellungsdateien, ZuruecksetzenNurAusNichtLeerenSchnappschuessen)
{
    t.schreibe("Config.ini", "[2012]\r\nStromkosten=0,27\r\nEnergiepauschale=25\r\n" + kUeberweis + "=15.12.2012\r\n");
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=Bank\r\nName=Fuchs\r\nAnrede=Frau\r\n");
    ASSERT_OK(laden());
    // Keys missing from the file leave empty entries in the snapshot, and these are what the
    // restore has to skip.
    ASSERT_EQ(siebenPreise(stand.altePreise()), (Sieben{"0,27", "", "25", "", "", "", ""}));
    preisfelderSetzen({"9", "9", "9", "9", "9", "9", "9"});
    f.preise.ueberweisdatum = "9";
    f.verein = vereinsdaten({"x", "x", "x", "x", "x", "x"}, "Herr", false);
    // A snapshot text that is empty does not overwrite the field. Traced for the prices: entries 0
    // and 2 go back to 0,27 and 25, while the other five keep the typed 9.
    stand.zuruecksetzen(f);
    EXPECT_EQ(preisfelder(), (Sieben{"0,27", "9", "25", "9", "9", "9", "9"}));
    EXPECT_EQ(f.preise.ueberweisdatum, "9") << "the transfer date has no snapshot";
    // The box has no empty state, so it is always restored. It returns to ticked because the
    // loaded file had no GiroCode key.
    EXPECT_EQ(f.verein, vereinsdaten({"Bank", "x", "x", "x", "x", "Fuchs"}, "Frau", true));

    // An empty salutation snapshot leaves the one shown.
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=Bank\r\n");
    ASSERT_OK(laden());
    f.verein.kassenwartAnrede = "Frau";
    stand.zuruecksetzen(f);
    EXPECT_EQ(f.verein.kassenwartAnrede, "Frau");
}

TEST_F(Einstellungsdateien, ErsteGeaenderteVereinsangabe)
{
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=a\r\nBLZ=b\r\nKontonummer=c\r\nName1=d\r\nName2=e\r\nName=f\r\nAnrede=Herr\r\n");
    ASSERT_OK(laden());
    ASSERT_EQ(f.verein, vereinsdaten({"a", "b", "c", "d", "e", "f"}, "Herr"));
    EXPECT_EQ(stand.ersteGeaenderteVereinsangabe(f), -1);
    EXPECT_FALSE(stand.vereinsdatenGeaendert(f));
    // Two texts are changed, the one with the higher index first. The answer is the lowest index
    // that differs from the snapshot: the BIC has index 2, the second contact 4, so 2 is returned.
    // Emptying a text counts as a change.
    f.verein.ansprechpartner2 = "E";
    f.verein.bic = "";
    EXPECT_EQ(stand.ersteGeaenderteVereinsangabe(f), 2);
    EXPECT_TRUE(stand.vereinsdatenGeaendert(f));

    // The salutation and the GiroCode box are club data too, though no text of the six.
    struct Fall {
        const char* name;
        QString anrede;
        bool giroCode;
        bool geaendert;
    };
    for (const Fall& fall : {Fall{"wie geladen", "Herr", true, false}, Fall{"Anrede", "Frau", true, true},
                             Fall{"GiroCode", "Herr", false, true}}) {
        SCOPED_TRACE(fall.name);
        f.verein = vereinsdaten({"a", "b", "c", "d", "e", "f"}, fall.anrede, fall.giroCode);
        // The index stays -1 even when the salutation or the box has changed. To learn whether
        // there is anything to save, vereinsdatenGeaendert has to be asked; the index only tells
        // which text to point at.
        EXPECT_EQ(stand.ersteGeaenderteVereinsangabe(f), -1);
        EXPECT_EQ(stand.vereinsdatenGeaendert(f), fall.geaendert);
    }
}

TEST_F(Einstellungsdateien, DemoDatenDesVereins)
{
    if (!t.demoKopieren())
        GTEST_SKIP() << "demo folder not found";
    const QByteArray vorher = t.lies("Config.ini");
    // The calendar year is set to 2013 as well, so the result does not depend on the date of the
    // test run.
    ASSERT_OK(laden("2013", 2013));
    EXPECT_EQ(preisfelder(), (Sieben{"0,29", "2,20", "25", "42,00", "0,21", "0,02", "0,05"}));
    EXPECT_EQ(stand.preise().stromkostenVorjahr, "0,27");
    EXPECT_EQ(f.preise.ueberweisdatum, "15.12.2013");
    EXPECT_EQ(f.verein.ansprechpartner1, QString::fromUtf8("Bäcker,Anna"));
    EXPECT_EQ(f.verein.kassenwartAnrede, "Herr");
    // Saving unchanged values gives back the very same file.
    ASSERT_OK(preiseSpeichern());
    // This holds only because the demo file is already in the form the program writes; a
    // hand-written file would lose blanks and quotes.
    EXPECT_EQ(t.lies("Config.ini"), vorher);
}

// The GiroCode box is stored as "1" or "0" with the club data; only "0" turns it off, so a file
// written before the box existed keeps printing the code.
TEST_F(Einstellungsdateien, GiroCodeAusDerVereinsdatei)
{
    struct Fall {
        const char* name;
        QByteArray zeile; // line in [Daten], or empty for no key
        bool an;
    };
    // Anything but "0" leaves the box ticked, including an empty value and "nein". That is the
    // reverse of the advance payments, where only "1" turns the flag on.
    const Fall faelle[] = {
        {"kein Schlüssel", "", true},      {"1", "GiroCode=1\r\n", true},      {"0", "GiroCode=0\r\n", false},
        {"0 mit Blanks", "giroCODE = 0 \r\n", false}, {"leer", "GiroCode=\r\n", true}, {"anderer Wert", "GiroCode=nein\r\n", true},
    };
    // The club file loaded before had the box the other way.
    const auto vorherGeladen = [this](bool an) {
        t.schreibe("Config1.ini", QByteArray("[Daten]\r\nGiroCode=") + (an ? "1" : "0") + "\r\n");
        ASSERT_OK(laden());
        ASSERT_EQ(stand.verein().giroCode, an);
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        vorherGeladen(!fall.an);
        // The field gets the contrary value too, since the load has to set both the field and the
        // state.
        f.verein.giroCode = !fall.an;
        t.schreibe("Config1.ini", "[Daten]\r\nBankname=Sparkasse\r\n" + fall.zeile + "Anrede=Herr\r\n");
        ASSERT_OK(laden());
        EXPECT_EQ(f.verein.giroCode, fall.an);
        EXPECT_EQ(stand.verein().giroCode, fall.an);
    }
    vorherGeladen(false);
    ASSERT_TRUE(QFile::remove(verein()));
    f.verein.giroCode = false;
    ASSERT_OK(laden());
    EXPECT_TRUE(f.verein.giroCode) << "no club file: no key, the box is on";
    // Here the box differs from the six texts: without the club file the texts in use stay as they
    // were, but the box in use goes back to ticked.
    EXPECT_TRUE(stand.verein().giroCode);
}

TEST_F(Einstellungsdateien, GiroCodeWirdMitDenVereinsdatenGespeichertUndZurueckgesetzt)
{
    // Notiz is a key the program does not know; the save must leave it in [Daten].
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=Sparkasse\r\nNotiz=bleibt\r\n");
    ASSERT_OK(laden());
    f.verein.giroCode = false;
    ASSERT_OK(vereinsdatenSpeichern());
    EXPECT_EQ(IniLesen("Daten", "GiroCode", verein()), "0");
    EXPECT_EQ(IniLesen("Daten", "Notiz", verein()), "bleibt");
    EXPECT_FALSE(stand.verein().giroCode);

    f.verein.giroCode = true; // ticked again, then the edit is declined
    stand.zuruecksetzen(f);
    EXPECT_FALSE(f.verein.giroCode) << "the box goes back to what was saved";

    f.verein.giroCode = true;
    ASSERT_OK(vereinsdatenSpeichern());
    EXPECT_EQ(IniLesen("Daten", "GiroCode", verein()), "1");
    EXPECT_TRUE(stand.verein().giroCode);
}

// V.dat holds the club name in its first line; a name it cannot hold as one line is refused.
TEST_F(Einstellungsdateien, VereinsnameAusUndInVDat)
{
    // Starts as true so that the false below must come from the call. A missing V.dat is no error:
    // the result is ok, the flag reports the absence and the name is empty.
    bool vorhanden = true;
    ASSERT_OK(stand.vereinsnameLaden(t.umgebung, vorhanden));
    EXPECT_FALSE(vorhanden);
    EXPECT_EQ(stand.vereinsname(), "");

    t.schreibe("V.dat", "Gartenfreunde S\xFC" "d e.V.\r\nzweite Zeile\r\n");
    ASSERT_OK(stand.vereinsnameLaden(t.umgebung, vorhanden));
    EXPECT_TRUE(vorhanden);
    EXPECT_EQ(stand.vereinsname(), QString::fromUtf8("Gartenfreunde Süd e.V."));

    // Saving replaces the whole file, so the second line from before is gone.
    ASSERT_OK(stand.vereinsnameSpeichern(t.umgebung, QString::fromUtf8("Am Weiher e.V.")));
    EXPECT_EQ(t.lies("V.dat"), "Am Weiher e.V.\r\n");
    EXPECT_EQ(stand.vereinsname(), "Am Weiher e.V.");
    // A line feed or a carriage return alone would already split the name, and the next load would
    // return just "Am Weiher". The check mark cannot be stored in Windows-1252. In each case the
    // file and the name in use stay as they are.
    for (const char* name : {"Am Weiher\ne.V.", "Am Weiher\re.V.", "Gartenfreunde ✓"}) {
        SCOPED_TRACE(name);
        const Ergebnis e = stand.vereinsnameSpeichern(t.umgebung, QString::fromUtf8(name));
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains("\"Vereinsname\"")) << e.meldung.toStdString();
        EXPECT_EQ(t.lies("V.dat"), "Am Weiher e.V.\r\n");
        EXPECT_EQ(stand.vereinsname(), "Am Weiher e.V.");
    }
}

// The window title follows geaendert: it comes once per change of EinstellungenGespeichert, and a
// load leaves the flag as it is.
TEST_F(Einstellungsdateien, GespeichertFlagMeldetNurWechsel)
{
    int meldungen = 0;
    // The connection has no context object and lasts as long as stand, while the counter is a
    // local; the signal may therefore be raised only within this test body.
    QObject::connect(&stand, &Einstellungsstand::geaendert, [&meldungen] { ++meldungen; });
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    // The second call finds the flag already off and sends no signal, so the count is 1.
    stand.bearbeitet();
    stand.bearbeitet();
    EXPECT_FALSE(stand.EinstellungenGespeichert());
    EXPECT_EQ(meldungen, 1);
    ASSERT_OK(laden());
    EXPECT_FALSE(stand.EinstellungenGespeichert()) << "a load never changes the flag";
    // A picked date goes straight into the prices in use, without a save. The flag is already off
    // at this point, so no further signal follows.
    stand.abrechnungsdatumGewaehlt("15.11.2012");
    EXPECT_EQ(stand.preise().abrechnungsdatum, "15.11.2012");
    EXPECT_EQ(meldungen, 1);
    stand.gespeichert();
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    EXPECT_EQ(meldungen, 2);
    // The flag is on since gespeichert, so geladen changes nothing and the count stays at 2.
    stand.geladen();
    EXPECT_EQ(meldungen, 2);
    stand.ueberweisdatumGewaehlt("15.12.2012");
    EXPECT_FALSE(stand.EinstellungenGespeichert()) << "a date picked is an edit";
    EXPECT_EQ(stand.preise().ueberweisdatum, "15.12.2012");
    EXPECT_EQ(meldungen, 3);
}

TEST_F(Einstellungsdateien, HinweiseZuIbanUndBic)
{
    const QString iban = einstellungen::kIbanUngueltig;
    const QString bic = einstellungen::kBicUngueltig;
    struct Fall {
        const char* name;
        QString iban, bic;
        bool giroCode;
        QStringList hinweise;
    };
    // An empty IBAN gets a hint only while the box is ticked, but an invalid one gets it either
    // way. Blanks between the groups are allowed; changing the final 00 to 01 breaks the check
    // digits. The BIC is looked at only when the box is ticked and the IBAN is valid, so "SOLA"
    // with a wrong IBAN yields one hint, and an empty BIC yields none.
    const Fall faelle[] = {
        {"alles gültig", "DE89 3704 0044 0532 0130 00", "COBADEFFXXX", true, {}},
        {"gültig, BIC leer", "DE89370400440532013000", "", true, {}},
        {"IBAN mit falscher Prüfziffer", "DE89 3704 0044 0532 0130 01", "COBADEFFXXX", true, {iban}},
        {"IBAN zu kurz, Kästchen aus", "DE99 0000", "", false, {iban}},
        {"IBAN leer, Kästchen an", "", "COBADEFFXXX", true, {iban}},
        {"IBAN leer, Kästchen aus", "", "", false, {}},
        {"BIC ohne Form", "DE89370400440532013000", "SOLA", true, {bic}},
        {"BIC ohne Form, Kästchen aus", "DE89370400440532013000", "SOLA", false, {}},
        {"beides falsch: kein Code, nur die IBAN", "DE00 1111", "SOLA", true, {iban}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Vereinsdaten v;
        v.iban = fall.iban;
        v.bic = fall.bic;
        v.giroCode = fall.giroCode;
        // Comparing the full list also catches a hint too many, not just a missing one.
        EXPECT_EQ(einstellungen::bankangabenHinweise(v), fall.hinweise);
    }
}
