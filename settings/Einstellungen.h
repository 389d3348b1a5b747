// The settings of a year without widgets: loading Config.ini and Config1.ini into the tab's field texts
// and the program state, saving the fields back, and putting the snapshots back into the fields.
#pragma once

#include "Ergebnis.h"
#include "Programmzustand.h"

#include <QString>
#include <QStringList>
#include <array>

namespace einstellungen {

inline const QString kPreisdatei = QStringLiteral("Config.ini");
inline const QString kVereinsdatei = QStringLiteral("Config1.ini");
inline const QString kBitteAktualisieren = QStringLiteral("Bitte aktualisieren");

// The keys of the seven prices in Config.ini, in the order of Preistexte.
inline const std::array<QString, 7> kPreisschluessel = {
    QStringLiteral("Stromkosten"), QStringLiteral("Wasserkosten"), QStringLiteral("Energiepauschale"),
    QStringLiteral("Beitrag"),     QStringLiteral("Pacht"),        QStringLiteral("Steuer"),
    QStringLiteral("Fläche")};
// The keys of the club data in the section "Daten" of Config1.ini, in the order of Vereinstexte.
inline const std::array<QString, 6> kVereinsschluessel = {
    QStringLiteral("Bankname"), QStringLiteral("BLZ"),   QStringLiteral("Kontonummer"),
    QStringLiteral("Name1"),    QStringLiteral("Name2"), QStringLiteral("Name")};

// The labels of the fields, used to name a field in a message.
inline const std::array<QString, 7> kPreisbeschriftung = {
    QStringLiteral("Stromkosten pro KWh Mitglieder"), QStringLiteral("Wasserkosten pro m³"),
    QStringLiteral("Energiepauschale"),               QStringLiteral("Mitgliedsbeitrag"),
    QStringLiteral("Pacht pro m²"),                   QStringLiteral("Grundsteuern (GS)A "),
    QStringLiteral("Flächenbeitrag")};
inline const QString kUeberweisbeschriftung = QStringLiteral("Einzuzahlen bis Spätestens");
inline const std::array<QString, 6> kVereinsbeschriftung = {
    QStringLiteral("Bankname"), QStringLiteral("IBAN"),  QStringLiteral("BIC"),
    QStringLiteral("Name1"),    QStringLiteral("Name2"), QStringLiteral("Name")};

// The texts the settings tab shows, as plain values; the tab's controls in the comments.
struct Einstellungsfelder {
    Preistexte preise;                // Text4_0 to Text4_6
    QString abrechnungsdatum;         // Label7
    QString ueberweisdatum;           // Text4_8
    bool vorauszahlungStrom = false;  // Check1
    bool vorauszahlungWasser = false; // Check2
    Vereinstexte verein;              // Text6_0 to Text6_5
    QString anrede;                   // C1
    bool GiroCode = true;             // the box "GiroCode auf den Abrechnungen"
};

inline const QString kGiroCodeSchluessel = QStringLiteral("GiroCode");
inline const QString kIbanUngueltig =
    QStringLiteral("Die IBAN ist ungültig – auf den Abrechnungen wird kein GiroCode gedruckt.");
inline const QString kBicUngueltig = QStringLiteral(
    "Die BIC hat nicht die Form einer BIC (8 oder 11 Buchstaben und Ziffern) – der GiroCode auf den "
    "Abrechnungen wird ohne BIC gedruckt.");

// What the club-data save tells the treasurer about the bank details before it saves them as typed:
// kIbanUngueltig when the IBAN is no valid IBAN (an empty one only while the GiroCode box is ticked),
// kBicUngueltig when a code is printed but the BIC typed has not the form of a BIC.
QStringList bankangabenHinweise(const Einstellungsfelder& felder);

// Loads the prices of z.Jahr and the club data into felder and z in the order the tab relies on: price
// fields (or "0,00" without a prices file), last year's electricity and water prices, the carry-over
// of last year's prices into the calendar year z.AktuellesJahr when its "Stromkosten" is empty (written
// to the prices file at once), the two advance-payment flags (only "1" turns one on), the price
// variables, the prices of AltePreise, the club data (felder.verein all empty without a club file;
// felder.anrede and the club variables then keep their values), the GiroCode box and variable (only "0"
// turns them off, a missing key or file leaves them on) and AlteVereinsdaten. felder.abrechnungsdatum
// and felder.anrede come in as the tab shows them. Each file is read once. Never changes EinstellungenGespeichert. The result
// names the first file that could not be read, or else a carry-over write that failed; ok otherwise.
Ergebnis laden(Programmzustand& z, const QString& preisPfad, const QString& vereinsPfad, Einstellungsfelder& felder);

// Writes the prices and dates of felder into the section z.Jahr of the prices file, all keys in one
// atomic write, the check boxes as "1" or "0". Only on success: the price variables and flags take the
// field values and the prices of AltePreise the price texts. A text Windows-1252 cannot store, and a
// price that differs from its AltePreise snapshot and is neither empty nor a
// typed German number (eingabe::betrag: "zwei" and "0.27" are refused), is refused before anything is
// written, naming the field by its label.
Ergebnis PreiseSpeichern(Programmzustand& z, const Einstellungsfelder& felder, const QString& preisPfad);

// Writes the club data of felder into the section "Daten" of the club file in one atomic write, the
// GiroCode box last as "1" or "0". Only on success: the club variables and AlteVereinsdaten take the
// field values.
Ergebnis VereinsdatenSpeichern(Programmzustand& z, const Einstellungsfelder& felder, const QString& vereinsPfad);

// Puts the snapshots back: the prices and the transfer date from AltePreise and the club data from
// AlteVereinsdaten, each only where its snapshot is not empty, and the GiroCode box from the club
// variable. The ledgers' edit state is not touched.
void zuruecksetzen(Programmzustand& z, Einstellungsfelder& felder);

// The index (in Vereinstexte's order) of the first club-data text that differs from its
// AlteVereinsdaten entry, or -1.
int ersteGeaenderteVereinsangabe(const Programmzustand& z, const Einstellungsfelder& felder);

} // namespace einstellungen
