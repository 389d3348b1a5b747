// Benchmarks of the statements: laying out every page of synthetic clubs, the totals alone and the
// first page of a run, rendering one page at 96 dpi, printing 1,000 pages to PDF.
// Run: build/statements/bench/statements_bench --benchmark_repetitions=3
#include "Abrechnung.h"
#include "Drucken.h"
#include "Zeichnen.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include <optional>

#include <benchmark/benchmark.h>

namespace {

// A club of n members with varied readings and insurance, last year's records for all but every
// tenth member, the contact persons somewhere in the middle.
abrechnung::Eingaben synthetischerVerein(int n)
{
    abrechnung::Eingaben e;
    e.jahr = QStringLiteral("2015");
    e.vereinsname = QStringLiteral("Kleingartenverein Synthetik e.V.");
    e.heute = QDate(2015, 11, 20);
    Preise& p = e.preise;
    p.stromkosten = QStringLiteral("0,29");
    p.wasserkosten = QStringLiteral("2,20");
    p.energiepauschale = QStringLiteral("25");
    p.beitrag = QStringLiteral("42,00");
    p.pacht = QStringLiteral("0,21");
    p.steuer = QStringLiteral("0,02");
    p.flaeche = QStringLiteral("0,05");
    p.ueberweisdatum = QStringLiteral("15.12.2015");
    p.stromkostenVorjahr = QStringLiteral("0,27");
    p.wasserkostenVorjahr = QStringLiteral("2,10");
    p.vorauszahlungStrom = true;
    p.vorauszahlungWasser = true;
    e.verein = {QStringLiteral("Sparkasse"), QStringLiteral("DE44 1234 5678 0000 1122 33"), QStringLiteral("SOLADES1GTS"),
                QStringLiteral("Name%1,Vorname%1").arg(n / 2), QStringLiteral("Name%1,Vorname%1").arg(n / 3),
                QStringLiteral("Dieter Fuchs"), QStringLiteral("Herr")};
    for (int i = 0; i < n; ++i) {
        const int strom = 1000 + i * 37 % 5000, wasser = 100 + i * 7 % 300;
        const QString name = i % 25 == 0 ? QStringLiteral("Name%12").arg(i) : QStringLiteral("Name%1").arg(i);
        const auto satz = [&](int sa, int se, int wa, int we) {
            return Mitglied::ausFeldern({name, QStringLiteral("Vorname%1").arg(i), QStringLiteral("Gartenweg %1").arg(i),
                                         QStringLiteral("12345 Gartenstadt/OT Süd"), QStringLiteral("0123 %1").arg(i),
                                         QString::number(i + 1), i % 4 ? QStringLiteral("320") : QStringLiteral("412,5"),
                                         QString::number(i % 4), QStringLiteral("12,50"),
                                         i % 30 ? QStringLiteral("4,80") : QString(), QStringLiteral("0,00"),
                                         QStringLiteral("8,20"), QString::number(sa), QString::number(se),
                                         QString::number(wa), QString::number(we)});
        };
        e.mitglieder.push_back(satz(strom, strom + 300 + i % 900, wasser, wasser + 10 + i % 40));
        e.vorjahr.push_back(i % 10 ? std::optional(satz(strom - 500, strom, wasser - 20, wasser)) : std::nullopt);
    }
    return e;
}

// Bytes a page holds of its own: the step list and the texts no other page shares.
std::size_t eigeneBytes(const Seite& s)
{
    std::size_t b = sizeof(Seite) + s.schritte.capacity() * sizeof(Zeichenschritt);
    for (const auto& z : s.schritte)
        if (z.text.isDetached())
            b += static_cast<std::size_t>(z.text.capacity()) * sizeof(QChar) + 16;
    return b;
}

// Every page made, as printing every statement makes them.
void BM_AlleSeiten(benchmark::State& state)
{
    const auto e = synthetischerVerein(static_cast<int>(state.range(0)));
    std::size_t bytes = 0, schritte = 0;
    for (auto _ : state) {
        const abrechnung::Seitenlauf lauf(e);
        const std::vector<Seite>& seiten = lauf.seiten(0, lauf.anzahl() - 1);
        benchmark::DoNotOptimize(seiten.data());
        state.PauseTiming();
        bytes = schritte = 0;
        for (const Seite& s : seiten) {
            bytes += eigeneBytes(s);
            schritte += s.schritte.size();
        }
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.range(0));
    state.counters["bytes_per_page"] = static_cast<double>(bytes) / n;
    state.counters["steps_per_page"] = static_cast<double>(schritte) / n;
}
BENCHMARK(BM_AlleSeiten)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What a load pays now: every member's total, no page; and then the one page shown first.
void BM_SeitenlaufSummen(benchmark::State& state)
{
    const auto e = synthetischerVerein(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const abrechnung::Seitenlauf lauf(e);
        benchmark::DoNotOptimize(lauf.summen().size());
    }
}
BENCHMARK(BM_SeitenlaufSummen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The totals alone: what a load computes for every member before any page is made.
void BM_Summen(benchmark::State& state)
{
    const auto e = synthetischerVerein(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(abrechnung::Summen(e).size());
}
BENCHMARK(BM_Summen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SeitenlaufErsteSeite(benchmark::State& state)
{
    const auto e = synthetischerVerein(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const abrechnung::Seitenlauf lauf(e);
        state.ResumeTiming();
        benchmark::DoNotOptimize(lauf.seite(0).schritte.size());
    }
}
// Each iteration pays a paused run of totals, so a fixed count keeps the benchmark short.
BENCHMARK(BM_SeitenlaufErsteSeite)->Arg(100)->Arg(1000)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_SeiteRendern(benchmark::State& state)
{
    const abrechnung::Seitenlauf lauf(synthetischerVerein(10));
    for (auto _ : state) {
        QImage bild = zeichnen::alsBild(lauf.seite(3));
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_SeiteRendern)->Unit(benchmark::kMillisecond);

void BM_Drucken1000Seiten(benchmark::State& state)
{
    const abrechnung::Seitenlauf lauf(synthetischerVerein(1000));
    const std::vector<Seite>& seiten = lauf.seiten(0, lauf.anzahl() - 1);
    QTemporaryDir ordner;
    qint64 groesse = 0;
    for (auto _ : state) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
        drucker.setPageSize(QPageSize(QPageSize::A4));
        const auto r = druck::SeitenDrucken(drucker, seiten.front(), seiten, 0, 999, QString());
        if (r.blaetter != 1000)
            state.SkipWithError("not every page printed");
        state.PauseTiming();
        groesse = QFileInfo(ordner.filePath(QStringLiteral("druck.pdf"))).size();
        state.ResumeTiming();
    }
    state.counters["pdf_MB"] = static_cast<double>(groesse) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Drucken1000Seiten)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
