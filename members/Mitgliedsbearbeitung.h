// Member editing without widgets: the record of the sixteen member fields, its check before saving,
// the consumption of a meter, and the changes of the member lists that saving and deleting make.
#pragma once

#include "Ergebnis.h"
#include "Mitgliedsdatei.h"
#include "Programmzustand.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace mitgliedsbearbeitung {

// Fields 0 to 15 of a member record, in record order (Name ... WasserEnde).
using Satzfelder = std::array<QString, mitgliedsdatei::kFelder>;

// The label of record field i as the members tab shows it; the four readings carry their frame,
// e.g. "Endstand (Strom)", so a message can name them unambiguously.
const QString& feldname(int i);

// The fields of a record line: missing fields are empty, fields beyond the sixteenth are ignored.
Satzfelder felderAus(const QString& satz);
// The record line of the fields: all sixteen joined by ";".
QString satzAus(const Satzfelder& felder);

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
// three times last year's and at least 100 above it. Last year's consumption comes from vorjahrSatz,
// the member's line of last year's file (matched by position, as the statements match it); an empty
// or unreadable reading asks nothing. Numbers in the texts carry German thousands points ("1.250").
QStringList zaehlerFragen(const Satzfelder& felder, const QString& vorjahrSatz);

// True when index names an item of Mitgliedsliste.
bool gibtMitglied(const Mitgliederlisten& listen, int index);

// "Speichern": replaces item index of Mitgliedsliste and Namensliste, or appends the member when
// index names no item (-1 for a new member).
void speichern(Mitgliederlisten& listen, int index, const Satzfelder& felder);
// "Löschen": removes item index from Mitgliedsliste and Namensliste. index must name an item.
void loeschen(Mitgliederlisten& listen, int index);
// "OK" of the meter readings: replaces item index of Mitgliedsliste only (the reload rebuilds the
// names). index must name an item.
void zaehlerSpeichern(Mitgliederlisten& listen, int index, const Satzfelder& felder);

// Applies aenderung to the lists and writes Mitgliedsliste to pfad, all or nothing: when the file
// cannot be written the lists are put back as they were and the result names the file.
Ergebnis aendernUndSchreiben(const QString& pfad, Mitgliederlisten& listen,
                             const std::function<void(Mitgliederlisten&)>& aenderung);

} // namespace mitgliedsbearbeitung
