// Loading and saving the settings without the tab: the loader's cases, the saves and the restore.
#include "Einstellungen.h"
#include "modINI.h"

#include "Testumgebung.h"

#include <QDir>

using einstellungen::Einstellungsfelder;

namespace {

// Runs loading, saving and restoring of the settings against real INI files in the folder of t.
// laden() fills the fields in f, the program variables in z and the snapshots z.AltePreise and
// z.AlteVereinsdaten. The tests then change f, as typing in the tab would, pass it to
// PreiseSpeichern or VereinsdatenSpeichern, and compare the bytes of the file and both halves of
// z. zuruecksetzen goes the other way, from the snapshots back into f. googletest builds a new
// fixture for each test, so what one test leaves in z or f never reaches the next.
class Einstellungsdateien : public ::testing::Test {
protected:
    Einstellungsdateien()
    {
        // The loaded year equals the calendar year here, which is the one case where a missing
        // section is created from the year before. Tests for other years set z.Jahr and leave
        // AktuellesJahr at 2012.
        z.Jahr = "2012";
        z.AktuellesJahr = 2012;
    }
    QString preise() const { return t.pfad("Config.ini"); }
    QString verein() const { return t.pfad("Config1.ini"); }
    Ergebnis laden() { return einstellungen::laden(z, preise(), verein(), f); }
    // Copies the prices by index so that one comparison covers all seven. The order is
    // Stromkosten, Wasserkosten, Energiepauschale, Beitrag, Pacht, Steuer, Fläche; the braced
    // lists in the tests rely on it.
    std::array<QString, 7> preisfelder() const
    {
        std::array<QString, 7> a;
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = f.preise[i];
        return a;
    }

    Testumgebung t;
    Programmzustand z;
    Einstellungsfelder f;
};

using Sieben = std::array<QString, 7>;

// The literal is split because a hex escape takes in every hex digit that follows: without the
// gap, the "c" of "che" would become part of the escape. The same holds for the "b" after \xDC.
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

TEST_F(Einstellungsdateien, HandgeschriebeneDateiLadenUndNurEigeneSchluesselSpeichern)
{
    t.schreibe("Config.ini", kHandgeschrieben);
    ASSERT_OK(laden());
    // "0,27" is found although the key is in capitals, and "2,10" has lost its quotes. Neither the
    // 0,25 of [2011] nor the 9,99 of [Sonstiges] may show up, so the search has to stop at the end
    // of the section.
    EXPECT_EQ(preisfelder(), (Sieben{"0,27", "2,10", "25", "42,00", "0,21", "0,02", "0,05"}));
    EXPECT_EQ(f.abrechnungsdatum, "15.11.2012");
    EXPECT_EQ(f.ueberweisdatum, "15.12.2012");
    EXPECT_TRUE(f.vorauszahlungStrom);
    // [2012] has no line for the water prepayment, and a missing key counts as off.
    EXPECT_FALSE(f.vorauszahlungWasser);
    EXPECT_EQ(z.preise.VorauszahlungStrom, 1);
    EXPECT_EQ(z.preise.VorauszahlungWasser, 0);
    // The previous year's costs come from [2011], the year before z.Jahr, and go only into z.
    EXPECT_EQ(z.preise.StromkostenVorjahr, "0,25");
    EXPECT_EQ(z.preise.WasserkostenVorjahr, "2,00");
    EXPECT_EQ(z.preise.Flaeche, "0,05");
    EXPECT_EQ(z.preise.Ueberweisdatum, "15.12.2012");
    EXPECT_EQ(t.lies("Config.ini"), kHandgeschrieben) << "loading an existing year writes nothing";

    f.preise.stromkosten = "0,30";
    f.vorauszahlungWasser = true;
    ASSERT_OK(einstellungen::PreiseSpeichern(z, f, preise()));
    QByteArray erwartet = kHandgeschrieben;
    // A save rewrites the line of each key it owns as name=value, changed or not. The spelling of
    // the key stays, blanks, tabs and quotes around the value go. Three lines therefore change
    // here although only the first has a new value; Beitrag, pacht and the dates already have that
    // form. Notiz, the comments and the other sections keep their bytes.
    erwartet.replace("STROMKOSTEN = 0,27", "STROMKOSTEN=0,30");
    erwartet.replace("Wasserkosten=\"2,10\"", "Wasserkosten=2,10");
    erwartet.replace("Energiepauschale\t=\t25", "Energiepauschale=25");
    // The water flag had no line yet. It lands behind the last filled line of [2012], so the blank
    // line before [Sonstiges] stays where it was.
    erwartet.replace("Vorauszahlung Strom = 1\r\n", "Vorauszahlung Strom=1\r\nVorauszahlung Wasser=1\r\n");
    EXPECT_EQ(t.lies("Config.ini"), erwartet);
}

TEST_F(Einstellungsdateien, OhneConfigIni)
{
    // Values are set beforehand to tell apart what a load without a file overwrites and what it
    // leaves alone: the flags and the previous year's price must go, the billing date must stay.
    f.abrechnungsdatum = "15.11.2011";
    f.vorauszahlungStrom = f.vorauszahlungWasser = true;
    z.preise.VorauszahlungStrom = 1;
    z.preise.StromkostenVorjahr = "0,99"; // left from a year loaded before
    ASSERT_OK(laden());
    EXPECT_EQ(preisfelder(), (Sieben{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    // The transfer date is filled with the same "0,00" as the prices, while the billing date keeps
    // its text and is copied into z.
    EXPECT_EQ(f.ueberweisdatum, "0,00");
    EXPECT_EQ(f.abrechnungsdatum, "15.11.2011");
    EXPECT_EQ(z.preise.Abrechnungsdatum, "15.11.2011");
    EXPECT_FALSE(f.vorauszahlungStrom);
    EXPECT_FALSE(f.vorauszahlungWasser);
    EXPECT_EQ(z.preise.VorauszahlungStrom, 0);
    EXPECT_EQ(z.preise.VorauszahlungWasser, 0);
    EXPECT_EQ(z.preise.StromkostenVorjahr, "");
    // The snapshot takes the filled-in zeros too, so a later restore brings back "0,00".
    EXPECT_EQ(z.AltePreise.preise.stromkosten, "0,00");
    EXPECT_TRUE(QDir(t.ordner()).entryList(QDir::Files).isEmpty()) << "no file is written";
}

TEST_F(Einstellungsdateien, NeuesKalenderjahrUebernimmtDieVorjahrespreise)
{
    const QByteArray vorher = "[2011]\r\nStromkosten=0,25\r\nWasserkosten=2,00\r\nEnergiepauschale=25\r\nBeitrag=40\r\n"
                              "Pacht=0,20\r\nSteuer=0,02\r\n" + kFlaeche + "=0,05\r\nAbrechnungsdatum=15.11.2011\r\n"
                              "Vorauszahlung Strom=1\r\n";
    // The file knows only 2011 while 2012 is both the loaded and the calendar year. Loading then
    // writes: it appends [2012] with last year's prices and returns these as if they had been
    // there.
    t.schreibe("Config.ini", vorher);
    ASSERT_OK(laden());
    EXPECT_EQ(preisfelder(), (Sieben{"0,25", "2,00", "25", "40", "0,20", "0,02", "0,05"}));
    // Dates are not taken over, since 15.11.2011 would be wrong for 2012. Both get a request to
    // update them, and that text is stored in the file as well.
    EXPECT_EQ(f.abrechnungsdatum, "Bitte aktualisieren");
    EXPECT_EQ(f.ueberweisdatum, "Bitte aktualisieren");
    EXPECT_FALSE(f.vorauszahlungStrom) << "the advance payments are not carried over";
    EXPECT_EQ(z.preise.Stromkosten, "0,25");
    EXPECT_EQ(z.preise.Abrechnungsdatum, "Bitte aktualisieren");
    EXPECT_EQ(z.AltePreise.preise.flaeche, "0,05");
    // The old bytes stay in front and nine keys follow: seven prices and two dates. No line is
    // written for either prepayment, which is why the 1 of 2011 does not turn the flag on.
    EXPECT_EQ(t.lies("Config.ini"),
              vorher + "[2012]\r\nStromkosten=0,25\r\nWasserkosten=2,00\r\nEnergiepauschale=25\r\nBeitrag=40\r\n"
                       "Pacht=0,20\r\nSteuer=0,02\r\n" + kFlaeche + "=0,05\r\nAbrechnungsdatum=Bitte aktualisieren\r\n"
                       + kUeberweis + "=Bitte aktualisieren\r\n");
}

TEST_F(Einstellungsdateien, OhneBeideJahreSchreibtLeerePreiseUndWiederholtSich)
{
    // Only the year directly before counts as a source. 2009 is three years back, so its 0,20 is
    // not used and the prices of the new section are empty.
    const QByteArray vorher = "[2009]\r\nStromkosten=0,20\r\n";
    t.schreibe("Config.ini", vorher);
    const QByteArray erwartet = vorher + "[2012]\r\nStromkosten=\r\nWasserkosten=\r\nEnergiepauschale=\r\nBeitrag=\r\n"
                                         "Pacht=\r\nSteuer=\r\n" + kFlaeche + "=\r\nAbrechnungsdatum=Bitte aktualisieren\r\n"
                                + kUeberweis + "=Bitte aktualisieren\r\n";
    // The second round starts from the file the first one wrote, where [2012] exists with an empty
    // Stromkosten. It has to end with the same bytes, or each start of the program would add to
    // the file.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ASSERT_OK(laden());
        EXPECT_EQ(preisfelder(), Sieben{});
        EXPECT_EQ(f.abrechnungsdatum, "Bitte aktualisieren");
        EXPECT_EQ(t.lies("Config.ini"), erwartet);
    }
}

TEST_F(Einstellungsdateien, AbschnittOhneStromkostenWirdUeberschrieben)
{
    // A section without Stromkosten is treated like a missing year, even if it holds other keys.
    // The takeover then replaces every price: Beitrag=50 gives way to the Beitrag of 2011, which
    // is absent and so reads as "".
    t.schreibe("Config.ini", "[2011]\r\nStromkosten=0,25\r\n[2012]\r\nVorauszahlung Strom=1\r\nBeitrag=50\r\n");
    ASSERT_OK(laden());
    EXPECT_EQ(f.preise.stromkosten, "0,25");
    EXPECT_EQ(f.preise.beitrag, "") << "every price comes from last year";
    EXPECT_TRUE(f.vorauszahlungStrom) << "the flag read from the year itself stays";
    EXPECT_EQ(IniLesen("2012", "Beitrag", preise()), "");
    // The takeover writes no prepayment keys, so the 1 that was already in [2012] survives in the
    // file as well.
    EXPECT_EQ(IniLesen("2012", "Vorauszahlung Strom", preise()), "1");
}

TEST_F(Einstellungsdateien, FruehereJahreOhneAbschnittBleibenLeerUndUnveraendert)
{
    const QByteArray vorher = "[2012]\r\nStromkosten=0,27\r\n[2010]\r\nStromkosten=0,22\r\n";
    t.schreibe("Config.ini", vorher);
    // Both years differ from the calendar year 2012, one before it and one after. No section is
    // created for them, not even for 2013, where the year before has a price of 0,27 that could be
    // copied.
    for (const char* jahr : {"2011", "2013"}) {
        SCOPED_TRACE(jahr);
        z.Jahr = jahr;
        // With a file present, a missing section clears the billing date. This differs from the
        // case without any file, where the text in the field is kept.
        f.abrechnungsdatum = "alt";
        ASSERT_OK(laden());
        EXPECT_EQ(preisfelder(), Sieben{});
        EXPECT_EQ(f.abrechnungsdatum, "");
        EXPECT_EQ(f.ueberweisdatum, "");
        EXPECT_EQ(t.lies("Config.ini"), vorher);
    }
}

TEST_F(Einstellungsdateien, NurEinsSchaltetDieVorauszahlungEin)
{
    struct Fall {
        const char* zeile;
        qint16 strom;
    };
    // The value is compared as text after blanks and quotes are stripped: " \"1\" " counts, "01"
    // and "2" do not. The last case makes sure that the water key does not switch on the
    // electricity flag.
    for (const Fall& fall : {Fall{"Vorauszahlung Strom=1", 1}, Fall{"Vorauszahlung Strom = \"1\" ", 1},
                             Fall{"vorauszahlung strom=1", 1}, Fall{"Vorauszahlung Strom=0", 0},
                             Fall{"Vorauszahlung Strom=", 0}, Fall{"Vorauszahlung Strom=2", 0},
                             Fall{"Vorauszahlung Strom=01", 0}, Fall{"Vorauszahlung Strom=ja", 0},
                             Fall{"Vorauszahlung Wasser=1", 0}}) {
        SCOPED_TRACE(fall.zeile);
        t.schreibe("Config.ini", QByteArray("[2012]\r\nStromkosten=0,27\r\n") + fall.zeile + "\r\n");
        // Both targets start with the opposite of the expected result, so a loader that left them
        // untouched would fail in every row.
        z.preise.VorauszahlungStrom = 1 - fall.strom;
        f.vorauszahlungStrom = fall.strom == 0;
        ASSERT_OK(laden());
        EXPECT_EQ(z.preise.VorauszahlungStrom, fall.strom);
        EXPECT_EQ(f.vorauszahlungStrom, fall.strom == 1);
    }
}

TEST_F(Einstellungsdateien, Vereinsdaten)
{
    f.anrede = "Frau";
    z.verein.Bankname = "Alte Bank";
    z.verein.KassenwartAnrede = "Frau";
    // The first load runs without Config1.ini. The text fields and their snapshot become empty,
    // whereas the salutation in the field and the club variables in z keep their values.
    f.verein.iban = "vorher";
    ASSERT_OK(laden());
    EXPECT_EQ(f.verein, Vereinstexte{});
    EXPECT_EQ(f.anrede, "Frau");
    EXPECT_EQ(z.verein.Bankname, "Alte Bank") << "without Config1.ini the club variables stay";
    EXPECT_EQ(z.AlteVereinsdaten, Vereinstexte{});

    // The key names are not those of the fields: BLZ holds the IBAN and Kontonummer the BIC. Name2
    // is left out on purpose and has to come back as an empty text in fifth place.
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=Sparkasse Gartenstadt\r\nblz = DE44 1234\r\nKontonummer=SOLADES1GTS\r\n"
                              "Name1=B\xE4" "cker,Anna\r\nName=Dieter Fuchs\r\nAnrede=Dr.\r\n");
    ASSERT_OK(laden());
    const Vereinstexte erwartet = {"Sparkasse Gartenstadt", "DE44 1234", "SOLADES1GTS",
                                             QString::fromUtf8("Bäcker,Anna"), "", "Dieter Fuchs"};
    EXPECT_EQ(f.verein, erwartet);
    EXPECT_EQ(z.AlteVereinsdaten, erwartet);
    EXPECT_EQ(f.anrede, "Dr.");
    EXPECT_EQ(z.verein.Bankname, "Sparkasse Gartenstadt");
    EXPECT_EQ(z.verein.IBAN, "DE44 1234");
    EXPECT_EQ(z.verein.BIC, "SOLADES1GTS");
    EXPECT_EQ(z.verein.Ansprechpartner1, QString::fromUtf8("Bäcker,Anna"));
    EXPECT_EQ(z.verein.Ansprechpartner2, "");
    EXPECT_EQ(z.verein.KassenwartName, "Dieter Fuchs");
    EXPECT_EQ(z.verein.KassenwartAnrede, "Dr.");
}

TEST_F(Einstellungsdateien, PreiseSpeichernSchreibtNurDenAbschnittDesJahres)
{
    const QByteArray vorher = "[2011]\r\nStromkosten=0,25\r\n[2012]\r\nStromkosten=0,27\r\n";
    t.schreibe("Config.ini", vorher);
    // The year being edited is not the calendar year, so a save that used AktuellesJahr would hit
    // [2012] and be caught.
    z.Jahr = "2011";
    ASSERT_OK(laden());
    f.preise = {"0,26", "2", "3", "4", "5", "6", "7"};
    f.ueberweisdatum = QString::fromUtf8("Ende März");
    f.abrechnungsdatum = "15.11.2011";
    f.vorauszahlungStrom = true;
    ASSERT_OK(einstellungen::PreiseSpeichern(z, f, preise()));
    // Keys that [2011] lacked are added inside it, in the order in which they are written, and not
    // at the end of the file, where they would belong to 2012. The switched-off flag is written as
    // 0 and not left out.
    EXPECT_EQ(t.lies("Config.ini"), "[2011]\r\nStromkosten=0,26\r\nWasserkosten=2\r\nEnergiepauschale=3\r\nBeitrag=4\r\n"
                                    "Pacht=5\r\nSteuer=6\r\n" + kFlaeche + "=7\r\nAbrechnungsdatum=15.11.2011\r\n"
                                    + kUeberweis + "=Ende M\xE4rz\r\nVorauszahlung Strom=1\r\nVorauszahlung Wasser=0\r\n"
                                    "[2012]\r\nStromkosten=0,27\r\n");
    EXPECT_EQ(z.preise.Stromkosten, "0,26");
    EXPECT_EQ(z.preise.Flaeche, "7");
    EXPECT_EQ(z.preise.Abrechnungsdatum, "15.11.2011");
    EXPECT_EQ(z.preise.Ueberweisdatum, QString::fromUtf8("Ende März"));
    EXPECT_EQ(z.preise.VorauszahlungStrom, 1);
    EXPECT_EQ(z.preise.VorauszahlungWasser, 0);
    EXPECT_EQ(z.AltePreise.preise.stromkosten, "0,26");
    EXPECT_EQ(z.AltePreise.preise.flaeche, "7");
    EXPECT_EQ(z.AltePreise.ueberweisdatum, "") << "the save keeps no snapshot of the transfer date";
}

TEST_F(Einstellungsdateien, WerteWerdenGespeichertWieGetippt)
{
    // A German number may have blanks around it and a dot for thousands, and an empty price passes
    // as well. File and variable receive the text unchanged; the blanks around 0,30 disappear only
    // when the file is read again.
    f.preise = {" 0,30 ", "1.234,5", "", "", "", "", ""};
    f.ueberweisdatum = "bald";
    ASSERT_OK(einstellungen::PreiseSpeichern(z, f, preise()));
    EXPECT_TRUE(t.lies("Config.ini").contains("Stromkosten= 0,30 \r\nWasserkosten=1.234,5\r\n"));
    EXPECT_EQ(z.preise.Stromkosten, " 0,30 ");

    // A text as it was loaded is kept as it stands, even when it is no number.
    z.AltePreise.preise.energiepauschale = "viel";
    f.preise.energiepauschale = "viel";
    ASSERT_OK(einstellungen::PreiseSpeichern(z, f, preise()));
    EXPECT_TRUE(t.lies("Config.ini").contains("Energiepauschale=viel\r\n"));
}

// A typed price that is no German number is refused, naming the field and the right form; nothing is
// written and nothing in the program state changes.
TEST_F(Einstellungsdateien, GetippterPreisOhneZahlWirdAbgelehnt)
{
    struct Fall {
        std::size_t feld;
        const char* text;
        const char* genannt;
        const char* richtig;
    };
    // The message proposes the German form when the typed text can be turned into one: 0.27
    // becomes 0,27 and 1,234.50 becomes 1234,50. For "zwei" and "0,05 €" it shows the fixed
    // example 12,50. The first number is the index of the price, the third entry the label the
    // message must quote.
    const Fall faelle[] = {
        {1, "zwei", "Wasserkosten pro m³", "12,50"},
        {0, "0.27", "Stromkosten pro KWh Mitglieder", "0,27"},
        {3, "1,234.50", "Mitgliedsbeitrag", "1234,50"},
        {6, "0,05 €", "Flächenbeitrag", "12,50"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // All fields are set again in each round, so that only the one replaced below is wrong.
        // The good 2,20 also serves as a probe: if any price were taken over before the check had
        // finished, z.preise.Wasserkosten would no longer be empty.
        f.preise = {"0,27", "2,20", "", "", "", "", ""};
        f.ueberweisdatum = "bald";
        f.preise[fall.feld] = QString::fromUtf8(fall.text);
        const Ergebnis e = einstellungen::PreiseSpeichern(z, f, preise());
        ASSERT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains("\"" + QString::fromUtf8(fall.genannt) + "\"")) << e.meldung.toStdString();
        EXPECT_TRUE(e.meldung.contains("zum Beispiel " + QString::fromUtf8(fall.richtig))) << e.meldung.toStdString();
        EXPECT_FALSE(t.gibt("Config.ini"));
        EXPECT_TRUE(z.preise.Wasserkosten.isEmpty());
    }
}

TEST_F(Einstellungsdateien, MisslungeneSpeicherungAendertNichts)
{
    // A folder with the name of the file makes writing fail on every system and for every user,
    // with no need to change permissions.
    QDir(t.ordner()).mkdir("Config.ini");
    QDir(t.ordner()).mkdir("Config1.ini");
    z.preise.Stromkosten = "0,27";
    z.AltePreise.preise.stromkosten = "0,27";
    z.verein.IBAN = "DE alt";
    z.AlteVereinsdaten.iban = "DE alt";
    f.preise.stromkosten = "0,30";
    f.vorauszahlungStrom = true;
    f.verein.iban = "DE neu";

    const Ergebnis p = einstellungen::PreiseSpeichern(z, f, preise());
    EXPECT_FALSE(p.ok);
    EXPECT_TRUE(p.meldung.contains("\"Config.ini\"")) << p.meldung.toStdString();
    const Ergebnis v = einstellungen::VereinsdatenSpeichern(z, f, verein());
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.meldung.contains("\"Config1.ini\"")) << v.meldung.toStdString();

    // Variables and snapshots may follow only once the file has been written. Otherwise the
    // program would calculate with 0,30 while the file still says 0,27, and a restore would bring
    // back a value that was never saved.
    EXPECT_EQ(z.preise.Stromkosten, "0,27");
    EXPECT_EQ(z.preise.VorauszahlungStrom, 0);
    EXPECT_EQ(z.AltePreise.preise.stromkosten, "0,27");
    EXPECT_EQ(z.verein.IBAN, "DE alt");
    EXPECT_EQ(z.AlteVereinsdaten.iban, "DE alt");
}

TEST_F(Einstellungsdateien, UnspeicherbaresZeichenNenntDasFeld)
{
    struct Fall {
        const char* name;
        Einstellungsfelder felder;
        QString feld;
        bool preise;
    };
    // Each set of fields has exactly one text with a character that Windows-1252 lacks. In
    // "Dvořák" that is the ř alone; the á is part of the code page.
    Einstellungsfelder pacht;
    pacht.preise.pacht = QString::fromUtf8("0,2\u2009");
    Einstellungsfelder termin;
    termin.ueberweisdatum = QString::fromUtf8("15.12. ✓");
    Einstellungsfelder name2;
    name2.verein.ansprechpartner2 = QString::fromUtf8("Dvořák,Anton");
    Einstellungsfelder anrede;
    anrede.anrede = QString::fromUtf8("Herr ✓");
    for (const Fall& fall : {Fall{"Pacht", pacht, QString::fromUtf8("Pacht pro m²"), true},
                             Fall{"Termin", termin, QString::fromUtf8("Einzuzahlen bis Spätestens"), true},
                             Fall{"Name2", name2, "Name2", false}, Fall{"Anrede", anrede, "Anrede", false}}) {
        SCOPED_TRACE(fall.name);
        // The flag picks the save to call, because prices and club data go to separate files and
        // each save checks its own texts.
        const Ergebnis e = fall.preise ? einstellungen::PreiseSpeichern(z, fall.felder, preise())
                                       : einstellungen::VereinsdatenSpeichern(z, fall.felder, verein());
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains("\"" + fall.feld + "\"")) << e.meldung.toStdString();
    }
    // The refusal has to come before the file is created, so not even an empty one may be left
    // behind.
    EXPECT_TRUE(QDir(t.ordner()).entryList(QDir::Files).isEmpty());
}

TEST_F(Einstellungsdateien, VereinsdatenSpeichernLegtDieDateiAn)
{
    f.verein = {"Sparkasse", "DE44", "SOLA", QString::fromUtf8("Bäcker,Anna"), QString::fromUtf8("Krüger,Heinz"),
              "Dieter Fuchs"};
    f.anrede = "Frau";
    ASSERT_OK(einstellungen::VereinsdatenSpeichern(z, f, verein()));
    // GiroCode=1 appears although the test never sets the box: it is on in newly created fields.
    // The other keys stand in the order of the club fields, followed by the salutation.
    EXPECT_EQ(t.lies("Config1.ini"), "[Daten]\r\nBankname=Sparkasse\r\nBLZ=DE44\r\nKontonummer=SOLA\r\nName1=B\xE4" "cker,Anna\r\n"
                                     "Name2=Kr\xFCger,Heinz\r\nName=Dieter Fuchs\r\nAnrede=Frau\r\nGiroCode=1\r\n");
    EXPECT_EQ(z.verein.KassenwartAnrede, "Frau");
    EXPECT_EQ(z.verein.Ansprechpartner2, QString::fromUtf8("Krüger,Heinz"));
    EXPECT_EQ(z.AlteVereinsdaten, f.verein);
    EXPECT_FALSE(t.gibt("Config.ini"));
}

TEST_F(Einstellungsdateien, ZuruecksetzenNurAusNichtLeerenSchnappschuessen)
{
    // An empty snapshot means that there is nothing to go back to, so the field keeps what it
    // shows. Wasserkosten therefore stays "9" while Stromkosten returns to "0,27"; bank details
    // and names follow the same rule.
    z.AltePreise = {{"0,27", "", "25", "", "", "", ""}, "15.12.2012"};
    z.AlteVereinsdaten = {"Bank", "", "", "", "", "Fuchs"};
    z.buchungsstand.geaendert(true);
    f.preise = {"9", "9", "9", "9", "9", "9", "9"};
    f.ueberweisdatum = "9";
    f.verein = {"x", "x", "x", "x", "x", "x"};
    einstellungen::zuruecksetzen(z, f);
    EXPECT_EQ(f.preise, (Preistexte{"0,27", "9", "25", "9", "9", "9", "9"}));
    EXPECT_EQ(f.ueberweisdatum, "15.12.2012");
    EXPECT_EQ(f.verein, (Vereinstexte{"Bank", "x", "x", "x", "x", "Fuchs"}));
    EXPECT_TRUE(z.buchungsstand.KontoGeaendert()) << "restoring the settings hides no unsaved posting";
}

TEST_F(Einstellungsdateien, ErsteGeaenderteVereinsangabe)
{
    z.AlteVereinsdaten = {"a", "b", "c", "d", "e", "f"};
    f.verein = z.AlteVereinsdaten;
    // -1 stands for no change, because 0 is already the index of the bank name.
    EXPECT_EQ(einstellungen::ersteGeaenderteVereinsangabe(z, f), -1);
    f.verein.ansprechpartner2 = "E";
    // Two entries now differ, the BIC at index 2 and the second contact at index 4, and the lower
    // index is returned. Clearing a text counts as a change.
    f.verein.bic = "";
    EXPECT_EQ(einstellungen::ersteGeaenderteVereinsangabe(z, f), 2);
}

TEST_F(Einstellungsdateien, DemoDatenDesVereins)
{
    if (!t.demoKopieren())
        GTEST_SKIP() << "demo folder not found";
    // Both years are moved to 2013, the year whose section is expected in the demo file. With
    // AktuellesJahr still at 2012 the test would not cover the current year.
    z.Jahr = "2013";
    z.AktuellesJahr = 2013;
    const QByteArray vorher = t.lies("Config.ini");
    ASSERT_OK(laden());
    EXPECT_EQ(preisfelder(), (Sieben{"0,29", "2,20", "25", "42,00", "0,21", "0,02", "0,05"}));
    EXPECT_EQ(z.preise.StromkostenVorjahr, "0,27");
    EXPECT_EQ(f.ueberweisdatum, "15.12.2013");
    EXPECT_EQ(f.verein.ansprechpartner1, QString::fromUtf8("Bäcker,Anna"));
    EXPECT_EQ(f.anrede, "Herr");
    // Saving unchanged values gives back the very same file.
    ASSERT_OK(einstellungen::PreiseSpeichern(z, f, preise()));
    // This holds only while each line the save owns already has the plain name=value form; blanks
    // or quotes around a value in the demo file would be lost here.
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
    const Fall faelle[] = {
        {"kein Schlüssel", "", true},      {"1", "GiroCode=1\r\n", true},      {"0", "GiroCode=0\r\n", false},
        {"0 mit Blanks", "giroCODE = 0 \r\n", false}, {"leer", "GiroCode=\r\n", true}, {"anderer Wert", "GiroCode=nein\r\n", true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        t.schreibe("Config1.ini", "[Daten]\r\nBankname=Sparkasse\r\n" + fall.zeile + "Anrede=Herr\r\n");
        // Starting from the opposite value proves that the load sets the box in each case, also
        // where the key is missing or empty.
        z.verein.GiroCode = !fall.an;
        f.GiroCode = !fall.an;
        ASSERT_OK(laden());
        EXPECT_EQ(f.GiroCode, fall.an);
        EXPECT_EQ(z.verein.GiroCode, fall.an);
    }
    QFile::remove(verein());
    // Unlike the other club variables, which stay as they are without the file, the box is set in
    // z too and goes to its default, on.
    z.verein.GiroCode = f.GiroCode = false;
    ASSERT_OK(laden());
    EXPECT_TRUE(f.GiroCode) << "no club file: no key, the box is on";
    EXPECT_TRUE(z.verein.GiroCode);
}

TEST_F(Einstellungsdateien, GiroCodeWirdMitDenVereinsdatenGespeichertUndZurueckgesetzt)
{
    // Notiz is a key the program does not know; it has to survive the save of the club data.
    t.schreibe("Config1.ini", "[Daten]\r\nBankname=Sparkasse\r\nNotiz=bleibt\r\n");
    ASSERT_OK(laden());
    f.GiroCode = false;
    ASSERT_OK(einstellungen::VereinsdatenSpeichern(z, f, verein()));
    EXPECT_EQ(IniLesen("Daten", "GiroCode", verein()), "0");
    EXPECT_EQ(IniLesen("Daten", "Notiz", verein()), "bleibt");
    EXPECT_FALSE(z.verein.GiroCode);

    f.GiroCode = true; // ticked again, then the edit is declined
    einstellungen::zuruecksetzen(z, f);
    EXPECT_FALSE(f.GiroCode) << "the box goes back to what was saved";

    f.GiroCode = true;
    ASSERT_OK(einstellungen::VereinsdatenSpeichern(z, f, verein()));
    EXPECT_EQ(IniLesen("Daten", "GiroCode", verein()), "1");
    EXPECT_TRUE(z.verein.GiroCode);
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
    // A filled IBAN is checked even with the box off, an empty one is reported only with the box
    // on. The BIC is mentioned only if the box is on, the IBAN is valid and the BIC is not empty.
    // In the third case the last digit is one too high, which moves the remainder of the modulo 97
    // check from 1 to 28.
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
        Einstellungsfelder felder;
        felder.verein.iban = fall.iban;
        felder.verein.bic = fall.bic;
        felder.GiroCode = fall.giroCode;
        EXPECT_EQ(einstellungen::bankangabenHinweise(felder), fall.hinweise);
    }
}
