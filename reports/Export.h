// The year's exports for spreadsheets: members, bank account and cash box as CSV files in the form a
// German spreadsheet opens with a double click (UTF-8 with BOM, ";", CR LF, decimal comma).
#pragma once

#include "Buchung.h"
#include "Ergebnis.h"
#include "Konten.h"
#include "Mitglied.h"
#include "Mitgliedskonto.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace csvexport {

// One field as RFC 4180 quotes it: in double quotes, inner quotes doubled, when it holds ";", a quote,
// CR or LF; otherwise as it stands.
QString feld(const QString& text);
// A text field guarded against being taken for a formula: a text that begins with "=", "+", "-", "@",
// a tab or CR and is no German number gets a leading "'" (numbers such as "-12,50" stay numbers).
QString textfeld(const QString& text);
// The file: UTF-8 byte order mark, then every row's fields joined by ";", each row ended by CR LF.
QByteArray datei(const std::vector<QStringList>& zeilen);

// Mitglieder<Jahr>.csv: a header row, then per member its sixteen fields as stored, the power and
// water consumption (as the members tab shows them), and from the member's account (stand.konten[i] for
// member i) the statement total, what is paid of it and what is open ("0.00") and its state
// (mitgliedskonto::zustandText); the four are empty for a member without total.
QByteArray mitglieder(const std::vector<Mitglied>& mitglieder, const mitgliedskonto::Kontenstand& stand);
// Konto<Jahr>.csv and HandKasse<Jahr>.csv: a header row, then the entries in date order as the ledger
// view lists them: date, Vorgang, deposit and withdrawal ("0.00") and the running balance reckoned in
// cents. A line that is no sound entry keeps its texts and leaves the balance unchanged.
QByteArray buchungen(const Buchungen& buchungen);

struct Datei {
    QString name;
    QByteArray bytes;
};
// The three files of the loaded year of konten, in the order Mitglieder, Konto, HandKasse.
std::vector<Datei> dateien(const std::vector<Mitglied>& mitglieder, const mitgliedskonto::Kontenstand& stand,
                           const Konten& konten);

} // namespace csvexport
