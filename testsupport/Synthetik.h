// Synthetic clubs of any size in the program's own file formats, for benchmarks and robustness tests.
#pragma once

#include <QString>

struct SynthetischerVerein {
    int mitglieder = 100;
    int buchungen = 1000; // entries of the bank ledger of the year
    int jahr = 2013;
};

// Writes V.dat, Config.ini, Config1.ini, the member files of jahr and jahr-1, Konto<jahr>.jb,
// Konto<jahr-1>.jb and HandKasse<jahr>.jb into ordner. Deterministic for equal parameters.
void synthetischenVereinSchreiben(const QString& ordner, const SynthetischerVerein& v);
