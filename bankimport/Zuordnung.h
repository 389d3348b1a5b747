// Finding the member an incoming payment belongs to, from the payer's name and the remittance text.
#pragma once

#include "Abrechnung.h"
#include "Mitglied.h"
#include "Umsatz.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kontoauszug {

// A member of the loaded year as the matching needs it: who owes what.
struct Schuldner {
    QString name;    // surname as stored, the exemption marker "2" included (the member list's text)
    QString vorname;
    std::optional<abrechnung::Gesamtsumme> summe; // the statement total; none when there is none
};

// Item i of the result is member i with its total summen[i] (none beyond the end of summen).
std::vector<Schuldner> schuldnerAus(const std::vector<Mitglied>& mitglieder, const std::vector<abrechnung::Gesamtsumme>& summen);

// A text in the form names are compared in: lower case, "ä" "ö" "ü" "ß" written "ae" "oe" "ue" "ss",
// other accents dropped ("é" -> "e"), every run of other characters one blank, and a blank between
// letters and digits, so the words of the text stand between blanks: "Schröder2013;" -> "schroeder 2013".
QString vergleichsform(const QString& text);

struct Zuordnung {
    enum class Art {
        Keine,      // no member named (or an outgoing payment)
        Eindeutig,  // kandidaten holds the one member
        Mehrdeutig, // several members fit equally: kandidaten, for the user to choose from
        AnderesAbrechnungsjahr, // the text names the member(s) in kandidaten but only another year (jahr)
    };
    Art art = Art::Keine;
    std::vector<int> kandidaten; // indices into the member list
    QString jahr;                // AnderesAbrechnungsjahr: the year the text names
};

// Matches an incoming payment (cent > 0) to the members of the loaded year jahr:
// 1. The text "Abrechnung <surname as stored> <year>" (the statement's payment code) names its
//    members directly.
// 2. Otherwise every member whose printed surname stands as whole words in the payer's name or the
//    remittance (compared in vergleichsform, also with the remittance pieces joined without a blank,
//    so a name cut between two :86: subfields is found, and "ö" also as a plain "o"); a surname that is
//    part of another found one ("Berg" in "von Berg") gives way to the longer.
// Among several: those whose first name stands in the texts too, then those whose statement total
// equals the amount; one left is Eindeutig, more are Mehrdeutig. When the remittance names years and
// none of them is jahr, the payment is for another year's statement (AnderesAbrechnungsjahr).
Zuordnung zuordnen(const Umsatz& umsatz, const std::vector<Schuldner>& mitglieder, const QString& jahr);

// The same for many payments against one member list: the names' comparison forms are made once.
class Zuordner {
public:
    Zuordner(std::vector<Schuldner> mitglieder, QString jahr);
    Zuordnung zuordnen(const Umsatz& umsatz) const;

private:
    struct Formen {
        QStringList code;     // surname as stored and as printed, for the payment code
        QStringList gedruckt; // printed surname, "ö" as "oe" and as "o"
        QStringList vorname;
    };
    std::vector<Schuldner> m_mitglieder;
    std::vector<Formen> m_formen;
    QString m_jahr;
};

} // namespace kontoauszug
