// The member value, who a member is from one year to the next, the year's members written all or
// nothing, and the rows of the member list.
#include "Mitglied.h"
#include "Mitgliederbestand.h"
#include "Mitgliedsbearbeitung.h"
#include "Testumgebung.h"

#include <QDir>

// Reads one full record, one short and one overlong one, and checks the named accessors against
// the positions of the fields, counted from 0: the garden number is field 5, Haftpflicht field 8
// and the last water reading field 15.
TEST(Mitglied, SechzehnFelderNachBedeutung)
{
    const QString satz = QStringLiteral("Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1045;1121;312;340");
    const Mitglied m = Mitglied::ausZeile(satz);
    EXPECT_EQ(m.strasse().toString(), "Gartenweg 3");
    EXPECT_EQ(m.gartennummer().toString(), "17");
    EXPECT_EQ(m.haftpflicht().toString(), "12,50");
    EXPECT_EQ(m.wasserEnde().toString(), "340");
    EXPECT_EQ(m.zeile(), satz);
    // Going through the field array and back must give an equal member, since editing works on
    // that array.
    EXPECT_EQ(Mitglied::ausFeldern(m.felder()), m);

    // A short record fills what it has; a long one keeps its line but means its first sixteen fields.
    const Mitglied kurz = Mitglied::ausZeile(QStringLiteral("Kurz;Karl"));
    // Two fields are given, so the other fourteen come out empty; sixteen fields make fifteen
    // semicolons.
    EXPECT_EQ(kurz.vorname().toString(), "Karl");
    EXPECT_EQ(kurz.zeile(), "Kurz;Karl;;;;;;;;;;;;;;");
    // Here field 15 is "16" and "zuviel" is a seventeenth field. The line read keeps it, but
    // felder() carries sixteen fields only, so a member rebuilt from them has lost it.
    const Mitglied lang = Mitglied::ausZeile(QStringLiteral(";;;;;;;;;;;;;;;16;zuviel"));
    EXPECT_EQ(lang.wasserEnde().toString(), "16");
    EXPECT_EQ(lang.zeile(), ";;;;;;;;;;;;;;;16;zuviel");
    EXPECT_EQ(Mitglied::ausFeldern(lang.felder()).zeile(), ";;;;;;;;;;;;;;;16");

    // The "2" after the surname marks the exemption. The printed name drops it, while the list
    // line shows the name as stored.
    const Mitglied befreit = Mitglied::ausZeile(QStringLiteral("Vorstand2;Vera"));
    EXPECT_TRUE(befreit.befreit());
    EXPECT_EQ(befreit.gedruckterName(), "Vorstand");
    EXPECT_EQ(befreit.namenszeile(), "Vorstand2,Vera");
}

namespace {

// Keeps the order of the lines, so the positions in the expected results below count from 0 in the
// lists given there.
std::vector<Mitglied> mitglieder(const QStringList& zeilen)
{
    std::vector<Mitglied> m;
    for (const QString& z : zeilen)
        m.push_back(Mitglied::ausZeile(z));
    return m;
}

// The positions found in last year's list, "-" where there is none: "2 0 -".
std::string zuordnung(const QStringList& jahr, const QStringList& vorjahr)
{
    QStringList teile;
    // There is one entry for each member of this year. The test is whether a position is there,
    // not its value, because 0 is a valid match.
    for (const auto& v : vorjahrZuordnen(mitglieder(jahr), mitglieder(vorjahr)))
        teile << (v ? QString::number(*v) : QStringLiteral("-"));
    return teile.join(u' ').toStdString();
}

} // namespace

// Last year's record belongs to the same person, never to the member at the same position.
TEST(Mitgliedskennung, VorjahrNachPersonNichtNachPosition)
{
    struct Fall {
        const char* name;
        QStringList jahr, vorjahr;
        const char* erwartet;
    };
    // Name and first name decide first, and the garden number separates members who share both.
    // With gardens 12 and 8 this year and 7 and 12 last year, 12 finds position 1, and 8 stays
    // without a match rather than taking the record left over. A record of last year is given out
    // once: three equal members against two give "0 1 -".
    const std::vector<Fall> faelle{
        {"gleiche Reihenfolge", {"Schulz;Hans", "Meier;Ali"}, {"Schulz;Hans", "Meier;Ali"}, "0 1"},
        {"umgestellt", {"Meier;Ali", "Schulz;Hans"}, {"Schulz;Hans", "Meier;Ali"}, "1 0"},
        {"zweites Mitglied gelöscht", {"Schulz;Hans", "Meier;Gerda"}, {"Schulz;Hans", "Schulz;Eva", "Meier;Gerda"}, "0 2"},
        {"neues Mitglied", {"Schulz;Hans", "Neu;Nina"}, {"Schulz;Hans"}, "0 -"},
        {"gleicher Nachname, anderer Vorname", {"Meier;Ali"}, {"Meier;Gerda"}, "-"},
        {"Befreiungszeichen und Leerzeichen", {"Vorstand2;Vera", " Schulz ;Hans "}, {"Vorstand;Vera", "Schulz;Hans"}, "0 1"},
        {"zwei mit gleichem Namen: Gartennummer", {"Schulz;Hans;;;;12", "Schulz;Hans;;;;7"}, {"Schulz;Hans;;;;7", "Schulz;Hans;;;;12"}, "1 0"},
        {"einer der beiden ausgetreten", {"Schulz;Hans;;;;12"}, {"Schulz;Hans;;;;7", "Schulz;Hans;;;;12"}, "1"},
        {"Gartennummer gewechselt", {"Schulz;Hans;;;;12", "Schulz;Hans;;;;8"}, {"Schulz;Hans;;;;7", "Schulz;Hans;;;;12"}, "1 -"},
        {"alles gleich: in Dateiordnung", {"Schulz;Hans", "Schulz;Hans", "Schulz;Hans"}, {"Schulz;Hans", "Schulz;Hans"}, "0 1 -"},
        {"kein Vorjahr", {"Schulz;Hans"}, {}, "-"},
    };
    for (const Fall& f : faelle) {
        // Adds the case name to a failure message, as the cases all share one check.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(zuordnung(f.jahr, f.vorjahr), f.erwartet);
    }
}

TEST(Mitgliederbestand, SchreibenAllesOderNichts)
{
    Testumgebung t;
    Mitgliederbestand b;
    // B is at position 1 this year but at 0 last year, and A has no record there. A lookup by
    // position would hand B's readings to A.
    b.uebernehmen({"2012", Mitgliedsdateistand::Gelesen, mitglieder({"A;a", "B;b"}), mitglieder({"B;b;;;;;;;;;;;;1;;2"})});
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(b.vorjahrVon(1), nullptr);
    EXPECT_EQ(b.vorjahrVon(1)->stromEnde().toString(), "1");
    EXPECT_EQ(b.vorjahrVon(0), nullptr);

    // A folder with the name of the member file makes the write fail.
    ASSERT_TRUE(QDir(t.ordner()).mkdir("Mitgliedsdaten2012.jb"));
    const Ergebnis e = b.loeschen(t.umgebung, 0);
    ASSERT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains("Mitgliedsdaten2012.jb"));
    // The failed deletion leaves both members in memory, so memory and disk do not drift apart.
    EXPECT_EQ(b.anzahl(), 2);
    // With the folder gone, the same deletion can succeed.
    ASSERT_TRUE(QDir(t.ordner()).rmdir("Mitgliedsdaten2012.jb"));

    // B moves up from position 1 to 0, and the file is written anew with the record padded to
    // sixteen fields.
    ASSERT_OK(b.loeschen(t.umgebung, 0));
    EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), QByteArray("B;b;;;;;;;;;;;;;;\r\n"));
    ASSERT_NE(b.vorjahrVon(0), nullptr); // found again by who the member is
    qsizetype stelle = -1;
    // Position -1 appends. The new position comes back through the last argument: 1, right after
    // B.
    ASSERT_OK(b.speichern(t.umgebung, -1, Mitglied::ausZeile("C;c"), &stelle));
    EXPECT_EQ(stelle, 1);
    EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), QByteArray("B;b;;;;;;;;;;;;;;\r\nC;c;;;;;;;;;;;;;;\r\n"));

    // A file that could not be read when the year was loaded is never written over.
    b.dateiUnlesbar();
    // Position 0 exists, so the refusal comes from the unreadable file and not from a bad
    // position. The member in memory stays as it was.
    EXPECT_FALSE(b.speichern(t.umgebung, 0, Mitglied::ausZeile("D;d")).ok);
    EXPECT_EQ(b.mitglied(0).name().toString(), "B");
}

TEST(Mitgliederzeilen, MitSonderabrechnungDesJahres)
{
    Testumgebung t;
    // An empty file is enough, as its name alone sets the mark.
    t.schreibe("SonderAbrechnungMeier2012.xls", "");
    const std::vector<Mitglied> m = mitglieder({"Meier;Anna", "Müller;Hans"});
    EXPECT_EQ(mitgliedsbearbeitung::mitgliederzeilen(m, "2012", t.umgebung),
              (QStringList{"Meier,Anna SonderAbrechnung", "Müller,Hans"}));
    // The same file does not count for 2013, because the year is part of the name.
    EXPECT_EQ(mitgliedsbearbeitung::mitgliederzeilen(m, "2013", t.umgebung), (QStringList{"Meier,Anna", "Müller,Hans"}));
}

// Files copied from Windows keep the case they had there; the name matches in any case, umlauts too.
TEST(Mitgliederzeilen, SonderabrechnungInJederSchreibweise)
{
    struct Fall {
        const char* datei;
        bool ordner; // a folder of that name, not a file
        bool markiert;
    };
    // Only the case may differ. Another year, the ending "xlsx", a surname that is merely the
    // beginning of "Müller" and a folder of the right name all leave the member unmarked.
    const std::vector<Fall> faelle{
        {"SonderAbrechnungMüller2012.xls", false, true},
        {"SonderAbrechnungMüller2012.XLS", false, true},
        {"SONDERABRECHNUNGMÜLLER2012.xls", false, true},
        {"sonderabrechnungmüller2012.Xls", false, true},
        {"SonderAbrechnungMÜLLER2012.xls", false, true},
        {"SonderAbrechnungMüller2013.XLS", false, false},
        {"SonderAbrechnungMüller2012.xlsx", false, false},
        {"SonderAbrechnungMüll2012.xls", false, false},
        {"SonderAbrechnungMüller2012.XLS", true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // Each case needs its own environment, or the file of an earlier case would mark Müller in
        // the cases that expect no mark.
        Testumgebung t;
        const QString datei = QString::fromUtf8(f.datei);
        if (f.ordner)
            ASSERT_TRUE(QDir(t.ordner()).mkdir(datei));
        else
            t.schreibe(datei, "");
        // Meier is listed too, to show that the file marks its own surname and no other.
        EXPECT_EQ(mitgliedsbearbeitung::mitgliederzeilen(mitglieder({"Meier;Anna", "Müller;Hans"}), "2012", t.umgebung),
                  (QStringList{"Meier,Anna", f.markiert ? "Müller,Hans SonderAbrechnung" : "Müller,Hans"}));
    }
}
