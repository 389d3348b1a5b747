// The command "Exportieren…": folder choice, questions before replacing, atomic writing, messages.
#include "Berichtshilfen.h"
#include "Jahresabschluss.h"
#include "Testumgebung.h"

#include <QDir>
#include <QWidget>

namespace {

// Gives each test a loaded year with one member and one bank entry, an empty target folder and a
// folder choice already prepared. The tests change one of these conditions, run the export and
// then check the files and the messages shown.
class Exportieren : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Counted from 0, the 10 is field 9, one of the premiums that make up the total.
        j.mitgliederSetzen({QString::fromUtf8("Müller;Hans;;;;1;;;;10;;;;;;")}); // a total of 10,00
        j.kontenLaden({QString::fromUtf8("02.01.2012;Übertrag Saldo 2011;10,00;0,00")});
        ASSERT_TRUE(QDir(t.ordner()).mkdir("export"));
        ziel = t.pfad("export");
        // The prepared answer of the folder dialog; a test for a cancelled dialog empties this
        // list.
        t.dateiauswahl.ordner.push_back(ziel);
    }
    void exportieren()
    {
        QWidget fenster;
        Jahresabschluss abschluss(j.konten, j.mitglieder, j.mitgliedskonten, j.einstellungen, t.umgebung, &fenster);
        abschluss.exportieren();
    }
    // Hidden files are listed too, so a leftover temporary file would show up; sorting by name
    // makes the list comparable.
    QStringList dateien() const { return QDir(ziel).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QByteArray lies(const QString& name) const { return t.lies("export/" + name); }

    Testumgebung t;
    // Must stay declared after t: members are constructed in declaration order, and j is built
    // from t and keeps a reference to it.
    Berichtsjahr j{t};
    QString ziel;
};

TEST_F(Exportieren, SchreibtDieDreiDateienUndMeldetEs)
{
    exportieren();
    ASSERT_EQ(t.dateiauswahl.aufrufe.size(), 1u);
    EXPECT_EQ(t.dateiauswahl.aufrufe[0].titel, QString::fromUtf8("Ordner für den Export 2012 wählen"));
    // Sorted by name here, whereas the message below names the files in the order they are
    // written.
    EXPECT_EQ(dateien(), (QStringList{"HandKasse2012.csv", "Konto2012.csv", "Mitglieder2012.csv"}));
    // The last 10,00 is the running balance: 10,00 paid in, 0,00 withdrawn.
    EXPECT_TRUE(lies("Konto2012.csv").endsWith(QString::fromUtf8("Übertrag Saldo 2011;10,00;0,00;10,00\r\n").toUtf8()));
    // The member's total is the one the statements computed.
    EXPECT_TRUE(lies("Mitglieder2012.csv").endsWith(QString::fromUtf8("Müller;Hans;;;;1;;;;10;;;;;;;;;10,00;0,00;10,00;offen\r\n").toUtf8()));
    // A single message also shows that no question about replacing was asked in the empty folder.
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text,
              "Exportiert nach " + QDir::toNativeSeparators(ziel) + ":\nMitglieder2012.csv\nKonto2012.csv\nHandKasse2012.csv");
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
}

TEST_F(Exportieren, AbgebrochenerDialogSchreibtNichts)
{
    t.dateiauswahl.ordner.clear();
    exportieren();
    EXPECT_TRUE(dateien().isEmpty());
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

// Each existing file is asked about before anything is written; "Nein" keeps it byte for byte.
TEST_F(Exportieren, VorhandeneDateiNurNachFrageErsetzt)
{
    struct Fall {
        const char* name;
        Antwort antwort;
        bool ersetzt;
    };
    for (const Fall& f : {Fall{"Nein", Antwort::Nein, false}, Fall{"Ja", Antwort::Ja, true}}) {
        // Each pass starts from the same state, with only Konto2012.csv present, so exactly one
        // question is expected.
        t.schreibe("export/Konto2012.csv", "alt\r\n");
        QFile::remove(ziel + "/Mitglieder2012.csv");
        QFile::remove(ziel + "/HandKasse2012.csv");
        t.meldungen.gezeigt.clear();
        t.meldungen.antworte(f.antwort);
        t.dateiauswahl.ordner.push_back(ziel);
        exportieren();
        // The question and the closing message; the assertion also guards the two index accesses
        // below.
        ASSERT_EQ(t.meldungen.gezeigt.size(), 2u) << f.name;
        EXPECT_EQ(t.meldungen.gezeigt[0].text,
                  QString::fromUtf8("Die Datei \"Konto2012.csv\" gibt es im gewählten Ordner schon. Soll sie ersetzt werden?"));
        EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::JaNein);
        // One comparison covers both cases: after "Nein" the old content must still be there (true
        // == true), after "Ja" it must not (false == false).
        EXPECT_EQ(lies("Konto2012.csv") == "alt\r\n", !f.ersetzt) << f.name;
        // Refusing one file does not keep the others from being written.
        EXPECT_FALSE(lies("Mitglieder2012.csv").isEmpty()) << f.name;
        EXPECT_EQ(t.meldungen.gezeigt[1].text.contains("Nicht ersetzt: Konto2012.csv"), !f.ersetzt) << f.name;
        EXPECT_EQ(dateien().size(), 3) << f.name; // no temporary file left behind
    }
}

TEST_F(Exportieren, SchreibfehlerWirdGemeldet)
{
    // A folder in the place of the second file: the first is written, the failure names the second.
    ASSERT_TRUE(QDir(ziel).mkdir("Konto2012.csv"));
    exportieren();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    const GezeigteMeldung& m = t.meldungen.gezeigt[0];
    EXPECT_EQ(m.symbol, Symbol::Warnung);
    EXPECT_TRUE(m.text.contains("\"Konto2012.csv\"")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("Geschrieben wurde: Mitglieder2012.csv")) << m.text.toStdString();
    // The third file is not attempted once the second has failed.
    EXPECT_FALSE(QFile::exists(ziel + "/HandKasse2012.csv"));
}

TEST_F(Exportieren, OhneGeladenesJahr)
{
    // Undoes the year loaded in SetUp; the export must then stop with a message before the folder
    // dialog opens.
    j.konten.beginnen({});
    exportieren();
    EXPECT_TRUE(t.dateiauswahl.aufrufe.empty());
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(dateien().isEmpty());
}

} // namespace
