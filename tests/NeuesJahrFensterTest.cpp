// "Neues Jahr anlegen…" in the window of the demo club: the year after the latest with data, created from
// it at any date and loaded.
#include "Fensterhilfen.h"
#include "Form1.h"
#include "Testumgebung.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

class NeuesJahrFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster = demoStarten<Form1>(t);
        ASSERT_TRUE(fenster);
        t.meldungen.gezeigt.clear();
    }
    void anlegen() { fenster->findChild<QAction*>("Aktion_NeuesJahr")->trigger(); }
    static QString cp(const char* text) { return QString::fromUtf8(text); }

    // In November 2013 the demo club has 2012 and 2013.
    Testumgebung t{QDate(2013, 11, 20)};
    std::unique_ptr<Form1> fenster;
};

} // namespace

TEST_F(NeuesJahrFenster, LegtDasFolgejahrAnUndLaedtEs)
{
    const QStringList mitglieder2013 = t.liesZeilen("Mitgliedsdaten2013.jb");
    t.meldungen.antworte(Antwort::Ja);
    anlegen();
    ASSERT_FALSE(t.meldungen.gezeigt.empty());
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith(cp("Soll das Jahr 2014 aus 2013 angelegt werden?")))
        << t.meldungen.gezeigt[0].text.toStdString();
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(fenster->jahr().jahr(), "2014");

    // Members: end readings become start readings, everything else kept.
    const QStringList mitglieder2014 = t.liesZeilen("Mitgliedsdaten2014.jb");
    ASSERT_EQ(mitglieder2014.size(), mitglieder2013.size());
    const QStringList alt = mitglieder2013[0].split(u';');
    const QStringList neu = mitglieder2014[0].split(u';');
    EXPECT_EQ(neu.mid(0, 12), alt.mid(0, 12));
    EXPECT_EQ(neu[12], alt[13]); // electricity: last year's end is this year's start
    EXPECT_EQ(neu[14], alt[15]); // water
    EXPECT_TRUE(neu[13].isEmpty());
    EXPECT_EQ(fenster->mitglieder().anzahl(), static_cast<qsizetype>(mitglieder2013.size()));

    // Prices and both advance-payment flags carried; the dates to be entered anew.
    const QStringList ini = t.liesZeilen("Config.ini");
    const qsizetype ab = ini.indexOf("[2014]");
    ASSERT_GE(ab, 0);
    const QStringList abschnitt = ini.mid(ab + 1, 11);
    EXPECT_TRUE(abschnitt.contains("Stromkosten=0,29"));
    EXPECT_TRUE(abschnitt.contains("Vorauszahlung Strom=1"));
    EXPECT_TRUE(abschnitt.contains("Vorauszahlung Wasser=1"));
    EXPECT_EQ(fenster->einstellungsstand().preise().stromkosten, "0,29");
    EXPECT_TRUE(fenster->einstellungsstand().preise().vorauszahlungStrom);
    EXPECT_TRUE(fenster->einstellungsstand().preise().vorauszahlungWasser);

    // Both ledgers begin with the carried balance, dated the first day of the new year.
    const QStringList konto = buchung::zeilen(fenster->konten().buchungen(false));
    ASSERT_EQ(konto.size(), 1);
    EXPECT_TRUE(konto[0].startsWith(cp("01.01.2014;Übertrag Saldo 2013;"))) << konto[0].toStdString();
    EXPECT_EQ(t.liesZeilen("Konto2014.jb"), konto);
    klicke(*fenster, "Command15"); // the cash box
    const QStringList kasse = buchung::zeilen(fenster->konten().buchungen(true));
    ASSERT_EQ(kasse.size(), 1);
    EXPECT_TRUE(kasse[0].startsWith(cp("01.01.2014;Übertrag Saldo 2013;"))) << kasse[0].toStdString();

    // The next one is created from the newest year, whatever the date.
    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Nein);
    anlegen();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith(cp("Soll das Jahr 2015 aus 2014 angelegt werden?")));
    EXPECT_FALSE(t.gibt("Mitgliedsdaten2015.jb"));
    EXPECT_EQ(fenster->jahr().jahr(), "2014");
}

// "Nein" writes nothing and leaves the loaded year.
TEST_F(NeuesJahrFenster, NeinSchreibtNichts)
{
    const QByteArray ini = t.lies("Config.ini");
    t.meldungen.antworte(Antwort::Nein);
    anlegen();
    EXPECT_FALSE(t.gibt("Mitgliedsdaten2014.jb"));
    EXPECT_FALSE(t.gibt("Konto2014.jb"));
    EXPECT_EQ(t.lies("Config.ini"), ini);
    EXPECT_EQ(fenster->jahr().jahr(), "2013");
}

// The first start in a new calendar year carries the same as "Neues Jahr anlegen…": the advance payments
// billed last year are credited this year and billed again for the next.
TEST(NeuesJahrBeimStart, TraegtPreiseUndVorauszahlungenUeber)
{
    Testumgebung t(QDate(2014, 1, 5));
    auto fenster = demoStarten<Form1>(t);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->jahr().jahr(), "2014");
    const QStringList ini = t.liesZeilen("Config.ini");
    const qsizetype ab = ini.indexOf("[2014]");
    ASSERT_GE(ab, 0);
    const QStringList abschnitt = ini.mid(ab + 1, 11);
    EXPECT_TRUE(abschnitt.contains("Stromkosten=0,29")) << abschnitt.join(" | ").toStdString();
    EXPECT_TRUE(abschnitt.contains("Vorauszahlung Strom=1"));
    EXPECT_TRUE(abschnitt.contains("Vorauszahlung Wasser=1"));
    EXPECT_TRUE(fenster->einstellungsstand().preise().vorauszahlungStrom);
    EXPECT_TRUE(t.liesZeilen("Konto2014.jb").value(0).startsWith(QString::fromUtf8("01.01.2014;Übertrag Saldo 2013;")));
}

// The year field takes typing: Enter loads the year typed; the arrow keys step it; a text that is no
// year is refused with a message and the field shows the loaded year again.
TEST_F(NeuesJahrFenster, JahrEintippenUndMitPfeiltastenWaehlen)
{
    auto* feld = finde<QLineEdit>(*fenster, "Text2");
    ASSERT_FALSE(feld->isReadOnly());
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, "2012");
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(fenster->jahr().jahr(), "2012");
    EXPECT_EQ(feld->text(), "2012");

    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(feld->text(), "2013");
    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(feld->text(), "2013") << "never past the calendar year and the latest year with data";
    QTest::keyClick(feld, Qt::Key_Down);
    EXPECT_EQ(feld->text(), "2012");

    t.meldungen.gezeigt.clear();
    feld->selectAll();
    QTest::keyClicks(feld, "3000");
    QTest::keyClick(feld, Qt::Key_Return);
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith(QStringLiteral("Bitte geben Sie ein Jahr")));
    EXPECT_EQ(feld->text(), "2012");
    EXPECT_EQ(fenster->jahr().jahr(), "2012");
}

// Data up to 2013 and the clock in 2027: the program opens 2013 with one message, writes nothing for 2027,
// and "Neues Jahr anlegen…" offers 2014.
TEST(NeuesJahrBeimStart, OeffnetDasLetzteJahrMitDaten)
{
    Testumgebung t(QDate(2027, 1, 3));
    auto fenster = demoStarten<Form1>(t);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->jahr().jahr(), "2013");
    EXPECT_EQ(fenster->jahr().auswahl(), "2013");
    EXPECT_EQ(fenster->mitglieder().anzahl(), 12);
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith(QString::fromUtf8("Für 2027 sind noch keine Daten gespeichert. Geöffnet ist 2013")))
        << t.meldungen.gezeigt[0].text.toStdString();
    EXPECT_FALSE(t.gibt("Mitgliedsdaten2027.jb"));
    EXPECT_FALSE(t.gibt("Konto2027.jb"));
    EXPECT_FALSE(t.liesZeilen("Config.ini").contains("[2027]"));

    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Nein);
    fenster->findChild<QAction*>("Aktion_NeuesJahr")->trigger();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith(QStringLiteral("Soll das Jahr 2014 aus 2013 angelegt werden?")));
}

// "Laden" of a year two after the latest data names the year the members come from; "Ja" makes it from
// there, "Nein" leaves everything as it was.
TEST(NeuesJahrBeimLaden, JahrNachEinerLueckeNenntDieQuelle)
{
    Testumgebung t(QDate(2015, 3, 1));
    auto fenster = demoStarten<Form1>(t);
    ASSERT_TRUE(fenster);
    ASSERT_EQ(fenster->jahr().jahr(), "2013");
    for (int i = 0; i < 2; ++i)
        klicke(*fenster, "Command3_0"); // "+"
    ASSERT_EQ(fenster->jahr().auswahl(), "2015");

    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Ok);
    t.meldungen.antworte(Antwort::Nein);
    klicke(*fenster, "Command4"); // "Laden"
    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_TRUE(t.meldungen.gezeigt[1].text.startsWith(QStringLiteral("Soll das Jahr 2015 aus 2013 angelegt werden?")));
    EXPECT_TRUE(t.meldungen.gezeigt[1].text.endsWith(QStringLiteral("2013 ist das letzte Jahr mit Daten vor 2015.")));
    EXPECT_EQ(fenster->jahr().jahr(), "2013");
    EXPECT_FALSE(t.gibt("Mitgliedsdaten2015.jb"));

    t.meldungen.antworte(Antwort::Ok);
    t.meldungen.antworte(Antwort::Ja);
    klicke(*fenster, "Command3_0");
    klicke(*fenster, "Command3_0");
    klicke(*fenster, "Command4");
    EXPECT_EQ(fenster->jahr().jahr(), "2015");
    EXPECT_EQ(fenster->mitglieder().anzahl(), 12);
    EXPECT_TRUE(t.gibt("Mitgliedsdaten2015.jb"));
    EXPECT_TRUE(t.liesZeilen("Config.ini").contains("[2015]"));
}

// A booking saved into last year moves its closing balance: the carry-over of the next year is offered
// to follow, written anew on "Ja", left on "Nein".
TEST(Uebertrag, FolgtDemKontostandDesVorjahrsNachFrage)
{
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        Testumgebung t(QDate(2014, 1, 10));
        auto fenster = demoStarten<Form1>(t); // the first start carries 2013 into 2014
        ASSERT_TRUE(fenster);
        const QStringList konto2014 = t.liesZeilen("Konto2014.jb");
        ASSERT_TRUE(konto2014.value(0).startsWith(QString::fromUtf8("01.01.2014;Übertrag Saldo 2013;791,55;")))
            << konto2014.value(0).toStdString();

        klicke(*fenster, "Command3_1"); // "-"
        klicke(*fenster, "Command4");   // "Laden" 2013
        ASSERT_EQ(fenster->jahr().jahr(), "2013");
        finde<QTabWidget>(*fenster, "SSTab1")->setCurrentIndex(2);
        ersetze(*fenster, "Text10_0", "30.12.2013");
        ersetze(*fenster, "Text10_1", QStringLiteral("Kontogebühr"));
        ersetze(*fenster, "Text10_2", "0,00");
        ersetze(*fenster, "Text10_3", "5,00");
        klicke(*fenster, "Command12_0");
        t.meldungen.gezeigt.clear();
        t.meldungen.antworte(ja ? Antwort::Ja : Antwort::Nein);
        klicke(*fenster, "Command13"); // Speichern
        ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(t.meldungen.gezeigt[0].text,
                  QString::fromUtf8("Der Übertrag in 2014 (791,55 €) passt nicht mehr zum Kontostand Ende 2013 (786,55 €). "
                                    "Übertrag in 2014 anpassen?"));
        QStringList erwartet = konto2014;
        if (ja)
            erwartet[0] = QString::fromUtf8("01.01.2014;Übertrag Saldo 2013;786,55;0,00");
        EXPECT_EQ(t.liesZeilen("Konto2014.jb"), erwartet);

        // A save that leaves the balance as it was asks nothing.
        t.meldungen.gezeigt.clear();
        klicke(*fenster, "Command13");
        EXPECT_TRUE(t.meldungen.gezeigt.empty());

        // 2014 shows what still differs, above its ledger.
        klicke(*fenster, "Command3_0");
        t.meldungen.antworte(Antwort::Nein); // nothing unsaved; any question is declined
        klicke(*fenster, "Command4");
        ASSERT_EQ(fenster->jahr().jahr(), "2014");
        auto* hinweis = finde<QLabel>(*fenster, "UebertragHinweis");
        EXPECT_EQ(hinweis->isVisibleTo(fenster.get()), !ja);
        if (!ja) {
            EXPECT_EQ(hinweis->text(), QString::fromUtf8("Der Übertrag aus 2013 (791,55 €) passt nicht zum Kontostand Ende 2013 "
                                                         "(786,55 €): Differenz 5,00 €."));
        }
    }
}

// A club's first year: the bank account, first shown, asks for its opening balance; the answer is one
// booking, saved with the ledger, counted as the opening balance; start-up alone writes nothing.
TEST(Anfangsbestand, WirdBeimErstenZeigenErfragt)
{
    Testumgebung t(QDate(2013, 3, 1));
    t.schreibe("V.dat", "KGV Test\r\n");
    t.schreibe("Mitgliedsdaten2013.jb", "Meier;Anna;;;;1;;;;;;;;;;\r\n");
    t.meldungen.eingaben.push_back(QStringLiteral("1.250,00"));
    Form1 f(t.umgebung);
    f.show();
    f.starten();
    EXPECT_TRUE(t.meldungen.gefragt.isEmpty()) << "not before the ledger is shown";
    EXPECT_FALSE(t.gibt("Konto2013.jb"));

    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    ASSERT_EQ(t.meldungen.gefragt.size(), 1);
    EXPECT_TRUE(t.meldungen.gefragt[0].startsWith(QStringLiteral("Das Konto 2013 hat kein Vorjahr")));
    EXPECT_EQ(buchung::zeilen(f.konten().buchungen(false)), QStringList{"01.01.2013;Anfangsbestand;1.250,00;0,00"});
    EXPECT_EQ(feldtext(f, "Label27"), QString::fromUtf8("1250,00 €"));
    EXPECT_TRUE(f.konten().KontoGeaendert());

    // Shown again: not asked again.
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(0);
    t.meldungen.antworte(Antwort::Nein); // the save question on leaving the tab
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    EXPECT_EQ(t.meldungen.gefragt.size(), 1);
    klicke(f, "Command13");
    EXPECT_EQ(t.liesZeilen("Konto2013.jb"), QStringList{"01.01.2013;Anfangsbestand;1.250,00;0,00"});
}

// After the audit the year is closed: a note above the ledger, kept in Config.ini; a booking into it asks
// whether to open it again, and books only after "Ja".
TEST_F(NeuesJahrFenster, JahrAbschliessenUndWiederOeffnen)
{
    t.meldungen.antworte(Antwort::Ja);
    fenster->findChild<QAction*>("Aktion_JahrAbschliessen")->trigger();
    ASSERT_FALSE(t.meldungen.gezeigt.empty());
    EXPECT_TRUE(t.meldungen.gezeigt.back().text.startsWith(QStringLiteral("Soll das Jahr 2013 nach der Kassenprüfung abgeschlossen werden?")));
    EXPECT_EQ(fenster->einstellungsstand().abgeschlossenAm(), "20.11.2013");
    EXPECT_TRUE(t.liesZeilen("Config.ini").contains("Abgeschlossen=20.11.2013"));

    fenster = fensterStarten<Form1>(t); // still closed after a restart
    finde<QTabWidget>(*fenster, "SSTab1")->setCurrentIndex(2);
    auto* hinweis = finde<QLabel>(*fenster, "AbschlussHinweis");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), QString::fromUtf8("Das Jahr 2013 ist abgeschlossen (am 20.11.2013). Vor einer Buchung wird "
                                                 "gefragt, ob es wieder geöffnet werden soll."));
    const qsizetype vorher = fenster->konten().buchungen(false).size();

    auto buchen = [&] {
        ersetze(*fenster, "Text10_0", "21.11.2013");
        ersetze(*fenster, "Text10_1", "Spende");
        ersetze(*fenster, "Text10_2", "5,00");
        klicke(*fenster, "Command12_0");
    };
    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Nein);
    buchen();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, QString::fromUtf8("Das Jahr 2013 ist am 20.11.2013 abgeschlossen worden. Soll es "
                                                             "wieder geöffnet werden, um zu buchen?"));
    EXPECT_EQ(fenster->konten().buchungen(false).size(), vorher);

    t.meldungen.antworte(Antwort::Ja);
    buchen();
    EXPECT_EQ(fenster->konten().buchungen(false).size(), vorher + 1);
    EXPECT_TRUE(fenster->einstellungsstand().abgeschlossenAm().isEmpty());
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_TRUE(t.liesZeilen("Config.ini").contains("Abgeschlossen="));
}
