// The two ledger files of a year: their names, reading them (with the normalisation of older
// layouts), the carry-over line of a new year, and the texts the ledger tab shows about them.
#pragma once

#include "Buchung.h"
#include "Ergebnis.h"
#include "Umgebung.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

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
// every later line keeps its first four fields. A line that lacks a field for this, or would not come
// out as a sound entry, stays unchanged.
void normalisieren(QStringList& zeilen);

// A ledger file read into entries: without empty lines, normalised, and with ordnen in date order.
Ergebnis buchungenLesen(const QString& pfad, bool ordnen, Buchungen& buchungen);

// Why a ledger whose year's file could not be read takes no posting and is not written.
QString gesperrtText(const QString& datei);

// The first line of a ledger that has no year before it: "01.01.<jahr>;Anfangsbestand;<betrag>;0,00".
inline const QString kAnfangsbestand = QStringLiteral("Anfangsbestand");
QString anfangsbestandZeile(const QString& jahr, const QString& betrag = QStringLiteral("0,00"));

// datum "dd.mm.yyyy" + ";Übertrag Saldo " + vorjahr + ";" + uebertrag as "####0.00" + ";0,00"
QString uebertragZeile(const QDate& datum, const QString& vorjahr, float uebertrag);

// A carry-over line of the next year that no longer fits the closing balance of jahr: the next year's
// file (`datei`, relative to the data folder), its lines, the position of the line "Übertrag Saldo
// <jahr>" and both amounts in cents.
struct Uebertragsabweichung {
    QString datei;
    QStringList zeilen;
    qsizetype zeile = -1;
    qint64 eingetragen = 0; // what the line carries (deposit minus withdrawal)
    qint64 kontostand = 0;  // the closing balance of jahr
};
// Compares the first line "Übertrag Saldo <jahr>" of the next year's file of the ledger with saldo, the
// closing balance of jahr; nullopt when they agree, or there is no such file or line, or it cannot be read.
std::optional<Uebertragsabweichung> uebertragVergleichen(const Umgebung& umgebung, bool kasse, const QString& jahr, float saldo);
// The year's own carry-over line "Übertrag Saldo <Vorjahr>" in buchungen against the closing balance of
// last year's file of the same ledger: both in cents, when they differ.
struct Uebertragsdifferenz {
    QString vorjahr;
    qint64 eingetragen = 0;
    qint64 kontostand = 0;
};
std::optional<Uebertragsdifferenz> uebertragsdifferenz(const QString& jahr, const Buchungen& buchungen,
                                                      std::optional<qint64> vorjahresendbestand);
// That closing balance of last year from its file, read only when buchungen carry a line from it.
std::optional<qint64> vorjahresendbestand(const Umgebung& umgebung, bool kasse, const QString& jahr, const Buchungen& buchungen);

// Writes that line anew with the closing balance (its date kept), the rest of the file as it stands,
// whole and atomically.
Ergebnis uebertragAnpassen(const Umgebung& umgebung, const Uebertragsabweichung& abweichung, float saldo);

} // namespace kontodatei
