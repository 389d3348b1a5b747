// Member editing without widgets: the check of the sixteen member fields before saving, the
// consumption of a meter, the questions about implausible readings and the rows of the member list.
#pragma once

#include "Ergebnis.h"
#include "Mitglied.h"
#include "Umgebung.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mitgliedsbearbeitung {

// Fields 0 to 15 of a member record, in record order (Name ... WasserEnde).
using Satzfelder = Mitglied::Felder;

// The label of record field i as the members tab shows it; the four readings carry their frame,
// e.g. "Endstand (Strom)", so a message can name them unambiguously.
const QString& feldname(int i);

// Checks that the fields can be stored as one record line. Refuses, naming the first offending field
// by its label: a ";" (it would split the field when the line is read back), a line break (it would
// split the record), a character Windows-1252 cannot store, and in the area (field 6), the premiums
// (8 to 11) and the readings (12 to 15) a text that is not empty and no typed German number
// (eingabe::betrag: "12.50" is refused, "1.250" is 1250); gespeichert, the member's record as stored,
// exempts the number fields that still hold its text.
Ergebnis pruefen(const Satzfelder& felder, const Satzfelder* gespeichert = nullptr);

// Consumption of a meter: ende minus anfang in the shortest German number form ("76", "7,5", "-3"),
// or the empty text when either reading is empty or no number.
QString verbrauch(const QString& anfang, const QString& ende);

// The questions "OK" of the meter readings asks before saving, in the order to ask them: for power
// (KWh), then water (m³), an end reading below its start reading, or else a consumption more than
// three times last year's and at least 100 above it. Last year's consumption comes from vorjahr, the
// member's record of last year (Mitgliederbestand::vorjahrVon), if there is one; an empty or
// unreadable reading asks nothing. Numbers in the texts carry German thousands points ("1.250").
QStringList zaehlerFragen(const Satzfelder& felder, const Mitglied* vorjahr);

// The rows of the member list of the members tab: each member's Name + "," + Vorname, followed by
// " SonderAbrechnung" when "SonderAbrechnung" + surname + jahr + ".xls" lies in the data folder as a
// file, its name in any case (surname: the text before the first "," of that row).
QStringList mitgliederzeilen(const std::vector<Mitglied>& mitglieder, const QString& jahr, const Umgebung& umgebung);

} // namespace mitgliedsbearbeitung
