// The program state that lives from start-up to exit: the loaded year, the club name, the selection,
// the flags for unsaved edits, and the in-memory working lists of every subsystem.
#pragma once

#include "Buchungsstand.h"
#include "Einstellungsstand.h"

#include <QString>
#include <QStringList>
#include <array>

// The yearly prices and dates of Config.ini, as stored texts (amounts with a decimal comma).
struct Preise {
    QString Stromkosten, Wasserkosten, Energiepauschale, Beitrag, Pacht, Steuer, Flaeche;
    QString Abrechnungsdatum, Ueberweisdatum;
    QString StromkostenVorjahr, WasserkostenVorjahr;
    qint16 VorauszahlungStrom = 0; // 1 on, 0 off
    qint16 VorauszahlungWasser = 0;

    bool operator==(const Preise&) const = default;
};

// The seven yearly prices of Config.ini as texts, in the order of their keys there.
struct Preistexte {
    QString stromkosten, wasserkosten, energiepauschale, beitrag, pacht, steuer, flaeche;

    static constexpr std::size_t kAnzahl = 7;
    // Price i in the order of the keys, 0 stromkosten to 6 flaeche; i must be below kAnzahl.
    QString& operator[](std::size_t i) { return this->*felder()[i]; }
    const QString& operator[](std::size_t i) const { return this->*felder()[i]; }
    bool operator==(const Preistexte&) const = default;

private:
    static const std::array<QString Preistexte::*, kAnzahl>& felder()
    {
        static constexpr std::array<QString Preistexte::*, kAnzahl> f = {
            &Preistexte::stromkosten, &Preistexte::wasserkosten, &Preistexte::energiepauschale, &Preistexte::beitrag,
            &Preistexte::pacht,       &Preistexte::steuer,       &Preistexte::flaeche};
        return f;
    }
};

// The six club-data texts of Config1.ini's section "Daten" (salutation and GiroCode aside), in the
// order of their keys there.
struct Vereinstexte {
    QString bankname, iban, bic, ansprechpartner1, ansprechpartner2, kassenwartName;

    static constexpr std::size_t kAnzahl = 6;
    // Text i in the order of the keys, 0 bankname to 5 kassenwartName; i must be below kAnzahl.
    QString& operator[](std::size_t i) { return this->*felder()[i]; }
    const QString& operator[](std::size_t i) const { return this->*felder()[i]; }
    bool operator==(const Vereinstexte&) const = default;

private:
    static const std::array<QString Vereinstexte::*, kAnzahl>& felder()
    {
        static constexpr std::array<QString Vereinstexte::*, kAnzahl> f = {
            &Vereinstexte::bankname,         &Vereinstexte::iban,             &Vereinstexte::bic,
            &Vereinstexte::ansprechpartner1, &Vereinstexte::ansprechpartner2, &Vereinstexte::kassenwartName};
        return f;
    }
};

// The price texts as last loaded (the prices) or saved: a price that still reads as loaded is saved as
// it stands, and "Zurücksetzen" puts back every text that is not empty. Nothing fills ueberweisdatum
// as yet, so the date is put back only where a caller set it.
struct AltePreistexte {
    Preistexte preise;
    QString ueberweisdatum;
};

// The club data of Config1.ini.
struct Vereinsdaten {
    QString Bankname, IBAN, BIC, Ansprechpartner1, Ansprechpartner2, KassenwartName, KassenwartAnrede;
    bool GiroCode = true; // the statements carry a payment code ("GiroCode"; a missing key means on)

    bool operator==(const Vereinsdaten&) const = default;
};

// What the member file was when the member lists were filled: read, missing (a save creates it), or
// there but unreadable (no save may replace it).
enum class Mitgliedsdateistand { Gelesen, Fehlt, Unlesbar };

// The member lists of the loaded year; item i of each belongs to line i of the member file.
struct Mitgliederlisten {
    QStringList Mitgliedsliste; // raw record lines
    QStringList Namensliste;    // Name + "," + Vorname
    QStringList namenMitMarke;  // Name + "," + Vorname, the names the ledger tab lists with their payment marks
    QStringList ratenanzahl;    // field 7, the number of instalments
    QStringList Vorjahresliste; // raw lines of last year's member file
    Mitgliedsdateistand Datei = Mitgliedsdateistand::Fehlt; // of the file the first four lists came from

    void leeren()
    {
        Datei = Mitgliedsdateistand::Fehlt;
        Mitgliedsliste.clear();
        Namensliste.clear();
        namenMitMarke.clear();
        ratenanzahl.clear();
        Vorjahresliste.clear();
    }
};

// The two ledgers of the loaded year; exactly one is active.
struct Kontozustand {
    QStringList Kontoliste;  // bank account entries
    QStringList Kassenliste; // cash box entries
    bool KasseAktiv = false;
    QString Kontodatei;      // file name of the active ledger, relative to the data folder
    bool NeuLaden = true;    // the next ledger refresh reads the active ledger from its file
    float Uebertrag = 0.0f;
    // A year just started anew whose member file is not written yet: a carry-over line is kept in
    // memory only, so starting a year writes nothing until its first member is saved.
    bool NichtsAnlegen = false;
    bool Bearbeitungsmodus = false;
    qint16 GewaehlteZeile = 0; // row of the ledger view picked last, counted from 1

    QStringList& Buchungsliste() { return KasseAktiv ? Kassenliste : Kontoliste; }
    const QStringList& Buchungsliste() const { return KasseAktiv ? Kassenliste : Kontoliste; }
};

// State of the statement preview.
struct Vorschauzustand {
    qint16 AktuelleSeite = 1; // page shown, from 1
    qint32 Scrollversatz = 0; // 0 or negative, pixels
    QString Seitenauswahl;    // page selection list for printing; empty selects every page
    bool AllesDrucken = true; // the "Alles"/"Seiten" option: every page, or the range "Seite" to "bis"
};

struct Programmzustand {
    // Jahr is the year whose data is loaded and shown; every file written belongs to it.
    // AuswahlJahr is the year in the year field, stepped by "+" and "-" and taken over by "Laden".
    QString Jahr;
    QString AuswahlJahr;
    qint16 AktuellesJahr = 0;
    QString Vereinsname;
    qint16 MitgliedIndex = -1;
    QString AngeklicktesFeld;
    // Owned by the ledger and settings subsystems; everyone else only asks them.
    Einstellungsstand einstellungsstand; // EinstellungenGespeichert()
    Buchungsstand buchungsstand;         // KontoGeaendert(), unsaved postings per ledger

    Mitgliederlisten mitglieder;
    Preise preise;
    Vereinsdaten verein;
    AltePreistexte AltePreise;      // the settings as last loaded or saved
    Vereinstexte AlteVereinsdaten;
    QStringList Summenliste; // statement total of member i, as text (List7)
    Kontozustand konto;
    Vorschauzustand vorschau;
};
