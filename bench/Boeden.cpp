// Every figure of the program next to its floor, measured in the same process on the same files, as a
// ratio: "Laden" and a posting against reading and splitting the year's files, start-up against a plain
// window with the same controls, printing every statement against plain QPdfWriter pages; the first
// show of a statement page and the peak memory against their fixed goals.
// Run: build-rel/bench/gartolan_boeden --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "Abrechnung.h"
#include "Benchverein.h"
#include "Drucken.h"
#include "Form1.h"
#include "SchlichtesFenster.h"
#include "Synthetik.h"
#include "Textdatei.h"
#include "Umgebung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <functional>

namespace {

constexpr double kBild = 16.0; // ms: one frame at 60 Hz

double ms(const std::function<void()>& tun)
{
    QElapsedTimer uhr;
    uhr.start();
    tun();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// The floor of a load: every file of the year read, decoded, cut into lines and split at ";".
double lesenUndTeilen(const Umgebung& u)
{
    return ms([&u] {
        qsizetype felder = 0;
        for (const char* name : {"V.dat", "Config.ini", "Config1.ini", "Mitgliedsdaten2013.jb", "Mitgliedsdaten2012.jb",
                                 "Konto2013.jb", "HandKasse2013.jb"}) {
            QStringList zeilen;
            textdatei::lesen(u.pfad(QString::fromLatin1(name)), zeilen);
            for (const QString& z : std::as_const(zeilen))
                felder += z.split(u';').size();
        }
        benchmark::DoNotOptimize(felder);
    });
}

// Figure and floor of each iteration, reported as their sums' ratio.
struct Vergleich {
    double figur = 0, boden = 0, malen = 0;
    int laeufe = 0;
    void add(benchmark::State& state, double f, double b, double m = 0)
    {
        figur += f;
        boden += b;
        malen += m;
        ++laeufe;
        state.SetIterationTime(f / 1000.0);
    }
    void melden(benchmark::State& state, double ziel) const
    {
        state.counters["floor_ms"] = boden / laeufe;
        state.counters["ratio"] = figur / boden;
        state.counters["goal_ratio"] = ziel;
        state.counters["frames"] = (figur + malen) / laeufe / kBild;
        if (malen > 0)
            state.counters["paint_ms"] = malen / laeufe;
        state.counters["peak_MB"] = spitzenspeicherMB();
    }
};

// The repaint of the shown window that follows an action.
double malen() { return ms([] { QApplication::processEvents(); }); }

void zeigen(QWidget& w)
{
    w.resize(1280, 800);
    w.show();
    QApplication::processEvents();
}

// Starts the window, shows it and opens the tab at `reiter`, as the treasurer would before the action.
void aufReiter(Form1& f, int reiter)
{
    f.starten();
    zeigen(f);
    f.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(reiter);
    QApplication::processEvents();
}

// "Laden": the whole JahrLaden of the shown window; the repaint that follows is reported apart, and
// "frames" counts both.
void BM_Laden(benchmark::State& state)
{
    Verein t(state);
    Form1 f(t.umgebung);
    f.starten();
    zeigen(f);
    Vergleich v;
    for (auto _ : state) {
        // Another date in the closing line: every load lays out its totals anew, as a load of other files.
        t.tage = 1 - t.tage;
        const double boden = lesenUndTeilen(t.umgebung);
        const double figur = ms([&f] { f.JahrLaden(); });
        v.add(state, figur, boden, malen());
    }
    v.melden(state, 3.0);
}

// The plain window of the program's controls, built, shown and closed.
void schlichtesFenster(const QMap<QString, int>& arten)
{
    const auto fenster = schlicht::fenster(arten);
    zeigen(*fenster);
}

// Start-up to the shown window with the first member, against the plain window.
void BM_Start(benchmark::State& state)
{
    Verein t(state);
    QMap<QString, int> arten;
    {
        Form1 f(t.umgebung);
        arten = schlicht::steuerelemente(f);
    }
    int anzahl = 0;
    for (int a : arten)
        anzahl += a;
    Vergleich v;
    double schritte[3] = {};
    for (auto _ : state) {
        const double boden = ms([&arten] { schlichtesFenster(arten); });
        double teil[3] = {};
        const double figur = ms([&t, &teil] {
            QElapsedTimer uhr;
            uhr.start();
            Form1 f(t.umgebung);
            teil[0] = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
            f.starten();
            teil[1] = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
            zeigen(f);
            teil[2] = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        });
        v.add(state, figur, boden);
        for (int i = 0; i < 3; ++i)
            schritte[i] += teil[i] - (i > 0 ? teil[i - 1] : 0);
    }
    v.melden(state, 2.0);
    // Where start-up goes: building the window, the start-up steps, the first show; the rest is closing it.
    state.counters["build_ms"] = schritte[0] / v.laeufe;
    state.counters["steps_ms"] = schritte[1] / v.laeufe;
    state.counters["show_ms"] = schritte[2] / v.laeufe;
    state.counters["controls"] = anzahl;
}

// One fresh process of the probe, from its start to its report of the shown window, in ms; -1 when it
// did not report. meldungen: the message boxes the start showed.
double probeLaufen(const QStringList& argumente, int& meldungen)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer uhr;
    uhr.start();
    probe.start(QStringLiteral(GARTOLAN_STARTPROBE), argumente);
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return -1;
    const double zeit = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    const QList<QByteArray> worte = probe.readAllStandardOutput().trimmed().split(' ');
    if (worte.size() != 2 || worte[0] != "gezeigt")
        return -1;
    meldungen = worte[1].toInt();
    return zeit;
}

// Start-up as the desktop starts the program: a process of its own from its start to the shown window
// with the first member (the program's own start, real services, the data folder of this year's club),
// against a process of its own showing the plain window of the same controls.
void BM_StartProzess(benchmark::State& state)
{
    SynthetischerVerein v;
    v.mitglieder = static_cast<int>(state.range(0));
    v.buchungen = static_cast<int>(state.range(1));
    v.jahr = QDate::currentDate().year(); // the probe starts on today's date, as the program does
    QTemporaryDir ordner;
    synthetischenVereinSchreiben(ordner.path(), v);
    QStringList arten;
    {
        Umgebung u;
        u.datenordner = ordner.path();
        Form1 f(u);
        arten = schlicht::alsArgumente(schlicht::steuerelemente(f));
    }
    arten.prepend(QStringLiteral("fenster"));
    Vergleich vergleich;
    int meldungen = 0, keine = 0;
    for (auto _ : state) {
        const double boden = probeLaufen(arten, keine);
        const double figur = probeLaufen({QStringLiteral("programm"), ordner.path()}, meldungen);
        if (boden < 0 || figur < 0) {
            state.SkipWithError("the probe did not report a shown window");
            break;
        }
        vergleich.add(state, figur, boden);
    }
    if (vergleich.laeufe > 0)
        vergleich.melden(state, 2.0);
    state.counters["messages"] = meldungen;
}

// Posting one entry with "OK" on the shown ledger tab, against reading and splitting the year's files;
// the repaint apart as for "Laden".
void BM_Buchen(benchmark::State& state)
{
    Verein t(state);
    Form1 f(t.umgebung);
    aufReiter(f, 2);
    std::array<QLineEdit*, 4> felder{};
    for (int i = 0; i < 4; ++i)
        felder[static_cast<std::size_t>(i)] = f.findChild<QLineEdit*>(QStringLiteral("Text10_%1").arg(i));
    auto* ok = f.findChild<QPushButton*>(QStringLiteral("Command12_0"));
    Vergleich v;
    int tag = 0;
    for (auto _ : state) {
        const double boden = lesenUndTeilen(t.umgebung);
        const QString datum = QDate(2013, 1, 1).addDays(tag++ % 330).toString(QStringLiteral("dd.MM.yyyy"));
        const double figur = ms([&] {
            felder[0]->setText(datum);
            felder[1]->setText(QStringLiteral("Spende Sommerfest"));
            felder[2]->setText(QStringLiteral("12,50"));
            felder[3]->setText(QStringLiteral("0,00"));
            ok->click();
        });
        v.add(state, figur, boden, malen());
    }
    v.melden(state, 1.0);
}

// A statement page drawn with plain QPainter calls: its texts and lines, no program code.
void schlichteSeite(QPainter& p, const Seite& s, double skala)
{
    p.save();
    p.scale(skala, skala);
    for (const Zeichenschritt& z : s.schritte) {
        if (z.art == Zeichenschritt::Art::Text) {
            QFont schrift(QStringLiteral("Arial"));
            schrift.setPointSizeF(z.groesse);
            schrift.setBold(z.fett);
            p.setFont(schrift);
            p.setPen(QColor::fromRgb(z.farbe));
            p.drawText(QPointF(z.x, z.y + z.groesse), z.text);
        } else {
            p.setPen(Qt::black);
            if (z.art == Zeichenschritt::Art::Rahmen)
                p.drawRect(QRectF(z.x, z.y, z.x2 - z.x, z.y2 - z.y));
            else
                p.drawLine(QPointF(z.x, z.y), QPointF(z.x2, z.y2));
        }
    }
    p.restore();
}

// Printing every statement to PDF (the pages made as the print button makes them), against QPdfWriter
// writing as many pages of the same steps with plain QPainter calls.
void BM_Pdf(benchmark::State& state)
{
    Verein t(state);
    Form1 f(t.umgebung);
    f.starten();
    const abrechnung::Eingaben e = f.abrechnungen().eingaben();
    const auto n = static_cast<qint16>(e.mitglieder.size());
    QTemporaryDir ordner;
    Vergleich v;
    for (auto _ : state) {
        const abrechnung::Seitenlauf muster(e);
        const Seite vorlage = muster.seite(0);
        const double boden = ms([&] {
            QPdfWriter pdf(ordner.filePath(QStringLiteral("boden.pdf")));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(1200);
            QPainter p(&pdf);
            const double skala = p.viewport().width() / static_cast<double>(Seite::kBreite);
            for (int i = 0; i < n; ++i) {
                if (i > 0)
                    pdf.newPage();
                schlichteSeite(p, vorlage, skala);
            }
        });
        const abrechnung::Seitenlauf lauf(e);
        const double figur = ms([&] {
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
            drucker.setPageSize(QPageSize(QPageSize::A4));
            const auto r = druck::SeitenDrucken(drucker, lauf.seite(0), lauf.seiten(0, n - 1), 0,
                                                 static_cast<qint16>(n - 1), QString());
            if (r.blaetter != n)
                state.SkipWithError("not every page printed");
        });
        v.add(state, figur, boden);
    }
    v.melden(state, 1.0);
}

// The first show of a statement page: "+" to a page not shown before, painted. No floor: one frame.
void BM_ErsteSeite(benchmark::State& state)
{
    Verein t(state);
    Form1 f(t.umgebung);
    aufReiter(f, 1);
    auto* plus = f.findChild<QPushButton*>(QStringLiteral("Command9_0"));
    double summe = 0;
    int laeufe = 0;
    for (auto _ : state) {
        const double figur = ms([plus] {
            plus->click();
            QApplication::processEvents();
        });
        summe += figur;
        ++laeufe;
        state.SetIterationTime(figur / 1000.0);
    }
    state.counters["frames"] = summe / laeufe / kBild;
    state.counters["peak_MB"] = spitzenspeicherMB();
}

} // namespace

BENCHMARK(BM_Laden)->ArgsProduct({{100, 1000}, {1000, 10000}})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start)->ArgsProduct({{100, 1000}, {1000, 10000}})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartProzess)->ArgsProduct({{100, 1000}, {1000, 10000}})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Buchen)->ArgsProduct({{100, 1000}, {1000, 10000}})->UseManualTime()->Unit(benchmark::kMillisecond);
// The smaller club has 99 pages to flip to, so each run flips a fixed number of times.
BENCHMARK(BM_ErsteSeite)->ArgsProduct({{100, 1000}, {1000, 10000}})->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->ArgsProduct({{100, 1000}, {1000, 10000}})->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
