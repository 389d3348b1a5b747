// Benchmark of the members' accounts: every account of a club computed from its ledger, as each refresh
// of the ledger tab does.
#include "Mitgliedskonto.h"

#include <QDate>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

const QStringList kNamen{"Bäcker", "Schröder", "Özdemir", "Krüger", "Weiß", "Lehmann2", "von Haller", "Fuchs",
                         "Nowak",  "Brandt",   "Zimmermann", "Yilmaz"};

// range(0) members and a ledger of range(1) entries, a quarter of them statement payments named by their
// text (one member each), the rest other payees.
void BM_Mitgliedskonten(benchmark::State& state)
{
    std::vector<Mitglied> mitglieder;
    for (int i = 0; i < state.range(0); ++i) {
        Mitglied::Felder f{};
        f[Mitglied::Name] = kNamen[i % kNamen.size()] + QString::number(i);
        f[Mitglied::Vorname] = QStringLiteral("Vorname");
        mitglieder.push_back(Mitglied::ausFeldern(f));
    }
    const std::vector<abrechnung::Gesamtsumme> summen(mitglieder.size(), abrechnung::Gesamtsumme{12.0f});
    QRandomGenerator zufall(2012);
    QStringList liste{QString::fromUtf8("02.01.2012;Übertrag Saldo 2011;1873,40;0,00")};
    for (int i = 1; i < state.range(1); ++i) {
        const QString tag = QDate(2012, 1, 1).addDays(zufall.bounded(366)).toString(QStringLiteral("dd.MM.yyyy"));
        liste << (i % 4 == 0 ? tag + QStringLiteral(";Abrechnung ") + mitglieder[static_cast<std::size_t>(i) % mitglieder.size()].name().toString()
                                   + QStringLiteral(";12,00;0,00")
                             : tag + QStringLiteral(";Gartenzeitung 2012;0,00;36,00"));
    }
    const Buchungen b = buchung::aus(liste);
    mitgliedskonto::Eingaben e;
    e.jahr = QStringLiteral("2012");
    e.mitglieder = &mitglieder;
    e.summen = &summen;
    e.konto = &b;
    for (auto _ : state)
        benchmark::DoNotOptimize(mitgliedskonto::berechnen(e));
}

} // namespace

BENCHMARK(BM_Mitgliedskonten)->Args({100, 1000})->Args({1000, 10000})->Unit(benchmark::kMillisecond);
