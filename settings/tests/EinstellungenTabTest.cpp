// The settings tab: its controls, the change tracking, the saves and the questions when it is left.
#include "EinstellungenTab.h"
#include "modINI.h"

#include "Testumgebung.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The tests compare this text and the three below with the shown messages as a whole, so the blank
// before the question mark counts too. This question appears while EinstellungenGespeichert is
// false, whichever field was edited.
const QString kPreisfrage =
    QString::fromUtf8("Sie haben die Werte in den Einstellungen geändert. Sollen die Änderungen gespeichert werden ?");
// Asked when the flag is true but the club data still differs from its snapshot, for instance
// after the price question has been answered with Yes.
const QString kVereinsfrage = QString::fromUtf8(
    "Sie haben die Bankverbindung oder Namen in den Einstellungen geändert. Sollen die Änderungen gespeichert werden ?");
const QString kGespeichert = QString::fromUtf8("Datenänderung ist gespeichert !");
const QString kIbanUngueltig =
    QString::fromUtf8("Die IBAN ist ungültig – auf den Abrechnungen wird kein GiroCode gedruckt.");

// The literal is split after \xE4 and \xDC because the next letters, "c" and "b", are hex digits
// and would otherwise be read as part of the escape. The bytes are Windows-1252, as in the real
// file. Section 2011 supplies last year's prices when 2012 is loaded.
const QByteArray kConfig = "[2011]\r\nStromkosten=0,25\r\nWasserkosten=2,00\r\n"
                           "[2012]\r\nStromkosten=0,27\r\nWasserkosten=2,10\r\nEnergiepauschale=25\r\nBeitrag=42,00\r\n"
                           "Pacht=0,21\r\nSteuer=0,02\r\nFl\xE4" "che=0,05\r\nAbrechnungsdatum=15.11.2012\r\n"
                           "\xDC" "berweisdatum=15.12.2012\r\nVorauszahlung Strom=1\r\nVorauszahlung Wasser=0\r\n";
// There is no "GiroCode" key here, so a load leaves the box on; the GiroCode tests start from
// that. The tests that expect an untouched file compare it with this constant byte for byte.
const QByteArray kConfig1 = "[Daten]\r\nBankname=Sparkasse Gartenstadt\r\nBLZ=DE33 1234 5678 0000 1122 33\r\n"
                            "Kontonummer=SOLADES1GTS\r\nName1=B\xE4" "cker,Anna\r\nName2=Kr\xFC" "ger,Heinz\r\n"
                            "Name=Dieter Fuchs\r\nAnrede=Herr\r\n";

// Shows a real tab over a real state and real INI files. Tests act through key and mouse events or
// the tab's own methods, then check four places: the fields, the state, the files and the recorded
// messages. A new object is built for each test, so edits, answers and files do not carry over.
class Einstellungsreiter : public ::testing::Test {
protected:
    // The files must exist before laden() reads them, and the tab is shown so that focus, key
    // events and the positions of calendar cells work as they do for a user.
    Einstellungsreiter()
    {
        t.schreibe("Config.ini", kConfig);
        t.schreibe("Config1.ini", kConfig1);
        QObject::connect(&tab, &EinstellungenTab::seitenZeichnen, [this] { ++gezeichnet; });
        tab.resize(1280, 720);
        tab.show();
        // Sets the month the calendars show, on which later clicks depend: day 15 clicked right
        // after this setup gives 15.11.2012.
        tab.kalenderAufDatum(t.datum);
        laden();
        // Loading never touches the flag, so the starting point "nothing unsaved" is set here
        // explicitly.
        stand.geladen();
    }

    // What a year load does for this tab: the settings of jahr from the files, shown in the fields.
    void laden(const QString& jahr = QStringLiteral("2012"))
    {
        // The fields are read first because a load keeps what the files do not supply: without
        // Config1.ini the salutation comes back as the tab showed it. Starting from empty fields
        // would lose it.
        einstellungen::Einstellungsfelder f = tab.felderLesen();
        // 2012 is passed as the calendar year whatever jahr is, so the carry-over of last year's
        // prices can happen when 2012 is loaded, not when 2011 is.
        ASSERT_OK(stand.laden(t.umgebung, jahr, 2012, f));
        tab.jahrAnzeigen(jahr, f);
    }

    // Finds a control by its object name and type. A wrong name is recorded as a failure but still
    // returns null, so callers that use the result at once need a name that exists.
    template <class T>
    T* w(const QString& name)
    {
        T* x = tab.findChild<T*>(name);
        EXPECT_NE(x, nullptr) << name.toStdString();
        return x;
    }
    QLineEdit* feld(const QString& name) { return w<QLineEdit>(name); }
    QString text(const QString& name) { return feld(name)->text(); }
    // Replaces the text of a field as a user would. Selecting everything first makes the first key
    // overwrite the old text; with an empty neu no key is sent and the old text stays. Key events
    // make a QLineEdit emit textEdited, which setText() does not, so this counts as the user's
    // edit.
    void tippen(const QString& name, const QString& neu)
    {
        QLineEdit* f = feld(name);
        f->setFocus();
        f->selectAll();
        for (QChar c : neu) {
            // keyClicks knows ASCII keys only; other characters arrive as the text of a key event.
            if (c.unicode() < 0x80)
                QTest::keyClick(f, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Clicks the day of the month shown in the calendar, as the user does.
    void tagKlicken(QCalendarWidget* k, int tag)
    {
        // QCalendarWidget has no call for clicking a day, so the test reaches for the table view
        // inside it.
        auto* ansicht = k->findChild<QTableView*>();
        ASSERT_NE(ansicht, nullptr);
        QAbstractItemModel* m = ansicht->model();
        // The first cell with the number wins, row by row, and the grid also shows days of the
        // neighbouring months. November 2012 begins on a Thursday, so with Monday first its top
        // row starts with 29, 30 and 31 October, and asking for 29 would hit October. Use days
        // from the middle of the month.
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data().toString() == QString::number(tag)) {
                    const QPoint p = ansicht->visualRect(m->index(r, c)).center();
                    // visualRect() gives viewport coordinates, and the viewport is the widget that
                    // receives the mouse events of a table view.
                    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, p);
                    return;
                }
        // Ends this helper alone; the calling test runs on with the failure recorded.
        FAIL() << "day not shown";
    }
    // The questions asked so far, oldest first. Saves also record confirmations and notices with
    // an Ok button; filtering by the Yes/No buttons lets a test count questions without listing
    // those.
    QStringList fragen() const
    {
        QStringList q;
        for (const auto& m : t.meldungen.gezeigt)
            if (m.knoepfe == Knoepfe::JaNein)
                q << m.text;
        return q;
    }

    // The order of these members matters: the tab works on the state and the environment declared
    // before it, so it is built after them and destroyed before them.
    Testumgebung t;
    Einstellungsstand stand;
    EinstellungenTab tab{stand, t.umgebung};
    // How often the tab has asked for the statement pages to be drawn again; the tests expect one
    // per successful save and none for an edit or a failed save.
    int gezeichnet = 0;
};

} // namespace

TEST_F(Einstellungsreiter, SteuerelementeUndBeschriftungen)
{
    // Text4_0 to Text4_6 are the seven prices in the order of Preise, and Text4_8 is the due date.
    // Text6_0 to Text6_5 are the six club-data texts in the order of Vereinsdaten.
    for (const char* name : {"Text4_0", "Text4_1", "Text4_2", "Text4_3", "Text4_4", "Text4_5", "Text4_6", "Text4_8",
                             "Text6_0", "Text6_1", "Text6_2", "Text6_3", "Text6_4", "Text6_5"})
        EXPECT_NE(tab.findChild<QLineEdit*>(name), nullptr) << name;
    // The statement date has no line edit: it is shown in Label7 and changed through a calendar.
    EXPECT_EQ(tab.findChild<QLineEdit*>("Text4_7"), nullptr);
    EXPECT_NE(w<QLabel>("Label7"), nullptr);
    EXPECT_EQ(w<QCheckBox>("Check1")->text(), "Vorauszahlung Strom");
    EXPECT_EQ(w<QCheckBox>("Check2")->text(), "Vorauszahlung Wasser");
    EXPECT_EQ(w<QPushButton>("Command5")->text(), "Speichern");
    EXPECT_EQ(w<QPushButton>("Command7")->text(), "Speichern");
    auto* c1 = w<QComboBox>("C1");
    // Fatal on purpose, since the two item texts are read right after it.
    ASSERT_GE(c1->count(), 2);
    EXPECT_EQ(c1->itemText(0), "Herr");
    EXPECT_EQ(c1->itemText(1), "Frau");
    for (const char* name : {"Calendar1", "Calendar2"}) {
        auto* k = w<QCalendarWidget>(name);
        EXPECT_EQ(k->locale().language(), QLocale::German);
        EXPECT_EQ(k->firstDayOfWeek(), Qt::Monday);
    }
    EXPECT_EQ(w<QLabel>("Label_PreiseJahr")->text(), QString::fromUtf8("Preise für das Jahr 2012"));

    QStringList rahmen;
    for (auto* g : tab.findChildren<QGroupBox*>())
        rahmen << g->title();
    for (const char* titel : {"Einstellungen", "Vereinsdaten", "Bankverbindung", "Ansprechpartner", "Kassenwart"})
        EXPECT_TRUE(rahmen.contains(titel)) << titel;
    auto* verein = tab.findChild<QGroupBox*>("Frame_Vereinsdaten");
    ASSERT_NE(verein, nullptr);
    // The search starts at the club-data frame instead of the tab, so it also proves that the
    // three frames lie inside it.
    for (const char* innen : {"Frame_Bankverbindung", "Frame_Ansprechpartner", "Frame_Kassenwart"})
        EXPECT_NE(verein->findChild<QGroupBox*>(innen), nullptr) << innen;
    EXPECT_NE(verein->findChild<QPushButton*>("Command7"), nullptr);

    QStringList beschriftungen;
    for (auto* l : tab.findChildren<QLabel*>())
        beschriftungen << l->text();
    // Whole label texts are compared, so the trailing blank in "Grundsteuern (GS)A " is part of
    // the expectation.
    for (const char* b : {"Stromkosten pro KWh Mitglieder", "Wasserkosten pro m³", "Energiepauschale",
                          "Mitgliedsbeitrag", "Pacht pro m²", "Grundsteuern (GS)A ", "Flächenbeitrag",
                          "Abrechnungsdatum", "Einzuzahlen bis Spätestens", "Bankname", "IBAN", "BIC", "Name1",
                          "Name2", "Name", "Anrede"})
        EXPECT_TRUE(beschriftungen.contains(QString::fromUtf8(b))) << b;
    // One currency label for each of the seven prices; a label that merely contains the sign among
    // other text is not counted.
    EXPECT_EQ(beschriftungen.count(QString::fromUtf8("€")), 7);
}

TEST_F(Einstellungsreiter, LadenFuelltDieFelder)
{
    EXPECT_EQ(text("Text4_0"), "0,27");
    EXPECT_EQ(text("Text4_6"), "0,05");
    EXPECT_EQ(text("Text4_8"), "15.12.2012");
    EXPECT_EQ(w<QLabel>("Label7")->text(), "15.11.2012");
    EXPECT_TRUE(w<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("Check2")->isChecked());
    EXPECT_EQ(text("Text6_1"), "DE33 1234 5678 0000 1122 33");
    // The file holds the single byte 0xE4, so this also checks that the file is decoded as
    // Windows-1252.
    EXPECT_EQ(text("Text6_3"), QString::fromUtf8("Bäcker,Anna"));
    EXPECT_EQ(w<QComboBox>("C1")->currentText(), "Herr");

    // An unknown salutation still shows as stored; a known one selects its item.
    t.schreibe("Config1.ini", "[Daten]\r\nAnrede=Dr.\r\n");
    laden();
    EXPECT_EQ(w<QComboBox>("C1")->currentText(), "Dr.");
    t.schreibe("Config1.ini", "[Daten]\r\nAnrede=Frau\r\n");
    laden();
    // Checks the index as well as what is shown, because an editable box could display "Frau" as
    // free text without selecting the item.
    EXPECT_EQ(w<QComboBox>("C1")->currentIndex(), 1);

    // Without Config1.ini the salutation keeps its selection.
    QFile::remove(t.pfad("Config1.ini"));
    // The salutation survives because laden() hands in the "Frau" the tab is showing; the six club
    // texts have no such rule and become empty.
    laden();
    EXPECT_EQ(w<QComboBox>("C1")->currentText(), "Frau");
    EXPECT_EQ(text("Text6_0"), "");
}

TEST_F(Einstellungsreiter, BenutzereingabenSetzenDasFlag)
{
    for (const char* name : {"Text4_0", "Text4_1", "Text4_2", "Text4_3", "Text4_4", "Text4_5", "Text4_6", "Text4_8",
                             "Text6_0", "Text6_1", "Text6_2", "Text6_3", "Text6_4", "Text6_5"}) {
        SCOPED_TRACE(name);
        // Reset before each field, since otherwise the flag left false by the previous field would
        // hide one that sets nothing.
        stand.geladen();
        tippen(name, "1");
        EXPECT_FALSE(stand.EinstellungenGespeichert());
    }

    auto* c1 = w<QComboBox>("C1");
    stand.geladen();
    c1->setFocus();
    // Moves the selection from "Herr" to the next item, "Frau", through the keyboard, so it counts
    // as a choice of the user.
    QTest::keyClick(c1, Qt::Key_Down);
    EXPECT_EQ(c1->currentText(), "Frau");
    EXPECT_FALSE(stand.EinstellungenGespeichert()) << "choosing a salutation";
    stand.geladen();
    QTest::keyClicks(c1->lineEdit(), "x");
    EXPECT_FALSE(stand.EinstellungenGespeichert()) << "typing a salutation";
}

TEST_F(Einstellungsreiter, DieKontrollkaestchenWerdenNichtBeobachtet)
{
    // The file has "1" for electricity and "0" for water, so one click on each swaps them. Unlike
    // the GiroCode box, these two do not touch the flag; their ticks are written along with the
    // next save of the prices.
    QTest::mouseClick(w<QCheckBox>("Check1"), Qt::LeftButton);
    QTest::mouseClick(w<QCheckBox>("Check2"), Qt::LeftButton);
    EXPECT_FALSE(w<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(w<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    tab.beimVerlassen();
    EXPECT_TRUE(t.meldungen.gezeigt.empty()) << "ticking alone asks nothing";
    laden();
    EXPECT_TRUE(w<QCheckBox>("Check1")->isChecked()) << "the unsaved tick is gone after the next load";
}

TEST_F(Einstellungsreiter, WasDasProgrammEintraegtIstKeineBearbeitung)
{
    // Both files get other values, so that the following load really changes field texts; loading
    // equal texts could not show whether the change tracking reacts to them. The 2011 section
    // holds 0,25 and is not matched by the replacement.
    QByteArray andere = kConfig;
    andere.replace("Stromkosten=0,27", "Stromkosten=0,99");
    QByteArray andereBank = kConfig1;
    andereBank.replace("Sparkasse Gartenstadt", "Andere Bank");
    const auto flagSetzen = [this](bool gespeichert) {
        if (gespeichert)
            stand.geladen();
        else
            stand.bearbeitet();
    };
    // Both starting values are needed: with true alone a step that wrongly sets the flag to true
    // would go unnoticed, with false alone one that wrongly clears it.
    for (bool gespeichert : {true, false}) {
        SCOPED_TRACE(gespeichert);
        flagSetzen(gespeichert);
        t.schreibe("Config.ini", andere);
        t.schreibe("Config1.ini", andereBank);
        laden();
        EXPECT_EQ(stand.EinstellungenGespeichert(), gespeichert);
        tippen("Text4_0", "1");
        tippen("Text6_0", "x");
        // The typing before has made the flag false, so it is set again to the value under test
        // before the reset.
        flagSetzen(gespeichert);
        tab.EinstellungenZuruecksetzen();
        // The reset returns to the snapshot of the latest load, 0,99, not to the 0,27 of the
        // fixture's first load.
        EXPECT_EQ(text("Text4_0"), "0,99");
        EXPECT_EQ(text("Text6_0"), "Andere Bank");
        // Shows the other year with the field contents unchanged, then moves the calendars and
        // goes back; all of these are the program's doing and must leave the flag alone.
        tab.jahrAnzeigen("2011", tab.felderLesen());
        tab.kalenderAufDatum(QDate(2012, 3, 1));
        tab.jahrAnzeigen("2012", tab.felderLesen());
        EXPECT_EQ(stand.EinstellungenGespeichert(), gespeichert);
    }
}

TEST_F(Einstellungsreiter, KalenderwahlSetztDatumUndFlag)
{
    auto* k1 = w<QCalendarWidget>("Calendar1");
    auto* k2 = w<QCalendarWidget>("Calendar2");
    tagKlicken(k1, 15);
    // The picked day equals the stored date, 15.11.2012, yet it counts as an edit: choosing a day
    // matters, not whether the text differs.
    EXPECT_FALSE(stand.EinstellungenGespeichert());
    EXPECT_EQ(w<QLabel>("Label7")->text(), "15.11.2012");
    // A picked date enters the prices the statements use at once, without waiting for a save;
    // typed prices get there only through a successful save.
    EXPECT_EQ(stand.preise().abrechnungsdatum, "15.11.2012");
    EXPECT_EQ(gezeichnet, 0) << "the statements follow only at a save";

    stand.geladen();
    tab.kalenderAufDatum(QDate(2012, 3, 1));
    tagKlicken(k2, 9);
    EXPECT_FALSE(stand.EinstellungenGespeichert());
    // Day and month are padded to two digits, so a click on 9 in March 2012 gives 09.03.2012.
    EXPECT_EQ(text("Text4_8"), "09.03.2012");
    EXPECT_EQ(stand.preise().ueberweisdatum, "09.03.2012");

    ASSERT_TRUE(tab.PreiseSpeichern());
    EXPECT_EQ(IniLesen("2012", "Abrechnungsdatum", t.pfad("Config.ini")), "15.11.2012");
    EXPECT_EQ(IniLesen("2012", QString::fromUtf8("Überweisdatum"), t.pfad("Config.ini")), "09.03.2012");
}

TEST_F(Einstellungsreiter, KalenderZeigenDasGeladeneJahr)
{
    // A leap day is chosen because it does not exist in the year loaded next.
    tab.kalenderAufDatum(QDate(2012, 2, 29));
    laden("2011");
    EXPECT_EQ(w<QLabel>("Label_PreiseJahr")->text(), QString::fromUtf8("Preise für das Jahr 2011"));
    for (const char* name : {"Calendar1", "Calendar2"}) {
        auto* k = w<QCalendarWidget>(name);
        EXPECT_EQ(k->yearShown(), 2011);
        EXPECT_EQ(k->monthShown(), 2);
        // Month and day are kept where possible: 29 February 2012 becomes 28 February 2011, the
        // last day of that month.
        EXPECT_EQ(k->selectedDate(), QDate(2011, 2, 28));
    }
}

TEST_F(Einstellungsreiter, PreiseSpeichernPerKnopf)
{
    tippen("Text4_0", "0,30");
    // The due date is free text. The check for German numbers covers the seven prices, so this is
    // stored as typed.
    tippen("Text4_8", "Ende Dezember");
    QTest::mouseClick(w<QCheckBox>("Check2"), Qt::LeftButton);
    QTest::mouseClick(w<QPushButton>("Command5"), Qt::LeftButton);
    // The whole list is compared, which also rules out any question or warning beside the
    // confirmation.
    EXPECT_EQ(t.meldungen.texte(), QStringList{kGespeichert});
    ASSERT_FALSE(t.meldungen.gezeigt.empty());
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::Ok);
    EXPECT_EQ(t.meldungen.gezeigt[0].symbol, Symbol::Keins);
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_EQ(stand.preise().stromkosten, "0,30");
    EXPECT_TRUE(stand.preise().vorauszahlungWasser);
    const QString pfad = t.pfad("Config.ini");
    EXPECT_EQ(IniLesen("2012", "Stromkosten", pfad), "0,30");
    EXPECT_EQ(IniLesen("2012", QString::fromUtf8("Überweisdatum"), pfad), "Ende Dezember");
    EXPECT_EQ(IniLesen("2012", "Vorauszahlung Wasser", pfad), "1");
    // A save writes into the section of the loaded year; the same key in another year's section
    // keeps its value.
    EXPECT_EQ(IniLesen("2011", "Stromkosten", pfad), "0,25");
    tab.beimVerlassen();
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u) << "a tab change after saving asks nothing";
}

TEST_F(Einstellungsreiter, VereinsdatenSpeichernPerKnopfDannFragtNichts)
{
    tippen("Text6_1", "DE99 0000");
    QTest::mouseClick(w<QPushButton>("Command7"), Qt::LeftButton);
    // The notice about the IBAN comes first and does not stop the save. The order of the two texts
    // is part of the expectation.
    EXPECT_EQ(t.meldungen.texte(), (QStringList{kIbanUngueltig, kGespeichert})) << "an invalid IBAN is saved as typed";
    EXPECT_EQ(IniLesen("Daten", "BLZ", t.pfad("Config1.ini")), "DE99 0000");
    EXPECT_EQ(stand.verein().iban, "DE99 0000");
    EXPECT_EQ(gezeichnet, 1);
    // The save has set the flag and renewed the club-data snapshot, so neither question has a
    // reason to appear.
    tab.beimVerlassen();
    EXPECT_EQ(t.meldungen.gezeigt.size(), 2u);
}

TEST_F(Einstellungsreiter, MisslungeneSpeicherungWirdGemeldetUndVerliertNichts)
{
    QFile::remove(t.pfad("Config.ini"));
    QFile::remove(t.pfad("Config1.ini"));
    // A folder with the file's name takes its place, so that the file can be neither read nor
    // written and both saves fail.
    QDir(t.ordner()).mkdir("Config.ini");
    QDir(t.ordner()).mkdir("Config1.ini");
    tippen("Text4_0", "0,30");
    tippen("Text6_0", "Neue Bank");
    EXPECT_FALSE(tab.PreiseSpeichern());
    EXPECT_FALSE(tab.VereinsdatenSpeichern());
    const QStringList texte = t.meldungen.texte();
    // Fatal, because both entries are read by index next.
    ASSERT_EQ(texte.size(), 2);
    EXPECT_TRUE(texte[0].contains("\"Config.ini\"")) << texte[0].toStdString();
    EXPECT_TRUE(texte[1].contains("\"Config1.ini\"")) << texte[1].toStdString();
    EXPECT_FALSE(texte.contains(kGespeichert));
    EXPECT_EQ(t.meldungen.gezeigt[0].symbol, Symbol::Warnung);
    // A failed save leaves the edits unsaved and the typed texts in the fields, so the user can
    // try again.
    EXPECT_FALSE(stand.EinstellungenGespeichert());
    EXPECT_EQ(text("Text4_0"), "0,30");
    EXPECT_EQ(text("Text6_0"), "Neue Bank");
    EXPECT_EQ(gezeichnet, 0);

    // Yes to the question with the save failing: the edits stay unsaved and are asked about again.
    t.meldungen.gezeigt.clear();
    // Queues a single answer. The second time the tab is left the queue is empty, and an
    // unanswered Yes/No question counts as No.
    t.meldungen.antworte(Antwort::Ja);
    tab.beimVerlassen();
    EXPECT_FALSE(stand.EinstellungenGespeichert());
    tab.beimVerlassen();
    // The price question comes twice, and the club data is not asked about, because the failed
    // save left the flag false.
    EXPECT_EQ(fragen(), (QStringList{kPreisfrage, kPreisfrage}));
    // The failed save did not renew the snapshot, so No brings back the loaded 0,27 and not the
    // typed 0,30.
    EXPECT_EQ(text("Text4_0"), "0,27") << "the second answer was No";
}

TEST_F(Einstellungsreiter, UnspeicherbaresZeichenWirdGemeldet)
{
    // Windows-1252 has "á" but no "ř". One such letter is enough to refuse the whole save.
    tippen("Text6_3", QString::fromUtf8("Dvořák,Anton"));
    EXPECT_FALSE(tab.VereinsdatenSpeichern());
    ASSERT_EQ(t.meldungen.texte().size(), 1);
    EXPECT_TRUE(t.meldungen.texte()[0].contains("\"Name1\""));
    // The refusal comes before anything is written, so the file is still identical byte for byte.
    EXPECT_EQ(t.lies("Config1.ini"), kConfig1);
}

TEST_F(Einstellungsreiter, VerlassenNachPreisaenderungNeinStelltWiederHer)
{
    tippen("Text4_0", "0,99");
    tippen("Text4_3", "50");
    // No answer is queued, so the question is answered with No and the snapshots return to the
    // fields.
    tab.beimVerlassen();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, kPreisfrage);
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::JaNein);
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    EXPECT_EQ(text("Text4_0"), "0,27");
    EXPECT_EQ(text("Text4_3"), "42,00");
    // Answering No restores the fields and writes nothing, not even the old values again.
    EXPECT_EQ(t.lies("Config.ini"), kConfig);
    tab.beimVerlassen();
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u) << "a second tab change asks nothing";
}

TEST_F(Einstellungsreiter, VerlassenNachPreisaenderungJaSpeichert)
{
    tippen("Text4_0", "0,31");
    t.meldungen.antworte(Antwort::Ja);
    tab.beimVerlassen();
    // The question comes before the save and the confirmation after it, both in the same tab
    // change.
    EXPECT_EQ(t.meldungen.texte(), (QStringList{kPreisfrage, kGespeichert}));
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    EXPECT_EQ(stand.altePreise().stromkosten, "0,31");
    EXPECT_EQ(IniLesen("2012", "Stromkosten", t.pfad("Config.ini")), "0,31");
    tab.beimVerlassen();
    EXPECT_EQ(t.meldungen.gezeigt.size(), 2u);
}

TEST_F(Einstellungsreiter, VereinsdatenFrageKommtBeimNaechstenWechsel)
{
    // Both groups of fields share one flag, so after these two edits the flag alone cannot tell
    // which group changed. The price question comes first.
    tippen("Text6_5", "Erika Fuchs");
    tippen("Text4_1", "2,20");
    t.meldungen.antworte(Antwort::Ja);
    tab.beimVerlassen();
    EXPECT_EQ(fragen(), QStringList{kPreisfrage}) << "one question per tab change";
    // Yes to the price question saves prices and dates; the club edit stays in its field, and the
    // file still has the old name.
    EXPECT_EQ(IniLesen("Daten", "Name", t.pfad("Config1.ini")), "Dieter Fuchs");

    t.meldungen.antworte(Antwort::Ja);
    // The flag is true by now. The difference between the club fields and their snapshot is what
    // brings up the second question.
    tab.beimVerlassen();
    EXPECT_EQ(fragen(), (QStringList{kPreisfrage, kVereinsfrage}));
    EXPECT_EQ(IniLesen("Daten", "Name", t.pfad("Config1.ini")), "Erika Fuchs");
    EXPECT_EQ(stand.alteVereinsdaten().kassenwartName, "Erika Fuchs");
    EXPECT_EQ(stand.verein().kassenwartName, "Erika Fuchs");

    tab.beimVerlassen();
    EXPECT_EQ(fragen().size(), 2);
}

TEST_F(Einstellungsreiter, VereinsdatenFrageNeinStelltWiederHer)
{
    tippen("Text6_2", "NEU");
    tippen("Text6_4", "Neu,Name");
    stand.geladen(); // as after a price question answered before
    tab.beimVerlassen();
    EXPECT_EQ(fragen(), QStringList{kVereinsfrage});
    EXPECT_EQ(text("Text6_2"), "SOLADES1GTS");
    EXPECT_EQ(text("Text6_4"), QString::fromUtf8("Krüger,Heinz"));
    EXPECT_EQ(t.lies("Config1.ini"), kConfig1);
    tab.beimVerlassen();
    EXPECT_EQ(fragen().size(), 1);
}

TEST_F(Einstellungsreiter, GeaenderteAnredeGehtNichtVerloren)
{
    auto* c1 = w<QComboBox>("C1");
    c1->setFocus();
    QTest::keyClick(c1, Qt::Key_Down);
    ASSERT_EQ(c1->currentText(), "Frau");
    t.meldungen.antworte(Antwort::Ja);
    // Nothing but the salutation was changed, but it also makes the flag false, so the price
    // question is what appears first.
    tab.beimVerlassen();
    // The price question saves the prices only; the salutation is asked about at the next change.
    tab.beimVerlassen();
    EXPECT_EQ(fragen(), (QStringList{kPreisfrage, kVereinsfrage}));
    EXPECT_EQ(c1->currentText(), "Herr") << "No puts the salutation back";
    tab.beimVerlassen();
    EXPECT_EQ(fragen().size(), 2);

    // The salutation is back at "Herr", so the same key chooses "Frau" again; this time the club
    // question comes directly and is answered with Yes.
    QTest::keyClick(c1, Qt::Key_Down);
    stand.geladen();
    t.meldungen.antworte(Antwort::Ja);
    tab.beimVerlassen();
    EXPECT_EQ(IniLesen("Daten", "Anrede", t.pfad("Config1.ini")), "Frau");
    EXPECT_EQ(stand.verein().kassenwartAnrede, "Frau");
}

TEST_F(Einstellungsreiter, ZuruecksetzenLaesstDatumsfelderOhneSchnappschuss)
{
    tagKlicken(w<QCalendarWidget>("Calendar1"), 20);
    tippen("Text4_8", "morgen");
    // Answered with No for want of a queued answer. The reset covers the seven prices and the club
    // data but not the two dates, so both new dates stay on screen while the flag still becomes
    // true.
    tab.beimVerlassen();
    EXPECT_EQ(fragen(), QStringList{kPreisfrage});
    EXPECT_EQ(text("Text4_8"), "morgen");
    EXPECT_EQ(w<QLabel>("Label7")->text(), "20.11.2012");
    EXPECT_TRUE(stand.EinstellungenGespeichert());
}

TEST_F(Einstellungsreiter, BeendenFragtNachPreisenUndVereinsdaten)
{
    tippen("Text4_2", "30");
    tippen("Text6_0", "Volksbank");
    t.meldungen.antworte(Antwort::Ja); // save the prices
    // Every message takes the next queued answer, the confirmation included. Without this entry it
    // would use up the Yes meant for the club data, and that question would be answered with No.
    t.meldungen.antworte(Antwort::Ok); // their confirmation
    t.meldungen.antworte(Antwort::Ja); // save the club data
    // Unlike leaving the tab, closing asks both questions in one call, since there is no later tab
    // change to ask the second one.
    tab.beimBeenden();
    EXPECT_EQ(fragen(), (QStringList{kPreisfrage, kVereinsfrage}));
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    EXPECT_EQ(IniLesen("2012", "Energiepauschale", t.pfad("Config.ini")), "30");
    EXPECT_EQ(IniLesen("Daten", "Bankname", t.pfad("Config1.ini")), "Volksbank");
}

TEST_F(Einstellungsreiter, BeendenMitNeinVerwirft)
{
    tippen("Text4_2", "30");
    tippen("Text6_0", "Volksbank");
    tab.beimBeenden();
    // One No is enough: it puts the club data back together with the prices, so afterwards no club
    // text differs from its snapshot.
    EXPECT_EQ(fragen(), QStringList{kPreisfrage});
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    EXPECT_EQ(t.lies("Config.ini"), kConfig);
    EXPECT_EQ(t.lies("Config1.ini"), kConfig1);
}

TEST_F(Einstellungsreiter, BeendenMitMisslungenerSpeicherungBleibtUngespeichert)
{
    tippen("Text6_0", "Volksbank");
    // Skips the price question, so that the club save alone is tested.
    stand.geladen();
    QFile::remove(t.pfad("Config1.ini"));
    QDir(t.ordner()).mkdir("Config1.ini");
    t.meldungen.antworte(Antwort::Ja);
    tab.beimBeenden();
    EXPECT_EQ(fragen(), QStringList{kVereinsfrage});
    // The flag was true before the call; the failed save sets it to false so that the edit is not
    // taken for saved.
    EXPECT_FALSE(stand.EinstellungenGespeichert());
    // The snapshot keeps the last stored name, so the typed "Volksbank" still counts as a
    // difference.
    EXPECT_EQ(stand.alteVereinsdaten().bankname, "Sparkasse Gartenstadt");
    EXPECT_EQ(text("Text6_0"), "Volksbank");
}

TEST_F(Einstellungsreiter, JahresuebernahmeImReiter)
{
    // There is no section for 2012, so loading it as the calendar year carries over the prices of
    // 2011.
    t.schreibe("Config.ini", "[2011]\r\nStromkosten=0,25\r\n");
    laden();
    EXPECT_EQ(text("Text4_0"), "0,25");
    // The prices are taken over, but the two dates get a request to enter them anew.
    EXPECT_EQ(w<QLabel>("Label7")->text(), "Bitte aktualisieren");
    EXPECT_EQ(text("Text4_8"), "Bitte aktualisieren");
    // The carried-over values are the program's doing and already in the file, so leaving the tab
    // would have nothing to ask about.
    EXPECT_TRUE(stand.EinstellungenGespeichert());
    EXPECT_EQ(IniLesen("2012", "Abrechnungsdatum", t.pfad("Config.ini")), "Bitte aktualisieren");
}

TEST_F(Einstellungsreiter, SicherungsrahmenLiegtInVereinsdaten)
{
    auto* sicherung = new QGroupBox(QStringLiteral("Sichern auf USB Stick"));
    tab.setzeSicherungsrahmen(sicherung);
    auto* verein = tab.findChild<QGroupBox*>("Frame_Vereinsdaten");
    ASSERT_NE(verein, nullptr);
    // Being inside the club-data frame also settles ownership: the group is created without a
    // parent and is now deleted with its Qt ancestors.
    EXPECT_TRUE(verein->isAncestorOf(sicherung));
}

TEST_F(Einstellungsreiter, AllesSichtbarUndUeberschneidungsfreiBei1280x720)
{
    auto* sicherung = new QGroupBox(QStringLiteral("Sichern auf USB Stick"));
    // Two buttons and a progress bar give the frame a height of its own, so the layout is measured
    // with that space taken.
    auto* l = new QVBoxLayout(sicherung);
    l->addWidget(new QPushButton(QStringLiteral("Sichern")));
    l->addWidget(new QPushButton(QStringLiteral("Wiederherstellen")));
    l->addWidget(new QProgressBar);
    tab.setzeSicherungsrahmen(sicherung);
    tab.resize(1280, 720);
    // Layout changes are posted as events; delivering them and activating the layout here makes
    // the geometries final before they are measured.
    QApplication::sendPostedEvents();
    tab.layout()->activate();
    // Room to spare in the tab area of the main window.
    EXPECT_LE(tab.minimumSizeHint().width(), 1280);
    EXPECT_LE(tab.minimumSizeHint().height(), 600);

    // Tells whether some ancestor of x passes the test. It starts at the parent, so a calendar or
    // combo box itself is still checked and just its inner parts are left out.
    const auto imInnerenVon = [](QWidget* x, auto pruefen) {
        for (QWidget* p = x->parentWidget(); p; p = p->parentWidget())
            if (pruefen(p))
                return true;
        return false;
    };
    for (QWidget* x : tab.findChildren<QWidget*>()) {
        // The inner parts of calendars, combo boxes and line edits are the toolkit's own.
        if (!x->isVisibleTo(&tab) || imInnerenVon(x, [](QWidget* p) {
                return qobject_cast<QCalendarWidget*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QLineEdit*>(p);
            }))
            continue;
        // Plain container widgets are not checked themselves; they can still turn up below as the
        // neighbour of a control.
        const bool steuerelement = qobject_cast<QLabel*>(x) || qobject_cast<QLineEdit*>(x) ||
                                   qobject_cast<QAbstractButton*>(x) || qobject_cast<QComboBox*>(x) ||
                                   qobject_cast<QGroupBox*>(x) || qobject_cast<QCalendarWidget*>(x);
        if (!steuerelement)
            continue;
        auto* beschriftung = qobject_cast<QLabel*>(x);
        // Many labels may lack an object name, so the class and the label text are added to make a
        // failure traceable.
        const QString name = x->objectName() + " " + x->metaObject()->className() + " " +
                             (beschriftung ? beschriftung->text() : QString());
        SCOPED_TRACE(name.toStdString());
        EXPECT_GE(x->width(), x->minimumSizeHint().width());
        EXPECT_GE(x->height(), x->minimumSizeHint().height());
        // geometry() is in the coordinates of the parent, so it can be compared with the parent's
        // own rectangle directly.
        EXPECT_TRUE(x->parentWidget()->rect().contains(x->geometry())) << "inside its frame";
        // Direct children of the same parent share one coordinate system, which makes their
        // geometries comparable. Deeper widgets are compared with their own neighbours when their
        // turn comes.
        for (QWidget* y : x->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden widgets take no room, and windows of their own, such as popups, are not
            // placed by the layout, so neither can overlap a control.
            if (y != x && y->isVisible() && !y->isWindow()) {
                EXPECT_FALSE(x->geometry().intersects(y->geometry()))
                    << "overlaps " << (y->objectName() + " " + y->metaObject()->className()).toStdString();
            }
        }
    }
}

// A price typed as "zwei" or with a decimal point is refused with a message naming the field; it is
// not reported as saved, nothing is written, and leaving the tab asks about it again.
TEST_F(Einstellungsreiter, GetippterPreisOhneZahlWirdNichtGespeichert)
{
    const QByteArray vorher = t.lies("Config.ini");
    // Both differ from the loaded 2,10, so the number check applies to them: one is a word, the
    // other has a decimal point where a comma is required.
    for (const char* eingabe : {"zwei", "2.35"}) {
        SCOPED_TRACE(eingabe);
        t.meldungen.gezeigt.clear();
        tippen("Text4_1", QString::fromLatin1(eingabe));
        EXPECT_FALSE(tab.PreiseSpeichern());
        ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
        // The message names the field by its label on the tab, not by the key "Wasserkosten" in
        // the file.
        EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains(QString::fromUtf8("\"Wasserkosten pro m³\"")))
            << t.meldungen.gezeigt[0].text.toStdString();
        EXPECT_NE(t.meldungen.gezeigt[0].text, kGespeichert);
        EXPECT_EQ(t.lies("Config.ini"), vorher);
        EXPECT_FALSE(stand.EinstellungenGespeichert());
        EXPECT_EQ(text("Text4_1"), QString::fromLatin1(eingabe)) << "the typed text stays for correcting";
    }
    // The refusals leave nothing behind that blocks a later save: the same field with a decimal
    // comma is accepted.
    tippen("Text4_1", "2,35");
    EXPECT_TRUE(tab.PreiseSpeichern());
    EXPECT_EQ(IniLesen("2012", "Wasserkosten", t.pfad("Config.ini")), "2,35");
}

TEST_F(Einstellungsreiter, GiroCodeKaestchenWirdMitDenVereinsdatenGespeichert)
{
    auto* verein = w<QGroupBox>("Frame_Vereinsdaten");
    ASSERT_NE(verein, nullptr);
    auto* kaestchen = verein->findChild<QCheckBox*>("GiroCode");
    ASSERT_NE(kaestchen, nullptr);
    EXPECT_EQ(kaestchen->text(), "GiroCode auf den Abrechnungen");
    EXPECT_TRUE(kaestchen->isChecked()) << "a club file without the key prints the code";
    EXPECT_TRUE(kaestchen->isVisible());

    QTest::mouseClick(kaestchen, Qt::LeftButton);
    EXPECT_FALSE(kaestchen->isChecked());
    // This box belongs to the club data and is tracked, unlike the two advance-payment boxes,
    // which leave the flag alone.
    EXPECT_FALSE(stand.EinstellungenGespeichert()) << "a click is an edit of the club data";
    EXPECT_TRUE(stand.verein().giroCode) << "the statements follow only a save";
    QTest::mouseClick(w<QPushButton>("Command7"), Qt::LeftButton);
    EXPECT_EQ(t.meldungen.texte(), QStringList{kGespeichert});
    EXPECT_EQ(IniLesen("Daten", "GiroCode", t.pfad("Config1.ini")), "0");
    EXPECT_FALSE(stand.verein().giroCode);
    EXPECT_EQ(gezeichnet, 1);
    tab.beimVerlassen();
    EXPECT_TRUE(fragen().isEmpty());

    kaestchen->setChecked(true); // as a load does: no edit
    laden();
    // The file now says "0", so the load has to turn off the box that was just ticked by code, and
    // neither step counts as an edit.
    EXPECT_FALSE(kaestchen->isChecked()) << "loaded as saved";
    EXPECT_TRUE(stand.EinstellungenGespeichert());
}

TEST_F(Einstellungsreiter, GiroCodeKaestchenWirdErfragtUndZurueckgesetzt)
{
    auto* kaestchen = w<QCheckBox>("GiroCode");
    QTest::mouseClick(kaestchen, Qt::LeftButton);
    stand.geladen(); // as after a price question answered before
    // The box takes part in the comparison with the club snapshot, so the question appears
    // although none of the texts has changed.
    tab.beimVerlassen();
    EXPECT_EQ(fragen(), QStringList{kVereinsfrage});
    EXPECT_TRUE(kaestchen->isChecked()) << "No puts the box back";
    EXPECT_EQ(t.lies("Config1.ini"), kConfig1);

    // The same click again, now answered with Yes: the box is written as "0", and the statements
    // follow.
    QTest::mouseClick(kaestchen, Qt::LeftButton);
    stand.geladen();
    t.meldungen.antworte(Antwort::Ja);
    tab.beimVerlassen();
    EXPECT_EQ(IniLesen("Daten", "GiroCode", t.pfad("Config1.ini")), "0");
    EXPECT_FALSE(stand.verein().giroCode);
}
