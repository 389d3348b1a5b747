// The member file: loading into the parallel lists, padding, writing and the new-year carry-over.
#include "Mitgliedsdatei.h"
#include "Testumgebung.h"

namespace {
// The four readings at the end all differ, so the new-year test can tell which one was moved
// where.
const QString kMuster = QStringLiteral("Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1045;1121;312;340");
}

TEST(Mitgliedsdatei, LadenFuelltDieVierListenInDateiordnung)
{
    Testumgebung t;
    // One complete record, one with a comma inside the surname and one with just two fields.
    t.schreibeZeilen("Mitgliedsdaten2012.jb", {kMuster, "Meier,Jr;Hans;;;;;;3;;;;;;;;", "Kurz;Karl"});
    Mitgliederlisten l;
    ASSERT_OK(mitgliedsdatei::MitgliederLaden(t.pfad("Mitgliedsdaten2012.jb"), l));
    EXPECT_EQ(l.Mitgliedsliste.size(), 3);
    // The name entry is field 0 and field 1 joined by a comma. With "Meier,Jr" it has two commas,
    // so it cannot be split back reliably.
    EXPECT_EQ(l.Namensliste, (QStringList{"Muster,Erika", "Meier,Jr,Hans", "Kurz,Karl"}));
    EXPECT_EQ(l.namenMitMarke, l.Namensliste);
    // Taken from field 7. The short record adds an empty entry, which keeps the lists parallel:
    // one index means the same member in each.
    EXPECT_EQ(l.ratenanzahl, (QStringList{"0", "3", ""}));
    EXPECT_EQ(l.Mitgliedsliste[2], "Kurz;Karl;;;;;;;;;;;;;;");
}

TEST(Mitgliedsdatei, LeereDateiUndLeereZeilen)
{
    Testumgebung t;
    t.schreibe("leer.jb", "");
    t.schreibe("luecke.jb", "A;a\r\n\r\nB;b\r\n");
    Mitgliederlisten l;
    ASSERT_OK(mitgliedsdatei::MitgliederLaden(t.pfad("leer.jb"), l));
    EXPECT_TRUE(l.Mitgliedsliste.isEmpty());
    ASSERT_OK(mitgliedsdatei::MitgliederLaden(t.pfad("luecke.jb"), l));
    // The blank line makes no member, so B has index 1 and not 2.
    EXPECT_EQ(l.Namensliste, (QStringList{"A,a", "B,b"}));
}

TEST(Mitgliedsdatei, NeuesJahrMachtEndstaendeZuAnfangsstaenden)
{
    const QStringList neu = mitgliedsdatei::neuesJahr({kMuster, "A;b;;;;;;;;;;;;;;;zuviel"});
    // 1121 moves from place 13 to 12 and 340 from 15 to 14; both end readings become empty.
    EXPECT_EQ(neu[0], "Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1121;;340;");
    EXPECT_EQ(neu[1], "A;b;;;;;;;;;;;;;;");
}

TEST(Mitgliedsdatei, SchreibenUndLesenSindByteGleich)
{
    Testumgebung t;
    // One byte per umlaut, as in the file. The literal is split after \xDF and the second \xFC
    // because the letters e and d that follow would be read as further hex digits.
    const QByteArray bytes = "M\xFCller;J\xFCrgen;Stra\xDF" "e 1;12345 Ort/OT S\xFC" "d;;1;320;0;12,50;4,80;0,00;8,20;8764;9372;252;260\r\n";
    t.schreibe("Mitgliedsdaten2012.jb", bytes);
    Mitgliederlisten l;
    ASSERT_OK(mitgliedsdatei::MitgliederLaden(t.pfad("Mitgliedsdaten2012.jb"), l));
    ASSERT_OK(mitgliedsdatei::schreiben(t.pfad("Kopie.jb"), l.Mitgliedsliste));
    EXPECT_EQ(t.lies("Kopie.jb"), bytes);
    EXPECT_EQ(l.Namensliste[0], QString::fromUtf8("Müller,Jürgen"));
}
