// The account of every member of a year: what the statement asks (due), what was paid for it, what is
// open. A payment counts for the member it is assigned to: by the ledger's assignment (the name list's
// click, the statement import, "Zahlungen zuordnen…"), or, for an entry without one (older data, a text
// typed by hand), by its booking text when that names exactly one member. Nothing is assigned because
// one name happens to contain another.
#pragma once

#include "Abrechnung.h"
#include "Buchung.h"
#include "Kontenauskunft.h"
#include "Mitglied.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mitgliedskonto {

enum class Zustand {
    Bezahlt,          // nothing open
    TeilweiseBezahlt, // paid something, but not all
    Offen,            // paid nothing of a positive total
    Guthaben,         // more paid than due, or a credit not paid out
};
// "bezahlt", "teilweise bezahlt", "offen", "Guthaben".
QString zustandText(Zustand zustand);

// Where a payment's member comes from.
enum class Herkunft {
    Zugeordnet,  // the ledger's assignment
    Buchungstext, // the text "Abrechnung <surname> [<year>]" names one member
};

// One ledger entry that pays (deposit) or refunds (withdrawal) a statement.
struct Zahlung {
    bool kasse = false;
    QString kontojahr;       // the year of the ledger it is booked in
    qsizetype eintrag = -1;  // its position in that ledger of the loaded year; -1 in another year's ledger
    QString datum;
    QString vorgang;
    qint64 cent = 0;         // deposit minus withdrawal
    QString abrechnungsjahr; // the year of the statement it pays
    qsizetype mitglied = -1; // the member in the list of abrechnungsjahr; -1: nobody
    Herkunft herkunft = Herkunft::Buchungstext;
};

struct Konto {
    qsizetype mitglied = -1;
    std::optional<qint64> soll; // the statement total in cents as row 18 prints it; none without total
    qint64 bezahlt = 0;
    std::vector<Zahlung> zahlungen; // in the ledgers' order, bank account first

    // Without a total nothing is reckoned open, nor in credit.
    qint64 offen() const { return soll ? *soll - bezahlt : 0; }
    Zustand zustand() const;
    // "bezahlt 350,00 € von 485,32 €", "Guthaben 12,00 €", "offen 485,32 €".
    QString beschreibung() const;
};

// An entry that reads as a statement payment but belongs to no member, with the members its text allows.
struct OffeneZahlung {
    Zahlung zahlung;
    std::vector<qsizetype> kandidaten; // in the member list of zahlung.abrechnungsjahr
};

// The accounts of a year.
struct Kontenstand {
    QString jahr;
    std::vector<Konto> konten;                // one per member of the year, in the members' order
    std::vector<OffeneZahlung> unzugeordnet;  // of the year's ledgers, for this year's statements or any other year's
    std::vector<Zahlung> vorjahr;             // of the year's ledgers, assigned to a member of last year's statements

    qint64 summeOffen() const;     // of the accounts with something open
    qint64 summeGuthaben() const;  // of the accounts in credit (negative)
};

// What a booking text says about the statement it pays: every text with the word "Abrechnung" (case
// as written) is one, unless it names a recurring payee ("Eon Avacon Abrechnung 2012" is the supplier's
// bill). The words after "Abrechnung" name the member; a last word of four digits is the year of the
// statement (else the ledger's year).
struct Textangabe {
    QStringList worte;       // after "Abrechnung", without the year; "," and blanks separate words
    QString abrechnungsjahr;
};
std::optional<Textangabe> textLesen(QStringView vorgang, const QString& kontojahr);

// The members of a year, prepared for finding a member by identity and by the words of a text.
class Mitgliederverzeichnis {
public:
    explicit Mitgliederverzeichnis(const std::vector<Mitglied>& mitglieder);

    // The member an assignment names: the one with its surname and first name, the garden number
    // deciding among several; -1 when no member or several fit.
    qsizetype finden(const Zahlungsbezug& bezug) const;
    // The one member the words name: exactly its surname (as stored or as printed) when no other member
    // has it; else its surname and first name, both standing in the words, when no other member's do.
    // -1 otherwise; kandidaten then gets the members the words could mean (whose surname stands in
    // them), for the treasurer to choose from.
    qsizetype ausWorten(const QStringList& worte, std::vector<qsizetype>* kandidaten = nullptr) const;
    // The assignment of member i, for storing beside the ledger.
    Zahlungsbezug bezug(qsizetype i, const QString& abrechnungsjahr) const;
    qsizetype anzahl() const { return static_cast<qsizetype>(m_personen.size()); }

private:
    struct Person {
        Mitgliedskennung kennung;
        QString gespeichert; // the surname as stored, trimmed, where it has the exemption marker
    };
    std::vector<Person> m_personen;
    // By the surname's words joined by one blank, as printed and as stored.
    QHash<QString, std::vector<qsizetype>> m_nachNachname;
};

// The words of a text as textLesen splits it: blanks and "," separate, empty words dropped.
QStringList worte(QStringView text);

// The assignment of a payment of the member k for the statement of abrechnungsjahr.
Zahlungsbezug bezug(const Mitgliedskennung& k, const QString& abrechnungsjahr);
// Whether another member of mitglieder has the printed surname of member i.
bool namensvetter(const std::vector<Mitglied>& mitglieder, qsizetype i);
// The name list's mark of every account: ticked when nothing is open and something was paid (paid in
// full, or more), half ticked when paid in part; the tooltip is the account's beschreibung.
Namensmarken namensmarken(const Kontenstand& stand);

// What the accounts are computed from.
struct Eingaben {
    QString jahr;
    const std::vector<Mitglied>* mitglieder = nullptr; // of the year
    const std::vector<Mitglied>* vorjahr = nullptr;    // of last year, for payments of last year's statements
    const std::vector<abrechnung::Gesamtsumme>* summen = nullptr; // item i: the total of member i
    const Buchungen* konto = nullptr; // the year's ledgers
    const Buchungen* kasse = nullptr;
    const Buchungen* folgeKonto = nullptr; // next year's ledgers, for payments of this year's statements booked there
    const Buchungen* folgeKasse = nullptr;
};
Kontenstand berechnen(const Eingaben& eingaben);

} // namespace mitgliedskonto
