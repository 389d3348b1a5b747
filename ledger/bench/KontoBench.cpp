// Benchmarks of the ledger: loading and ordering a ledger file, and the whole refresh of the tab (the
// members' accounts apart: accounts/bench).
#include "Konten.h"
#include "Kontoansicht.h"
#include "Kontodatei.h"
#include "KontofuehrungTab.h"
#include "Ordnung.h"
#include "Textdatei.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class Stille : public Meldungen {
public:
    Antwort zeige(const QString&, const QString&, Knoepfe k, Symbol) override
    {
        return k == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
    }
};

const QStringList kNamen{"Bäcker,Anna",     "Schröder,Jürgen", "Özdemir,Ayse", "Krüger,Heinz",
                         "Weiß,Monika",     "Lehmann2,Paul",   "von Haller,Sophie", "Fuchs,Dieter",
                         "Nowak,Ewa",       "Brandt,Günther",  "Zimmermann,Ute", "Yilmaz,Emre"};

// n entries of one year in shuffled order, in the shape of the demo club's ledgers.
QStringList buchungen(int n)
{
    static const QStringList vorgaenge{"Eon Avacon", "Steuern (Stadt)", "Eon Avacon Wasser", "Gartenzeitung 2012",
                                       "BV Mitglieds/Vers.Beiträge 2012", "BV Pacht 2012", "Briefmarken"};
    QRandomGenerator zufall(2012);
    QStringList zeilen{"02.01.2012;Übertrag Saldo 2011;1873,40;0,00"};
    for (int i = 1; i < n; ++i) {
        const QDate tag = QDate(2012, 1, 1).addDays(zufall.bounded(366));
        const bool abrechnung = zufall.bounded(4) == 0;
        const QString vorgang = abrechnung ? "Abrechnung " + kNamen[zufall.bounded(kNamen.size())].section(u',', 0, 0)
                                           : vorgaenge[zufall.bounded(vorgaenge.size())];
        const QString betrag = QString::number(zufall.bounded(100000) / 100.0, 'f', 2).replace(u'.', u',');
        zeilen << tag.toString("dd.MM.yyyy") + u';' + vorgang + u';' + (abrechnung ? betrag : "0,00") + u';'
                      + (abrechnung ? "0,00" : betrag);
    }
    return zeilen;
}

// The name list without marks: the tab's own work, without the members' accounts.
struct KeineKonten : Kontenauskunft {
    Namensmarken namensmarken() const override { return {}; }
    Zahlungsbezug bezugFuer(qsizetype) const override { return {}; }
    bool namensvetter(qsizetype) const override { return false; }
};

struct Ordner {
    QTemporaryDir dir;
    Stille stille;
    Umgebung umgebung;
    explicit Ordner(int n)
    {
        umgebung.datenordner = dir.path();
        umgebung.heute = [] { return QDate(2012, 11, 20); };
        umgebung.meldungen = &stille;
        if (!textdatei::schreiben(umgebung.pfad("Konto2012.jb"), buchungen(n)))
            qFatal("cannot write the benchmark ledger");
    }
};

// The members of the benchmark club, their names as the name list shows them.
Mitgliederbestand mitglieder()
{
    Jahrgang j;
    j.jahr = "2012";
    j.datei = Mitgliedsdateistand::Gelesen;
    for (const QString& name : kNamen) {
        Mitglied::Felder f{};
        f[Mitglied::Name] = name.section(u',', 0, 0);
        f[Mitglied::Vorname] = name.section(u',', 1);
        j.mitglieder.push_back(Mitglied::ausFeldern(f));
    }
    Mitgliederbestand m;
    m.uebernehmen(std::move(j));
    return m;
}

// The ledger tab with everything it reads, the bank account of the year loaded and shown.
struct Reiter {
    explicit Reiter(int n) : ordner(n), bestand(mitglieder()), tab(konten, bestand, abrechnungen, mitgliedskonten, einstellungen, ordner.umgebung)
    {
        tab.resize(1280, 720);
        tab.show();
        jahrLaden();
    }
    void jahrLaden()
    {
        konten.beginnen("2012");
        konten.kassendateiAnhaengen(ordner.umgebung);
        konten.laden(ordner.umgebung);
        tab.jahrAnzeigen();
    }
    Ordner ordner;
    Konten konten;
    Mitgliederbestand bestand;
    abrechnung::Seitenlauf abrechnungen;
    KeineKonten mitgliedskonten; // the accounts' own cost: accounts/bench
    Einstellungsstand einstellungen;
    KontofuehrungTab tab;
};

// Reading the year's file: lines, normalisation, date order.
void BM_LadenUndOrdnen(benchmark::State& state)
{
    Ordner ordner(static_cast<int>(state.range(0)));
    Konten konten;
    konten.beginnen("2012");
    for (auto _ : state) {
        konten.laden(ordner.umgebung);
        benchmark::DoNotOptimize(konten.aktive().size());
    }
}

// Ordering the whole ledger when it is in order but for a new last entry (the refresh after anything
// but a single posting costs this).
void BM_Ordnen(benchmark::State& state)
{
    Buchungen liste = buchung::aus(buchungen(static_cast<int>(state.range(0))));
    ordnung::NachDatumOrdnen(liste);
    const Buchung neu = Buchung::aus("01.06.2012;Neue Buchung;1,00;0,00");
    for (auto _ : state) {
        liste.append(neu);
        ordnung::NachDatumOrdnen(liste);
        state.PauseTiming();
        liste.removeOne(neu);
        state.ResumeTiming();
    }
}

// Placing one posting into the ordered ledger, as the refresh after a posting does.
void BM_Einordnen(benchmark::State& state)
{
    Buchungen liste = buchung::aus(buchungen(static_cast<int>(state.range(0))));
    ordnung::NachDatumOrdnen(liste);
    const Buchung neu = Buchung::aus("01.06.2012;Neue Buchung;1,00;0,00");
    for (auto _ : state) {
        ordnung::Einordnen(liste, neu);
        state.PauseTiming();
        liste.removeOne(neu);
        state.ResumeTiming();
    }
}

// The view rows of the whole ledger with their running balance, without widgets.
void BM_Ansicht(benchmark::State& state)
{
    Buchungen liste = buchung::aus(buchungen(static_cast<int>(state.range(0))));
    ordnung::NachDatumOrdnen(liste);
    for (auto _ : state) {
        float saldo = 0.0f;
        for (qsizetype i = 0; i < liste.size(); ++i) {
            buchung::verbuchen(saldo, liste[i]);
            benchmark::DoNotOptimize(kontoansicht::zeile(liste[i], i, saldo).spalten[4]);
        }
    }
}

// The whole refresh of the visible tab after a year load: read, order, view, balance, member list, marks.
void BM_KontoAnzeigenNachJahrLaden(benchmark::State& state)
{
    Reiter r(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        r.jahrLaden();
        QCoreApplication::processEvents();
    }
}

// The refresh after a posting: the entry placed in memory, the view changed in place, balance, marks.
// Each posting is undone untimed, so every round posts into the same ledger.
void BM_KontoAnzeigenNachBuchung(benchmark::State& state)
{
    Reiter r(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        r.konten.ok({"01.06.2012", "Abrechnung Krüger", "12,00", "0,00"});
        r.tab.KontoAnzeigen();
        QCoreApplication::processEvents();
        state.PauseTiming();
        r.konten.rueckgaengig();
        r.tab.KontoAnzeigen();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_LadenUndOrdnen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ordnen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Einordnen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ansicht)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KontoAnzeigenNachJahrLaden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KontoAnzeigenNachBuchung)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
