// The main window driven as a user would: start-up, club name, year stepping and loading, tab changes
// and leaving the program, on temporary data folders.
#include "Form1.h"
#include "Fensterhilfen.h"
#include "Lesbarkeit.h"
#include "Testumgebung.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Two member lines of sixteen fields, in the one-byte encoding of the data files (\xFC is "ü") and
// with CRLF ends. The last four fields are the start and end readings of two meters: Müller's
// first meter runs from 1045 to 1121, his water from 312 to 340. Meier2 has no end reading for the
// first meter, which gives the carry-over test its empty case.
const QByteArray kMitglied2011 =
    "M\xFCller;Hans;Gartenweg 3;12345 Musterstadt;012 3456;17;350;3;12,50;4,80;0,00;0,00;1045;1121;312;340\r\n"
    "Meier2;Anna;Weg 1;12345 Musterstadt;;18;300;0;12,50;0,00;0,00;0,00;500;;20;25\r\n";

// The lines of the bank account as the window holds them.
QStringList kontozeilen(const Form1& f) { return buchung::zeilen(f.konten().buchungen(false)); }

} // namespace

// The demo club on 20 November 2013, started and shown.
class DemoFenster : public ::testing::Test {
protected:
    // A fatal assertion in here makes GoogleTest skip the test body, so the tests can use *fenster
    // without checking the pointer again.
    void SetUp() override
    {
        fenster = demoStarten<Form1>(t);
        ASSERT_NE(fenster, nullptr);
    }
    // Declared before fenster because members are destroyed in reverse order: the window goes
    // first, while the environment and the data folder it was started with still exist.
    Testumgebung t{QDate(2013, 11, 20)};
    std::unique_ptr<Form1> fenster;
};

// A start with no files at all must come up usable, ask for the club name and write nothing: the
// three files checked at the end appear only through actions of the user.
TEST(Form1, ErsterStartInLeeremOrdner)
{
    Testumgebung t(QDate(2012, 3, 15));
    Form1 f(t.umgebung);
    f.show();
    f.starten();
    // windowTitle() returns the text as it was set, so Qt's placeholder "[*]" for the modified
    // mark is part of the comparison; whether the mark shows is the separate check of
    // isWindowModified().
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Kleingarten Gartolan – 2012[*]")); // no club name yet
    EXPECT_FALSE(f.isWindowModified());
    EXPECT_EQ(f.objectName(), "Form1");
    EXPECT_TRUE(finde(f, "Text5")->isVisible());
    EXPECT_TRUE(finde(f, "Command22")->isVisible());
    EXPECT_EQ(feldtext(f, "Label1_1"), "Vereinsname");
    EXPECT_EQ(feldtext(f, "Label_PreiseJahr"), QString::fromUtf8("Preise für das Jahr 2012"));
    EXPECT_EQ(feldtext(f, "Text2"), "2012");
    // Exactly one: the missing year is reported a single time during the start, however many of
    // its files are absent.
    EXPECT_EQ(t.meldungen.texte().count(QString::fromUtf8("Für 2012 sind keine Daten gespeichert.")), 1);
    for (const auto& m : t.meldungen.gezeigt) {
        if (m.text.startsWith(QString::fromUtf8("Für "))) {
            EXPECT_EQ(m.titel, "Datenfehler");
        }
    }
    auto* tabs = finde<QTabWidget>(f, "SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Stammdaten");
    EXPECT_EQ(tabs->tabText(1), "Druckvorlagen");
    EXPECT_EQ(tabs->tabText(2), QString::fromUtf8("Kontoführung"));
    EXPECT_EQ(tabs->tabText(3), "Einstellungen");
    EXPECT_FALSE(t.gibt("V.dat"));
    EXPECT_FALSE(t.gibt("Mitgliedsdaten2012.jb"));
    EXPECT_FALSE(t.gibt("Config.ini"));
}

// The name is asked for only while V.dat is missing. The first window writes the file, and the
// second one, started in the same folder, finds it and keeps field and button hidden.
TEST(Form1, VereinsnameWirdEinmalEingegeben)
{
    Testumgebung t;
    {
        Form1 f(t.umgebung);
        f.show();
        f.starten();
        tippe(finde(f, "Text5"), QString::fromUtf8("KGV Süd e.V."));
        klicke(f, "Command22");
        // The literal is split after \xFC because a hex escape takes in all hex digits that
        // follow, and the "d" of "Süd" is one.
        EXPECT_EQ(t.lies("V.dat"), "KGV S\xFC" "d e.V.\r\n");
        EXPECT_EQ(feldtext(f, "Label1_1"), QString::fromUtf8("KGV Süd e.V."));
        EXPECT_FALSE(finde(f, "Text5")->isVisible());
        EXPECT_FALSE(finde(f, "Command22")->isVisible());
    }
    // With two lines in V.dat only the first becomes the club name; the second is ignored.
    t.schreibe("V.dat", "Erster Name\r\nZweite Zeile\r\n");
    Form1 f(t.umgebung);
    f.show();
    f.starten();
    EXPECT_EQ(feldtext(f, "Label1_1"), "Erster Name");
    EXPECT_FALSE(finde(f, "Text5")->isVisible());
}

// A name with a character the file's encoding lacks is refused as a whole: the message names the
// "ł", no file is made and the field stays open for another try. An empty name, in contrast, is
// accepted and stored as a bare line end.
TEST(Form1, LeererVereinsnameUndNichtSpeicherbareZeichen)
{
    Testumgebung t;
    Form1 f(t.umgebung);
    f.show();
    f.starten();
    tippe(finde(f, "Text5"), QString::fromUtf8("Działkowcy"));
    klicke(f, "Command22");
    EXPECT_FALSE(t.gibt("V.dat"));
    EXPECT_TRUE(t.meldungen.gezeigt.back().text.contains(QString::fromUtf8("\"ł\"")));
    EXPECT_TRUE(finde(f, "Text5")->isVisible());

    finde<QLineEdit>(f, "Text5")->clear();
    klicke(f, "Command22");
    EXPECT_EQ(t.lies("V.dat"), "\r\n");
    EXPECT_EQ(feldtext(f, "Label1_1"), "");
}

// Only the 2011 file exists when the calendar says 2012, so the start creates the 2012 file from
// it. Each end reading moves into the start field and the end field is emptied: 1045;1121;312;340
// becomes 1121;;340; and Meier2's 500;;20;25 becomes ;;25; because a missing end reading leaves
// the new start empty too.
TEST(Form1, NeuesKalenderjahrUebernimmtMitgliederUndZaehlerstaende)
{
    Testumgebung t(QDate(2012, 1, 10));
    t.schreibe("Mitgliedsdaten2011.jb", kMitglied2011);
    Form1 f(t.umgebung);
    f.starten();
    EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"),
              "M\xFCller;Hans;Gartenweg 3;12345 Musterstadt;012 3456;17;350;3;12,50;4,80;0,00;0,00;1121;;340;\r\n"
              "Meier2;Anna;Weg 1;12345 Musterstadt;;18;300;0;12,50;0,00;0,00;0,00;;;25;\r\n");
    EXPECT_EQ(f.mitglieder().anzahl(), 2);
    EXPECT_EQ(f.mitglieder().vorjahr().size(), 2u);
    EXPECT_EQ(f.mitglieder().mitglied(1).wasserAnfang().toString(), "25");
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(f.mitglieder().vorjahrVon(1), nullptr);
    EXPECT_EQ(f.mitglieder().vorjahrVon(1)->wasserAnfang().toString(), "20"); // last year's record, as read
    EXPECT_EQ(feldtext(f, "Text3_0"), QString::fromUtf8("Müller"));
    EXPECT_EQ(feldtext(f, "Text1_0"), "1121");
    // A year made from its predecessor counts as having data, so the "no data" message must not
    // appear.
    EXPECT_EQ(t.meldungen.texte().filter("sind keine Daten").size(), 0);
}

// Stepping changes only the year field; "Laden" acts on it. From 2012 the "+" has no effect, two
// "-" lead to 2010 and one "+" to 2011, while the loaded year remains 2012.
TEST(Form1, JahrSchritteUndLaden)
{
    Testumgebung t(QDate(2012, 11, 20));
    t.schreibe("Mitgliedsdaten2012.jb", kMitglied2011);
    Form1 f(t.umgebung);
    f.starten();
    // Drops the messages of the start, so that the indexes 0 and 1 below belong to the click on
    // "Laden".
    t.meldungen.gezeigt.clear();

    klicke(f, "Command3_0");
    EXPECT_EQ(feldtext(f, "Text2"), "2012"); // "+" stops at the calendar year
    klicke(f, "Command3_1");
    klicke(f, "Command3_1");
    EXPECT_EQ(feldtext(f, "Text2"), "2010");
    klicke(f, "Command3_0");
    EXPECT_EQ(feldtext(f, "Text2"), "2011");
    EXPECT_EQ(f.jahr().jahr(), "2012"); // stepping loads nothing

    klicke(f, "Command4"); // No to starting 2011 anew
    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, QString::fromUtf8("Für 2011 sind keine Daten gespeichert."));
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Datenfehler");
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::Ok);
    EXPECT_EQ(t.meldungen.gezeigt[1].text, "Soll das Jahr 2011 neu angelegt werden?");
    EXPECT_EQ(t.meldungen.gezeigt[1].titel, "Hinweis");
    EXPECT_EQ(t.meldungen.gezeigt[1].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(f.jahr().jahr(), "2012");
    // Declining to create 2011 sets the year field back to the loaded year, so field and data
    // agree again; the members of 2012 stay in place.
    EXPECT_EQ(feldtext(f, "Text2"), "2012");
    EXPECT_EQ(f.mitglieder().anzahl(), 2);
    EXPECT_EQ(feldtext(f, "Text3_0"), QString::fromUtf8("Müller"));
}

TEST(Form1, LadenEinesFruehrenJahres)
{
    Testumgebung t(QDate(2013, 2, 1));
    ASSERT_TRUE(t.demoKopieren());
    Form1 f(t.umgebung);
    f.starten();
    EXPECT_EQ(f.mitglieder().anzahl(), 12);
    klicke(f, "Command3_1");
    klicke(f, "Command4");
    EXPECT_EQ(f.jahr().jahr(), "2012");
    EXPECT_EQ(feldtext(f, "Label_PreiseJahr"), QString::fromUtf8("Preise für das Jahr 2012"));
    EXPECT_EQ(feldtext(f, "Text4_0"), "0,27");
    // Previous-year records held for 2013 must not outlive the change to 2012, or they would be
    // taken for those of 2011.
    EXPECT_TRUE(f.mitglieder().vorjahr().empty());
}

// Saving goes by the loaded year, not by the year field. A 2011 file with another member stands
// ready, so a write to the wrong year would show as a change in its bytes.
TEST(Form1, SchreibenGehtInsGeladeneJahr)
{
    Testumgebung t(QDate(2012, 11, 20));
    t.schreibe("Mitgliedsdaten2012.jb", kMitglied2011);
    t.schreibe("Mitgliedsdaten2011.jb", "Alt;Otto;;;;;;;;;;;;;;\r\n");
    Form1 f(t.umgebung);
    f.starten();
    klicke(f, "Command3_1"); // year field 2011, loaded year stays 2012
    auto* strasse = finde<QLineEdit>(f, "Text3_2");
    strasse->clear();
    tippe(strasse, "Neuer Weg 9");
    klicke(f, "Command1_0");
    EXPECT_EQ(t.lies("Mitgliedsdaten2011.jb"), "Alt;Otto;;;;;;;;;;;;;;\r\n");
    // value(0) gives an empty string when there is no first line, so a missing or empty file fails
    // the check and does not end the test run with an index error.
    EXPECT_TRUE(t.liesZeilen("Mitgliedsdaten2012.jb").value(0).contains("Neuer Weg 9"));
}

namespace {

// Names of the widgets that Tab reaches, in focus-chain order, starting inside the given tab.
QStringList tabReihenfolge(QWidget* seite)
{
    QStringList namen;
    QWidget* w = seite;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at
    // seite; the 400 steps bound it should it not get there.
    for (int i = 0; i < 400; ++i) {
        w = w->nextInFocusChain();
        if (w == seite)
            break;
        // The chain also holds widgets of other tabs, labels and unnamed inner widgets, which this
        // leaves out. Visibility is not looked at, so a tab can be examined without being the
        // current one.
        if (seite->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            namen << w->objectName();
    }
    return namen;
}

// True when the names of erwartet occur in kette in this order, with others allowed between them.
// For the chain A, X, B the names A, B are found at 0 and 2; for B, A the search for A starts at 2
// and fails. The search goes on at the last match itself, not behind it, so the names in erwartet
// must differ from each other.
bool inDieserFolge(const QStringList& kette, const QStringList& erwartet)
{
    qsizetype pos = 0;
    for (const QString& name : erwartet) {
        pos = kette.indexOf(name, pos);
        if (pos < 0)
            return false;
    }
    return true;
}

} // namespace

TEST_F(DemoFenster, TabulatorFolgtDerLeserichtung)
{
    Form1& f = *fenster;
    auto* tabs = finde<QTabWidget>(f, "SSTab1");
    // One list per tab, in the order of the tab indexes. Only the relative order of the named
    // widgets is checked, so a new field between two of them does not break the test.
    const QList<QStringList> erwartet = {
        {"Text3_0", "Text3_1", "Text3_2", "Text3_3", "Text3_4", "Text3_5", "Text3_6", "Text3_7", "Text3_8", "Text3_9",
         "Text3_10", "Text3_11", "Text1_0", "Text1_1", "Text1_3", "Text1_4", "Command2"},
        {"Text8_0", "Text8_1", "Command6"},
        {"Text10_0", "Text10_1", "Text10_2", "Text10_3", "Command12_0"},
        {"Text4_0", "Text4_1", "Text4_2", "Text4_3", "Text4_4", "Text4_5", "Text4_6", "Text4_8", "Text6_0", "Text6_1",
         "Text6_2", "Text6_3", "Text6_4", "Text6_5"},
    };
    for (int i = 0; i < 4; ++i) {
        const QStringList kette = tabReihenfolge(tabs->widget(i));
        EXPECT_TRUE(inDieserFolge(kette, erwartet[i])) << "tab " << i << ": " << kette.join(' ').toStdString();
    }
}

// The lists of the ledger tab show every text whole: the dots of "Ö" and "Ü" in the names and in
// "Übertrag", and the descenders.
TEST_F(DemoFenster, KontolistenZeigenGrosseUmlauteGanz)
{
    Form1& f = *fenster;
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    QApplication::processEvents();
    for (const char* name : {"List4", "List9", "ListView1"}) {
        auto* ansicht = finde<QAbstractItemView>(f, name);
        ASSERT_NE(ansicht, nullptr);
        const QAbstractItemModel* m = ansicht->model();
        ASSERT_GT(m->rowCount(), 0) << name;
        // Counts the compared cells: a list without any fitting text would otherwise pass with
        // nothing checked.
        int geprueft = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                // Amounts and dates have neither, and their thin commas leave too little ink to compare.
                static const QRegularExpression oberUndUnterlaengen(QStringLiteral("[ÄÖÜgjpqy]"));
                if (!i.data().toString().contains(oberUndUnterlaengen))
                    continue;
                // Compares the ink the view really paints for the cell with the ink the whole text
                // needs; fewer rows mean that a dot or a descender is cut off.
                const Tintenzeilen tinte = tintenzeilen(ansicht, i);
                EXPECT_EQ(tinte.gezeigt, tinte.noetig) << name << " " << i.data().toString().toStdString();
                ++geprueft;
            }
        }
        EXPECT_GT(geprueft, 0) << name << ": no text with a capital umlaut or a descender";
    }
}

TEST_F(DemoFenster, EnterBuchtImKontobuch)
{
    Form1& f = *fenster;
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    // The demo account already has entries, so the test counts from here and not from zero.
    const qsizetype vorher = kontozeilen(f).size();
    tippe(finde(f, "Text10_0"), "20.11.2013");
    tippe(finde(f, "Text10_1"), "Spende");
    auto* einzahlen = finde<QLineEdit>(f, "Text10_2");
    einzahlen->selectAll();
    tippe(einzahlen, "10,00");
    // Return in an amount field books the entry just as the button does; the payment left blank is
    // stored as 0,00.
    QTest::keyClick(einzahlen, Qt::Key_Return);
    EXPECT_EQ(kontozeilen(f).size(), vorher + 1);
    EXPECT_TRUE(kontozeilen(f).contains("20.11.2013;Spende;10,00;0,00"));

    tippe(finde(f, "Text10_0"), "21.11.2013");
    tippe(finde(f, "Text10_1"), "Spende 2");
    auto* ok = finde<QPushButton>(f, "Command12_0");
    // The second way to book by keyboard: Return on the focused button, which a push button does
    // not handle by itself outside a dialog's default button logic.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(kontozeilen(f).size(), vorher + 2);
}

TEST_F(DemoFenster, BeendenFragtNachUngespeichertemKontostand)
{
    Form1& f = *fenster;
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    tippe(finde(f, "Text10_0"), "20.11.2013");
    tippe(finde(f, "Text10_1"), "Spende");
    klicke(f, "Command12_0");
    ASSERT_TRUE(f.konten().KontoGeaendert());

    // The save fails (a folder stands where the file goes): the window stays open, nothing is lost.
    QFile::remove(t.pfad("Konto2013.jb"));
    // A folder of the same name makes opening the file for writing fail, whatever rights the test
    // runs with.
    QDir(t.ordner()).mkdir("Konto2013.jb");
    t.meldungen.gezeigt.clear();
    // The answer must be queued before the click, since the question is asked and answered while
    // the click is still being handled.
    t.meldungen.antworte(Antwort::Ja);
    klicke(f, "Command8");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(t.meldungen.gezeigt.front().text, QString::fromUtf8("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?"));
    // The question came first and the failure message, which names the file, last. The ledger must
    // still count as changed afterwards, so that the next attempt to leave asks again.
    EXPECT_TRUE(t.meldungen.gezeigt.back().text.contains("Konto2013.jb"));
    EXPECT_TRUE(f.konten().KontoGeaendert());

    QDir(t.ordner()).rmdir("Konto2013.jb");
    t.meldungen.antworte(Antwort::Ja);
    klicke(f, "Command8");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(t.liesZeilen("Konto2013.jb").contains("20.11.2013;Spende;0,00;0,00"));
}

TEST_F(DemoFenster, BeendenFragtNachUngespeichertenEinstellungen)
{
    Form1& f = *fenster;
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(3);
    auto* strom = finde<QLineEdit>(f, "Text4_0");
    strom->selectAll();
    tippe(strom, "0,31");
    // After this the first message recorded is the one that "Beenden" brings up, which front()
    // relies on below.
    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Ja);
    klicke(f, "Command8");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(t.meldungen.gezeigt.front().text,
              QString::fromUtf8("Sie haben die Werte in den Einstellungen geändert. Sollen die Änderungen gespeichert werden ?"));
    EXPECT_TRUE(t.liesZeilen("Config.ini").contains("Stromkosten=0,31"));
}

// The year field still shows 2013, so "Laden" reads the same year again from its files. After
// "Nein" the entry, which existed only in memory, is gone.
TEST_F(DemoFenster, LadenFragtVorDemVerwerfenGebuchterEintraege)
{
    Form1& f = *fenster;
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    tippe(finde(f, "Text10_0"), "20.11.2013");
    tippe(finde(f, "Text10_1"), "Spende");
    klicke(f, "Command12_0");
    t.meldungen.antworte(Antwort::Nein);
    klicke(f, "Command4");
    EXPECT_FALSE(kontozeilen(f).contains("20.11.2013;Spende;0,00;0,00")); // No discards as before
    // Compares only the first 30 characters, which is enough to tell this question from the one
    // about the settings.
    EXPECT_EQ(t.meldungen.gezeigt.back().text.left(30), QString::fromUtf8("Sie haben den Kontostand geänd"));
}

// Bank and cash box are changed separately, but one "Ja" on leaving the ledger tab has to save
// both; only one answer is queued.
TEST_F(DemoFenster, JaSpeichertBeideGeaendertenKontobuecher)
{
    Form1& f = *fenster;
    auto* tabs = finde<QTabWidget>(f, "SSTab1");
    tabs->setCurrentIndex(2);
    tippe(finde(f, "Text10_0"), "20.11.2013");
    tippe(finde(f, "Text10_1"), "Bank");
    klicke(f, "Command12_0");
    klicke(f, "Command15"); // to the cash box
    tippe(finde(f, "Text10_0"), "21.11.2013");
    tippe(finde(f, "Text10_1"), "Kasse");
    klicke(f, "Command12_0");
    // Read after the booking and before the tab change, so the later difference shows that the
    // saving wrote the file and not the booking.
    const QByteArray kasseVorher = t.lies("HandKasse2013.jb");
    t.meldungen.antworte(Antwort::Ja);
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(t.liesZeilen("Konto2013.jb").contains("20.11.2013;Bank;0,00;0,00"));
    EXPECT_TRUE(t.liesZeilen("HandKasse2013.jb").contains("21.11.2013;Kasse;0,00;0,00"));
    EXPECT_NE(t.lies("HandKasse2013.jb"), kasseVorher);
}

TEST(Form1, ErstesMitgliedImLeerenOrdner)
{
    Testumgebung t(QDate(2012, 3, 15));
    Form1 f(t.umgebung);
    f.show();
    f.starten();
    klicke(f, "Command14");
    tippe(finde(f, "Text3_0"), "Muster");
    tippe(finde(f, "Text3_1"), "Erika");
    klicke(f, "Command1_0");
    // Fields left untouched are written empty with their separators kept, so the line has the same
    // shape as a full record.
    EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), "Muster;Erika;;;;;;;;;;;;;;\r\n");
    auto* liste = finde<QTreeView>(f, "ListView2");
    ASSERT_EQ(zeilenzahl(liste), 1);
    EXPECT_EQ(zeilentext(liste, 0), "Muster,Erika");
    EXPECT_EQ(feldtext(f, "Text3_0"), "Muster");
    EXPECT_EQ(finde<QLineEdit>(f, "Text9")->text(), "1");
    EXPECT_FALSE(t.gibt("Konto2012.jb")); // no ledger file without a balance to carry
}
