// Start-up to the first shown member and JahrLaden for synthetic clubs, with the process's peak memory.
// Run: build/ci/bench/gartolan_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "Form1.h"
#include "Synthetik.h"
#include "Textdatei.h"
#include "Umgebung.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double spitzenspeicherMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

// Message boxes that nobody reads: OK, or No to a question.
class StilleMeldungen : public Meldungen {
public:
    Antwort zeige(const QString&, const QString&, Knoepfe knoepfe, Symbol) override
    {
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
    }
};

// A synthetic club of state.range(0) members and state.range(1) bank entries in a temporary data
// folder, on 20 November 2013.
struct Verein {
    explicit Verein(const benchmark::State& state)
    {
        SynthetischerVerein v;
        v.mitglieder = static_cast<int>(state.range(0));
        v.buchungen = static_cast<int>(state.range(1));
        v.jahr = 2013;
        synthetischenVereinSchreiben(ordner.path(), v);
        umgebung.datenordner = ordner.path();
        umgebung.heute = [] { return QDate(2013, 11, 20); };
        umgebung.meldungen = &meldungen;
    }
    QString pfad(const QString& name) const { return umgebung.pfad(name); }

    QTemporaryDir ordner;
    StilleMeldungen meldungen;
    Umgebung umgebung;
};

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
