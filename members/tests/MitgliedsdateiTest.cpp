// The member file: reading into members, padding, writing byte for byte and the new-year carry-over.
#include "Mitgliedsdatei.h"
#include "Testumgebung.h"

namespace {
// A record with all sixteen fields filled, so that a field moved or lost shows up in the
// comparison.
const QString kMuster = QStringLiteral("Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1045;1121;312;340");

// Turns members back into their lines, so that a whole list can be compared at once.
QStringList zeilenVon(const std::vector<Mitglied>& mitglieder)
{
    QStringList z;
    for (const Mitglied& m : mitglieder)
        z << m.zeile();
    return z;
}
} // namespace

TEST(Mitgliedsdatei, LesenGibtDieMitgliederInDateiordnung)
{
    Testumgebung t;
    // The comma in "Meier,Jr" is ordinary text, since only semicolons separate fields. The last
    // record has two fields and is padded on reading.
    t.schreibeZeilen("Mitgliedsdaten2012.jb", {kMuster, "Meier,Jr;Hans;;;;;;3;;;;;;;;", "Kurz;Karl"});
    std::vector<Mitglied> m;
    ASSERT_OK(mitgliedsdatei::lesen(t.pfad("Mitgliedsdaten2012.jb"), m));
    // Stops here on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].namenszeile(), "Muster,Erika");
    EXPECT_EQ(m[1].namenszeile(), "Meier,Jr,Hans");
    EXPECT_EQ(m[1].ratenanzahl().toString(), "3");
    EXPECT_EQ(m[2].ratenanzahl().toString(), "");
    EXPECT_EQ(m[2].zeile(), "Kurz;Karl;;;;;;;;;;;;;;");
}

TEST(Mitgliedsdatei, LeereDateiUndLeereZeilen)
{
    Testumgebung t;
    t.schreibe("leer.jb", "");
    // The blank line between the two records must not turn into an empty member.
    t.schreibe("luecke.jb", "A;a\r\n\r\nB;b\r\n");
    // Starts with a member already in the vector, to show that reading replaces the contents
    // instead of adding to them.
    std::vector<Mitglied> m{Mitglied::ausZeile("alt")};
    ASSERT_OK(mitgliedsdatei::lesen(t.pfad("leer.jb"), m));
    EXPECT_TRUE(m.empty());
    ASSERT_OK(mitgliedsdatei::lesen(t.pfad("luecke.jb"), m));
    EXPECT_EQ(zeilenVon(m), (QStringList{"A;a;;;;;;;;;;;;;;", "B;b;;;;;;;;;;;;;;"}));
    // Last year's file may be missing: no members, no error.
    ASSERT_OK(mitgliedsdatei::vorjahrLesen(t.pfad("fehlt.jb"), m));
    EXPECT_TRUE(m.empty());
}

TEST(Mitgliedsdatei, NeuesJahrMachtEndstaendeZuAnfangsstaenden)
{
    // The power end 1121 and the water end 340 become the new starts, and both ends are emptied.
    // The second record shows that a seventeenth field is not carried over.
    const std::vector<Mitglied> neu = mitgliedsdatei::neuesJahr({Mitglied::ausZeile(kMuster), Mitglied::ausZeile("A;b;;;;;;;;;;;;;;;zuviel")});
    EXPECT_EQ(neu[0].zeile(), "Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1121;;340;");
    EXPECT_EQ(neu[1].zeile(), "A;b;;;;;;;;;;;;;;");
}

// A record read and written back keeps its bytes: fields beyond the sixteenth, odd number texts and
// all, however the fields are used in between.
TEST(Mitgliedsdatei, SchreibenUndLesenSindByteGleich)
{
    Testumgebung t;
    // The literals are split after some of the hex escapes because a following "e" or "d" would
    // otherwise be read as another hex digit.
    const QByteArray bytes = "M\xFCller;J\xFCrgen;Stra\xDF" "e 1;12345 Ort/OT S\xFC" "d;;1;320;0;12,50;4,80;0,00;8,20;8764;9372;252;260\r\n"
                             "Extra;Emil;Weg 5;;;9;300.5;x;12.50;0,00;;-0,00;1;2;3;4;x;y;;z\r\n";
    t.schreibe("Mitgliedsdaten2012.jb", bytes);
    std::vector<Mitglied> m;
    ASSERT_OK(mitgliedsdatei::lesen(t.pfad("Mitgliedsdaten2012.jb"), m));
    // Writes to a second file, so the comparison cannot be met by the untouched original.
    ASSERT_OK(mitgliedsdatei::schreiben(t.pfad("Kopie.jb"), m));
    EXPECT_EQ(t.lies("Kopie.jb"), bytes);
    EXPECT_EQ(m[0].namenszeile(), QString::fromUtf8("Müller,Jürgen"));
    // The fields beyond the sixteenth do not shift the meaning of those before them.
    EXPECT_EQ(m[1].wasserEnde().toString(), "4");
    EXPECT_EQ(m[1].groesse().toString(), "300.5");
}
