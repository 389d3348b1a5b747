// The proposed ledger entries of a statement: their text, amounts, member and whether they are
// already in the ledger; and the entry lines of the proposals the user keeps.
#pragma once

#include "Buchung.h"
#include "Mitglied.h"
#include "Mitgliedskonto.h"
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
    QString text;       // the Vorgang to book; "Abrechnung <surname>" when a member is chosen (see abrechnungstext)
    QString einzahlung; // "12,50" for money in, else "0,00"
    QString abheben;    // "12,50" for money out, else "0,00"
    Zuordnung zuordnung;
    int mitglied = -1;  // the member booked to (index), -1 for none
    bool ohneMitglied = false; // the user chose "no member"
    QString abrechnungsjahr;   // the year of the statement the payment is booked for
    QString summe;      // the member's statement total as "0.00", empty without member
    // Amount minus what the member's account has open before this row (the ledgers and the ticked
    // rows above it paid the rest); 0 without member or for another year's statement.
    qint64 differenzCent = 0;
    Status status = Status::Neu;
    bool uebernehmen = true;
    QString hinweis;    // what the review shows about the row ("schon gebucht", "Teilzahlung ...")
};

// What the proposals are checked against.
struct Kontext {
    QString jahr;                      // the loaded year
    std::vector<Schuldner> mitglieder; // of the loaded year
    std::vector<Mitglied> personen;    // item i: the record of member i, whom an assignment names
    std::vector<Mitglied> vorjahr;     // last year's members, for payments of last year's statements
    // Item i: the account of member i as the ledgers stand; beyond its end, nothing paid of the total.
    std::vector<mitgliedskonto::Konto> konten;
    Buchungen buchungen;               // of the active ledger
    QSet<QString> referenzen;          // references booked into this ledger before
};

// The statement years a payment can be booked for: the loaded year and last year.
QStringList abrechnungsjahre(const Kontext& kontext);

// The booking text of a payment of member i for the statement of jahr: "Abrechnung <surname as
// stored>", ", <first name>" added where another member of the loaded year has the same printed
// surname, " <year>" where jahr is not the loaded year; bereinigt.
QString abrechnungstext(const Kontext& kontext, int mitglied, const QString& jahr);

// One proposal per transaction, in their order. A matched member gives its abrechnungstext, for the
// loaded year's statement or for last year's when the text names that year; ambiguous ones stay
// unticked with their candidates until the user chooses. Proposals found in the ledger (each ledger
// line stands for one proposal only, so two equal transactions of one day are two) or whose reference
// is known are unticked and "schon gebucht"; those dated outside jahr unticked and "anderes Jahr".
// A payment for the loaded year's statement is compared with what the member's account has open:
// "Teilzahlung"/"Überzahlung, Differenz …", "schon bezahlt – Überzahlung …" where nothing is open.
std::vector<Vorschlag> vorschlaegeBilden(const std::vector<Umsatz>& umsaetze, const Kontext& kontext);

// The user's choice of a member for incoming proposal `zeile` (-1: none): text, total and the notes
// of every row follow (a payment changes what is open for the rows below it); choosing ticks the row
// unless it is already booked or of another year.
void mitgliedWaehlen(std::vector<Vorschlag>& vorschlaege, std::size_t zeile, int mitglied, const Kontext& kontext);
// The user's choice of the statement year of proposal `zeile` (one of abrechnungsjahre); the text of
// a row with member and every row's notes follow.
void abrechnungsjahrWaehlen(std::vector<Vorschlag>& vorschlaege, std::size_t zeile, const QString& jahr, const Kontext& kontext);
// The notes of every row anew, after the user ticked or unticked rows.
void hinweiseSetzen(std::vector<Vorschlag>& vorschlaege, const Kontext& kontext);

// The assignment a proposal is booked with: its member for its statement year (for last year's, the
// member's record of last year; a member without one keeps this year's, and the accounts leave the
// payment to "Zahlungen zuordnen…"). A row the user set to "no member" whose text still reads as a
// payment of one member (mitgliedskonto::textLesen) gets the assignment without member, so the text
// does not assign it. nullopt otherwise: a row without member, an ambiguous one too, is assigned
// later, by its text or by the treasurer.
std::optional<Zahlungsbezug> zahlungsbezug(const Vorschlag& vorschlag, const Kontext& kontext);

// The member list's text of member i, "Schröder, Jürgen".
QString mitgliedName(const Kontext& kontext, int mitglied);

// The entry line "datum;text;einzahlung;abheben" of a proposal.
QString zeile(const Vorschlag& vorschlag);

} // namespace kontoauszug
