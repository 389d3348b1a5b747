// Start-up to the first shown member and JahrLaden for synthetic clubs, with the process's peak memory.
// Run: build/ci/bench/gartolan_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "Benchverein.h"
#include "Form1.h"
#include "Synthetik.h"
#include "Textdatei.h"
#include "Umgebung.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

void BM_Start(benchmark::State& state)
{
    Verein t(state);
    for (auto _ : state) {
        Form1 f(t.umgebung);
        f.starten();
        benchmark::DoNotOptimize(f.findChild<QLineEdit*>("Text3_0")->text());
    }
    state.counters["peak_MB"] = spitzenspeicherMB();
}

void BM_JahrLaden(benchmark::State& state)
{
    Verein t(state);
    Form1 f(t.umgebung);
    f.starten();
    for (auto _ : state)
        f.JahrLaden();
    state.counters["peak_MB"] = spitzenspeicherMB();
}


// For comparison: only reading the member files and the bank ledger, without anything the program does.
void BM_NurLesen(benchmark::State& state)
{
    Verein t(state);
    for (auto _ : state) {
        QStringList a, b, c;
        textdatei::lesen(t.pfad("Mitgliedsdaten2013.jb"), a);
        textdatei::lesen(t.pfad("Mitgliedsdaten2012.jb"), b);
        textdatei::lesen(t.pfad("Konto2013.jb"), c);
        benchmark::DoNotOptimize(a.size() + b.size() + c.size());
    }
}

} // namespace

BENCHMARK(BM_NurLesen)->ArgsProduct({{100, 1000}, {1000, 10000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start)->ArgsProduct({{100, 1000}, {1000, 10000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JahrLaden)->ArgsProduct({{100, 1000}, {1000, 10000}})->Unit(benchmark::kMillisecond);
