// The tab "Kontoführung" as the treasurer uses it: controls, posting, picking, switching, marks, saving.
#include "Fensterhilfen.h"
#include "Mitgliedsdatei.h"
#include "Reiterumgebung.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QApplication>
#include <QAction>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

// Drives the tab through its widgets, found by object name, and checks three places separately:
// what the view shows, what the ledgers hold in memory and what the files contain. The year's
// files are written before jahrLaden(), which reads them; postings made afterwards reach a file
// when something saves.
class Kontofuehrung : public Kontoreiter {
protected:
    void SetUp() override
    {
        // The headings are built from these two settings. The bank's name has two words, so a test
        // can tell the full name in the heading from the short one on the switch button.
        ASSERT_OK(einstellungen.vereinsnameSpeichern(t.umgebung, "KGV Sonnenhang"));
        einstellungen::Einstellungsfelder felder;
        felder.verein.bankname = "Sparkasse Gartenstadt";
        ASSERT_OK(einstellungen.vereinsdatenSpeichern(t.umgebung, felder));
    }

    QTreeView* ansicht() { return kind<QTreeView>("ListView1"); }
    // Counts the rows of the view's model, not the entries in memory; liste() gives those.
    int zeilen() { return ansicht()->model()->rowCount(); }
    QVariant wert(int zeile, int spalte, int rolle = Qt::DisplayRole)
    {
        return ansicht()->model()->index(zeile, spalte).data(rolle);
    }
    void klicke(const char* knopf) { kind<QPushButton>(knopf)->click(); }

    // The texts as displayed, so amounts come with " €" and an unreadable amount comes as it was
    // typed.
    QStringList spalte(int s)
    {
        QStringList texte;
        for (int i = 0; i < zeilen(); ++i)
            texte << wert(i, s).toString();
        return texte;
    }
    // Counts rows from 1, while wert(), marke() and tipp() count from 0. It emits the view's
    // signal directly: the pick takes effect, but no row is selected or highlighted as a real
    // mouse click would do.
    void waehleZeile(int zeile) { emit ansicht()->clicked(ansicht()->model()->index(zeile - 1, 0)); }

    bool markiert(int i) { return angehakt(kind<QAbstractItemView>("List4"), i); }
    // Gives the three-state value, which a part payment needs: a half tick is neither Checked nor
    // Unchecked.
    Qt::CheckState marke(int i)
    {
        return kind<QAbstractItemView>("List4")->model()->index(i, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }
    QString tipp(int i) { return kind<QAbstractItemView>("List4")->model()->index(i, 0).data(Qt::ToolTipRole).toString(); }
    // The lines of the bank account (false) or the cash box (true) in memory.
    QStringList liste(bool kasse = false) const { return buchung::zeilen(konten.buchungen(kasse)); }

};

} // namespace

TEST_F(Kontofuehrung, SteuerelementeUndBeschriftungen)
{
    EXPECT_EQ(tab->findChild<QGroupBox*>()->title(), "Kontoführung Gartensparte");
    QStringList beschriftungen;
    for (QLabel* l : tab->findChildren<QLabel*>())
        beschriftungen << l->text();
    // Labels are looked up by their text, whatever their object names; fromUtf8 is there for the
    // umlauts in the literals.
    for (const char* text : {"Datum", "Vorgang", "Einzahlen", "Abheben", "aktueller Kontostand",
                             "sich wiederholende Vorgänge", "Namen", "Raten Vereinbarung"})
        EXPECT_TRUE(beschriftungen.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(kind<QPushButton>("Command12_0")->text(), "OK");
    EXPECT_EQ(kind<QPushButton>("Command12_1")->text(), "Löschen");
    EXPECT_EQ(kind<QPushButton>("Command13")->text(), "Speichern");
    EXPECT_EQ(kind<QPushButton>("Command15")->text(), "Kasse Kassenwart");
    kind<QCalendarWidget>("Cal3");
    kind<QLabel>("Label21");
    kind<QLabel>("Label27");
    kind<QLineEdit>("Text11");
    EXPECT_EQ(kind<QListWidget>("List9")->count(), 6);
    // Fields 2 and 3 are the deposit and the withdrawal, aligned like the amount columns of the
    // view.
    for (int i : {2, 3})
        EXPECT_TRUE(feld(i)->alignment() & Qt::AlignRight);
}

TEST_F(Kontofuehrung, SpaltenKoepfeAusrichtungUndBreiten)
{
    tab->spaltenSetzen();
    tab->resize(1280, 720);
    tab->show();
    QCoreApplication::processEvents();
    QTreeView* v = ansicht();
    ASSERT_EQ(v->model()->columnCount(), 5);
    const QStringList koepfe{"Buchungsdatum", "Vorgang", "Einzahlung", "Abheben", "Kontostand"};
    // Four columns get the view's width divided by 5.12, cut to whole pixels. A view 1000 pixels
    // wide gives 195 to each, and "Vorgang" gets the viewport's width less 780. The viewport is
    // the narrower base, as a frame or scroll bar takes space from it.
    const int breite = static_cast<int>(v->width() / 5.12);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(v->model()->headerData(s, Qt::Horizontal).toString(), koepfe[s]);
        if (s == 1) // "Vorgang" takes what the others leave
            EXPECT_EQ(v->header()->sectionSize(s), v->viewport()->width() - 4 * breite);
        else
            EXPECT_EQ(v->header()->sectionSize(s), breite) << s;
        // Headings and cells follow the same rule: the columns from index 2 on hold amounts and
        // are aligned right.
        EXPECT_EQ(bool(v->model()->headerData(s, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight), s >= 2)
            << s;
    }
    // The view alone is resized here, so the widths must follow the view's own size and not the
    // tab's.
    v->resize(v->width() + 100, v->height());
    EXPECT_EQ(v->header()->sectionSize(0), static_cast<int>(v->width() / 5.12));

    // Recorded after the resize and before the load, so any difference found later comes from the
    // load.
    std::array<int, 5> vorher{};
    for (int s = 0; s < 5; ++s)
        vorher[static_cast<std::size_t>(s)] = v->header()->sectionSize(s);
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;1,00;0,00"});
    jahrLaden();
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(bool(wert(0, s, Qt::TextAlignmentRole).toInt() & Qt::AlignRight), s >= 2) << s;
    // The user role carries the row's number counted from 1, like waehleZeile().
    EXPECT_EQ(wert(0, 0, Qt::UserRole).toString(), "Zeile 1");
    // A year load starts the view over; the columns keep their widths.
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(v->header()->sectionSize(s), vorher[static_cast<std::size_t>(s)]) << s;
}

TEST_F(Kontofuehrung, GezogeneSpalteBehaeltIhreBreite)
{
    tab->spaltenSetzen();
    tab->resize(1280, 720);
    tab->show();
    QCoreApplication::processEvents();
    QTreeView* v = ansicht();
    v->header()->resizeSection(3, 250); // what dragging the border of "Abheben" does
    // A dragged column leaves the shared rule and keeps its 250 pixels, while "Vorgang" absorbs
    // the difference. In a view 1000 pixels wide the three other columns take 585, and "Vorgang"
    // gets the viewport's width less 835.
    const auto pruefen = [&](const char* nach) {
        const int breite = static_cast<int>(v->width() / 5.12);
        EXPECT_EQ(v->header()->sectionSize(3), 250) << nach;
        EXPECT_EQ(v->header()->sectionSize(0), breite) << nach;
        EXPECT_EQ(v->header()->sectionSize(1), v->viewport()->width() - 3 * breite - 250) << nach;
    };
    pruefen("gezogen");
    // A narrower tab gives a smaller shared width, so pruefen() would notice if the dragged column
    // were scaled along with the others.
    tab->resize(1100, 720);
    QCoreApplication::processEvents();
    pruefen("schmaleres Fenster");
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;1,00;0,00"});
    jahrLaden();
    QCoreApplication::processEvents();
    pruefen("Jahr neu geladen");
    kind<QPushButton>("Command15")->click(); // the cash box
    QCoreApplication::processEvents();
    pruefen("Kasse");
}

TEST_F(Kontofuehrung, StartwerteUndKalender)
{
    // A value other than the default, to show that startwerte() resets the deposit field and
    // leaves the withdrawal field alone.
    feld(3)->setText("7,00");
    tab->startwerte(QDate(2012, 11, 20));
    EXPECT_EQ(kind<QCalendarWidget>("Cal3")->selectedDate(), QDate(2012, 11, 20));
    EXPECT_EQ(feld(2)->text(), "0,00");
    EXPECT_EQ(feld(3)->text(), "7,00");
    // Emits what a click on a day emits. startwerte() selects a date in the calendar, but the date
    // field is filled by the click, with two-digit day and month as posting requires.
    emit kind<QCalendarWidget>("Cal3")->clicked(QDate(2012, 3, 15));
    EXPECT_EQ(feld(0)->text(), "15.03.2012");
}

TEST_F(Kontofuehrung, BetragsfelderMarkierenBeimFokusAllesText)
{
    for (int i : {2, 3}) {
        feld(i)->setText("12,50");
        feld(i)->deselect();
        // A focus event sent by hand needs no active window, so the test does not depend on the
        // desktop. Processing events afterwards lets a selection made with a delay take effect
        // before it is read.
        QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(feld(i), &fokus);
        QCoreApplication::processEvents();
        EXPECT_EQ(feld(i)->selectedText(), "12,50") << i;
    }
}

TEST_F(Kontofuehrung, BuchenVorEinemSpaeterenTagMitMinusSaldo)
{
    // An entry with both amounts 0,00 leaves the balance alone, so the figures below come from the
    // postings.
    t.schreibeZeilen("Konto2012.jb", {"15.01.2012;Gartenzeitung 2012;0,00;0,00"});
    jahrLaden();
    EXPECT_EQ(kind<QLabel>("Label21")->text(), "Konto KGV Sonnenhang Sparkasse Gartenstadt");
    EXPECT_TRUE(t.meldungen.gezeigt.empty());

    // The new entry is dated before the loaded one and must be placed above it. The running
    // balance is then worked out again from there: 0,00 - 250,00 in the first row, and the same in
    // the row after it.
    buche("02.01.2012", "Miete", "0,00", "250,00");

    EXPECT_EQ(spalte(0), (QStringList{"02.01.2012", "15.01.2012"}));
    EXPECT_EQ(spalte(4), (QStringList{"-250,00 €", "-250,00 €"}));
    EXPECT_EQ(spalte(3)[0], "250,00 €");
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "-250,00 €");
    EXPECT_EQ(kind<QLabel>("Label27")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(konten.KontoGeaendert());
    // A successful posting empties the date and the text and sets both amounts to 0,00, ready for
    // the next entry.
    EXPECT_EQ(feld(0)->text(), "");
    EXPECT_EQ(feld(1)->text(), "");
    EXPECT_EQ(feld(2)->text(), "0,00");
    EXPECT_EQ(feld(3)->text(), "0,00");
    // Posting changes memory only.
    EXPECT_EQ(t.liesZeilen("Konto2012.jb").size(), 1);

    // -250,00 + 300,00 = 50,00, and the colour must return to black once the balance is no longer
    // negative.
    buche("03.01.2012", "Spende", "300,00", "0,00");
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "50,00 €");
    EXPECT_EQ(kind<QLabel>("Label27")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(Kontofuehrung, OkLehntFalscheEingabenMitHinweisAb)
{
    t.schreibeZeilen("Konto2012.jb", {"15.01.2012;Start;10,00;0,00"});
    jahrLaden();
    // The date needs two digits for day and month. A refused posting keeps what was typed so it
    // can be corrected, and the ledger does not count as changed.
    buche("5.1.2012", "Miete", "0,00", "250,00");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("5.1.2012"));
    EXPECT_EQ(feld(0)->text(), "5.1.2012");
    EXPECT_EQ(feld(3)->text(), "250,00");
    EXPECT_EQ(liste().size(), 1);
    EXPECT_FALSE(konten.KontoGeaendert());

    // Empty date: nothing happens and nothing is said.
    buche("", "Miete", "0,00", "250,00");
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(liste().size(), 1);
}

TEST_F(Kontofuehrung, ZeileWaehlenAendernUndLoeschen)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;20,00",
                                      "03.01.2012;Strom;0,00;30,00"});
    jahrLaden();
    waehleZeile(2);
    EXPECT_EQ(feld(0)->text(), "02.01.2012");
    EXPECT_EQ(feld(1)->text(), "Miete");
    EXPECT_EQ(feld(3)->text(), "20,00");
    feld(1)->setText("Miete Januar");
    // With a row picked, "OK" replaces that entry instead of adding one, so there are still three
    // rows.
    klicke("Command12_0");
    EXPECT_EQ(spalte(1), (QStringList{"Start", "Miete Januar", "Strom"}));

    waehleZeile(3);
    // The answer has to be set before the click, because the question is asked and answered while
    // click() runs.
    t.meldungen.antworte(Antwort::Ja);
    klicke("Command12_1");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, "Soll die Buchung vom 03.01.2012 \"Strom\" gelöscht werden?");
    EXPECT_EQ(spalte(1), (QStringList{"Start", "Miete Januar"}));
    // 100,00 - 20,00 = 80,00, with "Strom" gone.
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "80,00 €");

    // Without a pick "Löschen" changes nothing, even with typed fields.
    feld(0)->setText("01.01.2012");
    feld(1)->setText("Start");
    klicke("Command12_1");
    EXPECT_EQ(liste().size(), 2);
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u) << "nothing to delete, nothing asked";
    // The deletion ended the pick, so this posting is added and replaces nothing.
    buche("04.01.2012", "Wasser", "0,00", "5,00");
    EXPECT_EQ(spalte(1), (QStringList{"Start", "Miete Januar", "Wasser"}));
}

TEST_F(Kontofuehrung, WechselBehaeltUngespeicherteBuchungenBeiderKonten)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    t.schreibeZeilen("HandKasse2012.jb", {"01.01.2012;Kasse Start;50,00;0,00"});
    jahrLaden();
    buche("05.01.2012", "Miete", "0,00", "20,00");
    // Leaves a pick open, because the switch has to end it. A pick carried over would let the next
    // "OK" replace a row of the other ledger.
    waehleZeile(1);

    klicke("Command15");
    // The button names the ledger a click leads to, not the one shown, and uses the first word of
    // the bank's name.
    EXPECT_EQ(kind<QPushButton>("Command15")->text(), "Konto Sparkasse");
    EXPECT_EQ(kind<QLabel>("Label21")->text(), "Handkasse Kassenwart  KGV Sonnenhang");
    EXPECT_EQ(konten.kontodatei(), "HandKasse2012.jb");
    EXPECT_FALSE(konten.bearbeitungsmodus());
    EXPECT_EQ(spalte(1), QStringList{"Kasse Start"});
    buche("06.01.2012", "Briefmarken", "0,00", "4,50");
    EXPECT_EQ(spalte(1), (QStringList{"Kasse Start", "Briefmarken"}));
    // Saves the active ledger, here the cash box. The posting to the bank account stays in memory,
    // which is why its file still has one line at the end.
    ASSERT_TRUE(tab->Speichern());

    klicke("Command15");
    EXPECT_EQ(kind<QPushButton>("Command15")->text(), "Kasse Kassenwart");
    EXPECT_EQ(kind<QLabel>("Label21")->text(), "Konto KGV Sonnenhang Sparkasse Gartenstadt");
    EXPECT_EQ(spalte(1), (QStringList{"Start", "Miete"}));
    klicke("Command15");
    EXPECT_EQ(spalte(1), (QStringList{"Kasse Start", "Briefmarken"}));

    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb"), (QStringList{"01.01.2012;Kasse Start;50,00;0,00", "06.01.2012;Briefmarken;0,00;4,50"}));
    EXPECT_EQ(t.liesZeilen("Konto2012.jb"), QStringList{"01.01.2012;Start;100,00;0,00"});
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

TEST_F(Kontofuehrung, WechselZurKasseEinesNeuenJahres)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    t.schreibeZeilen("HandKasse2011.jb", {"01.01.2011;Start;30,00;0,00", "01.02.2011;Porto;0,00;4,20"});
    jahrLaden();
    // Last year's cash box exists and this year's does not, so showing it starts the year with
    // last year's balance, 30,00 - 4,20 = 25,80. The new file is written at once, unlike for a
    // year whose member file is still to come.
    klicke("Command15");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].symbol, Symbol::Warnung);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith("Achtung ! Es beginnt ein Neues Jahr 2012"));
    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb"), QStringList{"01.01.2012;Übertrag Saldo 2011;25,80;0,00"});
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "25,80 €");
}

TEST_F(Kontofuehrung, KasseOhneDateiVerliertBeimZurueckwechselnNichts)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    jahrLaden();
    klicke("Command15");
    // Neither this year nor the year before has a cash box file, so there is nothing to carry
    // over; the tab gives a hint and starts at 0,00.
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith("Achtung ! Es ist am besten"));
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "0,00 €");
    buche("02.01.2012", "Kasse Anfang", "40,00", "0,00");
    // Away and back again. The second visit must find the ledger kept in memory: reading it anew
    // would lose the posting and show the hint a second time.
    klicke("Command15");
    klicke("Command15");
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u);
    // The opening entry exists in memory as an ordinary row. No file appears until the cash box is
    // saved.
    EXPECT_EQ(spalte(1), (QStringList{"Anfangsbestand", "Kasse Anfang"}));
    EXPECT_FALSE(t.gibt("HandKasse2012.jb"));
}

TEST_F(Kontofuehrung, NamenUndWiederkehrendeVorgaengeFuellenDieFelder)
{
    // The lists run in parallel: names, number of instalments, amounts due. The first amount is
    // written "123,4" and must come out as "123,40"; the second is empty and gives 0,00.
    mitglieder({"Müller,Hans", "von Berg,Eva"}, {"3", "1"}, {"123,4", ""});
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    jahrLaden();
    auto* namen = kind<QListView>("List4");
    ASSERT_EQ(zeilenzahl(namen), 2);
    // The date is typed before the pick, to show that picking a name fills text, deposit and
    // instalments but leaves the date.
    feld(0)->setText("01.12.2012");
    emit namen->clicked(namen->model()->index(0, 0));
    EXPECT_EQ(feld(0)->text(), "01.12.2012");
    EXPECT_EQ(feld(1)->text(), "Abrechnung Müller");
    EXPECT_EQ(feld(2)->text(), "123,40");
    EXPECT_EQ(kind<QLineEdit>("Text11")->text(), "3 Raten");
    emit namen->clicked(namen->model()->index(1, 0));
    EXPECT_EQ(feld(1)->text(), "Abrechnung von");
    EXPECT_EQ(feld(2)->text(), "0,00");

    auto* vorgaenge = kind<QListWidget>("List9");
    // The recurring entries replace the text instead of adding to it. "Gartenzeitung" gets the
    // loaded year appended, "Eon Avacon" does not.
    emit vorgaenge->itemClicked(vorgaenge->item(3));
    EXPECT_EQ(feld(1)->text(), "Gartenzeitung 2012");
    emit vorgaenge->itemClicked(vorgaenge->item(0));
    EXPECT_EQ(feld(1)->text(), "Eon Avacon");

    // With the cash box active a name click changes nothing.
    klicke("Command15");
    feld(1)->setText("Porto");
    emit namen->clicked(namen->model()->index(0, 0));
    EXPECT_EQ(feld(1)->text(), "Porto");
    EXPECT_EQ(kind<QLineEdit>("Text11")->text(), "");
}

// The marks are the members' accounts: what both ledgers hold for a member's statement, a part payment
// half ticked with the amounts in its tooltip, whichever ledger is shown.
TEST_F(Kontofuehrung, MarkenFolgenDenMitgliedskonten)
{
    mitglieder({"Müller,Hans", "Meier,Anna"}, {"3", "0"}, {"123,4", "50"});
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    t.schreibeZeilen("HandKasse2012.jb", {"01.01.2012;Abrechnung Meier;20,00;0,00"});
    jahrLaden();
    EXPECT_EQ(marke(0), Qt::Unchecked);
    EXPECT_EQ(tipp(0), "offen 123,40 €");
    // The 20,00 lie in the cash box while the bank account is shown, so the marks are worked out
    // from both ledgers.
    EXPECT_EQ(marke(1), Qt::PartiallyChecked);
    EXPECT_EQ(tipp(1), "bezahlt 20,00 € von 50,00 €");
    // The word is matched with its capital letter: "abrechnung" is posted as an ordinary entry and
    // pays nothing.
    buche("01.12.2012", "abrechnung Müller", "123,40", "0,00");
    EXPECT_FALSE(markiert(0));
    buche("01.12.2012", "Abrechnung Müller", "123,40", "0,00");
    EXPECT_TRUE(markiert(0));
    EXPECT_EQ(tipp(0), "bezahlt 123,40 €");
    // Marking is no click: the fields are only emptied.
    EXPECT_EQ(feld(1)->text(), "");
    // 20,00 from the cash box and 30,00 from the bank account make up the 50,00 due, so the half
    // tick becomes a full one.
    buche("02.12.2012", "Abrechnung Meier", "30,00", "0,00");
    EXPECT_TRUE(markiert(1));
    klicke("Command15");
    EXPECT_TRUE(markiert(0));
    EXPECT_TRUE(markiert(1));
    // A refund booked as a withdrawal counts against the payment.
    buche("03.12.2012", "Abrechnung Meier", "0,00", "30,00");
    EXPECT_EQ(marke(1), Qt::PartiallyChecked);
}

// Namesakes: a pick writes the first name into the text and assigns the entry to that member, so only
// the one who paid is marked; nothing is assigned by a name that only contains another.
TEST_F(Kontofuehrung, NamensvetternUndAehnlicheNamen)
{
    // The names are chosen to collide: two members share "Schulz", which is also the start of
    // "Schulze", and "Groß" is the start of "Großmann".
    mitglieder({"Schulz,Eva", "Schulz,Hans", "Schulze,Karl", "Groß,Uwe", "Großmann,Ida"}, {"0", "0", "0", "0", "0"},
               {"100", "200", "300", "40", "50"});
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    jahrLaden();
    auto* namen = kind<QListView>("List4");
    emit namen->clicked(namen->model()->index(0, 0));
    // The first name is added because "Schulz" alone would fit two members.
    EXPECT_EQ(feld(1)->text(), "Abrechnung Schulz, Eva");
    feld(0)->setText("05.12.2012");
    klicke("Command12_0");
    // The entry is the last one because its date is the latest. The reference stored with it, not
    // the text alone, says which Schulz has paid.
    ASSERT_TRUE(konten.buchungen(false).last().bezug().has_value());
    EXPECT_EQ(konten.buchungen(false).last().bezug()->vorname, "Eva");
    EXPECT_TRUE(markiert(0));
    EXPECT_FALSE(markiert(1));

    // Typed by hand: a surname two members share assigns nobody, a longer surname never the shorter one.
    buche("06.12.2012", "Abrechnung Schulz", "200,00", "0,00");
    buche("07.12.2012", "Abrechnung Großmann", "50,00", "0,00");
    EXPECT_FALSE(markiert(1));
    EXPECT_FALSE(markiert(2));
    EXPECT_FALSE(markiert(3));
    EXPECT_TRUE(markiert(4));
    // A single Schulze: the pick keeps the plain text.
    emit namen->clicked(namen->model()->index(2, 0));
    EXPECT_EQ(feld(1)->text(), "Abrechnung Schulze");
}

// The name list shows each member as Name,Vorname (a special statement's file changes nothing here);
// after a year load it follows the loaded year's members.
TEST_F(Kontofuehrung, MitgliederlisteUndLeeresKonto)
{
    // No amounts due are given. The 1,00 posted below is then enough for a full tick.
    mitglieder({"Meier,Anna", "Müller,Hans"}, {"0", "1"}, {});
    t.schreibe("SonderAbrechnungMeier2012.xls", "");
    t.schreibeZeilen("Konto2012.jb", {"01.12.2012;Abrechnung Müller;1,00;0,00"});
    jahrLaden();
    auto* namen = kind<QListView>("List4");
    ASSERT_EQ(zeilenzahl(namen), 2);
    EXPECT_EQ(zeilentext(namen, 0), "Meier,Anna");
    EXPECT_EQ(zeilentext(namen, 1), "Müller,Hans");
    EXPECT_FALSE(markiert(0));
    EXPECT_TRUE(markiert(1));

    // A year whose bank ledger has no year before it: the list follows the loaded year, the marks go,
    // the ledger shows its opening balance of 0,00.
    mitglieder({"Meier,Anna", "Neu,Nina", "Müller,Hans"}, {"0", "2", "1"}, {}, "2014");
    // Konto2012.jb exists, but it is two years back; the carry-over looks at the year directly
    // before, so 2014 starts at 0,00.
    jahrLaden("2014");
    ASSERT_EQ(zeilenzahl(namen), 3);
    EXPECT_EQ(zeilentext(namen, 1), "Neu,Nina");
    EXPECT_FALSE(markiert(2));
    EXPECT_EQ(spalte(1), QStringList{"Anfangsbestand"});
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "0,00 €");
    // Zero is not negative and stays black.
    EXPECT_EQ(kind<QLabel>("Label27")->palette().color(QPalette::WindowText), QColor(Qt::black));
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith("Achtung ! Es ist am besten"));
}

TEST_F(Kontofuehrung, HandbearbeiteteDateiLaedtZeigtUndSpeichertJedeZeile)
{
    const QByteArray datei = "01.01.2012;Start;100,00;0,00\r\n"
                             "02.01.2012;Miete;0,00;abc\r\n"
                             "\r\n"
                             "03.01.2012;kurz\r\n"
                             "04.01.2012;Strom;0,00;30,00\r\n";
    t.schreibe("Konto2012.jb", datei);
    jahrLaden();
    EXPECT_EQ(spalte(0), (QStringList{"01.01.2012", "02.01.2012", "03.01.2012", "04.01.2012"}));
    // An amount that is no number is shown as it stands, without " €", and a field the short line
    // lacks is shown empty.
    EXPECT_EQ(spalte(3), (QStringList{"0,00 €", "abc", "", "30,00 €"}));
    // Unreadable rows repeat the balance before them: 100,00 passes through both, and "Strom"
    // brings it to 70,00.
    EXPECT_EQ(spalte(4), (QStringList{"100,00 €", "100,00 €", "100,00 €", "70,00 €"}));
    // The faulty row is marked across its whole width, with a tooltip and a text colour in each of
    // the five columns. A valid row must return no value for either, so the view's own colours
    // apply.
    for (int s = 0; s < 5; ++s) {
        EXPECT_FALSE(wert(1, s, Qt::ToolTipRole).toString().isEmpty()) << s;
        EXPECT_TRUE(wert(0, s, Qt::ToolTipRole).toString().isEmpty()) << s;
        EXPECT_TRUE(wert(1, s, Qt::ForegroundRole).isValid()) << s;
        EXPECT_FALSE(wert(0, s, Qt::ForegroundRole).isValid()) << s;
    }
    buche("05.01.2012", "Wasser", "0,00", "10,00");
    ASSERT_TRUE(tab->Speichern());
    // Compared byte by byte: the faulty lines go back as they were read, "kurz" is not filled up
    // to four fields, and lines end in CR LF. The empty line is the one thing missing.
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray("01.01.2012;Start;100,00;0,00\r\n"
                                                 "02.01.2012;Miete;0,00;abc\r\n"
                                                 "03.01.2012;kurz\r\n"
                                                 "04.01.2012;Strom;0,00;30,00\r\n"
                                                 "05.01.2012;Wasser;0,00;10,00\r\n"));
}

TEST_F(Kontofuehrung, SpeichernScheitertMitMeldungUndBehaeltDieBuchungen)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    jahrLaden();
    buche("02.01.2012", "Miete", "0,00", "20,00");
    // A folder with the ledger's name makes the write fail on any platform, without touching
    // permissions. It is set up after the load, which still needs the real file.
    ASSERT_TRUE(QFile::remove(t.pfad("Konto2012.jb")));
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Konto2012.jb"));
    EXPECT_FALSE(tab->Speichern());
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("Konto2012.jb"));
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
    // The failed save must leave entries and unsaved state as they were, so that saving can be
    // tried again.
    EXPECT_EQ(liste().size(), 2);
    EXPECT_TRUE(konten.KontoGeaendert());
}

TEST_F(Kontofuehrung, DemoJahr2013)
{
    // The demo data may be absent where the tests run; then the test is skipped rather than
    // failed.
    if (!t.demoKopieren())
        GTEST_SKIP() << "demo folder not found";
    Jahrgang j;
    j.jahr = "2013";
    j.datei = Mitgliedsdateistand::Gelesen;
    ASSERT_OK(mitgliedsdatei::lesen(t.pfad(mitgliedsdatei::dateiname("2013")), j.mitglieder));
    // Collected before the move below, which hands the members over and leaves nothing to rely on
    // in j.
    QStringList namen;
    for (const Mitglied& m : j.mitglieder)
        namen << m.namenszeile();
    mitgliederUebernehmen(std::move(j));
    jahrLaden("2013");
    EXPECT_EQ(zeilen(), 10);
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "791,55 €");
    QStringList markierte;
    for (int i = 0; i < namen.size(); ++i)
        if (markiert(i))
            markierte << namen[i];
    // Marks are gathered in list order, so the comparison also fixes the order of the members.
    EXPECT_EQ(markierte, (QStringList{"Schröder,Jürgen", "Weiß,Monika", "von Haller,Sophie"}));
    klicke("Command15");
    EXPECT_EQ(spalte(1), (QStringList{"Übertrag Saldo 2012", "Briefmarken", "Schloss Vereinsheim", "Spende Sommerfest"}));
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "95,71 €");
}

// A dozen entries ending below zero. With GARTOLAN_BILDER set to a folder the tab is saved there as PNG.
TEST_F(Kontofuehrung, BildschirmfotoMitZwoelfBuchungen)
{
    mitglieder({"Bäcker,Anna", "Schröder,Jürgen", "Özdemir,Ayse", "Krüger,Heinz", "Weiß,Monika", "von Haller,Sophie"},
               {"0", "1", "2", "3", "0", "2"}, {"512,75", "603,1", "480", "530,2", "455,9", "498"});
    // The entries sum to -199,35. The balance first drops below zero with the lease on 30.04.2012
    // (140,90 - 1250,00), and the last withdrawal takes it from 320,65 to the final figure.
    t.schreibeZeilen("Konto2012.jb",
                     {"02.01.2012;Übertrag Saldo 2011;873,40;0,00", "15.01.2012;Eon Avacon;0,00;412,00",
                      "15.01.2012;Eon Avacon Wasser;0,00;188,20", "01.02.2012;Gartenzeitung 2012;0,00;36,00",
                      "20.03.2012;Steuern (Stadt);0,00;96,30", "30.04.2012;BV Pacht 2012;0,00;1250,00",
                      "30.04.2012;BV Mitglieds/Vers.Beiträge 2012;0,00;640,00", "05.12.2012;Abrechnung Schröder;603,10;0,00",
                      "09.12.2012;Abrechnung Weiß;455,90;0,00", "11.12.2012;Abrechnung von Haller;498,00;0,00",
                      "12.12.2012;Abrechnung Bäcker;512,75;0,00", "20.12.2012;Weihnachtsfeier;0,00;520,00"});
    tab->startwerte(t.datum);
    tab->resize(1280, 720);
    tab->show();
    jahrLaden();
    // Picks a member so that the picture shows filled fields.
    emit kind<QListView>("List4")->clicked(kind<QListView>("List4")->model()->index(3, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(zeilen(), 12);
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "-199,35 €");
    EXPECT_EQ(kind<QLabel>("Label27")->palette().color(QPalette::WindowText), QColor(Qt::red));
    const QImage bild = tab->grab().toImage();
    // The image size is in device pixels and equals the tab's size at a pixel ratio of 1.
    EXPECT_EQ(bild.size(), QSize(1280, 720));
    // An unset variable reads as an empty string, and then no picture is written.
    const QString ordner = qEnvironmentVariable("GARTOLAN_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(bild.save(ordner + "/kontofuehrung.png"));
    }
}

// A posting into a long ledger changes the view in place: one row inserted, the rest of the view where
// the treasurer left it, no row left highlighted; a year load starts the view over.
TEST_F(Kontofuehrung, BuchungAendertDieAnsichtAnOrtUndStelle)
{
    QStringList datei;
    // One entry of 1,00 a day from 01.01.2012, so entry i sits in row i and shows the balance i +
    // 1. The last one falls on 26.10.2012.
    for (int i = 0; i < 300; ++i)
        datei << QDate(2012, 1, 1).addDays(i).toString("dd.MM.yyyy") + ";Eintrag " + QString::number(i) + ";1,00;0,00";
    t.schreibeZeilen("Konto2012.jb", datei);
    tab->resize(1280, 720);
    tab->show();
    jahrLaden();
    QAbstractItemModel* modell = ansicht()->model();
    ansicht()->scrollToBottom();
    QCoreApplication::processEvents();
    const int unten = ansicht()->verticalScrollBar()->value();
    ASSERT_GT(unten, 0);
    waehleZeile(300);
    // waehleZeile() only emits the signal, so the row is made current here; without it there would
    // be no highlight for the postings to clear.
    ansicht()->setCurrentIndex(modell->index(299, 0));

    // Attached after the first load, so that its reset is not counted. A reset would lose scroll
    // position and selection, which is why a posting must not cause one.
    QSignalSpy zurueck(modell, &QAbstractItemModel::modelReset);
    QSignalSpy eingefuegt(modell, &QAbstractItemModel::rowsInserted);
    // This replaces the entry of 26.10.2012 and so changes no row count; the one inserted row
    // counted below comes from "Strom".
    buche("02.10.2012", "Wasser", "0,00", "5,00"); // an edit of the picked last row: it moves up
    buche("15.06.2012", "Strom", "0,00", "0,50");
    QCoreApplication::processEvents();
    EXPECT_EQ(zurueck.count(), 0);
    EXPECT_EQ(eingefuegt.count(), 1);
    EXPECT_EQ(zeilen(), 301);
    EXPECT_EQ(ansicht()->verticalScrollBar()->value(), unten);
    EXPECT_FALSE(ansicht()->selectionModel()->hasSelection());
    // Each on its day after the entry already there ("Eintrag" before "Strom" and "Wasser").
    EXPECT_EQ(spalte(1).indexOf("Strom"), 167);
    EXPECT_EQ(spalte(1).indexOf("Wasser"), 277);
    EXPECT_EQ(wert(166, 4).toString(), "167,00 €");
    EXPECT_EQ(wert(167, 4).toString(), "166,50 €");
    // 299 entries of 1,00 remain, as one was turned into "Wasser"; less 5,00 and 0,50 that makes
    // 293,50.
    EXPECT_EQ(wert(300, 4).toString(), "293,50 €");
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "293,50 €");

    jahrLaden();
    EXPECT_EQ(zurueck.count(), 1);
    // The load reads the file again, so the unsaved postings are gone and the 300 rows are back.
    EXPECT_EQ(zeilen(), 300);
}

// The ledger question before anything discards the entries in memory: asked only while a ledger is
// unsaved; Yes writes every changed ledger, No keeps them in memory unasked, Cancel decides nothing.
TEST_F(Kontofuehrung, UngesichertesKlaerenFragtNurBeiAenderungen)
{
    const QString frage = "Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?";
    // "weiter" is the return value, whether the caller may go on; "gespeichert" says whether the
    // files were written; "nochOffen" whether a ledger still counts as unsaved afterwards.
    struct Fall {
        const char* name;
        bool mitAbbrechen;
        Antwort antwort;
        bool weiter;
        bool gespeichert;
        bool nochOffen;
    };
    const Fall faelle[] = {
        {"Ja", false, Antwort::Ja, true, true, false},
        {"Nein", false, Antwort::Nein, true, false, false},
        {"JaMitAbbrechen", true, Antwort::Ja, true, true, false},
        {"NeinMitAbbrechen", true, Antwort::Nein, true, false, false},
        {"Abbrechen", true, Antwort::Abbrechen, false, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The messages pile up over the rounds, so they are cleared here. The files are written
        // anew as well, since a round answered with Yes has changed them.
        t.meldungen.gezeigt.clear();
        t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
        t.schreibeZeilen("HandKasse2012.jb", {"01.01.2012;Kasse;10,00;0,00"});
        jahrLaden();
        EXPECT_TRUE(tab->ungesichertesKlaeren(f.mitAbbrechen));
        EXPECT_TRUE(t.meldungen.gezeigt.empty()) << "nothing unsaved, nothing asked";

        buche("02.01.2012", "Miete", "0,00", "20,00");
        // Switches so that both ledgers hold an unsaved posting while one is shown. Saving just
        // the active one would leave the bank account's file at one line.
        klicke("Command15");
        buche("03.01.2012", "Porto", "0,00", "1,00");
        QSignalSpy gespeichert(tab.get(), &KontofuehrungTab::nachDemSpeichern);
        t.meldungen.antworte(f.antwort);
        EXPECT_EQ(tab->ungesichertesKlaeren(f.mitAbbrechen), f.weiter);
        ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(t.meldungen.gezeigt[0].text, frage);
        EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
        EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, f.mitAbbrechen ? Knoepfe::JaNeinAbbrechen : Knoepfe::JaNein);
        EXPECT_EQ(t.liesZeilen("Konto2012.jb").size(), f.gespeichert ? 2 : 1) << "the ledger not shown too";
        EXPECT_EQ(t.liesZeilen("HandKasse2012.jb").size(), f.gespeichert ? 2 : 1);
        // One signal for the whole save, although two files are written.
        EXPECT_EQ(gespeichert.count(), f.gespeichert ? 1 : 0);
        // After No the ledgers no longer count as changed, even though the files lack the entries.
        // This is what keeps the question from coming back.
        EXPECT_EQ(konten.KontoGeaendert(), f.nochOffen);
        EXPECT_EQ(liste(false).size(), 2) << "the entries stay in memory";
        EXPECT_EQ(liste(true).size(), 2);
        // Once decided, the question is not asked again until the next change.
        EXPECT_EQ(tab->ungesichertesKlaeren(f.mitAbbrechen), f.weiter);
        // A second message appears after Cancel alone, because there the question is still
        // undecided.
        EXPECT_EQ(t.meldungen.gezeigt.size(), f.nochOffen ? 2u : 1u);
    }
}

// A Yes whose save fails says so, naming the file, and the question stays due.
TEST_F(Kontofuehrung, UngesichertesKlaerenMitFehlgeschlagenemSpeichern)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    jahrLaden();
    buche("02.01.2012", "Miete", "0,00", "20,00");
    ASSERT_TRUE(QFile::remove(t.pfad("Konto2012.jb")));
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Konto2012.jb"));
    t.meldungen.antworte(Antwort::Ja);
    // False despite the Yes: the entries are not on disk, so the caller must not discard them.
    EXPECT_FALSE(tab->ungesichertesKlaeren(true));
    // The first message is the question, the second reports the failed save.
    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_TRUE(t.meldungen.gezeigt[1].text.contains("Konto2012.jb"));
    EXPECT_TRUE(t.meldungen.gezeigt[1].text.endsWith(" Ihre Buchungen bleiben im Programm erhalten."));
    EXPECT_EQ(t.meldungen.gezeigt[1].symbol, Symbol::Fehler);
    EXPECT_TRUE(konten.KontoGeaendert());
    EXPECT_EQ(liste().size(), 2);
}

// "Speichern" of the cash box says what it wrote; the year's end and import buttons only ask the window.
TEST_F(Kontofuehrung, SpeichernMeldetUndKnoepfeFragenDasFenster)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00"});
    jahrLaden();
    klicke("Command15");
    // Shown on the switch. It remains the sole message to the end, since a successful save is
    // reported in the status line instead.
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u) << "no cash-box file: the hint to start with a balance";
    buche("02.01.2012", "Kasse Anfang", "40,00", "0,00");
    QSignalSpy status(tab.get(), &KontofuehrungTab::statusMeldung);
    QSignalSpy gespeichert(tab.get(), &KontofuehrungTab::nachDemSpeichern);
    klicke("Command13");
    ASSERT_EQ(status.size(), 1);
    // The count includes the opening entry: "Anfangsbestand" and the one posting make two.
    EXPECT_EQ(status[0][0].toString(), "Handkasse 2012 gespeichert – 2 Buchungen");
    EXPECT_EQ(gespeichert.count(), 1);
    EXPECT_EQ(t.liesZeilen("HandKasse2012.jb"),
              (QStringList{"01.01.2012;Anfangsbestand;0,00;0,00", "02.01.2012;Kasse Anfang;40,00;0,00"}));

    // The list deduces one pair type for its elements, so the three signals must have the same
    // signature; one with other arguments needs a loop of its own.
    for (const auto& [knopf, signal] :
         {std::pair{"Kassenbericht", &KontofuehrungTab::kassenbericht}, std::pair{"Exportieren", &KontofuehrungTab::exportieren},
          std::pair{"Kontoauszug", &KontofuehrungTab::kontoauszugAngefragt}}) {
        QSignalSpy spy(tab.get(), signal);
        klicke(knopf);
        EXPECT_EQ(spy.count(), 1) << knopf;
    }
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u);
}

// A year started anew (its member file not written yet) shows the carry-over of both ledgers and
// writes neither file; nothing is asked when it is left.
TEST_F(Kontofuehrung, NeuAngelegtesJahrZeigtDenUebertragOhneZuSchreiben)
{
    t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;20,00"});
    t.schreibeZeilen("HandKasse2012.jb", {"01.01.2012;Start;30,00;0,00"});
    // The member list of the new year is empty. The second argument of jahrLaden() marks the year
    // as newly started.
    mitglieder({}, {}, {}, "2013");
    jahrLaden("2013", true);
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith("Achtung ! Es beginnt ein Neues Jahr 2013"));
    EXPECT_EQ(spalte(1), QStringList{"Übertrag Saldo 2012"});
    // 100,00 - 20,00 carried over from the bank account. The cash box brings its own message and
    // its own 30,00 when it is first shown.
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "80,00 €");
    klicke("Command15");
    EXPECT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "30,00 €");
    EXPECT_FALSE(t.gibt("Konto2013.jb"));
    EXPECT_FALSE(t.gibt("HandKasse2013.jb"));
    // A carry-over worked out by the program is not an unsaved change, so leaving the year needs
    // no question.
    EXPECT_TRUE(tab->ungesichertesKlaeren());
    EXPECT_EQ(t.meldungen.gezeigt.size(), 2u);
}

namespace {

// The same cases for the bank account (false) and the cash box (true).
class BeideKonten : public Kontofuehrung, public ::testing::WithParamInterface<bool> {
protected:
    bool kasse() const { return GetParam(); }
    QString datei() const { return kasse() ? "HandKasse2012.jb" : "Konto2012.jb"; }
    // Loads the year and shows the ledger under test.
    void zeigen()
    {
        jahrLaden();
        // The button toggles between the ledgers, so this relies on the bank account being the
        // active one after the load.
        if (kasse())
            klicke("Command15");
    }
};

} // namespace

// The older five-field layout: the carried balance of the first line counts in both ledgers, and a
// save keeps it.
TEST_P(BeideKonten, AltesFuenfFeldFormatBehaeltDenUebertrag)
{
    t.schreibeZeilen(datei(), {"01.01.2012;Übertrag Saldo 2011;0,00;0,00;512,30", "05.01.2012;Miete;10,00;0,00;522,30"});
    // Without a bank file the load would bring a message of its own, and the test ends by
    // expecting none.
    if (kasse())
        t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;5,00;0,00"});
    zeigen();
    // 512,30 + 10,00 gives 522,30, the balance the old layout had stored in its last line. Had the
    // carried amount been dropped, 10,00 would be shown.
    EXPECT_EQ(kind<QLabel>("Label27")->text(), "522,30 €");
    EXPECT_EQ(spalte(2), (QStringList{"512,30 €", "10,00 €"}));
    klicke("Command13");
    EXPECT_EQ(t.liesZeilen(datei()),
              (QStringList{"01.01.2012;Übertrag Saldo 2011;512,30;0,00", "05.01.2012;Miete;10,00;0,00"}));
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

// A ledger file of the year that cannot be read is reported once, naming it; the ledger then takes no
// posting and is never written, until the file can be read again. The other ledger works on.
TEST_P(BeideKonten, UnlesbareJahresdateiWirdNieUeberschrieben)
{
    const QString andere = kasse() ? "Konto2012.jb" : "HandKasse2012.jb";
    t.schreibeZeilen(andere, {"01.01.2012;Start;5,00;0,00"});
    ASSERT_TRUE(t.unlesbarMachen(datei()));
    zeigen();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u) << t.meldungen.texte().join(" | ").toStdString();
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("\"" + datei() + "\""));
    EXPECT_EQ(zeilen(), 0);

    // The next load of the same year says nothing new.
    if (kasse())
        klicke("Command15");
    zeigen();
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u);

    // The refusal is reported with the file's name. Neither the view nor the unsaved state may
    // change, or a later save would replace a file whose contents are unknown.
    buche("05.01.2012", "Miete", "0,00", "10,00");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_TRUE(t.meldungen.gezeigt[1].text.contains("\"" + datei() + "\""));
    EXPECT_EQ(zeilen(), 0);
    EXPECT_FALSE(konten.KontoGeaendert());

    klicke("Command13");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 3u);
    EXPECT_TRUE(t.meldungen.gezeigt[2].text.contains("\"" + datei() + "\""));
    // The unreadable file is a symbolic link here. A save that put a new file in its place would
    // leave an ordinary file, and this check would notice.
    EXPECT_TRUE(QFileInfo(t.pfad(datei())).isSymLink()) << "the file was replaced";
    // Nothing of it is unsaved, so a Yes to the ledger question writes nothing and fails nothing.
    EXPECT_TRUE(tab->geaenderteSpeichern());

    // The other ledger is not held back.
    klicke("Command15");
    buche("06.01.2012", "Spende", "3,00", "0,00");
    klicke("Command13");
    EXPECT_EQ(t.liesZeilen(andere), (QStringList{"01.01.2012;Start;5,00;0,00", "06.01.2012;Spende;3,00;0,00"}));
    EXPECT_EQ(t.meldungen.gezeigt.size(), 3u);

    // Readable again: the next load shows the file, and posting and saving work.
    QFile::remove(t.pfad(datei()));
    t.schreibeZeilen(datei(), {"01.01.2012;Start;1,00;0,00"});
    if (kasse() == konten.kasseAktiv())
        klicke("Command15");
    zeigen();
    EXPECT_EQ(zeilen(), 1);
    buche("05.01.2012", "Miete", "0,00", "10,00");
    klicke("Command13");
    EXPECT_EQ(t.liesZeilen(datei()), (QStringList{"01.01.2012;Start;1,00;0,00", "05.01.2012;Miete;0,00;10,00"}));
    // Three messages in the whole test: the failed load, the refused posting and the refused save.
    // The recovery adds none.
    EXPECT_EQ(t.meldungen.gezeigt.size(), 3u) << t.meldungen.texte().join(" | ").toStdString();
}

// Bool() gives false and then true, so the suite runs as "Konto" and "Kasse".
INSTANTIATE_TEST_SUITE_P(Konten, BeideKonten, ::testing::Bool(),
                         [](const auto& fall) { return fall.param ? std::string("Kasse") : std::string("Konto"); });

namespace {

// The tab inside a tab widget with a second page, shown, as the window holds it.
class KontofuehrungImFenster : public Kontofuehrung {
protected:
    void SetUp() override
    {
        // The base fixture has to come first, as it stores the names used in the headings.
        Kontofuehrung::SetUp();
        tabs.addTab(tab.get(), "Kontoführung");
        tabs.addTab(new QWidget, "Einstellungen");
        tabs.resize(1200, 700);
        tabs.show();
        // Real key presses, clicks and shortcuts need a window that is exposed and active; the
        // signals emitted in the other tests do not.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        tabs.activateWindow();
        QApplication::setActiveWindow(&tabs);
        t.schreibeZeilen("Konto2012.jb", {"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;20,00"});
        jahrLaden();
    }
    // The fixture owns the tab; the tab widget must not delete it.
    void TearDown() override
    {
        tabs.removeTab(0);
        // removeTab() takes the page out but does not clear its parent. The tab widget is
        // destroyed before the base fixture's members, so a page still parented to it would be
        // deleted twice.
        tab->setParent(nullptr);
    }
    KontofuehrungTab* reiter() { return tab.get(); }
    QPushButton* ok() { return reiter()->findChild<QPushButton*>("Command12_0"); }
    // The fields by number: 0 date, 1 text, 2 deposit, 3 withdrawal.
    QLineEdit* feldIm(int i) { return reiter()->findChild<QLineEdit*>(QStringLiteral("Text10_%1").arg(i)); }
    QTreeView* sicht() { return reiter()->findChild<QTreeView*>("ListView1"); }
    void bucheIm(const QString& datum, const QString& vorgang, const QString& ein, const QString& ab)
    {
        feldIm(0)->setText(datum);
        feldIm(1)->setText(vorgang);
        feldIm(2)->setText(ein);
        feldIm(3)->setText(ab);
        ok()->click();
    }
    // A real mouse click in the middle of the row's first cell, so the row is highlighted too,
    // unlike with waehleZeile(). Rows count from 1, and the row must be visible to be hit.
    void waehle(int zeile)
    {
        const QModelIndex i = sicht()->model()->index(zeile - 1, 0);
        QTest::mouseClick(sicht()->viewport(), Qt::LeftButton, {}, sicht()->visualRect(i).center());
    }
    QStringList felderTexte()
    {
        return {feldIm(0)->text(), feldIm(1)->text(), feldIm(2)->text(), feldIm(3)->text()};
    }
    void strgZ(QWidget* w) { QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); }

    QTabWidget tabs;
};

} // namespace

// Picking an entry shows "Ändern"; Esc in a booking field, a click on the empty area of the view or
// leaving the tab ends it like "OK": fields emptied, and the next "OK" adds instead of replacing.
TEST_F(KontofuehrungImFenster, BearbeitungIstSichtbarUndAbbrechbar)
{
    struct Fall {
        const char* name;
        std::function<void()> beenden;
    };
    // The click on the empty area lands 5 pixels above the bottom edge of the viewport; with two
    // short rows at the top there is no entry there.
    const std::vector<Fall> faelle{
        {"EscImFeld", [this] { QTest::keyClick(feldIm(1), Qt::Key_Escape); }},
        {"EscImBetrag", [this] { QTest::keyClick(feldIm(3), Qt::Key_Escape); }},
        {"KlickInsLeere",
         [this] { QTest::mouseClick(sicht()->viewport(), Qt::LeftButton, {}, QPoint(20, sicht()->viewport()->height() - 5)); }},
        {"ReiterVerlassen",
         [this] {
             // Leaving the page must end the pick. Coming back lets the next round click in the
             // view again.
             tabs.setCurrentIndex(1);
             tabs.setCurrentIndex(0);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each round has to start without a pick, so this also checks what the previous way of
        // ending left behind.
        EXPECT_EQ(ok()->text(), "OK");
        waehle(2);
        ASSERT_TRUE(konten.bearbeitungsmodus());
        EXPECT_EQ(ok()->text(), "Ändern");
        EXPECT_EQ(feldIm(1)->text(), "Miete");
        f.beenden();
        EXPECT_FALSE(konten.bearbeitungsmodus());
        EXPECT_EQ(ok()->text(), "OK");
        EXPECT_EQ(felderTexte(), (QStringList{"", "", "0,00", "0,00"}));
        EXPECT_FALSE(sicht()->selectionModel()->hasSelection());
    }
    // Nothing was replaced: a new entry is added.
    bucheIm("03.01.2012", "Strom", "0,00", "5,00");
    // Two loaded entries and the new one. Had a pick survived, "Strom" would have replaced "Miete"
    // and the count would still be two.
    EXPECT_EQ(liste().size(), 3);
    EXPECT_TRUE(liste().contains("02.01.2012;Miete;0,00;20,00"));
    // "OK" after a pick changes the entry and reads "OK" again.
    waehle(1);
    feldIm(1)->setText("Anfang");
    ok()->click();
    EXPECT_EQ(ok()->text(), "OK");
    EXPECT_EQ(liste().size(), 3);
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

// "Löschen" asks first; No keeps the entry and the pick.
TEST_F(KontofuehrungImFenster, LoeschenFragtZuerst)
{
    // No comes first because it leaves the entry in place for the round with Yes.
    for (const Antwort a : {Antwort::Nein, Antwort::Ja}) {
        t.meldungen.gezeigt.clear();
        waehle(2);
        t.meldungen.antworte(a);
        reiter()->findChild<QPushButton*>("Command12_1")->click();
        ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
        EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::JaNein);
        EXPECT_EQ(t.meldungen.gezeigt[0].text, "Soll die Buchung vom 02.01.2012 \"Miete\" gelöscht werden?");
        if (a == Antwort::Nein) {
            EXPECT_EQ(liste().size(), 2);
            EXPECT_TRUE(konten.bearbeitungsmodus());
            EXPECT_FALSE(konten.KontoGeaendert());
        } else {
            EXPECT_EQ(liste(), QStringList{"01.01.2012;Start;100,00;0,00"});
            EXPECT_TRUE(konten.KontoGeaendert());
        }
    }
}

// Ctrl+Z takes back postings, changes and deletions of the active ledger one by one; typing in a field is
// undone first. "Speichern" ends the steps, clears the unsaved state and says so.
TEST_F(KontofuehrungImFenster, RueckgaengigSchrittFuerSchrittBisZumSpeichern)
{
    QAction* aktion = reiter()->rueckgaengigAktion();
    ASSERT_NE(aktion, nullptr);
    EXPECT_EQ(aktion->shortcut(), QKeySequence(QKeySequence::Undo));
    // With this context the shortcut works while the focus is in the tab or one of its children,
    // so it does not act on other pages of the window.
    EXPECT_EQ(aktion->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    EXPECT_FALSE(aktion->isEnabled());
    // The states are recorded after each step, to be compared in reverse order: loaded, posted,
    // changed. The deletion is the third step, so three undos lead back to the file.
    const QStringList geladen = liste();

    bucheIm("03.01.2012", "Strom", "0,00", "5,00");
    const QStringList nachBuchung = liste();
    waehle(2);
    feldIm(1)->setText("Miete Januar");
    ok()->click();
    const QStringList nachAenderung = liste();
    waehle(1);
    t.meldungen.antworte(Antwort::Ja);
    reiter()->findChild<QPushButton*>("Command12_1")->click();
    ASSERT_EQ(liste().size(), 2);
    EXPECT_TRUE(aktion->isEnabled());

    // Typed text in a field is the field's own undo first.
    feldIm(1)->setFocus();
    QTest::keyClicks(feldIm(1), "xy");
    strgZ(feldIm(1));
    EXPECT_EQ(liste().size(), 2) << "the ledger is untouched while the field has typing to undo";

    // setText() clears the field's own undo history. With nothing of its own left to take back,
    // the same key in the same field now reaches the ledger.
    feldIm(1)->setText("");
    strgZ(feldIm(1));
    EXPECT_EQ(liste(), nachAenderung);
    EXPECT_EQ(sicht()->model()->rowCount(), 3);
    // The key is sent to the view this time: undo has to work from there as well as from a field.
    strgZ(sicht());
    EXPECT_EQ(liste(), nachBuchung);
    EXPECT_TRUE(konten.KontoGeaendert());
    strgZ(sicht());
    EXPECT_EQ(liste(), geladen);
    // 100,00 - 20,00, the balance of the file as loaded.
    EXPECT_EQ(reiter()->findChild<QLabel*>("Label27")->text(), "80,00 €");
    EXPECT_FALSE(aktion->isEnabled());
    EXPECT_FALSE(konten.KontoGeaendert()) << "back at the file: nothing to ask";
    // One undo too many must change nothing.
    strgZ(sicht());
    EXPECT_EQ(liste(), geladen);

    // The cash box has steps of its own.
    bucheIm("04.01.2012", "Wasser", "0,00", "7,00");
    reiter()->findChild<QPushButton*>("Command15")->click();
    // The posting to the bank account can still be taken back, but not from the cash box;
    // switching there disables the action and switching back enables it.
    EXPECT_FALSE(aktion->isEnabled());
    reiter()->findChild<QPushButton*>("Command15")->click();
    EXPECT_TRUE(aktion->isEnabled());

    QSignalSpy status(reiter(), &KontofuehrungTab::statusMeldung);
    reiter()->findChild<QPushButton*>("Command13")->click();
    ASSERT_EQ(status.size(), 1);
    // The two loaded entries and "Wasser"; the steps taken back are not counted.
    EXPECT_EQ(status[0][0].toString(), "Konto 2012 gespeichert – 3 Buchungen");
    EXPECT_FALSE(konten.KontoGeaendert()) << "leaving the tab after a save asks nothing";
    EXPECT_EQ(konten.stand().stand(false), Buchungsstand::Stand::Gespeichert);
    EXPECT_FALSE(aktion->isEnabled());
    // The save has emptied the list of steps, so this undo must not take "Wasser" out of a ledger
    // that matches its file.
    strgZ(sicht());
    EXPECT_EQ(liste().size(), 3);
}

// The booking calendar shows the loaded year; a booking dated in another year is asked about first.
TEST_F(Kontofuehrung, KalenderUndDatumImGeladenenJahr)
{
    struct Fall {
        QDate heute;
        const char* jahr;
        QDate kalender;
    };
    // The calendar shows today's day and month in the loaded year. 29.02.2012 has no counterpart
    // in 2011 and becomes 28.02.2011; with 03.01.2013 and the year 2012 loaded it is 03.01.2012.
    const Fall faelle[] = {
        {QDate(2012, 11, 20), "2012", QDate(2012, 11, 20)},
        {QDate(2012, 11, 20), "2011", QDate(2011, 11, 20)},
        {QDate(2012, 2, 29), "2011", QDate(2011, 2, 28)},
        {QDate(2013, 1, 3), "2012", QDate(2012, 1, 3)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        // The test environment's "today", set before the load that reads it.
        t.datum = f.heute;
        t.schreibeZeilen(QStringLiteral("Konto%1.jb").arg(f.jahr), {QStringLiteral("01.01.%1;Start;1,00;0,00").arg(f.jahr)});
        jahrLaden(f.jahr);
        EXPECT_EQ(kind<QCalendarWidget>("Cal3")->selectedDate(), f.kalender);
        // The page shown is checked apart from the selected day, as the calendar can display a
        // month other than that of its selection.
        EXPECT_EQ(kind<QCalendarWidget>("Cal3")->yearShown(), f.kalender.year());
    }

    jahrLaden("2012");
    t.meldungen.gezeigt.clear();
    buche("05.01.2012", "Miete", "0,00", "10,00");
    EXPECT_TRUE(t.meldungen.gezeigt.empty()) << "a date of the loaded year asks nothing";
    buche("05.01.2011", "Miete", "0,00", "10,00");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(t.meldungen.gezeigt[0].text,
              "Das Datum 05.01.2011 liegt nicht im Jahr 2012. Soll die Buchung trotzdem in das Konto 2012 eingetragen werden?");
    EXPECT_EQ(liste().size(), 2) << "No books nothing";
    EXPECT_EQ(feld(0)->text(), "05.01.2011") << "and keeps the fields for correcting";
    // The fields still hold the refused posting, so "OK" alone tries it again, this time with Yes.
    t.meldungen.antworte(Antwort::Ja);
    klicke("Command12_0");
    EXPECT_EQ(liste().size(), 3);
    // A date that is no date is refused as before, without the year question.
    t.meldungen.gezeigt.clear();
    // The form of the date is checked before its year: "5.1.2011" is also outside 2012, yet a
    // single message with an OK button appears.
    buche("5.1.2011", "Miete", "0,00", "10,00");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::Ok);
}

// A large ledger's marks are the plain rule's for the names and lines shown: after a load, after a
// posting under the same names, and after a posting when the member list changed meanwhile.
TEST_F(Kontofuehrung, MarkenGrosserKontenWieDieEinfacheSuche)
{
    QStringList namen, raten, summen, zeilen;
    // The three digits give all names the same length, so none is contained in another and the
    // plain search in pruefen() cannot hit a neighbour.
    for (int i = 0; i < 300; ++i) {
        namen << QStringLiteral("Name%1,Vorname").arg(i, 3, 10, QChar(u'0'));
        raten << "0";
        summen << "10";
    }
    for (int i = 0; i < 3000; ++i) {
        const QString tag = QDate(2012, 1, 1).addDays(i % 300).toString(QStringLiteral("dd.MM.yyyy"));
        zeilen << (i % 7 == 0 ? tag + QStringLiteral(";Abrechnung Name%1;10,00;0,00").arg((i * 13) % 450, 3, 10, QChar(u'0'))
                              : tag + QStringLiteral(";Strom;0,00;1,00"));
    }
    mitglieder(namen, raten, summen);
    t.schreibeZeilen("Konto2012.jb", zeilen);
    // Works out the expected marks the slow way, by searching each line for each name. An ASSERT
    // in here leaves the lambda alone, and the test goes on after the call.
    const auto pruefen = [&](const char* wann) {
        auto* liste4 = kind<QListView>("List4");
        ASSERT_EQ(zeilenzahl(liste4), static_cast<int>(bestand.anzahl())) << wann;
        int gesetzt = 0;
        for (int i = 0; i < static_cast<int>(bestand.anzahl()); ++i) {
            const Mitglied& m = bestand.mitglied(i);
            ASSERT_EQ(zeilentext(liste4, i), m.namenszeile()) << wann;
            bool erwartet = false;
            // Searching the active ledger is enough, as no cash box entries are posted here. One
            // line of 10,00 covers the 10 due, so any hit means a full tick.
            for (const Buchung& b : konten.aktive())
                erwartet = erwartet || (b.vorgang().contains(u"Abrechnung") && b.vorgang().contains(m.name()));
            EXPECT_EQ(markiert(i), erwartet) << wann << " " << i;
            gesetzt += markiert(i) ? 1 : 0;
        }
        // Guards the comparison itself: with no row or each row marked it would say little.
        EXPECT_GT(gesetzt, 0) << wann;
        EXPECT_LT(gesetzt, static_cast<int>(bestand.anzahl())) << wann;
    };
    jahrLaden();
    pruefen("after the load");
    buche("05.12.2012", "Abrechnung Name002", "10,00", "0,00");
    pruefen("after a posting");
    ASSERT_TRUE(markiert(2));

    // Other members (the same names in reverse order) before the next refresh: the marks follow the
    // names shown, not the rows marked before.
    std::reverse(namen.begin(), namen.end());
    // Changes the members without a year load; the posting that follows triggers the refresh. Row
    // 268 was Name268, without a statement, and is now Name031, which has one, so marks kept by
    // row would be wrong.
    mitglieder(namen, raten, summen);
    buche("06.12.2012", "Abrechnung Name001", "10,00", "0,00");
    pruefen("after a posting under other members");
    // Reversed, NameNNN sits in row 299 - NNN: Name001 in 298 and Name002 in 297.
    EXPECT_TRUE(markiert(298));
    EXPECT_TRUE(markiert(297));
}
