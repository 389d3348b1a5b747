// The synthetic club and the silent message boxes that the whole-program benchmarks measure on.
#pragma once

#include "Synthetik.h"
#include "Umgebung.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

// The process's peak resident memory so far, in MB.
inline double spitzenspeicherMB()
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
// folder, on 20 November 2013 plus tage days.
struct Verein {
    explicit Verein(const benchmark::State& state)
    {
        SynthetischerVerein v;
        v.mitglieder = static_cast<int>(state.range(0));
        v.buchungen = static_cast<int>(state.range(1));
        v.jahr = 2013;
        synthetischenVereinSchreiben(ordner.path(), v);
        umgebung.datenordner = ordner.path();
        umgebung.heute = [this] { return QDate(2013, 11, 20).addDays(tage); };
        umgebung.meldungen = &meldungen;
    }
    Verein(const Verein&) = delete; // today's date refers to this object
    Verein& operator=(const Verein&) = delete;

    QString pfad(const QString& name) const { return umgebung.pfad(name); }

    QTemporaryDir ordner;
    int tage = 0; // moves today's date, so a load cannot keep the statement run of the load before
    StilleMeldungen meldungen;
    Umgebung umgebung;
};
