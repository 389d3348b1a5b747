// The proposed ledger entries of a statement: their text, amounts, member and whether they are
// already in the ledger; and the entry lines of the proposals the user keeps.
#pragma once

#include "Buchung.h"
#include "Umsatz.h"
#include "Zuordnung.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace kontoauszug {

// The longest booking text a proposal gets.
constexpr int kTextlaenge = 120;

// A text made fit for the Vorgang field: line breaks, tabs and ";" become blanks and ",", runs of
// blanks one blank, control characters go, characters Windows-1252 cannot store are written with the
// nearest ones it can ("ł" -> "l", "ő" -> "o", "−" -> "-"; "?" where there is none), cut to kTextlaenge.
QString bereinigt(const QString& text);

// The booking text of a transaction without member: the counterparty's name and the remittance, or the
// bank's booking text when both are empty, or "Umsatz laut Kontoauszug"; bereinigt.
QString banktext(const Umsatz& umsatz);

// Cents as the ledger writes amounts: "1234,50"; the sign is not written.
QString betragText(qint64 cent);

enum class Status {
    Neu,          // proposed for booking
    SchonGebucht, // the ledger has it already: same date, amount and text, or its reference was booked
    AnderesJahr,  // booked outside the loaded year
};

struct Vorschlag {
    Umsatz umsatz;
    QString datum;      // booking date "dd.mm.yyyy"
    QString banktext;   // the text without member (see banktext), kept to return to
    QString text;       // the Vorgang to book; "Abrechnung " + surname when a member is chosen
    QString einzahlung; // "12,50" for money in, else "0,00"
    QString abheben;    // "12,50" for money out, else "0,00"
    Zuordnung zuordnung;
    int mitglied = -1;  // the member booked to (index), -1 for none
    QString summe;      // the member's statement total as "0.00", empty without member
    qint64 differenzCent = 0; // amount minus statement total, with a member
    Status status = Status::Neu;
    bool uebernehmen = true;
    QString hinweis;    // what the review shows about the row ("schon gebucht", "Teilzahlung ...")
};

// What the proposals are checked against.
struct Kontext {
    QString jahr;                     // the loaded year
    std::vector<Schuldner> mitglieder; // of the loaded year
    Buchungen buchungen;              // of the active ledger
    QSet<QString> referenzen;         // references booked into this ledger before
};

// One proposal per transaction, in their order. Matched members give the text "Abrechnung " + surname
// as stored (what the member list's marking looks for); ambiguous ones stay unticked with their
// candidates until the user chooses. Proposals found in the ledger (each ledger line stands for one
// proposal only, so two equal transactions of one day are two) or whose reference is known are
// unticked and "schon gebucht"; those dated outside jahr unticked and "anderes Jahr". A text without
// member never carries "Abrechnung" beside a member's surname, so booking it marks nobody as paid.
std::vector<Vorschlag> vorschlaegeBilden(const std::vector<Umsatz>& umsaetze, const Kontext& kontext);

// The user's choice of a member for an incoming proposal (-1: none): text, total and difference follow;
// choosing ticks the row unless it is already booked or of another year.
void mitgliedWaehlen(Vorschlag& vorschlag, int mitglied, const Kontext& kontext);

// The member list's text of member i, "Schröder, Jürgen".
QString mitgliedName(const Kontext& kontext, int mitglied);

// The entry line "datum;text;einzahlung;abheben" of a proposal.
QString zeile(const Vorschlag& vorschlag);

} // namespace kontoauszug
