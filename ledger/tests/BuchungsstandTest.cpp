// The ledgers' edit state: which step leaves which ledger unsaved, and when the ledger question is due.
#include "Buchungsstand.h"

#include "Testumgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using Stand = buchungsstand::Stand;

// Drives Buchungsstand through sequences of calls and checks the state of both ledgers, the ledger
// question and the lists that undo gives back. A table of cases covers the state changes, each
// case on a fresh object. The undo tests keep the list themselves, because Buchungsstand only
// stores what it is handed: they call schrittMerken with the old list, change the list, then call
// geaendert. The last test repeats this with random changes and compares each undo with a full
// copy.
struct Fall {
    const char* name;
    std::vector<std::function<void(Buchungsstand&)>> schritte;
    Stand konto;
    Stand kasse;
    bool frage; // KontoGeaendert()
};

const auto bucheKonto = [](Buchungsstand& s) { s.geaendert(false); };
const auto bucheKasse = [](Buchungsstand& s) { s.geaendert(true); };
const auto speichereKonto = [](Buchungsstand& s) { s.gespeichert(false); };
const auto speichereKasse = [](Buchungsstand& s) { s.gespeichert(true); };
const auto nein = [](Buchungsstand& s) { s.abgelehnt(); };
const auto laden = [](Buchungsstand& s) { s.neuGeladen(); };
const auto kasseLaden = [](Buchungsstand& s) { s.geladen(true); };

// The lines of the list an undo step gives back; nullopt when there was none.
std::optional<QStringList> vorherigeZeilen(Buchungsstand& s, bool kasse)
{
    const std::optional<Buchungen> liste = s.rueckgaengig(kasse);
    if (!liste)
        return std::nullopt;
    return buchung::zeilen(*liste);
}

class Uebergaenge : public ::testing::TestWithParam<Fall> {};

TEST_P(Uebergaenge, StandUndFrage)
{
    Buchungsstand s;
    for (const auto& schritt : GetParam().schritte)
        schritt(s);
    EXPECT_EQ(s.stand(false), GetParam().konto);
    EXPECT_EQ(s.stand(true), GetParam().kasse);
    EXPECT_EQ(s.KontoGeaendert(), GetParam().frage);
    // Derived from the expected state, so Verworfen and Gespeichert must both count as not
    // unsaved.
    EXPECT_EQ(s.ungespeichert(false), GetParam().konto == Stand::Geaendert);
    EXPECT_EQ(s.ungespeichert(true), GetParam().kasse == Stand::Geaendert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebergaenge,
    ::testing::Values(
        Fall{"Anfang", {}, Stand::Unveraendert, Stand::Unveraendert, false},
        Fall{"BuchungImKonto", {bucheKonto}, Stand::Geaendert, Stand::Unveraendert, true},
        Fall{"BuchungInDerKasse", {bucheKasse}, Stand::Unveraendert, Stand::Geaendert, true},
        // After "Speichern" leaving the tab asks nothing.
        Fall{"GespeichertFragtNicht", {bucheKonto, speichereKonto}, Stand::Gespeichert, Stand::Unveraendert, false},
        Fall{"NeinVerwirftBeide", {bucheKonto, bucheKasse, nein}, Stand::Verworfen, Stand::Verworfen, false},
        Fall{"NeinLaesstGespeichertes", {bucheKonto, speichereKonto, bucheKasse, nein}, Stand::Gespeichert,
             Stand::Verworfen, false},
        Fall{"NachNeinWiederGebucht", {bucheKonto, nein, bucheKonto}, Stand::Geaendert, Stand::Unveraendert, true},
        Fall{"EinesGespeichertEinesOffen", {bucheKonto, bucheKasse, speichereKonto}, Stand::Gespeichert,
             Stand::Geaendert, true},
        Fall{"BeideGespeichert", {bucheKonto, bucheKasse, speichereKonto, speichereKasse},
             Stand::Gespeichert, Stand::Gespeichert, false},
        Fall{"LadenVergisstAlles", {bucheKonto, bucheKasse, laden}, Stand::Unveraendert, Stand::Unveraendert, false},
        // The cash box started on its own leaves the bank account's postings due.
        Fall{"KasseAllein", {bucheKonto, bucheKasse, kasseLaden}, Stand::Geaendert, Stand::Unveraendert, true}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Undo goes back step by step, each step with the ledger's state before it, until a save or a load.
TEST(Buchungsstand, RueckgaengigSchrittFuerSchritt)
{
    Buchungsstand s;
    QStringList liste{"a"};
    const auto buche = [&](bool kasse, const QString& zeile) {
        s.schrittMerken(kasse, buchung::aus(liste));
        liste.append(zeile);
        s.geaendert(kasse);
    };
    buche(false, "b");
    buche(false, "c");
    EXPECT_FALSE(s.kannRueckgaengig(true)) << "the other ledger has its own steps";
    ASSERT_TRUE(s.kannRueckgaengig(false));
    EXPECT_EQ(vorherigeZeilen(s, false), (QStringList{"a", "b"}));
    EXPECT_EQ(s.stand(false), Stand::Geaendert);
    EXPECT_EQ(vorherigeZeilen(s, false), QStringList{"a"});
    EXPECT_EQ(s.stand(false), Stand::Unveraendert) << "back at the loaded list: nothing to ask";
    EXPECT_FALSE(s.KontoGeaendert());
    EXPECT_FALSE(vorherigeZeilen(s, false));

    // A save ends the steps; a change after it goes back to "saved".
    liste = {"a"};
    buche(false, "b");
    s.gespeichert(false);
    EXPECT_FALSE(s.kannRueckgaengig(false));
    buche(false, "c");
    EXPECT_EQ(vorherigeZeilen(s, false), (QStringList{"a", "b"}));
    EXPECT_EQ(s.stand(false), Stand::Gespeichert);

    // Declined changes stay declined while they are undone, until the loaded state is reached.
    s.neuGeladen();
    liste = {"a"};
    buche(true, "b");
    buche(true, "c");
    s.abgelehnt();
    EXPECT_EQ(vorherigeZeilen(s, true), (QStringList{"a", "b"}));
    EXPECT_EQ(s.stand(true), Stand::Verworfen);
    EXPECT_EQ(vorherigeZeilen(s, true), QStringList{"a"});
    EXPECT_EQ(s.stand(true), Stand::Unveraendert);

    // Loading forgets every step.
    buche(false, "x");
    buche(true, "y");
    s.neuGeladen();
    EXPECT_FALSE(s.kannRueckgaengig(false));
    EXPECT_FALSE(s.kannRueckgaengig(true));
}

// The postings of an import are one step, nested groups included; steps before and after stay steps.
TEST(Buchungsstand, GruppeIstEinSchritt)
{
    Buchungsstand s;
    QStringList liste;
    const auto buche = [&](const QString& zeile) {
        s.schrittMerken(false, buchung::aus(liste));
        liste.append(zeile);
        s.geaendert(false);
    };
    buche("vorher");
    s.gruppeBeginnen(false);
    buche("1");
    s.gruppeBeginnen(false);
    buche("2");
    s.gruppeBeenden(false);
    buche("3");
    s.gruppeBeenden(false);
    buche("danach");
    EXPECT_EQ(vorherigeZeilen(s, false), (QStringList{"vorher", "1", "2", "3"}));
    EXPECT_EQ(vorherigeZeilen(s, false), QStringList{"vorher"});
    EXPECT_EQ(vorherigeZeilen(s, false), QStringList{});
    EXPECT_FALSE(s.kannRueckgaengig(false));

    // An empty group records nothing; an unmatched end does no harm.
    liste.clear();
    s.gruppeBeginnen(false);
    s.gruppeBeenden(false);
    s.gruppeBeenden(false);
    EXPECT_FALSE(s.kannRueckgaengig(false));
    buche("a");
    buche("b");
    EXPECT_EQ(vorherigeZeilen(s, false), QStringList{"a"});
}

// An unreadable year's file is named once, however often it is read again, and again only after a
// reading in between succeeded; each ledger has its own.
TEST(Buchungsstand, UnlesbareDateiWirdEinmalGemeldet)
{
    Buchungsstand s;
    EXPECT_TRUE(s.unlesbar(false).isEmpty());
    EXPECT_TRUE(s.gelesen(false, "Konto2012.jb"));
    EXPECT_EQ(s.unlesbar(false), "Konto2012.jb");
    EXPECT_TRUE(s.unlesbar(true).isEmpty());
    EXPECT_FALSE(s.gelesen(false, "Konto2012.jb")) << "the same failure again";
    s.neuGeladen();
    EXPECT_EQ(s.unlesbar(false), "Konto2012.jb") << "a year load alone does not make the file readable";
    EXPECT_FALSE(s.gelesen(false, "Konto2012.jb"));
    EXPECT_TRUE(s.gelesen(true, "HandKasse2012.jb"));
    EXPECT_FALSE(s.gelesen(false, {}));
    EXPECT_TRUE(s.unlesbar(false).isEmpty());
    EXPECT_TRUE(s.gelesen(false, "Konto2012.jb")) << "unreadable once more after a good reading";
    EXPECT_TRUE(s.gelesen(false, "Konto2013.jb")) << "another file";
}

} // namespace

// Older steps keep only their differences: undoing any mix of postings, changes, deletions, groups and
// undos in between must give back every earlier list exactly, as whole copies would.
TEST(Buchungsstand, RueckgaengigGibtJedeFruehereListeGenauZurueck)
{
    std::mt19937 zufall(20131218);
    const auto bis = [&zufall](int n) { return std::uniform_int_distribution<int>(0, n)(zufall); };
    for (int lauf = 0; lauf < 40; ++lauf) {
        Buchungsstand s;
        QStringList liste;
        for (int i = 0; i < bis(30); ++i)
            liste.append(QStringLiteral("01.01.2013;Zeile %1;0,00;0,00").arg(i));
        std::vector<QStringList> erwartet; // the list before each recorded step, newest last
        int nummer = 0;
        const auto aendern = [&] {
            const QString neu = QStringLiteral("02.02.2013;Buchung %1;1,00;0,00").arg(++nummer);
            switch (bis(2)) {
            case 0: liste.insert(bis(int(liste.size())), neu); break;
            case 1: if (!liste.isEmpty()) liste.removeAt(bis(int(liste.size()) - 1)); break;
            default: if (!liste.isEmpty()) liste[bis(int(liste.size()) - 1)] = neu; break;
            }
        };
        for (int schritt = 0; schritt < 60; ++schritt) {
            const int art = bis(9);
            if (art == 0 && s.kannRueckgaengig(false)) {
                const auto zurueck = vorherigeZeilen(s, false);
                ASSERT_TRUE(zurueck);
                ASSERT_EQ(*zurueck, erwartet.back()) << "run " << lauf << ", step " << schritt;
                liste = *zurueck;
                erwartet.pop_back();
            } else if (art == 1) {
                s.gruppeBeginnen(false);
                for (int k = 0, n = 1 + bis(4); k < n; ++k) {
                    if (k == 0)
                        erwartet.push_back(liste);
                    s.schrittMerken(false, buchung::aus(liste));
                    aendern();
                    s.geaendert(false);
                }
                s.gruppeBeenden(false);
            } else {
                erwartet.push_back(liste);
                s.schrittMerken(false, buchung::aus(liste));
                aendern();
                s.geaendert(false);
            }
        }
        while (s.kannRueckgaengig(false)) {
            const auto zurueck = vorherigeZeilen(s, false);
            ASSERT_EQ(*zurueck, erwartet.back()) << "run " << lauf;
            erwartet.pop_back();
        }
        EXPECT_TRUE(erwartet.empty());
    }
}
