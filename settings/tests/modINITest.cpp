// The INI primitives: the reading rules, writes that keep every other byte, encodings, odd files.
#include "modINI.h"

#include "OhneLeserechte.h"
#include "Testumgebung.h"

#include <QDir>

namespace {

// Checks reading and writing of INI text on two levels. Tables of cases go through modini::wertAus
// and modini::gesetzt, which work on bytes in memory; the later tests use IniLesen, IniSchreiben
// and IniSchreibenMehrere on real files. File contents are kept as QByteArray because they are
// Windows-1252 and must match byte for byte, while sections, keys and values are QString and are
// converted on the way. A read has no way to report an error and gives "", whereas a write returns
// an Ergebnis whose message the tests search.
struct Lesefall {
    const char* name;
    QByteArray inhalt;
    QString abschnitt, schluessel, erwartet;
};

// Windows-1252 bytes of the two keys with umlauts.
const QByteArray kFlaecheBytes = "Fl\xE4" "che";
// The gap in the literal ends the hex escape; "b" is a hex digit and would otherwise be read as
// part of it.
const QByteArray kUeberweisBytes = "\xDC" "berweisdatum";

} // namespace

TEST(modINI, LeseregelnAlsTabelle)
{
    const QString ae = QString::fromUtf8("Fläche");
    const QString ue = QString::fromUtf8("Überweisdatum");
    // Of two equal names the first wins, for sections as for keys, and a second [a] is not
    // searched even if only it has the key. One matching pair of quotes is removed, so ""x"" gives
    // "x" with quotes, and blanks inside the pair stay. A line with [ but no ] is no header, so
    // the key below it still belongs to [a]. × and ÷ lie as far apart in the code page as a
    // capital and its small letter, yet must not match.
    const std::vector<Lesefall> faelle = {
        {"einfach", "[2012]\r\nStromkosten=0,27\r\n", "2012", "Stromkosten", "0,27"},
        {"Gross- und Kleinschreibung", "[DATEN]\r\nbankNAME=Spk\r\n", "Daten", "Bankname", "Spk"},
        {"Blanks und Tabs um Schluessel und Wert", "[a]\r\n \t Pacht \t=\t 0,21  \r\n", "a", "Pacht", "0,21"},
        {"Blanks im Wert bleiben", "[a]\r\nName=Dieter  Fuchs\r\n", "a", "Name", "Dieter  Fuchs"},
        {"Blanks in den Klammern", "  [ \t2012  ]  \r\nBeitrag=42\r\n", "2012", "Beitrag", "42"},
        {"Anfuehrungszeichen", "[a]\r\nk=\" x \"\r\n", "a", "k", " x "},
        {"einfache Anfuehrungszeichen", "[a]\r\nk='x'\r\n", "a", "k", "x"},
        {"nur ein Paar", "[a]\r\nk=\"\"x\"\"\r\n", "a", "k", "\"x\""},
        {"ungleiche Anfuehrungszeichen bleiben", "[a]\r\nk=\"x'\r\n", "a", "k", "\"x'"},
        {"einzelnes Anfuehrungszeichen bleibt", "[a]\r\nk=\"\r\n", "a", "k", "\""},
        {"Kommentar", "[a]\r\n;k=1\r\n  ;k=2\r\nk=3\r\n", "a", "k", "3"},
        {"Zeile ohne Gleichheitszeichen", "[a]\r\nk\r\nk 1\r\n", "a", "k", ""},
        {"Gleichheitszeichen im Wert", "[a]\r\nk=1=2\r\n", "a", "k", "1=2"},
        {"leerer Wert", "[a]\r\nk=\r\n", "a", "k", ""},
        {"doppelter Abschnitt: der erste zaehlt", "[a]\r\nk=1\r\n[b]\r\n[A]\r\nk=2\r\nj=3\r\n", "a", "k", "1"},
        {"im zweiten gleichnamigen Abschnitt wird nicht gesucht", "[a]\r\nk=1\r\n[a]\r\nj=3\r\n", "a", "j", ""},
        {"doppelter Schluessel: der erste zaehlt", "[a]\r\nK=1\r\nk=2\r\n", "a", "k", "1"},
        {"nur LF", "[a]\nx=0\nk=1\n[b]\nk=2\n", "b", "k", "2"},
        {"nur CR", "[a]\rx=0\rk=1\r[b]\rk=2\r", "a", "k", "1"},
        {"ohne letztes Zeilenende", "[a]\r\nk=1", "a", "k", "1"},
        {"fehlender Abschnitt", "[a]\r\nk=1\r\n", "b", "k", ""},
        {"fehlender Schluessel", "[a]\r\nk=1\r\n", "a", "j", ""},
        {"Schluessel des naechsten Abschnitts", "[a]\r\n[b]\r\nk=1\r\n", "a", "k", ""},
        {"Schluessel vor jedem Abschnitt", "k=1\r\n[a]\r\n", "a", "k", ""},
        {"Zeile mit [ ohne ] oeffnet keinen Abschnitt", "[a]\r\n[b\r\nk=1\r\n", "a", "k", "1"},
        {"Abschnitt bis zur letzten Klammer", "[a]b]\r\nk=1\r\n", "a]b", "k", "1"},
        {"Windows-1252-Schluessel Flaeche", "[2012]\r\n" + kFlaecheBytes + "=0,05\r\n", "2012", ae, "0,05"},
        {"Windows-1252-Schluessel Ueberweisdatum", "[2012]\r\n" + kUeberweisBytes + "=15.12.2012\r\n", "2012", ue,
         "15.12.2012"},
        {"UTF-8-Schluessel passt nicht", "[2012]\r\nFl\xC3\xA4" "che=0,05\r\n", "2012", ae, ""},
        {"Umlaut im Wert", "[Daten]\r\nName1=B\xE4" "cker,Anna\r\n", "Daten", "Name1", QString::fromUtf8("Bäcker,Anna")},
        // Names fold every letter of the code page, as the system's profile functions do.
        {"Umlaut gross in der Datei", "[2012]\r\nFL\xC4" "CHE=1\r\n", "2012", ae, "1"},
        {"Umlaut gross gesucht", "[2012]\r\n" + kUeberweisBytes + "=2\r\n", "2012", QString::fromUtf8("ÜBERWEISDATUM"), "2"},
        {"Abschnitt mit Umlaut", "[M\xDC" "LLER]\r\nk=3\r\n", QString::fromUtf8("müller"), "k", "3"},
        {"Zeichen jenseits von Latin-1", "[a]\r\n\x8A\x8C\x8E\x9F=4\r\n", "a", QString::fromUtf8("šœžÿ"), "4"},
        {"mal und geteilt sind keine Buchstaben", "[a]\r\n\xD7=5\r\n", "a", QString::fromUtf8("÷"), ""},
        {"sz hat keinen Grossbuchstaben", "[a]\r\nStra\xDF" "e=6\r\n", "a", "STRASSE", ""},
        {"leere Datei", "", "a", "k", ""},
    };
    for (const Lesefall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Whatever cannot be found gives the same "" as an empty value, so a caller cannot tell
        // the two apart.
        EXPECT_EQ(modini::wertAus(f.inhalt, f.abschnitt, f.schluessel), f.erwartet);
    }
}

TEST(modINI, WerteWerdenAuf254ZeichenGekuerzt)
{
    const QString lang(300, u'x');
    // The quotes are removed before the text is cut. If it were cut first, the closing quote would
    // be lost, the opening one would stay as unpaired, and only 253 of the x would be left. The
    // value of j has exactly 254 characters and must pass in full.
    const QByteArray inhalt = "[a]\r\nk=\"" + lang.toLatin1() + "\"\r\nj=" + QByteArray(254, 'y') + "\r\n";
    EXPECT_EQ(modini::wertAus(inhalt, "a", "k"), QString(254, u'x'));
    EXPECT_EQ(modini::wertAus(inhalt, "a", "j").size(), 254);
}

TEST(modINI, FehlendeDateiOderOrdnerLiestLeer)
{
    Testumgebung t;
    EXPECT_EQ(IniLesen("a", "k", t.pfad("fehlt.ini")), "");
    // A folder can be found under its name but not read as a file; this has to end like a missing
    // file, with an empty text.
    QDir(t.ordner()).mkdir("Ordner.ini");
    EXPECT_EQ(IniLesen("a", "k", t.pfad("Ordner.ini")), "");
    t.schreibe("da.ini", "[a]\r\nk=1\r\n");
    EXPECT_EQ(IniLesen("A", "K", t.pfad("da.ini")), "1");
}

namespace {
// One write and the complete bytes before and after it, so that a change to any other line shows
// up as well.
struct Schreibfall {
    const char* name;
    QByteArray vorher;
    QString abschnitt, schluessel, wert;
    QByteArray nachher;
};
} // namespace

TEST(modINI, SchreibenAendertNurDieEigeneZeile)
{
    // The comment and the year 2011 stand in front as foreign content with the same key: its 0,25
    // must stay when 2012 gets 0,30.
    const QByteArray kopf = "; Preise des Vereins\r\n\r\n[2011]\r\nStromkosten=0,25\r\n";
    // An existing key keeps its spelling but loses indentation, blanks and quotes. A new key goes
    // behind the last line that is not blank, comments included, so the gap before the next
    // section is kept. A missing section is added at the end, after a line end if the file had
    // none. The written line always ends in CRLF, also between LF or CR lines; its neighbours keep
    // their own ends.
    const std::vector<Schreibfall> faelle = {
        {"vorhandener Schluessel behaelt seine Schreibweise", kopf + "[2012]\r\n  stromKOSTEN = \"0,27\" \r\nPacht=1\r\n",
         "2012", "Stromkosten", "0,30", kopf + "[2012]\r\nstromKOSTEN=0,30\r\nPacht=1\r\n"},
        {"neuer Schluessel nach der letzten belegten Zeile",
         "[a]\r\nx=1\r\n; Ende a\r\n\r\n \t\r\n[b]\r\ny=2\r\n", "a", "k", "v",
         "[a]\r\nx=1\r\n; Ende a\r\nk=v\r\n\r\n \t\r\n[b]\r\ny=2\r\n"},
        {"neuer Schluessel direkt nach dem Kopf", "[a]\r\n\r\n[b]\r\n", "A", "k", "v", "[a]\r\nk=v\r\n\r\n[b]\r\n"},
        {"neuer Schluessel im letzten Abschnitt ohne Zeilenende", "[a]\r\nx=1", "a", "k", "v",
         "[a]\r\nx=1\r\nk=v\r\n"},
        {"fehlender Abschnitt kommt ans Ende", "[a]\r\nx=1\r\n\r\n", "2013", "k", "v",
         "[a]\r\nx=1\r\n\r\n[2013]\r\nk=v\r\n"},
        {"fehlender Abschnitt nach Datei ohne Zeilenende", "[a]\r\nx=1", "b", "k", "v", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
        {"leere Datei", "", "a", "k", "v", "[a]\r\nk=v\r\n"},
        {"doppelter Schluessel: der erste wird ersetzt", "[a]\r\nk=1\r\nK=2\r\n", "a", "k", "3",
         "[a]\r\nk=3\r\nK=2\r\n"},
        {"doppelter Abschnitt: der erste wird beschrieben", "[a]\r\nx=1\r\n[a]\r\nk=2\r\n", "a", "k", "3",
         "[a]\r\nx=1\r\nk=3\r\n[a]\r\nk=2\r\n"},
        {"LF-Zeilen bleiben LF", "[a]\nx=1\nk=2\n[b]\ny=3\n", "a", "k", "4", "[a]\nx=1\nk=4\r\n[b]\ny=3\n"},
        {"CR-Zeilen bleiben CR", "[a]\rx=1\r[b]\ry=3\r", "a", "k", "4", "[a]\rx=1\rk=4\r\n[b]\ry=3\r"},
        {"Windows-1252-Schluessel", "[2012]\r\n" + kFlaecheBytes + "=0,05\r\n", "2012", QString::fromUtf8("Fläche"),
         "0,06", "[2012]\r\n" + kFlaecheBytes + "=0,06\r\n"},
        {"neuer Windows-1252-Schluessel und Wert", "[2012]\r\n", "2012", QString::fromUtf8("Überweisdatum"),
         QString::fromUtf8("Mitte Dezember €"), "[2012]\r\n" + kUeberweisBytes + "=Mitte Dezember \x80\r\n"},
        {"leerer Wert", "[a]\r\nk=1\r\n", "a", "k", "", "[a]\r\nk=\r\n"},
        {"Umlaut in anderer Schreibweise ersetzt die Zeile", "[2012]\r\nFL\xC4" "CHE=0,05\r\n", "2012",
         QString::fromUtf8("Fläche"), "0,06", "[2012]\r\nFL\xC4" "CHE=0,06\r\n"},
    };
    for (const Schreibfall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(modini::gesetzt(f.vorher, f.abschnitt, {{f.schluessel, f.wert}}), f.nachher);
    }
}

TEST(modINI, SchreibenLegtDieDateiAnUndLiestZurueck)
{
    Testumgebung t;
    const QString pfad = t.pfad("Config.ini");
    ASSERT_OK(IniSchreiben("2012", QString::fromUtf8("Fläche"), "0,05", pfad));
    ASSERT_OK(IniSchreiben("2012", "Stromkosten", "0,27", pfad));
    ASSERT_OK(IniSchreiben("Daten", "Name1", QString::fromUtf8("Bäcker,Anna"), pfad));
    // The second key joins the existing section behind the first, and [Daten] follows at the end.
    // Both umlauts are stored as one byte each.
    EXPECT_EQ(t.lies("Config.ini"), "[2012]\r\n" + kFlaecheBytes + "=0,05\r\nStromkosten=0,27\r\n[Daten]\r\nName1=B\xE4" "cker,Anna\r\n");
    EXPECT_EQ(IniLesen("2012", QString::fromUtf8("Fläche"), pfad), "0,05");
    EXPECT_EQ(IniLesen("daten", "name1", pfad), QString::fromUtf8("Bäcker,Anna"));
    // Only the data file itself is left in the folder.
    EXPECT_EQ(QDir(t.ordner()).entryList(QDir::Files | QDir::Hidden), QStringList{"Config.ini"});
}

TEST(modINI, MehrereSchluesselWieEinzelneSchreibvorgaenge)
{
    Testumgebung t;
    const QByteArray vorher = "; Kommentar\r\n[2012]\r\nPacht = 0,21\r\n\r\n[2013]\r\nx=1\r\n";
    t.schreibe("einzeln.ini", vorher);
    t.schreibe("zusammen.ini", vorher);
    // The list has a key twice, a key in other spelling and an empty value. Stromkosten is created
    // by the first entry and overwritten by the third, so it keeps its place and ends at 0,28;
    // "pacht" replaces the line of "Pacht", whose spelling stays.
    const QList<IniEintrag> eintraege = {{"Stromkosten", "0,27"}, {"pacht", "0,22"}, {"Stromkosten", "0,28"}, {"Neu", ""}};
    for (const IniEintrag& e : eintraege)
        ASSERT_OK(IniSchreiben("2012", e.schluessel, e.wert, t.pfad("einzeln.ini")));
    ASSERT_OK(IniSchreibenMehrere("2012", eintraege, t.pfad("zusammen.ini")));
    EXPECT_EQ(t.lies("zusammen.ini"), t.lies("einzeln.ini"));
    // The comparison above would also pass if both ways were wrong in the same manner, so the
    // result is spelled out as well.
    EXPECT_EQ(t.lies("zusammen.ini"), "; Kommentar\r\n[2012]\r\nPacht=0,22\r\nStromkosten=0,28\r\nNeu=\r\n\r\n[2013]\r\nx=1\r\n");
}

TEST(modINI, UnspeicherbareTexteWerdenAbgelehnt)
{
    Testumgebung t;
    const QByteArray vorher = "[a]\r\nk=1\r\n";
    t.schreibe("x.ini", vorher);
    struct Fall {
        const char* name;
        QString abschnitt, schluessel, wert, imText;
    };
    // Each of these would damage the file or be read back differently. "1\n[b]" would open a new
    // section, and the key "k=2" with the value 1 would come back as key k with the value "2=1".
    // imText is the part of the message that shows which text was refused.
    const std::vector<Fall> faelle = {
        {"Zeichen ausserhalb Windows-1252", "a", "Name1", QString::fromUtf8("Łukasz"), "Name1"},
        {"Zeilenumbruch im Wert", "a", "k", "1\r\nk=2", "k"},
        {"LF im Wert", "a", "k", "1\n[b]", "k"},
        {"leerer Schluessel", "a", "", "1", "Schlüssel"},
        {"Gleichheitszeichen im Schluessel", "a", "k=2", "1", "k=2"},
        {"Zeilenumbruch im Abschnitt", "a]\r\n[b", "k", "1", "Abschnitt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ergebnis e = IniSchreiben(f.abschnitt, f.schluessel, f.wert, t.pfad("x.ini"));
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains(f.imText)) << e.meldung.toStdString();
        EXPECT_EQ(t.lies("x.ini"), vorher);
    }
    // The refusal comes before anything is written, also for a batch whose first entries are fine.
    EXPECT_FALSE(IniSchreibenMehrere("a", {{"k", "2"}, {"j", QString::fromUtf8("→")}}, t.pfad("x.ini")).ok);
    // k must still be 1: all entries are checked first, so the good one is not written ahead of
    // the bad one.
    EXPECT_EQ(t.lies("x.ini"), vorher);
}

TEST(modINI, MisslungenesSchreibenWirdGemeldet)
{
    Testumgebung t;
    // The folder takes the place of the file, so the write fails whatever rights the test has.
    QDir(t.ordner()).mkdir("Config.ini");
    const Ergebnis e = IniSchreiben("2012", "Stromkosten", "0,30", t.pfad("Config.ini"));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains("Config.ini")) << e.meldung.toStdString();
}

TEST(modINI, UnlesbareDateiWirdNieUeberschrieben)
{
    Testumgebung t;
    // Two keys are needed here: if the failed read were taken for an empty file, the write would
    // leave [2012] with Stromkosten alone and Pacht would be gone.
    const QByteArray vorher = "[2012]\r\nStromkosten=0,27\r\nPacht=0,21\r\n";
    t.schreibe("Config.ini", vorher);
    QFile::setPermissions(t.pfad("Config.ini"), QFileDevice::WriteOwner);
    const OhneLeserechte wieEinBenutzer; // root, too, is refused the file now
    // Where the file can still be opened for reading, the failure cannot be produced, and the
    // checks below would say nothing about it.
    if (QFile(t.pfad("Config.ini")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the test runs with rights that read any file";
    const Ergebnis e = IniSchreiben("2012", "Stromkosten", "0,30", t.pfad("Config.ini"));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains("Config.ini"));
    // The read right has to come back before the contents can be compared.
    QFile::setPermissions(t.pfad("Config.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(t.lies("Config.ini"), vorher);
}

TEST(modINI, HandbearbeiteteDateiMitBeliebigenBytes)
{
    // Every byte value, NUL included, a very long line and no final line end: reading never fails,
    // and a write leaves every line it does not own as it was.
    QByteArray alle;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end. Without CR and LF, 254 bytes remain, just the length a value may have.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            alle.append(static_cast<char>(b));
    const QByteArray lang(200000, 'z');
    // All three kinds of line end occur in one text, and the last line, which belongs to [b], has
    // none.
    const QByteArray vorher = alle + "\r\n[a]\r\nk=" + alle + "\n" + lang + "=" + lang + "\r[b]\r\n=ohne\r\n" + alle;
    EXPECT_EQ(modini::wertAus(vorher, "a", "k").size(), 254);
    EXPECT_EQ(modini::wertAus(vorher, "a", QString::fromLatin1(lang)), QString(254, u'z'));
    // An empty key name can be read, although IniSchreiben refuses to write one.
    EXPECT_EQ(modini::wertAus(vorher, "b", ""), "ohne");
    const QByteArray nachher = modini::gesetzt(vorher, "b", {{"neu", "1"}});
    // The last line counts as filled, so it first gets the line end it lacked and the new key
    // follows it.
    EXPECT_EQ(nachher, vorher + "\r\nneu=1\r\n");

    Testumgebung t;
    t.schreibe("wild.ini", vorher);
    ASSERT_OK(IniSchreiben("a", "k", "2", t.pfad("wild.ini")));
    EXPECT_EQ(IniLesen("a", "k", t.pfad("wild.ini")), "2");
    // The line of k ended in LF and now ends in CRLF, as any written line does; the bytes before
    // it and the start of the long line after it are unchanged.
    EXPECT_TRUE(t.lies("wild.ini").startsWith(alle + "\r\n[a]\r\nk=2\r\n" + lang));
}
