// Hostile member files against the whole window: the year's file and the year before load what they
// can, and a save of one member keeps every other line.
#include "Robustheit.h"

#include <QFile>
#include <QTreeView>

using namespace robustheit;

namespace {

Dateiart mitgliederdateiart()
{
    Dateiart a;
    a.gesund = kMitglieder;
    a.einfuegen = 1;
    a.kaputt = {
        {"abgeschnittene Zeile", {"Schulz;Hans;Gartenw"}},
        {"fehlende Felder", {"Nur", "Zwei;Felder", ";;;;;;;"}},
        {"zusätzliche Felder", {"Extra;Emil;Weg 5;12345 Ort;;9;300;0;12,50;0,00;0,00;0,00;1;2;3;4;x;y;;z"}},
        {"keine Zahlen", {cp("Zahl;Keine;Weg 6;12345 Ort;;x;groß;drei;zwölf;-;,;1.2.3;nan;inf;e;--5")}},
        {"riesige Zahlen", {"Zahl;Riesig;Weg 7;12345 Ort;;1;" + neunen(41) + ";99999;" + neunen(400) + ";-" + neunen(41)
                            + ";0,00;0,00;-1;" + neunen(41) + ";0;" + neunen(310) + ",5"}},
        {"Zeichen der Formate", {"%1%2;\"Zitat\";[2013];=;\\;#;'';Abrechnung;;;;;;;;"}},
    };
    a.mitText = [](const QByteArray& t) { return "Text;Tina;" + t + ";12345 Ort;;5;300;1;12,50;0,00;0,00;0,00;1;2;3;4"; };
    return a;
}

} // namespace

TEST(Robustheit, MitgliedsdateiBehaeltBeimSpeichernJedeAndereZeile)
{
    for (const Variante& v : varianten(mitgliederdateiart())) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("Mitgliedsdaten2013.jb", v.bytes);
        const auto vorher = stand(t.ordner());
        Form1 f(t.umgebung);
        f.starten();

        const QList<QByteArray> gelesen = nichtLeer(v.bytes);
        EXPECT_EQ(f.mitglieder().anzahl(), gelesen.size());
        EXPECT_EQ(zeilenzahl(finde<QTreeView>(f, "ListView2")), gelesen.size());
        EXPECT_EQ(laenge(f.abrechnungen().summen()), gelesen.size());
        ASSERT_TRUE(mitgliedWaehlen(f, kMuster));
        ersetze(f, "Text3_2", "Neuer Weg 9");
        klicke(f, "Command1_0");

        // Empty lines hold no member and are left out; a short record comes back with its sixteen fields.
        QList<QByteArray> soll;
        for (const QByteArray& z : gelesen) {
            const qsizetype felder = z.count(';') + 1;
            soll << (z == kMitglieder[1] ? kMusterNeu : felder < 16 ? z + QByteArray(16 - felder, ';') : z);
        }
        const QByteArray datei = t.lies("Mitgliedsdaten2013.jb");
        EXPECT_TRUE(datei.endsWith("\r\n"));
        EXPECT_EQ(unterschied(zeilen(datei), soll), "");
        EXPECT_EQ(f.mitglieder().anzahl(), gelesen.size());
        EXPECT_EQ(andereUnveraendert(vorher, t.ordner(), {"Mitgliedsdaten2013.jb"}), "");
        EXPECT_EQ(t.meldungen.texte(), QStringList());
    }
}

TEST(Robustheit, VorjahresdateiDerMitgliederBleibtUnberuehrt)
{
    for (const Variante& v : varianten(mitgliederdateiart(), false)) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("Mitgliedsdaten2012.jb", v.bytes);
        {
            // The statements find last year's record of each member among these lines.
            Form1 f(t.umgebung);
            f.starten();
            EXPECT_EQ(laenge(f.mitglieder().vorjahr()), nichtLeer(v.bytes).size());
            EXPECT_EQ(laenge(f.abrechnungen().summen()), kMitglieder.size());
            ASSERT_TRUE(mitgliedWaehlen(f, kMuster));
            ersetze(f, "Text3_2", "Neuer Weg 9");
            klicke(f, "Command1_0");
            EXPECT_EQ(zeilen(t.lies("Mitgliedsdaten2013.jb")).value(1), kMusterNeu);
            EXPECT_TRUE(t.lies("Mitgliedsdaten2012.jb") == v.bytes);
            EXPECT_EQ(t.meldungen.texte(), QStringList());
        }

        // The first start of 2013 carries these lines over: one record of sixteen fields per member,
        // the end readings as start readings.
        QFile::remove(t.pfad("Mitgliedsdaten2013.jb"));
        Form1 f(t.umgebung);
        f.starten();
        const QList<QByteArray> alt = nichtLeer(v.bytes);
        const QList<QByteArray> neu = zeilen(t.lies("Mitgliedsdaten2013.jb"));
        ASSERT_EQ(neu.size(), alt.size());
        for (qsizetype i = 0; i < alt.size(); ++i) {
            QList<QByteArray> a = teile(alt[i]);
            while (a.size() < 16)
                a << QByteArray();
            const QList<QByteArray> soll = a.mid(0, 12) + QList<QByteArray>{a[13], {}, a[15], {}};
            EXPECT_EQ(unterschied(teile(neu[i]), soll), "") << "Mitglied " << i + 1;
        }
        EXPECT_TRUE(t.lies("Mitgliedsdaten2012.jb") == v.bytes);
        EXPECT_EQ(f.mitglieder().anzahl(), alt.size());
    }
}

// A field longer than a line edit holds by default (32767 characters) must survive when the user edits
// another field of the same member or entry and saves.
TEST(Robustheit, LangesFeldUeberlebtDasBearbeitenEinesAnderen)
{
    const QByteArray lang = QByteArray(40000, 'L');
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    t.schreibe("Mitgliedsdaten2013.jb", crlf({kMitglieder[0], "Muster;Erika;" + lang + ";12345 Musterstadt;;17;350;0;12,50;0,00;0,00;0,00;1;2;3;4"}));
    t.schreibe("Konto2013.jb", crlf({kBuchungen[0], "15.03.2013;" + lang + ";0,00;40,00"}));
    Form1 f(t.umgebung);
    f.starten();

    ASSERT_TRUE(mitgliedWaehlen(f, kMuster));
    ersetze(f, "Text3_4", "0815");
    klicke(f, "Command1_0");
    EXPECT_EQ(kurz(zeilen(t.lies("Mitgliedsdaten2013.jb")).value(1)),
              kurz("Muster;Erika;" + lang + ";12345 Musterstadt;0815;17;350;0;12,50;0,00;0,00;0,00;1;2;3;4"));

    auto* ansicht = finde<QTreeView>(f, "ListView1");
    ASSERT_EQ(ansicht->model()->rowCount(), 2);
    emit ansicht->clicked(ansicht->model()->index(1, 0));
    ersetze(f, "Text10_3", "41,00");
    klicke(f, "Command12_0");
    klicke(f, "Command13");
    EXPECT_EQ(kurz(zeilen(t.lies("Konto2013.jb")).value(1)), kurz("15.03.2013;" + lang + ";0,00;41,00"));
}
