// The prices and dates of one year as Config.ini holds them, and the club data of Config1.ini: the
// values the settings tab edits and the statements print, as the stored texts (amounts with a decimal
// comma).
#pragma once

#include <QString>

#include <array>
#include <cstddef>

struct Preise {
    // The seven yearly prices, in the order of their keys in Config.ini.
    QString stromkosten, wasserkosten, energiepauschale, beitrag, pacht, steuer, flaeche;
    QString abrechnungsdatum; // "Abrechnungsdatum", the statement date
    QString ueberweisdatum;   // "Überweisdatum", the date payments are due
    bool vorauszahlungStrom = false;  // "Vorauszahlung Strom": advance payments are billed (stored "1")
    bool vorauszahlungWasser = false;
    // Last year's electricity and water prices, for the advance payments made; read, never saved.
    QString stromkostenVorjahr, wasserkostenVorjahr;

    static constexpr std::size_t kAnzahl = 7;
    // Price i in the order of the keys, 0 stromkosten to 6 flaeche; i must be below kAnzahl.
    QString& operator[](std::size_t i) { return this->*preisfelder()[i]; }
    const QString& operator[](std::size_t i) const { return this->*preisfelder()[i]; }
    bool operator==(const Preise&) const = default;

private:
    static const std::array<QString Preise::*, kAnzahl>& preisfelder()
    {
        static constexpr std::array<QString Preise::*, kAnzahl> f = {
            &Preise::stromkosten, &Preise::wasserkosten, &Preise::energiepauschale, &Preise::beitrag,
            &Preise::pacht,       &Preise::steuer,       &Preise::flaeche};
        return f;
    }
};

// The club data of Config1.ini's section "Daten".
struct Vereinsdaten {
    // The six texts in the order of their keys there (Bankname, BLZ, Kontonummer, Name1, Name2, Name).
    QString bankname, iban, bic, ansprechpartner1, ansprechpartner2, kassenwartName;
    QString kassenwartAnrede;  // "Anrede"
    bool giroCode = true;      // "GiroCode": the statements carry a payment code (a missing key means on)

    static constexpr std::size_t kAnzahl = 6;
    // Text i in the order of the keys, 0 bankname to 5 kassenwartName; i must be below kAnzahl.
    QString& operator[](std::size_t i) { return this->*textfelder()[i]; }
    const QString& operator[](std::size_t i) const { return this->*textfelder()[i]; }
    bool operator==(const Vereinsdaten&) const = default;

private:
    static const std::array<QString Vereinsdaten::*, kAnzahl>& textfelder()
    {
        static constexpr std::array<QString Vereinsdaten::*, kAnzahl> f = {
            &Vereinsdaten::bankname,         &Vereinsdaten::iban,             &Vereinsdaten::bic,
            &Vereinsdaten::ansprechpartner1, &Vereinsdaten::ansprechpartner2, &Vereinsdaten::kassenwartName};
        return f;
    }
};
