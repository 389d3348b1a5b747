// Date order: the yyyymmdd key, the German case-insensitive comparison of whole texts, odd lines kept.
#include "Ordnung.h"

#include "Ausgabe.h"
#include "Testumgebung.h"

#include <algorithm>

TEST(Ordnung, SchluesselUndDatumNachZeichenpositionen)
{
    struct Fall {
        QString datum, schluessel, zurueck;
    };
    for (const Fall& f : {Fall{"15.03.2012", "20120315", "15.03.2012"}, Fall{"5.1.2012", "2012.25.", "5...2.2012"},
                          Fall{"abc", "abcab", "ab.b.abca"}, Fall{"", "", ".."}}) {
        EXPECT_EQ(ordnung::schluessel(f.datum), f.schluessel) << f.datum.toStdString();
        EXPECT_EQ(ordnung::datumAus(f.schluessel), f.zurueck) << f.datum.toStdString();
    }
}

struct OrdnungsFall {
    const char* name;
    QStringList vorher, nachher;
};

class Ordnen : public ::testing::TestWithParam<OrdnungsFall> {};

TEST_P(Ordnen, ErgibtDieErwarteteFolge)
{
    QStringList liste = GetParam().vorher;
    ordnung::NachDatumOrdnen(liste);
    EXPECT_EQ(liste, GetParam().nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ordnen,
    ::testing::Values(
        OrdnungsFall{"UeberJahresgrenzen",
                     {"03.02.2012;a;0,00;0,00", "01.01.2012;b;0,00;0,00", "31.12.2011;c;0,00;0,00"},
                     {"31.12.2011;c;0,00;0,00", "01.01.2012;b;0,00;0,00", "03.02.2012;a;0,00;0,00"}},
        OrdnungsFall{"GleicherTagKleinschreibungZuerst",
                     {"05.01.2012;Miete;0,00;250,00", "05.01.2012;beitrag;12,00;0,00"},
                     {"05.01.2012;beitrag;12,00;0,00", "05.01.2012;Miete;0,00;250,00"}},
        OrdnungsFall{"GleicherTagUmgekehrteVorlage",
                     {"05.01.2012;beitrag;12,00;0,00", "05.01.2012;Miete;0,00;250,00"},
                     {"05.01.2012;beitrag;12,00;0,00", "05.01.2012;Miete;0,00;250,00"}},
        OrdnungsFall{"UmlauteNachDeutscherOrdnung",
                     {"05.01.2012;Zaun;0,00;1,00", "05.01.2012;Ölwechsel;0,00;1,00", "05.01.2012;Abfall;0,00;1,00"},
                     {"05.01.2012;Abfall;0,00;1,00", "05.01.2012;Ölwechsel;0,00;1,00", "05.01.2012;Zaun;0,00;1,00"}},
        OrdnungsFall{"DanachNachBetragstext",
                     {"05.01.2012;Miete;9,00;0,00", "05.01.2012;Miete;10,00;0,00"},
                     {"05.01.2012;Miete;10,00;0,00", "05.01.2012;Miete;9,00;0,00"}},
        OrdnungsFall{"NurGrossKleinVerschiedenBehaeltFolge",
                     {"05.01.2012;miete;1,00;0,00", "05.01.2012;Miete;1,00;0,00"},
                     {"05.01.2012;miete;1,00;0,00", "05.01.2012;Miete;1,00;0,00"}},
        OrdnungsFall{"FuenfFelderWerdenVier",
                     {"05.01.2012;Miete;10,00;0,00;522,30"},
                     {"05.01.2012;Miete;10,00;0,00"}},
        OrdnungsFall{"LeerBleibtLeer", {}, {}},
        // Odd lines keep their text and stand by the key of what they have; a short line with a sound
        // date stands at its date.
        OrdnungsFall{"UnvollstaendigeZeilenBleiben",
                     {"10.01.2012;Strom;0,00;5,00", "abc", "05.01.2012;Miete", "01.01.2012;Start;1,00;0,00",
                      "07.01.2012;Pacht;abc;0,00;9", "5.1.2012;Spende;1,00;0,00;x", ""},
                     {"", "5.1.2012;Spende;1,00;0,00;x", "01.01.2012;Start;1,00;0,00", "05.01.2012;Miete",
                      "07.01.2012;Pacht;abc;0,00;9", "10.01.2012;Strom;0,00;5,00", "abc"}}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(Ordnung, ZehntausendZeilenWerdenVollstaendigGeordnet)
{
    QStringList liste;
    for (int i = 0; i < 10000; ++i) {
        const int tag = (i * 7919) % 365;
        const QDate d = QDate(2012, 1, 1).addDays(tag);
        liste << d.toString("dd.MM.yyyy") + QStringLiteral(";Vorgang %1;1,00;0,00").arg(i % 13);
    }
    QStringList vorher = liste;
    ordnung::NachDatumOrdnen(liste);
    ASSERT_EQ(liste.size(), 10000);
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end(), [](const QString& a, const QString& b) {
        return ordnung::schluessel(a.left(10)) < ordnung::schluessel(b.left(10));
    }));
    std::sort(vorher.begin(), vorher.end());
    QStringList nachher = liste;
    std::sort(nachher.begin(), nachher.end());
    EXPECT_EQ(vorher, nachher);
}
