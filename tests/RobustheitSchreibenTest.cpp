// Failing writes against the whole window: each failed save names the file, the old file stays as it
// was, the edits stay in the window, and the same click saves once the fault is gone.
#include "Robustheit.h"

#include "Cp1252.h"
#include "KleinesDateisystem.h"
#include "modINI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace robustheit;

// ===================================================================================================
// Faults while writing: each failed save names the file, the old file stays as it was, and the edits
// stay in the window, so that a save after the fault is gone writes them.

namespace {

enum class Fehlerart { Ordner, Dateigrenze, VollePlatte };

struct Schreibfall {
    const char* name;
    const char* datei;      // the file the save writes
    bool ohneDatei = false; // the file does not exist before (the club name is entered only then)
    std::function<void(Form1&)> bearbeiten;                  // the user's edit
    std::function<void(Form1&)> speichern;                   // the click that writes
    std::function<std::string(Form1&)> behalten;             // "" when the edit is still in the window
    std::function<bool(const QByteArray&)> gespeichert;      // the file holds the edit
    int fragen = 0;                                          // Yes/No questions the click asks first
};

std::vector<Schreibfall> schreibfaelle()
{
    const auto mitglied = [](Form1& f) {
        if (!mitgliedWaehlen(f, kMuster))
            ADD_FAILURE() << "Muster,Erika nicht gefunden";
        ersetze(f, "Text3_2", "Neuer Weg 9");
    };
    const auto mitgliederUnveraendert = [](Form1& f) {
        return wennNicht(mitgliederzeilen(f) == dekodiert(kMitglieder), "die Mitgliederliste im Speicher ist verändert");
    };
    return {
        {"Mitglied speichern", "Mitgliedsdaten2013.jb", false, mitglied, [](Form1& f) { klicke(f, "Command1_0"); },
         [=](Form1& f) {
             return wennNicht(feldtext(f, "Text3_2") == "Neuer Weg 9", "die Straße steht nicht mehr im Feld")
                    + wennNicht(f.stammdaten()->mitgliedIndex() == 1, "das Mitglied ist nicht mehr gewählt") + mitgliederUnveraendert(f);
         },
         [](const QByteArray& b) { return zeilen(b).value(1) == kMusterNeu; }},
        {"Zählerstände speichern", "Mitgliedsdaten2013.jb", false,
         [](Form1& f) {
             if (!mitgliedWaehlen(f, kMuster))
                 ADD_FAILURE() << "Muster,Erika nicht gefunden";
             ersetze(f, "Text1_1", "1200");
         },
         [](Form1& f) { klicke(f, "Command2"); },
         [=](Form1& f) {
             return wennNicht(feldtext(f, "Text1_1") == "1200" && feldtext(f, "Text1_2") == "155", "der Endstand steht nicht mehr im Feld")
                    + mitgliederUnveraendert(f);
         },
         [](const QByteArray& b) { return zeilen(b).value(1).endsWith(";1045;1200;312;340"); }},
        {"Mitglied löschen", "Mitgliedsdaten2013.jb", false,
         [](Form1& f) {
             if (!mitgliedWaehlen(f, kMuster))
                 ADD_FAILURE() << "Muster,Erika nicht gefunden";
         },
         [](Form1& f) { klicke(f, "Command1_2"); },
         [=](Form1& f) {
             return wennNicht(feldtext(f, "Text3_0") == "Muster", "das Mitglied steht nicht mehr in den Feldern")
                    + mitgliederUnveraendert(f);
         },
         [](const QByteArray& b) { return zeilen(b) == QList<QByteArray>{kMitglieder[0], kMitglieder[2]}; }, 1},
        {"Konto speichern", "Konto2013.jb", false, [](Form1& f) { eintragBuchen(f); }, [](Form1& f) { klicke(f, "Command13"); },
         [](Form1& f) {
             return wennNicht(kontozeilen(f).contains(QString::fromLatin1(kGebucht)), "die Buchung fehlt im Speicher")
                    + wennNicht(f.konten().KontoGeaendert() && f.konten().stand().ungespeichert(false),
                                "das Konto gilt als gespeichert");
         },
         [](const QByteArray& b) { return zeilen(b).contains(kGebucht) && zeilen(b).size() == 4; }},
        {"Kasse speichern", "HandKasse2013.jb", false,
         [](Form1& f) {
             klicke(f, "Command15");
             eintragBuchen(f);
         },
         [](Form1& f) { klicke(f, "Command13"); },
         [](Form1& f) {
             return wennNicht(kontozeilen(f, true).contains(QString::fromLatin1(kGebucht)), "die Buchung fehlt im Speicher")
                    + wennNicht(f.konten().KontoGeaendert() && f.konten().stand().ungespeichert(true),
                                "die Kasse gilt als gespeichert");
         },
         [](const QByteArray& b) { return zeilen(b).contains(kGebucht); }},
        {"Preise speichern", "Config.ini", false, [](Form1& f) { ersetze(f, "Text4_1", "2,35"); },
         [](Form1& f) { klicke(f, "Command5"); },
         [](Form1& f) {
             return wennNicht(feldtext(f, "Text4_1") == "2,35", "der Preis steht nicht mehr im Feld")
                    + wennNicht(!f.einstellungsstand().EinstellungenGespeichert(), "die Preise gelten als gespeichert")
                    + wennNicht(f.einstellungsstand().preise().wasserkosten == "2,20" && f.einstellungsstand().altePreise().wasserkosten == "2,20",
                                "der gespeicherte Stand im Speicher ist verändert");
         },
         [](const QByteArray& b) { return b.contains("\r\nWasserkosten=2,35\r\n"); }},
        {"Vereinsdaten speichern", "Config1.ini", false, [](Form1& f) { ersetze(f, "Text6_0", "Neue Bank"); },
         [](Form1& f) { klicke(f, "Command7"); },
         [](Form1& f) {
             return wennNicht(feldtext(f, "Text6_0") == "Neue Bank", "der Bankname steht nicht mehr im Feld")
                    + wennNicht(!f.einstellungsstand().EinstellungenGespeichert(), "die Vereinsdaten gelten als gespeichert")
                    + wennNicht(f.einstellungsstand().alteVereinsdaten().bankname == "Sparkasse Gartenstadt", "der Schnappschuss ist verändert");
         },
         [](const QByteArray& b) { return b.contains("\r\nBankname=Neue Bank\r\n"); }},
        {"Vereinsname eingeben", "V.dat", true, [](Form1& f) { tippe(finde(f, "Text5"), "KGV Nord"); },
         [](Form1& f) { klicke(f, "Command22"); },
         [](Form1& f) {
             return wennNicht(feldtext(f, "Text5") == "KGV Nord" && finde(f, "Text5")->isVisibleTo(&f), "die Eingabe ist weg")
                    + wennNicht(f.einstellungsstand().vereinsname().isEmpty(), "der Vereinsname gilt als gespeichert");
         },
         [](const QByteArray& b) { return b == "KGV Nord\r\n"; }},
    };
}

// Fills the file system of ordner to the last byte.
void plattefuellen(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner + "/fuellung.bin").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const std::vector<char> block(64 * 1024, 'f');
    for (std::size_t groesse = block.size(); groesse > 0; groesse /= 2)
        while (::write(fd, block.data(), groesse) == static_cast<ssize_t>(groesse)) {
        }
    ::close(fd);
}

// Runs one save that fails by art in the data folder ordner, then removes the fault and saves once more.
// Returns everything that went wrong, "" when nothing did.
std::string schreibfehler(const Schreibfall& fall, Fehlerart art, const QString& ordner)
{
    std::string fehler;
    Testumgebung t(kHeute);
    t.umgebung.datenordner = ordner;
    vereinAnlegen(ordner);
    const QString pfad = ordner + u'/' + QString::fromLatin1(fall.datei);
    if (fall.ohneDatei)
        QFile::remove(pfad);
    Form1 f(t.umgebung);
    f.starten();
    fall.bearbeiten(f);

    const bool gabEs = QFileInfo::exists(pfad);
    const QByteArray alt = lies(pfad);
    t.meldungen.gezeigt.clear();
    rlimit grenze{};
    auto signalfaenger = SIG_DFL;
    switch (art) {
    case Fehlerart::Ordner:
        QFile::remove(pfad);
        QDir(ordner).mkdir(QString::fromLatin1(fall.datei));
        schreibe(pfad + "/drin.txt", "bleibt");
        break;
    case Fehlerart::VollePlatte:
        plattefuellen(ordner);
        break;
    case Fehlerart::Dateigrenze:
        break;
    }
    const QStringList vorher = eintraege(ordner);
    if (art == Fehlerart::Dateigrenze) {
        // Every write beyond 4 bytes fails partway, as on a full disk.
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        rlimit eng = grenze;
        eng.rlim_cur = 4;
        signalfaenger = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &eng);
    }
    for (int i = 0; i < fall.fragen; ++i)
        t.meldungen.antworte(Antwort::Ja);
    fall.speichern(f);
    if (art == Fehlerart::Dateigrenze) {
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        std::signal(SIGXFSZ, signalfaenger);
    }

    QStringList texte; // the answered questions left out
    for (const GezeigteMeldung& m : t.meldungen.gezeigt)
        if (m.knoepfe != Knoepfe::JaNein)
            texte << m.text;
    const QString dateiname = u'"' + QString::fromLatin1(fall.datei) + u'"';
    fehler += wennNicht(texte.size() == 1 && texte[0].contains(dateiname) && warnungen(t) == texte,
                        "statt einer Warnung mit dem Dateinamen kam: " + texte.join(" | ").toStdString());
    if (art == Fehlerart::Ordner)
        fehler += wennNicht(QFileInfo(pfad).isDir() && lies(pfad + "/drin.txt") == "bleibt", "der Ordner ist verändert");
    else
        fehler += wennNicht(QFileInfo::exists(pfad) == gabEs && lies(pfad) == alt, "die alte Datei ist verändert");
    fehler += wennNicht(eintraege(ordner) == vorher, "im Ordner liegt nun: " + eintraege(ordner).join(", ").toStdString());
    fehler += fall.behalten(f);

    // Once the fault is gone, the same click saves what the window kept.
    if (art == Fehlerart::Ordner)
        QDir(pfad).removeRecursively();
    if (art == Fehlerart::VollePlatte)
        QFile::remove(ordner + "/fuellung.bin");
    t.meldungen.gezeigt.clear();
    for (int i = 0; i < fall.fragen; ++i)
        t.meldungen.antworte(Antwort::Ja);
    fall.speichern(f);
    fehler += wennNicht(warnungen(t).isEmpty(), "der zweite Versuch meldet: " + warnungen(t).join(" | ").toStdString());
    fehler += wennNicht(fall.gespeichert(lies(pfad)), "der zweite Versuch hat nicht gespeichert: " + kurz(lies(pfad)));
    return fehler;
}


} // namespace

// Every save against a folder where its file belongs, a file-size limit that cuts the write, and a full
// disk: each must name the file, keep the old file and the edits, and save once the fault is gone. (A
// buffered QSaveFile would fail only inside commit(), which Qt 6.4 does not notice.)
TEST(Robustheit, OrdnerAnStelleDerDatei)
{
    for (const Schreibfall& fall : schreibfaelle()) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        EXPECT_EQ(schreibfehler(fall, Fehlerart::Ordner, ordner.path()), "");
    }
}

TEST(Robustheit, SchreibenBrichtMittendrinAb)
{
    for (const Schreibfall& fall : schreibfaelle()) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        EXPECT_EQ(schreibfehler(fall, Fehlerart::Dateigrenze, ordner.path()), "");
    }
}

TEST(Robustheit, VollePlatte)
{
    if (threadAnzahl() != 1)
        GTEST_SKIP() << "other threads are running; a forked child could hang";
    for (const Schreibfall& fall : schreibfaelle()) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir platte;
        const Kindbericht b = imKleinenDateisystem(platte.path(), "256k", [&] { return schreibfehler(fall, Fehlerart::VollePlatte, platte.path()); });
        if (!b.verfuegbar)
            GTEST_SKIP() << "no mount namespace for a tiny file system on this system";
        EXPECT_EQ(b.text, "");
    }
}

namespace {

// Closing the window by its title bar: true when the window accepts.
bool schliessen(Form1& f)
{
    QCloseEvent e;
    QApplication::sendEvent(&f, &e);
    return e.isAccepted();
}

} // namespace

// The questions on a tab change and at the end offer to save; when that save fails the edits stay and
// the window stays open.
TEST(Robustheit, FragenBeimVerlassenUndBeendenVerlierenNichts)
{
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    Form1 f(t.umgebung);
    f.starten();
    auto* tabs = finde<QTabWidget>(f, "SSTab1");
    tabs->setCurrentIndex(2);
    eintragBuchen(f);
    ersetze(f, "Text4_1", "2,35");
    for (const char* name : {"Konto2013.jb", "Config.ini"}) {
        QFile::remove(t.pfad(name));
        QDir(t.ordner()).mkdir(name);
    }

    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Ja); // save the ledger?
    t.meldungen.antworte(Antwort::Ok);
    t.meldungen.antworte(Antwort::Ja); // save the prices?
    t.meldungen.antworte(Antwort::Ok);
    tabs->setCurrentIndex(0);
    QStringList texte = t.meldungen.texte();
    ASSERT_EQ(texte.size(), 4) << texte.join(" | ").toStdString();
    EXPECT_TRUE(texte[1].contains("\"Konto2013.jb\"")) << texte[1].toStdString();
    EXPECT_TRUE(texte[3].contains("\"Config.ini\"")) << texte[3].toStdString();
    EXPECT_TRUE(f.konten().KontoGeaendert());
    EXPECT_FALSE(f.einstellungsstand().EinstellungenGespeichert());
    EXPECT_TRUE(kontozeilen(f).contains(QString::fromLatin1(kGebucht)));
    EXPECT_EQ(feldtext(f, "Text4_1"), "2,35");

    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Ja);
    t.meldungen.antworte(Antwort::Ok);
    EXPECT_FALSE(schliessen(f));
    texte = t.meldungen.texte();
    ASSERT_GE(texte.size(), 2) << texte.join(" | ").toStdString();
    EXPECT_TRUE(texte[1].contains("\"Konto2013.jb\"")) << texte[1].toStdString();
    EXPECT_TRUE(f.konten().KontoGeaendert());
    EXPECT_TRUE(kontozeilen(f).contains(QString::fromLatin1(kGebucht)));
    EXPECT_EQ(feldtext(f, "Text4_1"), "2,35");

    // With the folders gone, leaving saves both.
    for (const char* name : {"Konto2013.jb", "Config.ini"})
        QDir(t.pfad(name)).removeRecursively();
    t.meldungen.antworte(Antwort::Ja);
    t.meldungen.antworte(Antwort::Ja);
    EXPECT_TRUE(schliessen(f));
    EXPECT_TRUE(zeilen(t.lies("Konto2013.jb")).contains(kGebucht));
    EXPECT_EQ(IniLesen("2013", "Wasserkosten", t.pfad("Config.ini")), "2,35");
}

// A year's ledger that cannot be written at its start keeps the carry-over line in memory and asks to
// save it.
TEST(Robustheit, UebertragOhneSchreibbareKontodatei)
{
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    QFile::remove(t.pfad("Konto2013.jb"));
    QDir(t.ordner()).mkdir("Konto2013.jb");
    schreibe(t.pfad("Konto2013.jb/drin.txt"), "bleibt");
    Form1 f(t.umgebung);
    f.starten();

    const QStringList w = warnungen(t);
    ASSERT_GE(w.size(), 2) << w.join(" | ").toStdString();
    EXPECT_TRUE(w.last().contains("\"Konto2013.jb\"")) << w.last().toStdString();
    EXPECT_EQ(t.lies("Konto2013.jb/drin.txt"), "bleibt");
    ASSERT_EQ(f.konten().buchungen(false).size(), 1);
    const Buchung& uebertrag = f.konten().buchungen(false)[0];
    EXPECT_EQ(uebertrag.datum().toString(), "01.01.2013");
    EXPECT_EQ(uebertrag.vorgang().toString(), QString::fromUtf8("Übertrag Saldo 2012"));
    EXPECT_TRUE(f.konten().stand().ungespeichert(false));

    QDir(t.pfad("Konto2013.jb")).removeRecursively();
    t.meldungen.antworte(Antwort::Ja);
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(t.meldungen.gezeigt.back().text, QString::fromUtf8("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?"));
    EXPECT_EQ(cp1252::dekodieren(t.lies("Konto2013.jb")), uebertrag.zeile() + "\r\n");
}
