// The ledgers' edit state: which step leaves which ledger unsaved, and when the ledger question is due.
#include "Buchungsstand.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Stand = buchungsstand::Stand;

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
const auto erledigt = [](Buchungsstand& s) { s.frageErledigt(); };
const auto laden = [](Buchungsstand& s) { s.neuGeladen(); };

class Uebergaenge : public ::testing::TestWithParam<Fall> {};

TEST_P(Uebergaenge, StandUndFrage)
{
    Buchungsstand s;
    for (const auto& schritt : GetParam().schritte)
        schritt(s);
    EXPECT_EQ(s.stand(false), GetParam().konto);
    EXPECT_EQ(s.stand(true), GetParam().kasse);
    EXPECT_EQ(s.KontoGeaendert(), GetParam().frage);
    EXPECT_EQ(s.ungespeichert(false), GetParam().konto == Stand::Geaendert);
    EXPECT_EQ(s.ungespeichert(true), GetParam().kasse == Stand::Geaendert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebergaenge,
    ::testing::Values(
        Fall{"Anfang", {}, Stand::Unveraendert, Stand::Unveraendert, false},
        Fall{"BuchungImKonto", {bucheKonto}, Stand::Geaendert, Stand::Unveraendert, true},
        Fall{"BuchungInDerKasse", {bucheKasse}, Stand::Unveraendert, Stand::Geaendert, true},
        // "Speichern" alone does not settle the question; it saves nothing more after a Yes.
        Fall{"GespeichertFragtNoch", {bucheKonto, speichereKonto}, Stand::Gespeichert, Stand::Unveraendert, true},
        Fall{"GespeichertUndErledigt", {bucheKonto, speichereKonto, erledigt}, Stand::Gespeichert, Stand::Unveraendert,
             false},
        // An emptied member field group must not hide postings that are neither saved nor declined.
        Fall{"ErledigtVerdecktKeineBuchung", {bucheKasse, erledigt}, Stand::Unveraendert, Stand::Geaendert, true},
        Fall{"NeinVerwirftBeide", {bucheKonto, bucheKasse, nein}, Stand::Verworfen, Stand::Verworfen, false},
        Fall{"NeinLaesstGespeichertes", {bucheKonto, speichereKonto, bucheKasse, nein}, Stand::Gespeichert,
             Stand::Verworfen, false},
        Fall{"NachNeinWiederGebucht", {bucheKonto, nein, bucheKonto}, Stand::Geaendert, Stand::Unveraendert, true},
        Fall{"EinesGespeichertEinesOffen", {bucheKonto, bucheKasse, erledigt, speichereKonto}, Stand::Gespeichert,
             Stand::Geaendert, true},
        Fall{"BeideGespeichert", {bucheKonto, bucheKasse, erledigt, speichereKonto, speichereKasse},
             Stand::Gespeichert, Stand::Gespeichert, false},
        Fall{"LadenVergisstAlles", {bucheKonto, bucheKasse, laden}, Stand::Unveraendert, Stand::Unveraendert, false}),
    [](const auto& fall) { return std::string(fall.param.name); });

} // namespace
