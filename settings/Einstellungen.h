// The settings without widgets: the texts of the settings tab as a plain value, the names of the keys
// and labels, and the hints about the bank details. Loading and saving belong to Einstellungsstand.
#pragma once

#include "Preise.h"

#include <QString>
#include <QStringList>
#include <array>

namespace einstellungen {

inline const QString kPreisdatei = QStringLiteral("Config.ini");
inline const QString kVereinsdatei = QStringLiteral("Config1.ini");
inline const QString kVereinsnamedatei = QStringLiteral("V.dat");
inline const QString kBitteAktualisieren = QStringLiteral("Bitte aktualisieren");

// The keys of the seven prices in Config.ini, in the order of Preise.
inline const std::array<QString, 7> kPreisschluessel = {
    QStringLiteral("Stromkosten"), QStringLiteral("Wasserkosten"), QStringLiteral("Energiepauschale"),
    QStringLiteral("Beitrag"),     QStringLiteral("Pacht"),        QStringLiteral("Steuer"),
    QStringLiteral("Fläche")};
// The keys of the club data in the section "Daten" of Config1.ini, in the order of Vereinsdaten.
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
    // Text4_0 to Text4_6, Label7 (abrechnungsdatum), Text4_8 (ueberweisdatum), Check1, Check2; last
    // year's prices are not shown.
    Preise preise;
    // Text6_0 to Text6_5, C1 (kassenwartAnrede), the box "GiroCode auf den Abrechnungen".
    Vereinsdaten verein;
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
QStringList bankangabenHinweise(const Vereinsdaten& verein);

} // namespace einstellungen
