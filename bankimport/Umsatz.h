// What a bank statement file holds once read: its transactions as plain values, whatever the format.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace kontoauszug {

enum class Format { Unbekannt, Camt053, Mt940, CsvCamt };

// The German name of a format, for messages ("CAMT.053", "MT940", "CSV-CAMT").
QString formatName(Format format);

// One booked transaction of the statement.
struct Umsatz {
    QDate buchungsdatum;         // the day the bank booked it
    QDate valuta;                // value date; invalid when the file gives none
    qint64 cent = 0;             // signed: above 0 money came in, below 0 it went out
    QString gegenName;           // the counterparty: the payer of an incoming, the payee of an outgoing payment
    QString gegenIban;
    QString zweck;               // the remittance as one text, its pieces joined as the format means them
    QStringList verwendungszweck; // the same in the file's pieces (the :86: subfields stay apart), for matching
    QString buchungstext;        // the bank's word for the kind of transaction ("Gutschrift", "Entgelt", ...)
    // The bank's reference of the transaction, or, where the file gives none, a fingerprint of its
    // content; unique within one file (a repeat carries "#2", "#3", ...), so the same file read again
    // yields the same references and an overlapping statement the same ones for the same transactions.
    QString referenz;
    QString position; // where it stands, for the user: "Datei, Eintrag 3" / "Zeile 17"
};

// A place in the file the user should know of: an entry not taken (damaged, pending, not in euro), or
// a statement whose entries do not add up to its closing balance.
struct Hinweis {
    QString position;
    QString text;
};

struct Leseergebnis {
    Format format = Format::Unbekannt;
    // Empty when the file could be read; otherwise the German message naming the file, and umsaetze is
    // empty: a file that is not whole is refused whole.
    QString fehler;
    std::vector<Umsatz> umsaetze;
    std::vector<Hinweis> hinweise;
};

} // namespace kontoauszug
