// Loading a year, the one order for it: start-up, "Laden", a new year, a restore and every reload after
// a member save go through here. Widget-free: the loader fills the subsystems' state and shows its
// messages through the message service; the window then shows what the state holds.
#pragma once

#include "Abrechnung.h"
#include "Einstellungen.h"
#include "Einstellungsstand.h"
#include "Konten.h"
#include "Mitgliederbestand.h"
#include "Mitgliedskonten.h"
#include "Umgebung.h"

#include <QString>

#include <optional>

// The state of every subsystem a year load fills; the loader holds the references.
struct Jahresbestand {
    Mitgliederbestand& mitglieder;
    Einstellungsstand& einstellungen;
    Konten& konten;
    abrechnung::Seitenlauf& abrechnungen;
    Mitgliedskonten& mitgliedskonten;
};

class Jahreslader {
public:
    // A year to be taken over by laden(): its members as read, and whether it is started anew (its
    // member file is written by its first member save; nothing else is written before).
    struct Ladung {
        Jahrgang jahrgang;
        bool neuesJahr = false;
        // A year created from an earlier one (its members carried over in jahrgang): laden() writes its
        // member file and carries the prices and advance-payment flags of that year first.
        QString uebernehmenAus;
    };

    // bestand and umgebung must outlive the loader.
    Jahreslader(Jahresbestand bestand, const Umgebung& umgebung);

    // The year whose data is loaded (every file written belongs to it), the year in the year field
    // ("+" and "-" step it, "Laden" takes it), and the calendar year of the start.
    const QString& jahr() const { return m_jahr; }
    const QString& auswahl() const { return m_auswahl; }
    int aktuellesJahr() const { return m_aktuellesJahr; }

    // Start-up: the club name from V.dat (vereinsnameDa tells whether the file is there), the calendar
    // year as the loaded one, its members (at the first start of a new calendar year last year's members
    // carried over, end readings as start readings, and written at once), then the rest of the year as
    // laden() takes it. Last, when the year still has no member file, "Für <Jahr> sind keine Daten
    // gespeichert.". When neither the calendar year nor the year before has a member file but an
    // earlier year has, that latest year is loaded instead, with one message saying so, and nothing is
    // written for the calendar year. felder: what the settings tab shows; it returns what it is to show.
    void starten(einstellungen::Einstellungsfelder& felder, bool& vereinsnameDa);
    // JahrLaden, the reload of the loaded year from its files. False, after its message, when the
    // year's member file is missing or unreadable; then nothing changed, except that an unreadable file
    // is marked so no member write replaces it.
    bool neuLaden(einstellungen::Einstellungsfelder& felder);
    // "Laden" before anything is discarded: the year in the year field, read, or, when it has no member
    // file and the treasurer says so, created from the latest earlier year with data ("Soll das Jahr
    // 2014 aus 2013 angelegt werden? …"), or started empty when no earlier year has data. nullopt after
    // the messages when there is nothing to load; then the year field shows the loaded year again.
    std::optional<Ladung> vorbereiten();
    // Makes ladung's year the loaded one and takes it over in the one order: the members (last year's
    // record of each found by who the member is), both ledgers begun with the bank account active,
    // the settings (their fields into felder), the statements laid out, the cash-box file attached and
    // the bank account read (or started with the carry-over).
    void laden(Ladung ladung, einstellungen::Einstellungsfelder& felder);

    // "Neues Jahr anlegen…": the year after the latest one with a member file, at any date. Asks first
    // ("Soll das Jahr 2014 aus 2013 angelegt werden? …"); nullopt when there is no year with data, or
    // the treasurer said no.
    std::optional<QString> neuesJahrVorschlagen();
    // Creates jahr from the year before as the first start of a calendar year does: the members carried
    // over (end readings as start readings) and written, the prices and the advance-payment flags carried
    // into its section; then loads it, its ledgers starting with the carried balances. False, after the
    // message, when last year's members cannot be read or the new file cannot be written: then nothing
    // was loaded.
    bool neuesJahrAnlegen(const QString& jahr, einstellungen::Einstellungsfelder& felder);
    // The latest year that has a member file in the data folder; empty when there is none.
    QString letztesJahrMitDaten() const;

    // The year field steps by schritt (+1 or -1), never past the calendar year of today or the latest
    // year with data, whichever is later.
    void auswahlSchritt(int schritt);
    // A year typed into the year field: taken when it is a four-digit year no later than that limit;
    // false after the message otherwise, the selection as it was.
    bool auswahlSetzen(const QString& jahr);

    // Lays out the statements anew from what is loaded (members, prices, club data), e.g. after a save
    // of the settings. The pages are made when first shown or printed.
    void abrechnungenBerechnen();

private:
    QString mitgliederPfad(const QString& jahr) const;
    int spaetestesJahr() const;
    // The members of jahr from its file, which is there, and last year's records; nullopt after the
    // message when the file cannot be read.
    std::optional<Jahrgang> jahrgangLesen(const QString& jahr) const;
    // Last year's records of j's year, with the message of a file that cannot be read.
    void vorjahrLesen(Jahrgang& j) const;
    // jahr as created from the year quelle: its members carried over; nullopt after the message when
    // quelle's members cannot be read.
    std::optional<Ladung> uebernahme(const QString& jahr, const QString& quelle) const;
    // The latest year before jahr with a member file; empty when there is none.
    QString letztesJahrVor(const QString& jahr) const;
    // The question before a year is created from quelle.
    bool uebernahmeFragen(const QString& jahr, const QString& quelle) const;
    void keineDatenMelden(const QString& jahr) const;

    Jahresbestand m_bestand;
    const Umgebung& m_umgebung;
    QString m_jahr;
    QString m_auswahl;
    int m_aktuellesJahr = 0;
};
