// The members tab driven like a user would: clicks, typing, saving, deleting, meter readings, refusals
// and a failed write, checked against the member file on disk.
#include "Fensterhilfen.h"
#include "Lesbarkeit.h"
#include "Mitgliederbestand.h"
#include "Mitgliedsdatei.h"
#include "StammdatenTab.h"
#include "Testumgebung.h"
#include "Textdatei.h"
#include "Zahlen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The fixture sets the year to 2012, so this is the name the tab is expected to write to.
const QString kDatei = QStringLiteral("Mitgliedsdaten2012.jb");
const QString kMuster = QStringLiteral("Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1045;1121;312;340");
// Field 15, the water end, is empty and the power start has a decimal: 20 less 12,5 shows 7,5
// while the water consumption stays empty.
const QString kMeier = QStringLiteral("Meier;Anna;Birkenweg 5;12345 Musterstadt;012 9876;18;300;2;12,50;4,80;0,00;8,20;12,5;20;100;");
// No readings at all, and empty fields in the middle of the address. Tests that type readings
// start from this record.
const QString kKurz = QStringLiteral("Kurz;Karl;Ulmenweg 1;;;19;250;0;0,00;0,00;0,00;0,00;;;;");

// Types text key by key. QTest knows keys for ASCII only; other characters arrive as a key event
// that carries just the text, as a keyboard layout or an input method delivers them.
void schreibe(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // toLatin1 and keyClick are used for plain ASCII alone; an umlaut or a Polish letter goes
        // through the event built below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        // The key code is unknown on purpose: the receiving widget has to take the character from
        // the text of the event.
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // sendEvent delivers at once and does not take ownership, so events on the stack are right
        // here; a posted event would have to live on the heap.
        QApplication::sendEvent(w, &druck);
        QApplication::sendEvent(w, &los);
    }
}

class StammdatenTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab = std::make_unique<StammdatenTab>(bestand, rueckfragen, t.umgebung);
        QObject::connect(tab.get(), &StammdatenTab::mitgliederGeschrieben, [this] {
            ++ladungen;
            if (neuLaden)
                jahrLaden(QStringLiteral("2012"), false);
        });
        tab->resize(1280, 720);
        tab->show();
        tab->activateWindow();
        QApplication::processEvents();
    }

    // What the year loading does for this tab: the members of the year and of last year from their
    // files, then the tab shows them (with ersterMitglied the first one, as at start-up).
    void jahrLaden(const QString& jahr, bool ersterMitglied)
    {
        Jahrgang j;
        j.jahr = jahr;
        j.datei = Mitgliedsdateistand::Gelesen;
        ASSERT_OK(mitgliedsdatei::lesen(t.pfad(mitgliedsdatei::dateiname(jahr)), j.mitglieder));
        ASSERT_OK(mitgliedsdatei::vorjahrLesen(t.pfad(mitgliedsdatei::dateiname(zahlen::jahrPlus(jahr, -1))), j.vorjahr));
        bestand.uebernehmen(std::move(j));
        tab->jahrAnzeigen(ersterMitglied);
    }

    void laden(const QStringList& zeilen)
    {
        t.schreibeZeilen(kDatei, zeilen);
        jahrLaden(QStringLiteral("2012"), true);
        ladungen = 0;
        rueckfragen.gefragt = 0;
    }

    // The start of a year without a member file: no members, the first one selected.
    void ohneMitgliedsdatei()
    {
        Jahrgang j;
        j.jahr = QStringLiteral("2012");
        j.datei = Mitgliedsdateistand::Fehlt;
        bestand.uebernehmen(std::move(j));
        tab->jahrAnzeigen(true);
    }

    // The names of the members held, as the list shows them.
    QStringList namen() const
    {
        QStringList n;
        for (const Mitglied& m : bestand.mitglieder())
            n << m.namenszeile();
        return n;
    }

    // The lookups go by object name and give null if no such field exists; tippe checks for that,
    // direct uses do not.
    QLineEdit* text3(int i) const { return tab->findChild<QLineEdit*>(QStringLiteral("Text3_%1").arg(i)); }
    QLineEdit* text1(int i) const { return tab->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)); }
    QLineEdit* feld(const QString& name) const { return tab->findChild<QLineEdit*>(name); }
    QTreeView* liste() const { return tab->findChild<QTreeView*>(QStringLiteral("ListView2")); }

    // A failed ASSERT leaves just this helper and not the calling test, which then goes on with
    // its own checks.
    void klicke(const QString& knopf)
    {
        auto* b = tab->findChild<QPushButton*>(knopf);
        ASSERT_NE(b, nullptr) << knopf.toStdString();
        // A click on a disabled or hidden button would do nothing, and a test that expects no
        // change would pass for the wrong reason.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << knopf.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void zeileKlicken(int r) // r counted from 1
    {
        ::zeileAnklicken(liste(), r - 1);
    }
    // Replaces the text of a field as a user would: click into it, select all, type.
    void tippe(QLineEdit* e, const QString& text)
    {
        ASSERT_NE(e, nullptr);
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        // With an empty text schreibe would send no key and leave the selected text standing, so
        // the selection is removed with the Delete key.
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            schreibe(e, text);
    }
    QStringList dateiZeilen() const { return t.liesZeilen(kDatei); }

    Testumgebung t;
    Mitgliederbestand bestand;
    FakeRueckfragen rueckfragen;
    std::unique_ptr<StammdatenTab> tab;
    int ladungen = 0;      // member writes the window was told of
    bool neuLaden = true;  // whether the window then loads the year again
};

TEST_F(StammdatenTabTest, AufbauMitAllenBeschriftungen)
{
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(text3(i), nullptr) << i;
        // Only the horizontal part of the alignment is compared. Fields 8 to 11, the four
        // premiums, are amounts and stand to the right.
        EXPECT_EQ(text3(i)->alignment() & Qt::AlignHorizontal_Mask, i >= 8 ? Qt::AlignRight : Qt::AlignLeft) << i;
    }
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(text1(i), nullptr) << i;
        EXPECT_EQ(text1(i)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << i;
        // Boxes 2 and 5 show the computed consumption, so the user cannot type there; the other
        // four take readings.
        EXPECT_EQ(text1(i)->isReadOnly(), i == 2 || i == 5) << i;
    }
    EXPECT_EQ(text3(0)->toolTip(), "Bitte tragen Sie hier die Mitglieder am besten nach Gartennummer ein. ");

    const std::vector<std::pair<const char*, const char*>> knoepfe = {
        {"Command1_0", "Speichern"}, {"Command1_2", "Löschen"}, {"Command14", "Neu Anlegen"}, {"Command2", "OK"}};
    for (const auto& [name, text] : knoepfe) {
        auto* b = tab->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), QString::fromUtf8(text));
    }

    QStringList rahmen;
    for (auto* g : tab->findChildren<QGroupBox*>())
        rahmen << g->title();
    // findChildren returns the frames in the order of the object tree. Sorting makes the check
    // independent of the order in which they are built.
    rahmen.sort();
    EXPECT_EQ(rahmen, (QStringList{"Adresse", "Adresse", "Mittglieder", "Stammdaten", "Strom", "Wasser", "Zählerstände"}));
    // Two frames are titled "Adresse". The one around Command14 must contain that button and no
    // other.
    auto* neuRahmen = tab->findChild<QPushButton*>("Command14")->parentWidget();
    EXPECT_EQ(qobject_cast<QGroupBox*>(neuRahmen)->title(), "Adresse");
    EXPECT_TRUE(neuRahmen->findChildren<QPushButton*>().size() == 1);

    QStringList beschriftungen;
    for (auto* l : tab->findChildren<QLabel*>())
        beschriftungen << l->text();
    for (const char* erwartet : {"Name", "Vorname", "Str./HausNr", "Plz/Ort", "Telefon", "Gartennr.", "Größe", "m²", "Ratenzahlung",
                                 "anzahl", "Versicherungen", "Haftpflicht", "Rechtschutz", "Unfall", "Gebäude", "€", "Anfangsstand",
                                 "Endstand", "Differenz", "KWh", "m³", "Mitglieder Namen"})
        EXPECT_TRUE(beschriftungen.contains(QString::fromUtf8(erwartet))) << erwartet;
    // One euro sign for each premium field, and below one unit for each of the three boxes of a
    // meter.
    EXPECT_EQ(beschriftungen.count("€"), 4);
    EXPECT_EQ(beschriftungen.count("KWh"), 3);
    EXPECT_EQ(beschriftungen.count(QString::fromUtf8("m³")), 3);

    // The readings and units of each meter sit in their own frame.
    for (auto [rahmenName, einheit, erstes] : {std::tuple{"RahmenStrom", "KWh", 0}, std::tuple{"RahmenWasser", "m³", 3}}) {
        // Boxes 0 to 2 belong to the power frame and 3 to 5 to the water frame; the search starts
        // at the frame, so a box placed in the wrong one is not found.
        auto* g = tab->findChild<QGroupBox*>(rahmenName);
        ASSERT_NE(g, nullptr);
        for (int k = 0; k < 3; ++k)
            EXPECT_NE(g->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(erstes + k)), nullptr);
        EXPECT_EQ(g->findChildren<QLabel*>().size(), 6);
        EXPECT_NE(g->findChildren<QLabel*>().constLast()->text().indexOf(QString::fromUtf8(einheit)), -1);
    }

    QTreeView* l = liste();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->model()->columnCount(), 1);
    EXPECT_EQ(l->model()->headerData(0, Qt::Horizontal).toString(), "Namen");
    laden({kMuster, kMeier});
    // The single column fills the list exactly, so there is neither a gap nor a horizontal scroll
    // range. It is measured with rows loaded.
    EXPECT_EQ(l->header()->sectionSize(0), l->viewport()->width());

    tab->ueberschriftSetzen(QStringLiteral("Stammdaten Gartenfreunde"));
    EXPECT_EQ(tab->findChild<QLabel*>("Label18")->text(), "Stammdaten Gartenfreunde");
}

TEST_F(StammdatenTabTest, MitgliedAnzeigenFuelltWasDerSatzHat)
{
    laden({kMuster, QStringLiteral("Kurz;Karl")});
    EXPECT_EQ(tab->mitgliedIndex(), 0);
    const QStringList erwartet = kMuster.split(u';');
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(text3(i)->text(), erwartet[i]) << i;
    EXPECT_EQ(text1(0)->text(), "1045");
    EXPECT_EQ(text1(1)->text(), "1121");
    EXPECT_EQ(text1(2)->text(), "76");
    EXPECT_EQ(text1(3)->text(), "312");
    EXPECT_EQ(text1(4)->text(), "340");
    EXPECT_EQ(text1(5)->text(), "28");

    zeileKlicken(2);
    tab->MitgliedAnzeigen();
    EXPECT_EQ(text3(1)->text(), "Karl");
    for (int i = 2; i < 12; ++i)
        EXPECT_TRUE(text3(i)->text().isEmpty()) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(text1(i)->text().isEmpty()) << i;
    EXPECT_EQ(rueckfragen.gefragt, 0) << "showing a member settles nothing";

    // No member behind the selection: a new member being typed, or a selected member the reloaded
    // file no longer has. Every field empty, no row current, nothing else happens.
    klicke("Command14");
    tab->MitgliedAnzeigen();
    EXPECT_EQ(tab->mitgliedIndex(), -1);
    EXPECT_TRUE(text3(0)->text().isEmpty());
    EXPECT_TRUE(text1(2)->text().isEmpty());
    EXPECT_EQ(aktuelleZeile(liste()), -1);

    for (int zeilen : {1, 0}) {
        SCOPED_TRACE(zeilen);
        laden({kMuster, kMeier, kKurz});
        zeileKlicken(3);
        t.schreibeZeilen(kDatei, QStringList{kMuster, kMeier}.mid(0, zeilen));
        jahrLaden(QStringLiteral("2012"), false);
        EXPECT_EQ(tab->mitgliedIndex(), 2);
        EXPECT_TRUE(text3(0)->text().isEmpty());
        EXPECT_TRUE(text1(2)->text().isEmpty());
        EXPECT_EQ(aktuelleZeile(liste()), -1);
        EXPECT_EQ(zeilenzahl(liste()), zeilen);
        EXPECT_EQ(rueckfragen.gefragt, 0);
    }
}

TEST_F(StammdatenTabTest, VerbrauchFolgtDemTippen)
{
    laden({kKurz});
    tippe(text1(0), "1045");
    EXPECT_TRUE(text1(2)->text().isEmpty()) << "a lone start reading has no consumption";
    tippe(text1(1), "1121");
    EXPECT_EQ(text1(2)->text(), "76");
    // Backspace turns 1121 into 112, and 112 less 1045 is -933: the figure is recomputed with each
    // key and may be negative while typing.
    QTest::keyClick(text1(1), Qt::Key_Backspace);
    EXPECT_EQ(text1(2)->text(), "-933");
    tippe(text1(0), "");
    EXPECT_TRUE(text1(2)->text().isEmpty()) << "a lone end reading has no consumption";

    tippe(text1(3), "12,5");
    tippe(text1(4), "20");
    EXPECT_EQ(text1(5)->text(), "7,5");
    // Text that is no number empties the consumption instead of leaving the last one, 7,5, on
    // display.
    tippe(text1(4), "x");
    EXPECT_TRUE(text1(5)->text().isEmpty());

    // The shown consumption is never stored.
    tippe(text1(4), "20");
    klicke("Command2");
    // The power start was deleted and the end stands at 112 after the Backspace, hence ";;112".
    // The water readings follow, and neither 7,5 nor any other consumption appears.
    EXPECT_EQ(dateiZeilen(), QStringList{"Kurz;Karl;Ulmenweg 1;;;19;250;0;0,00;0,00;0,00;0,00;;112;12,5;20"});
}

TEST_F(StammdatenTabTest, KlickInDieListeZeigtDasMitglied)
{
    laden({kMuster, kMeier, kKurz});
    ASSERT_EQ(zeilenzahl(liste()), 3);
    EXPECT_EQ(zeilentext(liste(), 1), "Meier,Anna");
    EXPECT_EQ(zeilenwert(liste(), 1, Qt::UserRole).toString(), "Zeile 2");

    zeileKlicken(2);
    EXPECT_EQ(tab->mitgliedIndex(), 1);
    EXPECT_EQ(text3(2)->text(), "Birkenweg 5");
    EXPECT_EQ(text1(2)->text(), "7,5");
    EXPECT_TRUE(text1(5)->text().isEmpty());

    // A row left over from an earlier list has no member behind it: nothing changes, and the member
    // shown keeps its row. Here the members were taken over and the list is not rebuilt yet.
    laden({kMuster, kMeier, kKurz, QStringLiteral("Alt;Otto")});
    zeileKlicken(2);
    Jahrgang weniger;
    weniger.jahr = QStringLiteral("2012");
    weniger.datei = Mitgliedsdateistand::Gelesen;
    weniger.mitglieder = {Mitglied::ausZeile(kMuster), Mitglied::ausZeile(kMeier), Mitglied::ausZeile(kKurz)};
    bestand.uebernehmen(std::move(weniger));
    ASSERT_EQ(zeilenzahl(liste()), 4);
    zeileKlicken(4);
    EXPECT_EQ(tab->mitgliedIndex(), 1);
    EXPECT_EQ(text3(0)->text(), "Meier");
    EXPECT_EQ(aktuelleZeile(liste()), 1);
    EXPECT_EQ(gewaehlteZeilen(liste()), QList<int>{1});
}

// The current row is the member shown, whichever way the user moves it.
TEST_F(StammdatenTabTest, TastaturZeigtDasMitgliedDerAktuellenZeile)
{
    const QString oezdemir = QString::fromUtf8("Özdemir;Ayse;Am Hang 4;12345 Musterstadt;;20;280;0;0,00;0,00;0,00;0,00;500;;40;");
    struct Fall {
        const char* name;
        std::vector<Qt::Key> tasten;
        QString tippen; // type-ahead after the keys
        int zeile;
    };
    const std::vector<Fall> faelle = {
        {"Runter", {Qt::Key_Down}, {}, 1},
        {"RunterRunter", {Qt::Key_Down, Qt::Key_Down}, {}, 2},
        {"Ende", {Qt::Key_End}, {}, 3},
        {"EndeHoch", {Qt::Key_End, Qt::Key_Up}, {}, 2},
        {"EndePos1", {Qt::Key_End, Qt::Key_Home}, {}, 0},
        {"ObenBleibtOben", {Qt::Key_Up}, {}, 0},
        {"Suche", {}, QStringLiteral("ku"), 2},
        {"SucheUmlaut", {}, QString::fromUtf8("Ö"), 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        laden({kMuster, kMeier, kKurz, oezdemir});
        liste()->setFocus(Qt::TabFocusReason);
        for (Qt::Key taste : f.tasten)
            QTest::keyClick(liste(), taste);
        if (!f.tippen.isEmpty()) {
            QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search, not the last one's continuation
            schreibe(liste(), f.tippen);
        }
        EXPECT_EQ(tab->mitgliedIndex(), f.zeile);
        const QStringList satz = QStringList{kMuster, kMeier, kKurz, oezdemir}[f.zeile].split(u';');
        EXPECT_EQ(text3(0)->text(), satz[0]);
        EXPECT_EQ(text3(2)->text(), satz[2]);
        EXPECT_EQ(text1(0)->text(), satz[12]);
        EXPECT_EQ(aktuelleZeile(liste()), f.zeile);
        EXPECT_EQ(gewaehlteZeilen(liste()), QList<int>{f.zeile});
    }
}

// Down, Down, Enter, a reading typed, "OK": the reading goes into the member highlighted, who stays
// shown and highlighted after the reload.
TEST_F(StammdatenTabTest, OkNachTastaturauswahlSpeichertInDenRichtigenSatz)
{
    laden({kMuster, kMeier, kKurz});
    liste()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste(), Qt::Key_Down);
    QTest::keyClick(liste(), Qt::Key_Down);
    QTest::keyClick(liste(), Qt::Key_Return);
    ASSERT_EQ(text3(0)->text(), "Kurz");
    tippe(text1(1), "77");
    klicke("Command2");
    EXPECT_EQ(dateiZeilen(), (QStringList{kMuster, kMeier, "Kurz;Karl;Ulmenweg 1;;;19;250;0;0,00;0,00;0,00;0,00;;77;;"}));
    EXPECT_EQ(ladungen, 1);
    EXPECT_EQ(tab->mitgliedIndex(), 2);
    EXPECT_EQ(text1(1)->text(), "77");
    EXPECT_EQ(aktuelleZeile(liste()), 2);

    // From there on the keys go on from the member saved.
    liste()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste(), Qt::Key_Up);
    EXPECT_EQ(text3(0)->text(), "Meier");
}

// After "Neu Anlegen" no member is shown and no row is current; tabbing into the list must not pick
// the first member and throw away what was typed.
TEST_F(StammdatenTabTest, TabulatorInDieListeBehaeltDenNeuenSatz)
{
    laden({kMuster, kMeier});
    klicke("Command14");
    EXPECT_EQ(aktuelleZeile(liste()), -1);
    EXPECT_TRUE(gewaehlteZeilen(liste()).isEmpty());
    schreibe(text3(0), "Neu");
    liste()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(tab->mitgliedIndex(), -1);
    EXPECT_EQ(text3(0)->text(), "Neu");
    // A key press is a choice, though.
    QTest::keyClick(liste(), Qt::Key_Down);
    EXPECT_EQ(tab->mitgliedIndex(), 0);
    EXPECT_EQ(text3(0)->text(), "Muster");
}

TEST_F(StammdatenTabTest, NeuAnlegenUndSpeichernHaengtAn)
{
    laden({kMuster, kMeier});
    zeileKlicken(2);
    klicke("Command14");
    EXPECT_EQ(tab->mitgliedIndex(), -1);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(text3(i)->text().isEmpty()) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(text1(i)->text().isEmpty()) << i;
    EXPECT_EQ(QApplication::focusWidget(), text3(0));

    schreibe(text3(0), "Neu");
    schreibe(text3(1), "Nina");
    klicke("Command1_0");

    EXPECT_EQ(ladungen, 1);
    EXPECT_EQ(dateiZeilen(), (QStringList{kMuster, kMeier, "Neu;Nina;;;;;;;;;;;;;;"}));
    EXPECT_EQ(zeilentext(liste(), 2), "Neu,Nina");
    // The new member stays shown and highlighted after the reload.
    EXPECT_EQ(tab->mitgliedIndex(), 2);
    EXPECT_EQ(text3(0)->text(), "Neu");
    EXPECT_EQ(aktuelleZeile(liste()), 2);
    EXPECT_EQ(gewaehlteZeilen(liste()), QList<int>{2});
}

TEST_F(StammdatenTabTest, SpeichernGleichNachNeuAnlegenHaengtLeerenSatzAn)
{
    laden({kMuster});
    klicke("Command14");
    klicke("Command1_0");
    EXPECT_EQ(dateiZeilen(), (QStringList{kMuster, ";;;;;;;;;;;;;;;"}));
    EXPECT_EQ(namen(), (QStringList{"Muster,Erika", ","}));
    EXPECT_EQ(zeilentext(liste(), 1), ",");
}

TEST_F(StammdatenTabTest, NeuAnlegenNachKlickInGefuelltesFeldSpeichertNeu)
{
    laden({kMuster, kMeier});
    klicke("Command14");
    schreibe(text3(0), "Neu");
    QTest::mouseClick(text3(0), Qt::LeftButton);
    klicke("Command1_0");
    EXPECT_EQ(dateiZeilen(), (QStringList{kMuster, kMeier, "Neu;;;;;;;;;;;;;;;"}));
}

TEST_F(StammdatenTabTest, GeaenderteStrasseAendertNurDieseZeile)
{
    laden({kMuster, kMeier, kKurz});
    const QByteArray vorher = t.lies(kDatei);
    zeileKlicken(2);
    tippe(text3(2), "Lindenallee 7");
    klicke("Command1_0");

    QString meier = kMeier;
    meier.replace("Birkenweg 5", "Lindenallee 7");
    QByteArray erwartet = vorher;
    erwartet.replace("Birkenweg 5", "Lindenallee 7");
    EXPECT_EQ(t.lies(kDatei), erwartet);
    EXPECT_EQ(dateiZeilen(), (QStringList{kMuster, meier, kKurz}));
    EXPECT_EQ(ladungen, 1);
    // The member just edited stays shown and highlighted.
    EXPECT_EQ(tab->mitgliedIndex(), 1);
    EXPECT_EQ(text3(2)->text(), "Lindenallee 7");
    EXPECT_EQ(aktuelleZeile(liste()), 1);
}

TEST_F(StammdatenTabTest, LoeschenRuecktDieSpaeterenAuf)
{
    laden({kMuster, kMeier, kKurz});
    zeileKlicken(2);
    t.meldungen.antworte(Antwort::Ja);
    klicke("Command1_2");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, QString::fromUtf8("Soll das Mitglied Meier, Anna gelöscht werden?"));
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(dateiZeilen(), (QStringList{kMuster, kKurz}));
    EXPECT_EQ(namen(), (QStringList{"Muster,Erika", "Kurz,Karl"}));
    EXPECT_EQ(zeilentext(liste(), 1), "Kurz,Karl");
    EXPECT_EQ(tab->mitgliedIndex(), 0);
    EXPECT_EQ(text3(0)->text(), "Muster");

    // Deleting the only member leaves an empty file and empty fields.
    laden({kKurz});
    t.meldungen.antworte(Antwort::Ja);
    klicke("Command1_2");
    EXPECT_EQ(t.lies(kDatei), QByteArray());
    EXPECT_EQ(bestand.anzahl(), 0);
    EXPECT_EQ(tab->mitgliedIndex(), 0);
    EXPECT_TRUE(text3(0)->text().isEmpty());
    EXPECT_EQ(zeilenzahl(liste()), 0);
}

TEST_F(StammdatenTabTest, ZaehlerOkSpeichertAuchDieAdresse)
{
    laden({kMuster, kMeier});
    zeileKlicken(2);
    tippe(text3(3), "54321 Neustadt");
    tippe(text1(4), "109,5");
    klicke("Command2");

    EXPECT_EQ(ladungen, 1);
    EXPECT_EQ(dateiZeilen(),
              (QStringList{kMuster, "Meier;Anna;Birkenweg 5;54321 Neustadt;012 9876;18;300;2;12,50;4,80;0,00;8,20;12,5;20;100;109,5"}));
    // The same member stays selected and is shown again after the reload.
    EXPECT_EQ(tab->mitgliedIndex(), 1);
    EXPECT_EQ(text3(3)->text(), "54321 Neustadt");
    EXPECT_EQ(text1(5)->text(), "9,5");
}

// Implausible readings: every question must be answered "Ja" before anything is written; a "Nein"
// keeps the typed readings in the fields.
TEST_F(StammdatenTabTest, UnplausibleZaehlerstaendeFragenVorDemSpeichern)
{
    // antworten is also the number of questions expected: after a "Nein" no further one may come.
    struct Fall {
        const char* name;
        std::vector<Antwort> antworten;
        bool gespeichert;
    };
    const std::vector<Fall> faelle = {{"Nein", {Antwort::Nein}, false},
                                      {"JaDannNein", {Antwort::Ja, Antwort::Nein}, false},
                                      {"JaJa", {Antwort::Ja, Antwort::Ja}, true}};
    for (const Fall& fall : faelle) {
        // Last year: 20 KWh and 10 m³. Typed: 255 KWh and the water end below its start.
        t.schreibeZeilen("Mitgliedsdaten2011.jb", {"Muster;Erika;;;;;;;;;;;1025;1045;302;312"});
        laden({kMuster, kMeier});
        // The test environment lives through all rounds of the loop, so messages from the round
        // before would be counted again.
        t.meldungen.gezeigt.clear();
        for (Antwort a : fall.antworten)
            t.meldungen.antworte(a);
        const QByteArray vorher = t.lies(kDatei);
        // 1300 less 1045 is 255, more than three times last year's 20 and over 100 above it. The
        // water end 311, one below its start of 312, brings the second question.
        tippe(text1(1), "1300");
        tippe(text1(4), "311");
        klicke("Command2");

        const auto& gezeigt = t.meldungen.gezeigt;
        // ASSERT, because the entries are read by position from here on.
        ASSERT_EQ(gezeigt.size(), fall.antworten.size()) << fall.name;
        EXPECT_EQ(gezeigt[0].text, QString::fromUtf8("Der Stromverbrauch von 255 KWh ist mehr als dreimal so hoch wie im "
                                                     "Vorjahr (20 KWh). Trotzdem speichern?"))
            << fall.name;
        EXPECT_EQ(gezeigt[0].titel, "Hinweis");
        EXPECT_EQ(gezeigt[0].knoepfe, Knoepfe::JaNein);
        if (gezeigt.size() > 1) {
            EXPECT_EQ(gezeigt[1].text, "Der Endstand Wasser ist kleiner als der Anfangsstand. Trotzdem speichern?");
        }
        // One "Ja" is not enough: in the round "JaDannNein" the file must be byte for byte as
        // before, without even the accepted power reading.
        if (fall.gespeichert) {
            EXPECT_EQ(ladungen, 1) << fall.name;
            EXPECT_EQ(dateiZeilen().value(0), QString::fromUtf8(
                          "Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1045;1300;312;311"));
        } else {
            EXPECT_EQ(ladungen, 0) << fall.name;
            EXPECT_EQ(t.lies(kDatei), vorher) << fall.name;
            // No reload took place, so the user can correct the readings without typing everything
            // again.
            EXPECT_EQ(text1(1)->text(), "1300") << fall.name;
            EXPECT_EQ(text1(4)->text(), "311") << fall.name;
        }
    }
}

TEST_F(StammdatenTabTest, OhneAuswahlTunLoeschenUndOkNichts)
{
    for (const char* knopf : {"Command1_2", "Command2"}) {
        laden({kMuster, kMeier});
        const QByteArray vorher = t.lies(kDatei);
        klicke("Command14");
        schreibe(text3(0), "Neu");
        schreibe(text1(1), "5");
        klicke(knopf);
        EXPECT_EQ(t.lies(kDatei), vorher) << knopf;
        EXPECT_EQ(bestand.anzahl(), 2) << knopf;
        EXPECT_EQ(ladungen, 0) << knopf;
        EXPECT_EQ(rueckfragen.gefragt, 0) << knopf;
        EXPECT_EQ(tab->mitgliedIndex(), -1) << knopf;
        EXPECT_EQ(text3(0)->text(), "Neu") << knopf;
        EXPECT_TRUE(t.meldungen.gezeigt.empty()) << knopf;
    }
}

// feld and knopf are object names; genannt is the label expected in the hint. The label differs
// from the object name, since the user sees only the former.
struct Ablehnung {
    const char* name;
    const char* feld;
    const char* text;
    const char* knopf;
    const char* genannt;
};

// Lets a failing case appear by name in the test output.
void PrintTo(const Ablehnung& a, std::ostream* os) { *os << a.name; }

// The base class is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StammdatenAblehnung : public StammdatenTabTest, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(StammdatenAblehnung, SpeichernWirdMitHinweisAbgelehnt)
{
    const Ablehnung& a = GetParam();
    laden({kMuster, kMeier});
    const QByteArray vorher = t.lies(kDatei);
    const std::vector<Mitglied> mitgliederVorher = bestand.mitglieder();
    zeileKlicken(2);
    tippe(feld(a.feld), QString::fromUtf8(a.text));
    klicke(a.knopf);

    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    const GezeigteMeldung& m = t.meldungen.gezeigt.front();
    EXPECT_EQ(m.titel, "Hinweis");
    EXPECT_EQ(m.knoepfe, Knoepfe::Ok);
    EXPECT_TRUE(m.text.contains(u'"' + QString::fromUtf8(a.genannt) + u'"')) << m.text.toStdString();
    EXPECT_EQ(t.lies(kDatei), vorher);
    EXPECT_EQ(bestand.mitglieder(), mitgliederVorher);
    EXPECT_EQ(ladungen, 0);
    EXPECT_EQ(rueckfragen.gefragt, 0) << "a refused record settles nothing";
    EXPECT_EQ(tab->mitgliedIndex(), 1);
    EXPECT_EQ(feld(a.feld)->text(), QString::fromUtf8(a.text));
    EXPECT_EQ(text3(5)->text(), "18");
}

// Both saving buttons are covered, each with member fields or readings, because "OK" stores the
// address too and has to check it. Unchecked, "8;20" would become two fields and push the readings
// one place back. Text1_1 is the power end and Text1_4 the water end.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StammdatenAblehnung,
    ::testing::Values(Ablehnung{"SemikolonInStrasse", "Text3_2", "Weg 1;2", "Command1_0", "Str./HausNr"},
                      Ablehnung{"SemikolonInGebaeude", "Text3_11", "8;20", "Command1_0", "Gebäude"},
                      Ablehnung{"SemikolonImEndstandBeiOk", "Text1_1", "20;5", "Command2", "Endstand (Strom)"},
                      Ablehnung{"SemikolonImNamenBeiOk", "Text3_0", "Meier;Schulz", "Command2", "Name"},
                      Ablehnung{"NichtSpeicherbaresZeichen", "Text3_1", "Łucja", "Command1_0", "Vorname"},
                      Ablehnung{"NichtSpeicherbaresZeichenBeiOk", "Text1_4", "5✓", "Command2", "Endstand (Wasser)"}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(StammdatenTabTest, EingefuegterZeilenumbruchWirdAbgelehnt)
{
    laden({kMuster});
    // insert puts the text in at once, line break included, as pasting can. Written to the file,
    // the break would cut the record into two lines, that is two members.
    text3(4)->insert(QStringLiteral("0123\n4567"));
    klicke("Command1_0");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("\"Telefon\""));
    EXPECT_EQ(dateiZeilen(), QStringList{kMuster});
}

// The parameter is the object name of the button; the same promise is checked for each way of
// writing the member file.
class StammdatenSchreibfehler : public StammdatenTabTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StammdatenSchreibfehler, ListenZurueckFelderBleiben)
{
    const QString knopf = QString::fromUtf8(GetParam());
    laden({kMuster, kMeier, kKurz});
    const std::vector<Mitglied> vorher = bestand.mitglieder();
    // A folder in place of the member file makes every write fail.
    ASSERT_TRUE(QFile::remove(t.pfad(kDatei)));
    ASSERT_TRUE(QDir(t.ordner()).mkdir(kDatei));

    zeileKlicken(2);
    tippe(text3(2), "Lindenallee 7");
    if (knopf == "Command1_2")
        t.meldungen.antworte(Antwort::Ja); // the delete question comes first
    klicke(knopf);

    ASSERT_EQ(t.meldungen.gezeigt.size(), knopf == "Command1_2" ? 2u : 1u);
    const GezeigteMeldung& m = t.meldungen.gezeigt.back();
    EXPECT_EQ(m.titel, "Hinweis");
    EXPECT_TRUE(m.text.contains("\"Mitgliedsdaten2012.jb\"")) << m.text.toStdString();
    EXPECT_EQ(bestand.mitglieder(), vorher);
    EXPECT_EQ(namen(), (QStringList{"Muster,Erika", "Meier,Anna", "Kurz,Karl"}));
    EXPECT_EQ(ladungen, 0);
    EXPECT_EQ(rueckfragen.gefragt, 1) << "the write was allowed, so the window settled the other tabs first";
    EXPECT_EQ(tab->mitgliedIndex(), 1);
    EXPECT_EQ(text3(0)->text(), "Meier");
    EXPECT_EQ(text3(2)->text(), "Lindenallee 7");
    EXPECT_EQ(text1(1)->text(), "20");
}

// Save, delete and meter "OK", the three buttons that write.
INSTANTIATE_TEST_SUITE_P(Knoepfe, StammdatenSchreibfehler, ::testing::Values("Command1_0", "Command1_2", "Command2"));

// Before a member write the window settles the unsaved edits of the other tabs, as the reload after
// it would discard them; when a save wanted there fails, nothing is written and what was typed stays.
class StammdatenRueckfrage : public StammdatenTabTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StammdatenRueckfrage, ErstKlaerenDannSchreiben)
{
    const QString knopf = QString::fromUtf8(GetParam());
    for (bool weiter : {false, true}) {
        SCOPED_TRACE(weiter);
        laden({kMuster, kMeier, kKurz});
        t.meldungen.gezeigt.clear();
        const QByteArray vorher = t.lies(kDatei);
        rueckfragen.weiter = weiter;
        zeileKlicken(2);
        tippe(text3(2), "Lindenallee 7");
        if (knopf == "Command1_2")
            t.meldungen.antworte(Antwort::Ja); // the delete question comes first
        klicke(knopf);

        EXPECT_EQ(rueckfragen.gefragt, 1);
        EXPECT_EQ(t.meldungen.gezeigt.size(), knopf == "Command1_2" ? 1u : 0u) << "the window has told why already";
        if (weiter) {
            EXPECT_NE(t.lies(kDatei), vorher);
            EXPECT_EQ(ladungen, 1);
        } else {
            EXPECT_EQ(t.lies(kDatei), vorher);
            EXPECT_EQ(namen(), (QStringList{"Muster,Erika", "Meier,Anna", "Kurz,Karl"}));
            EXPECT_EQ(ladungen, 0);
            EXPECT_EQ(tab->mitgliedIndex(), 1);
            EXPECT_EQ(text3(2)->text(), "Lindenallee 7");
        }
    }

    // A write that may not happen asks nothing: it is refused first, naming the file.
    laden({kMuster, kMeier, kKurz});
    t.meldungen.gezeigt.clear();
    bestand.dateiUnlesbar();
    zeileKlicken(2);
    if (knopf == "Command1_2")
        t.meldungen.antworte(Antwort::Ja);
    klicke(knopf);
    EXPECT_EQ(rueckfragen.gefragt, 0);
    ASSERT_FALSE(t.meldungen.gezeigt.empty());
    EXPECT_TRUE(t.meldungen.gezeigt.back().text.contains("\"Mitgliedsdaten2012.jb\"")) << t.meldungen.gezeigt.back().text.toStdString();
    EXPECT_EQ(dateiZeilen(), (QStringList{kMuster, kMeier, kKurz}));
    EXPECT_EQ(ladungen, 0);
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, StammdatenRueckfrage, ::testing::Values("Command1_0", "Command1_2", "Command2"));

// Last year's readings are those of the same member, wherever last year's file lists them.
TEST_F(StammdatenTabTest, VorjahresverbrauchGehoertZumSelbenMitglied)
{
    // Last year Meier came first, with a consumption of 5000 KWh; Muster used 20 KWh.
    t.schreibeZeilen("Mitgliedsdaten2011.jb", {"Meier;Anna;;;;;;;;;;;0;5000;;", "Muster;Erika;;;;;;;;;;;1025;1045;302;312"});
    laden({kMuster, kMeier});
    tippe(text1(1), "1300");
    klicke("Command2");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, QString::fromUtf8("Der Stromverbrauch von 255 KWh ist mehr als dreimal so hoch wie im "
                                                             "Vorjahr (20 KWh). Trotzdem speichern?"));
    EXPECT_EQ(ladungen, 0) << "the default answer is No";

    // A member new this year has no record last year: nothing to compare with.
    t.meldungen.gezeigt.clear();
    laden({kMuster, kMeier, kKurz});
    zeileKlicken(3);
    tippe(text1(0), "0");
    tippe(text1(1), "9000");
    klicke("Command2");
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
    EXPECT_EQ(ladungen, 1);
}

// A save that reaches the file of a year without one makes that file the year's: a second save before
// any reload writes as well, and adds to what the first one wrote.
TEST_F(StammdatenTabTest, ZweiteSpeicherungOhneNeuLadenImJahrOhneDatei)
{
    neuLaden = false;
    ohneMitgliedsdatei();
    schreibe(text3(0), "Erste");
    klicke("Command1_0");
    EXPECT_EQ(bestand.datei(), Mitgliedsdateistand::Gelesen);
    klicke("Command14");
    schreibe(text3(0), "Zweite");
    klicke("Command1_0");
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
    EXPECT_EQ(dateiZeilen(), (QStringList{"Erste;;;;;;;;;;;;;;;", "Zweite;;;;;;;;;;;;;;;"}));
    EXPECT_EQ(ladungen, 2);
    EXPECT_EQ(tab->mitgliedIndex(), 1);
    EXPECT_EQ(text3(0)->text(), "Zweite");
}

TEST_F(StammdatenTabTest, ErsterStartOhneMitgliedsdatei)
{
    // The very first start: no member file, MitgliedIndex 0 and an empty list. The first save creates the file.
    ohneMitgliedsdatei();
    EXPECT_EQ(tab->mitgliedIndex(), 0);
    klicke("Command1_2");
    klicke("Command2");
    EXPECT_FALSE(t.gibt(kDatei));
    schreibe(text3(0), "Erste");
    klicke("Command1_0");
    EXPECT_EQ(ladungen, 1);
    EXPECT_EQ(dateiZeilen(), QStringList{"Erste;;;;;;;;;;;;;;;"});
    EXPECT_EQ(text3(0)->text(), "Erste");
}

TEST_F(StammdatenTabTest, DateiGleichDerVonHandGeschriebenen)
{
    const QByteArray vonHand = "M\xFC" "ller;J\xFC" "rgen;Stra\xDF" "e 1;12345 Ort/OT S\xFC" "d;0123 4500;1;320;0;12,50;4,80;0,00;8,20;8764;9372;252;260\r\n"
                               "Wei\xDF;Zo\xEB;Am Teich 2;12345 Ort;;2;350;3;0,00;0,00;0,00;0,00;100;;5,5;\r\n";
    t.schreibe("vonHand.jb", vonHand);
    ohneMitgliedsdatei();

    const std::vector<std::vector<const char*>> mitglieder = {
        {"Müller", "Jürgen", "Straße 1", "12345 Ort/OT Süd", "0123 4500", "1", "320", "0", "12,50", "4,80", "0,00", "8,20", "8764",
         "9372", "252", "260"},
        {"Weiß", "Zoë", "Am Teich 2", "12345 Ort", "", "2", "350", "3", "0,00", "0,00", "0,00", "0,00", "100", "", "5,5", ""}};
    for (const auto& werte : mitglieder) {
        klicke("Command14");
        for (int i = 0; i < 12; ++i)
            schreibe(text3(i), QString::fromUtf8(werte[i]));
        const int zaehler[] = {0, 1, 3, 4};
        for (int k = 0; k < 4; ++k)
            schreibe(text1(zaehler[k]), QString::fromUtf8(werte[12 + k]));
        klicke("Command1_0");
    }
    EXPECT_EQ(ladungen, 2);
    EXPECT_EQ(t.lies(kDatei), vonHand);
}

// Everything legible at the size of the tab area, with each member of the demo club and one whose
// names begin with capital umlauts selected: every text fits its field in width, and no field cuts the
// dots of "Ä", "Ö", "Ü" or a descender. With GARTOLAN_SCREENSHOTS set, the tab is also saved as an
// image into that folder.
TEST_F(StammdatenTabTest, AllesLesbarBei1280x720)
{
    if (!t.demoKopieren())
        GTEST_SKIP() << "demo club not found";
    QStringList zeilen = t.liesZeilen(QStringLiteral("Mitgliedsdaten2013.jb"));
    zeilen << QString::fromUtf8("Öztürk;Ümit;Äußere Gärten 9;12345 Übersee;0123 4567;40;300;0;12,50;0,00;0,00;0,00;10;20;30;40");
    t.schreibeZeilen(QStringLiteral("Mitgliedsdaten2013.jb"), zeilen);
    jahrLaden(QStringLiteral("2013"), true);
    tab->ueberschriftSetzen(QStringLiteral("Stammdaten Gartenfreunde am Teich e.V."));
    QApplication::processEvents();

    for (int r = 1; r <= zeilenzahl(liste()); ++r) {
        zeileKlicken(r);
        ASSERT_EQ(tab->mitgliedIndex(), r - 1);
        for (auto* e : tab->findChildren<QLineEdit*>()) {
            const int noetig = e->fontMetrics().horizontalAdvance(e->text()) + 2 * e->fontMetrics().averageCharWidth();
            EXPECT_LE(noetig, e->width()) << e->objectName().toStdString() << " " << e->text().toStdString();
            if (e->isVisible() && !e->text().isEmpty()) {
                const Tintenzeilen tinte = tintenzeilen(e);
                EXPECT_EQ(tinte.gezeigt, tinte.noetig) << e->objectName().toStdString() << " " << e->text().toStdString();
            }
        }
    }
    zeileKlicken(1);

    const QRect flaeche = tab->rect();
    for (auto* w : tab->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(tab.get()) || !(qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QGroupBox*>(w)
                                      || qobject_cast<QLineEdit*>(w)))
            continue;
        const QString wer = w->objectName() + u' ' + (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : QString());
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << wer.toStdString();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << wer.toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << wer.toStdString();
        }
        const QRect lage(w->mapTo(tab.get(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(flaeche.contains(lage)) << wer.toStdString();
    }

    const QString ordner = qEnvironmentVariable("GARTOLAN_SCREENSHOTS");
    if (!ordner.isEmpty()) {
        QDir().mkpath(ordner);
        EXPECT_TRUE(tab->grab().save(ordner + QStringLiteral("/stammdaten.png")));
    }
}

// Every row of the member list shows its name whole: the dots of a capital umlaut at the top
// ("Özdemir" of the demo club) and the descenders at the bottom.
TEST_F(StammdatenTabTest, ListenzeilenZeigenGrosseUmlauteGanz)
{
    if (!t.demoKopieren())
        GTEST_SKIP() << "demo club not found";
    jahrLaden(QStringLiteral("2013"), true);
    QApplication::processEvents();
    for (int r = 0; r < zeilenzahl(liste()); ++r) {
        const QModelIndex zeile = liste()->model()->index(r, 0);
        const Tintenzeilen tinte = tintenzeilen(liste(), zeile);
        EXPECT_EQ(tinte.gezeigt, tinte.noetig) << zeile.data().toString().toStdString();
    }
}

} // namespace
