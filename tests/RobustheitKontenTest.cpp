// Hostile ledger files against the whole window: the bank account and the cash box load every line
// and give every line back when they save, and the carry-over reads only sound entries of the year before.
#include "Robustheit.h"

#include "Cp1252.h"

#include <QFile>
#include <QTreeView>

#include <optional>

using namespace robustheit;

namespace {

Dateiart kontodateiart()
{
    Dateiart a;
    a.gesund = kBuchungen;
    a.einfuegen = 2; // after the carry-over line, so that the first line keeps its four fields
    a.kaputt = {
        {"abgeschnittene Zeilen", {"05.03.2013;Stro", "05.03.20"}},
        {"fehlende Felder", {"06.03.2013", "06.03.2013;Nur Text", "06.03.2013;Text;5,00"}},
        {"zusätzliche Felder", {"07.03.2013;Miete;10,00;0,00;522,30", "07.03.2013;Pacht;1,00;0,00;;;x"}},
        {"keine Zahlen", {"08.03.2013;Strom;zehn;0,00", "08.03.2013;Wasser;0,00;1e999", "08.03.2013;Gas;nan;inf",
                          "08.03.2013;Riesig;" + neunen(42) + ";0,00", "08.03.2013;Zeichen;,;-"}},
        {"ungültige Daten", {"31.02.2013;Februar;1,00;0,00", "1.3.2013;Kurz;1,00;0,00", "2013-03-05;ISO;1,00;0,00",
                             ";Ohne Datum;1,00;0,00", "99.99.9999;Unsinn;1,00;0,00", "00.00.0000;Null;0,00;0,00",
                             "ab.cd.efgh;Buchstaben;0,00;0,00"}},
        {"nur Trennzeichen", {";;;", ";", ".", ";;;;;;;;"}},
    };
    a.mitText = [](const QByteArray& t) { return "05.03.2013;" + t + ";0,00;0,00"; };
    return a;
}

// Variants of a ledger file with the lines a save must give back: by default every line that was read,
// a sound entry with only its first four fields.
std::vector<std::pair<Variante, std::optional<QList<QByteArray>>>> kontovarianten(bool kasse)
{
    std::vector<std::pair<Variante, std::optional<QList<QByteArray>>>> v;
    for (const Variante& a : varianten(kontodateiart(), !kasse))
        v.push_back({a, std::nullopt});
    // The older layout carried the balance as a fifth field of the first line: both ledgers' files take
    // it as the deposit, so the balance survives a save.
    const Variante alt{"älteres Format mit fünftem Feld", crlf({cp("01.01.2013;Übertrag Saldo 2012;0,00;0,00;512,30"),
                                                                "05.01.2013;Miete;10,00;0,00;522,30"})};
    v.push_back({alt, QList<QByteArray>{cp("01.01.2013;Übertrag Saldo 2012;512,30;0,00"), "05.01.2013;Miete;10,00;0,00"}});
    return v;
}

// "" when gespeichert holds exactly the lines of soll (in any order) plus kGebucht.
std::string kontozeilenErhalten(const QList<QByteArray>& gelesen, const std::optional<QList<QByteArray>>& erwartet,
                                QList<QByteArray> gespeichert)
{
    std::string fehler;
    const auto entnehmen = [&gespeichert](const QByteArray& zeile) {
        for (qsizetype j = 0; j < gespeichert.size(); ++j) {
            if (gespeichert[j] == zeile || (teile(zeile).size() > 4 && gespeichert[j] == ersteVier(zeile))) {
                gespeichert.removeAt(j);
                return true;
            }
        }
        return false;
    };
    for (const QByteArray& z : erwartet.value_or(gelesen))
        if (!entnehmen(z))
            fehler += "fehlt: \"" + kurz(z) + "\"; ";
    if (!entnehmen(kGebucht))
        fehler += "die Buchung fehlt; ";
    for (const QByteArray& z : gespeichert)
        fehler += "zu viel: \"" + kurz(z) + "\"; ";
    return fehler;
}

} // namespace

// The bank account and the cash box read and save their files alike; only the file, the list in
// memory and the button that shows the ledger differ.
struct Buchungsart {
    const char* name;
    const char* datei;
    bool kasse;
    const char* anzeigen; // the button that shows this ledger, nullptr: shown after start-up
};

void PrintTo(const Buchungsart& art, std::ostream* os) { *os << art.name; }

class Buchungsdatei : public ::testing::TestWithParam<Buchungsart> {};

TEST_P(Buchungsdatei, BehaeltBeimSpeichernJedeZeile)
{
    const Buchungsart& art = GetParam();
    for (const auto& [v, erwartet] : kontovarianten(art.kasse)) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe(art.datei, v.bytes);
        const auto vorher = stand(t.ordner());
        Form1 f(t.umgebung);
        f.starten();

        const QList<QByteArray> gelesen = nichtLeer(v.bytes);
        const auto liste = [&f, &art] { return f.konten().buchungen(art.kasse); };
        EXPECT_EQ(liste().size(), gelesen.size());
        if (art.anzeigen)
            klicke(f, art.anzeigen);
        EXPECT_EQ(finde<QTreeView>(f, "ListView1")->model()->rowCount(), gelesen.size());
        eintragBuchen(f);
        EXPECT_EQ(liste().size(), gelesen.size() + 1);
        klicke(f, "Command13");

        const QByteArray datei = t.lies(art.datei);
        EXPECT_TRUE(datei.endsWith("\r\n"));
        EXPECT_EQ(kontozeilenErhalten(gelesen, erwartet, zeilen(datei)), "");
        EXPECT_EQ(andereUnveraendert(vorher, t.ordner(), {art.datei}), "");
        EXPECT_EQ(t.meldungen.texte(), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Robustheit, Buchungsdatei,
                         ::testing::Values(Buchungsart{"Konto", "Konto2013.jb", false, nullptr},
                                           Buchungsart{"Kasse", "HandKasse2013.jb", true, "Command15"}),
                         [](const ::testing::TestParamInfo<Buchungsart>& fall) { return std::string(fall.param.name); });

TEST(Robustheit, UebertragAusFehlerhafterVorjahresdatei)
{
    // Only sound entries count: 100,00 - 40,00 + 25,50 from the sound lines; of the hostile lines only the
    // two sound entries with extra fields (10,00 and 1,00), and a byte-order mark spoils the first date.
    struct Fall {
        std::string name;
        QByteArray bytes;
        const char* uebertrag;
    };
    const std::map<std::string, const char*> abweichend = {{"zusätzliche Felder", "96,50"}, {"UTF-8 mit Byte-Order-Mark", "-14,50"}};
    std::vector<Fall> faelle;
    for (const Variante& v : varianten(kontodateiart(), false))
        faelle.push_back({v.name, v.bytes, abweichend.count(v.name) ? abweichend.at(v.name) : "85,50"});
    faelle.push_back({"älteres Format mit fünftem Feld",
                      crlf({cp("01.01.2012;Übertrag Saldo 2011;0,00;0,00;512,30"), "05.01.2012;Miete;10,00;0,00;522,30"}),
                      "522,30"});
    faelle.push_back({"nur leere Zeilen", "\r\n\r\n\n\r", "0,00"});
    faelle.push_back({"leere Datei", "", "0,00"});

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("Konto2012.jb", fall.bytes);
        QFile::remove(t.pfad("Konto2013.jb"));
        Form1 f(t.umgebung);
        f.starten();

        const QByteArray soll = cp("01.01.2013;Übertrag Saldo 2012;") + fall.uebertrag + ";0,00";
        EXPECT_EQ(kurz(t.lies("Konto2013.jb")), kurz(soll + "\r\n"));
        EXPECT_EQ(kontozeilen(f), QStringList{cp1252::dekodieren(soll)});
        EXPECT_TRUE(t.lies("Konto2012.jb") == fall.bytes);
        EXPECT_EQ(warnungen(t), QStringList{QString::fromUtf8("Achtung ! Es beginnt ein Neues Jahr 2013 und Ihr Konto "
                                                               "wird mit Übertrag neu Weitwrgeführt !")});
    }
}
