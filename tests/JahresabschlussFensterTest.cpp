// The year's end commands from the ledger tab of the demo club: the printed cash report agrees with
// the ledger view, the exports land in the chosen folder.
#include "Druckpruefung.h"
#include "Fensterhilfen.h"
#include "Form1.h"
#include "Jahresabschluss.h"
#include "Drucktestumgebung.h"

#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>

namespace {

// Runs the cash report and the export on a demo club opened on the ledger tab, with the date fixed
// at 20 November 2013. Printer, file dialog and messages are test doubles in the environment: a
// test sets their answers first, clicks the button or invokes the slot, then reads the recorded
// calls and the files produced. The message list is emptied after the start, so the tests see only
// what their own command reports.
class JahresabschlussFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster = demoStarten<Form1>(t);
        // A fatal failure here keeps the test body from running, so the tests can use the pointer
        // unchecked.
        ASSERT_NE(fenster, nullptr);
        finde<QTabWidget>(*fenster, "SSTab1")->setCurrentIndex(2);
        t.meldungen.gezeigt.clear();
    }
    // Declared before the window so that it is destroyed after it; the window works on this
    // environment.
    Drucktestumgebung t{QDate(2013, 11, 20)};
    std::unique_ptr<Form1> fenster;
};

TEST_F(JahresabschlussFenster, KassenberichtStimmtMitDerKontoansicht)
{
    if (!pdftotextVorhanden())
        GTEST_SKIP() << "pdftotext missing";
    auto* knopf = finde<QPushButton>(*fenster, "Kassenbericht");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text().remove(u'&'), QString::fromUtf8("Kassenbericht…")); // "&" marks the access key
    EXPECT_TRUE(knopf->isVisible());
    const QString kontostand = feldtext(*fenster, "Label27");
    EXPECT_EQ(kontostand, QString::fromUtf8("791,55 €"));
    klicke(*fenster, "Kassenbericht");

    ASSERT_EQ(t.drucker->aufrufe, 1);
    QString text;
    for (int s = 1, n = pdfSeitenzahl(t.drucker->pdfPfad); s <= n; ++s)
        text += pdfSeitentext(t.drucker->pdfPfad, s);
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    for (const char* zeile : {"Kassenbericht 2013", "Übertrag aus 2012 1.877,85 €",
                              "Abrechnungen der Mitglieder 3 Buchungen 1.557,00 €", "Eon Avacon 1 Buchung 431,00 €",
                              "BV Pacht 1 Buchung 1.250,00 €", "Endbestand (Kontostand der Kontoführung) 791,55 €",
                              "Endbestand (Kontostand der Kontoführung) 95,71 €", "Endbestand 887,26 €",
                              "Sonstige Ausgaben 2 Buchungen 38,49 €"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n---\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Differenz")));
    // The three booked payments count for their members, each for the amount booked: two pay part of
    // the statement, one more than it.
    for (const char* zeile : {"5 Monika Weiß teilweise bezahlt 485,32 € 455,90 € 29,42 €",
                              "7 Sophie von Haller teilweise bezahlt 627,33 € 498,00 € 129,33 €",
                              "2 Jürgen Schröder 296,14 € 603,10 € -306,96 €", "1 Anna Bäcker offen 363,82 € 0,00 € 363,82 €",
                              "Jede Zahlung einer Abrechnung ist einem Mitglied zugeordnet."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n---\n" << text.toStdString();
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

TEST_F(JahresabschlussFenster, ExportierenInDenGewaehltenOrdner)
{
    ASSERT_TRUE(QDir(t.ordner()).mkdir("stick"));
    t.dateiauswahl.ordner.push_back(t.pfad("stick"));
    auto* knopf = finde<QPushButton>(*fenster, "Exportieren");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text().remove(u'&'), QString::fromUtf8("Exportieren…")); // "&" marks the access key
    klicke(*fenster, "Exportieren");

    const QStringList zeilen = QString::fromUtf8(t.lies("stick/Mitglieder2013.csv")).split(QStringLiteral("\r\n"));
    // The header, every member, the empty text after the last line end.
    ASSERT_EQ(zeilen.size(), fenster->mitglieder().anzahl() + 2);
    EXPECT_TRUE(zeilen[2].startsWith(QString::fromUtf8("Schröder;Jürgen;Am Teich 2;"))) << zeilen[2].toStdString();
    EXPECT_TRUE(zeilen[2].endsWith(QStringLiteral(";296,14;603,10;-306,96;Guthaben"))) << zeilen[2].toStdString();
    EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral(";363,82;0,00;363,82;offen"))) << zeilen[1].toStdString();
    EXPECT_TRUE(t.lies("stick/HandKasse2013.csv").endsWith("20.06.2013;Spende Sommerfest;50,00;0,00;95,71\r\n"));
    EXPECT_TRUE(t.gibt("stick/Konto2013.csv"));
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.startsWith(QStringLiteral("Exportiert nach ")));
}

// The commands are public slots, so a menu can trigger them as the buttons do.
TEST_F(JahresabschlussFenster, BefehleAlsSlots)
{
    ASSERT_NE(fenster->jahresabschluss(), nullptr);
    // A cancelled print still counts as a call, which is enough to show that the slot was reached.
    t.drucker->abbrechen = true;
    // invokeMethod finds the slot by its name at run time and returns false if there is none, so
    // renaming a slot breaks this test and not the build.
    EXPECT_TRUE(QMetaObject::invokeMethod(fenster->jahresabschluss(), "kassenbericht"));
    EXPECT_EQ(t.drucker->aufrufe, 1);
    EXPECT_TRUE(QMetaObject::invokeMethod(fenster->jahresabschluss(), "exportieren"));
    // No folder was queued, yet the dialog records that it was asked.
    EXPECT_EQ(t.dateiauswahl.aufrufe.size(), 1u);
}

} // namespace
