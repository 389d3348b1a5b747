// What the hostile-file and failing-write tests of the whole window share: bytes and lines as the data
// files count them, the small club every test starts from, the window steps, and the hostile variants
// that every reader of a line file must survive.
#pragma once

#include "Fensterhilfen.h"
#include "Form1.h"
#include "StammdatenTab.h"
#include "Testumgebung.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace robustheit {

inline const QDate kHeute(2013, 11, 20);
constexpr qsizetype kFuenfMB = 5 * 1024 * 1024;

// ---------------------------------------------------------------------------------------------------
// Bytes and lines

// Windows-1252 bytes of a text.
QByteArray cp(const QString& text);
QByteArray cp(const char* utf8);

// A literal with NUL bytes in it.
template <std::size_t N>
QByteArray roh(const char (&s)[N])
{
    return QByteArray(s, N - 1);
}

// One line of a file with its own line end: "\r\n", "\r", "\n", or nothing on the last line.
struct Rohzeile {
    QByteArray inhalt;
    QByteArray ende;
};

// The lines as the data files count them: a line ends at CR LF, at a lone CR or at a lone LF, and a last
// line without line end counts.
QList<Rohzeile> rohzeilen(const QByteArray& bytes);
// The same lines without their ends; nichtLeer leaves out the empty ones.
QList<QByteArray> zeilen(const QByteArray& bytes);
QList<QByteArray> nichtLeer(const QByteArray& bytes);
// The lines joined, each followed by ende; crlf with CR LF.
QByteArray verbinden(const QList<QByteArray>& z, const QByteArray& ende);
QByteArray crlf(const QList<QByteArray>& z);
// The lines decoded from Windows-1252.
QStringList dekodiert(const QList<QByteArray>& z);
// The fields of a line at ";", and the line of its first four fields.
QList<QByteArray> teile(const QByteArray& zeile);
QByteArray ersteVier(const QByteArray& zeile);

// Readable bytes for failure messages; long ones by their size and beginning.
std::string kurz(const QByteArray& b, qsizetype hoechstens = 160);
// "" when both lists are equal, else the first difference.
std::string unterschied(const QList<QByteArray>& ist, const QList<QByteArray>& soll);
// fehler followed by "; " when ok is false, else "".
std::string wennNicht(bool ok, const std::string& fehler);

// The bytes of a file, empty when it cannot be read; writing fails the test when it cannot write.
QByteArray lies(const QString& pfad);
void schreibe(const QString& pfad, const QByteArray& bytes);
// Every entry of a folder, hidden ones included, so a leftover temporary file shows.
QStringList eintraege(const QString& ordner);
// The bytes of every file of the folder, by name.
std::map<QString, QByteArray> stand(const QString& ordner);
// "" when every file but the named ones is as before.
std::string andereUnveraendert(const std::map<QString, QByteArray>& vorher, const QString& ordner, const QStringList& ausser);

// ---------------------------------------------------------------------------------------------------
// The window

// Clicks the member "Name,Vorname" in the member list of the members tab; true when it is selected.
bool mitgliedWaehlen(Form1& f, const QString& namenszeile);

// The entry that eintragBuchen posts.
extern const QByteArray kGebucht;
// Posts kGebucht to the active ledger.
void eintragBuchen(const Form1& f);

// What the window holds: the record lines of the members, and the lines of a ledger as its file has them.
QStringList mitgliederzeilen(const Form1& f);
QStringList kontozeilen(const Form1& f, bool kasse = false);
// The size of a list of any kind, for comparing with the sizes of Qt's lists.
template <typename Liste>
qsizetype laenge(const Liste& liste)
{
    return static_cast<qsizetype>(liste.size());
}

// Messages the program showed as warnings or errors.
QStringList warnungen(const Testumgebung& t);

// ---------------------------------------------------------------------------------------------------
// The club every test starts from

// The member edited in the tests stands second (kMuster), so a byte-order mark in front of the file
// lands on another member; kMusterNeu is that member with the street "Neuer Weg 9".
extern const QList<QByteArray> kMitglieder;
extern const QString kMuster;
extern const QByteArray kMusterNeu;
extern const QList<QByteArray> kBuchungen;    // the bank ledger of 2013
extern const QList<QByteArray> kPreise;       // Config.ini with [2012] and [2013]
extern const QList<QByteArray> kVereinsdaten; // Config1.ini
extern const QList<QByteArray> kVerein;       // V.dat

// A small club of the year 2013 with its year before: members, prices, club data and all ledgers.
void vereinAnlegen(const QString& ordner);

// ---------------------------------------------------------------------------------------------------
// Hostile variants of a file

struct Variante {
    std::string name;
    QByteArray bytes;
};

// A sound file of one kind and what is hostile about its lines in particular.
struct Dateiart {
    QList<QByteArray> gesund;
    qsizetype einfuegen = 1;  // where the hostile lines go
    qsizetype riesigBei = -1; // where the 5 MB line goes, -1: at einfuegen
    std::vector<std::pair<const char*, QList<QByteArray>>> kaputt;
    // Builds a line of the kind around a text field.
    std::function<QByteArray(const QByteArray& text)> mitText;
};

// The hostile variants of a kind: its own broken lines, then what every line file must survive (high
// bytes, NUL/Tab/Ctrl-Z, empty and blank lines, every kind of line end, UTF-8 with a byte-order mark).
// riesig: with the 5 MB line; it is run once per reader, not for every file that reader reads.
std::vector<Variante> varianten(const Dateiart& a, bool riesig = true);

// n nines: a number far beyond every numeric type.
QByteArray neunen(int n);

} // namespace robustheit
