// The two ledger files of a year, loading with the year carry-over, and saving the active ledger.
#pragma once

#include "Ergebnis.h"
#include "Programmzustand.h"
#include "Umgebung.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace kontodatei {

// Captions of the switch button: it offers the other ledger.
inline const QString kKnopfKontoAktiv = QStringLiteral("Kasse Kassenwart");
inline const QString kKnopfKasseAktiv = QStringLiteral("Konto Sparkasse");

QString kontoDateiname(const QString& jahr);  // "Konto" + jahr + ".jb"
QString kassenDateiname(const QString& jahr); // "HandKasse" + jahr + ".jb"
QString dateiname(bool kasse, const QString& jahr);
QString kontoUeberschrift(const QString& vereinsname, const QString& bankname); // "Konto " + name + " " + bank
QString kassenUeberschrift(const QString& vereinsname); // "Handkasse Kassenwart  " + name

// A message the window shows with the title "Hinweis" and an OK button.
struct Meldung {
    QString text;
    Symbol symbol = Symbol::Warnung;
};

// Reads the lines of a ledger file. Empty lines are left out and reading goes on after them, so a
// later save loses no entry; every other line is taken as it stands.
Ergebnis lesen(const QString& pfad, QStringList& zeilen);

// The normalisation of a year's file after reading, done only when the date field of the last line
// has its first "." at the third character: the first line becomes fields 0, 1, 4, 3 (the fifth field
// of the older layout takes the deposit's place; an empty fifth field leaves it a four-field entry),
// every later line keeps its first four fields. A line
// that lacks a field for this, or would not come out as a sound entry, stays unchanged.
void normalisieren(QStringList& zeilen);

// Why a ledger whose year's file could not be read takes no posting and is not written.
QString gesperrtText(const QString& datei);

// Deposits added and withdrawals subtracted line by line in single precision; lines that are no sound
// entry count 0.
float saldo(const QStringList& zeilen);

// today "dd.mm.yyyy" + ";Übertrag Saldo " + vorjahr + ";" + uebertrag as "####0.00" + ";0,00"
QString uebertragZeile(const QDate& heute, const QString& vorjahr, float uebertrag);

// Makes the bank account (kasse false) or the cash box the active ledger: KasseAktiv and Kontodatei
// of zustand.Jahr. Buchungsliste() follows KasseAktiv.
void aktivieren(Programmzustand& zustand, bool kasse);

// KontoLaden: fills the active ledger from its file (normalised, in date order) or, when the year has
// no file yet, starts it with the carry-over line from the previous year's file of the same ledger
// (its balance as that ledger shows it, normalised), which it writes as the year's file. Returns the
// messages to show, in order. With konto.NichtsAnlegen the carry-over line stays in memory only. A year's file that cannot be read leaves the ledger empty and marks it
// unreadable in the edit state: no posting and no save until a later reading succeeds; the message
// naming the file comes only the first time. A carry-over file that cannot be written keeps its
// line in memory and marks the ledger unsaved, so a later "Yes" to the save question writes it.
std::vector<Meldung> KontoLaden(Programmzustand& zustand, const Umgebung& umgebung);

// Appends the lines of the cash-box file of zustand.Jahr to Kassenliste when the file exists (empty
// lines left out, normalised as the bank file, ordered only when shown). A missing file is normal. A
// file that cannot be read appends nothing and marks the cash box unreadable (see KontoLaden).
std::vector<Meldung> kassendateiAnhaengen(Programmzustand& zustand, const Umgebung& umgebung);

// "Speichern": writes only the active ledger, whole and atomically, to its file of zustand.Jahr.
// On failure the message names the file; the old file and the entries in memory stay as they were.
// A ledger whose year's file could not be read is refused with gesperrtText.
Ergebnis speichern(Programmzustand& zustand, const Umgebung& umgebung);
// Writes every ledger with unsaved postings (bank account, then cash box), stopping at the first
// failure; the answer "Yes" to the save question uses it, so no ledger's postings are lost unasked.
Ergebnis geaenderteSpeichern(Programmzustand& zustand, const Umgebung& umgebung);

} // namespace kontodatei
