// The payment code ("GiroCode", the SEPA credit-transfer QR code) on a statement page: its payload, its
// encoding and its squares in the page's drawing list.
#pragma once

#include "Abrechnung.h"
#include "Seite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace girocode {

// What one statement's code is made of, as the program holds it.
struct Zahlung {
    bool eingeschaltet = true; // the settings box "GiroCode auf den Abrechnungen"
    QString iban;              // the club's IBAN as typed, blanks allowed
    QString bic;               // the club's BIC as typed
    QString empfaenger;        // the club name of V.dat
    QString name;              // the member's surname as stored in the member file
    QString jahr;              // the statement year
    QString summe;             // the member's line of the statement-total list ("363,82", "1234,5")
};

constexpr int kHoechsteVersion = 13;   // the largest QR version a banking app is required to read
constexpr int kGrenzeBytes = 331;      // UTF-8 bytes that fit into version 13 at level M
constexpr int kEmpfaengerZeichen = 70; // longest beneficiary name
constexpr int kTextZeichen = 140;      // longest free text

// The eleven payload lines: "BCD", "002", "1" (UTF-8), "SCT", the BIC in normal form when it has the
// form of a BIC (else empty), the club name (control characters as blanks, trimmed, at most 70
// characters), the IBAN without blanks in upper case, "EUR" and the statement total as row 18 prints it
// with a point for the comma ("EUR363.82"), an empty purpose, an empty reference, and the text
// "Abrechnung <Name> <Jahr>", at most 140 characters and cut further until the whole payload fits into
// 331 bytes. nullopt when no code is due: the box is off, the IBAN is missing or invalid, the total
// printed is below 0,01 (or no number, or above 999999999,99), or the club name is empty.
std::optional<QStringList> nutzdatenzeilen(const Zahlung& zahlung);

// The payload as encoded: the lines in UTF-8, joined by line feeds, without a line feed at the end.
QByteArray nutzdaten(const QStringList& zeilen);

// The modules of an encoded code, row by row from the top-left corner; true is dark.
struct Codebild {
    int version = 0;
    int breite = 0; // modules per side
    std::vector<bool> module;

    bool dunkel(int x, int y) const { return module[static_cast<std::size_t>(y) * breite + x]; }
};

// The payload encoded in byte mode at error-correction level M in the smallest QR version; nullopt
// when it does not fit into version 13.
std::optional<Codebild> kodieren(const QByteArray& daten);

// Where the code stands: its squares end at the right border of the table (x 620) and at y 246, the
// caption follows at y 249. Right of the address box, below the club name and above the table head no
// other text is drawn, so the code and its quiet zone of four modules stay clear of the layout.
constexpr int kRechts = 620;
constexpr int kUnten = 246;
constexpr int kBeschriftungY = 249;
// The code is never narrower than this many page pixels (about 29 mm when the page fills the printable
// width of A4 with 10 mm margins); the module size is the whole number of pixels that reaches it.
constexpr int kMindestbreite = 100;
inline const QString kBeschriftung = QStringLiteral("Bezahlen mit Code");

// Page pixels per module for a code of the given number of modules per side.
int modulgroesse(int breite);

// Appends the code's squares (dark runs of a row as one filled rectangle each) and the caption
// "Bezahlen mit Code" (Arial 8, centred under the code) to the page. Nothing else of the page changes.
void zeichnen(Seite& seite, const Codebild& code);

// The code of one statement on its page, when one is due and fits; otherwise the page stays as it is.
void aufSeite(Seite& seite, const Zahlung& zahlung);

// The payment of member i with its total summe.
Zahlung zahlungFuer(const abrechnung::Eingaben& eingaben, qsizetype i, const abrechnung::Gesamtsumme& summe);


} // namespace girocode
