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
    QStringList List4;          // Name + "," + Vorname, the instalment name list of the ledger tab
    QStringList List6;          // field 7, Ratenanzahl
    QStringList Vorjahresliste; // raw lines of last year's member file
    Mitgliedsdateistand Datei = Mitgliedsdateistand::Fehlt; // of the file the first four lists came from

    void leeren()
    {
        Datei = Mitgliedsdateistand::Fehlt;
        Mitgliedsliste.clear();
        Namensliste.clear();
        List4.clear();
        List6.clear();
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
    std::array<QString, 11> AltePreise;
    std::array<QString, 6> AlteVereinsdaten;
    QStringList Summenliste; // statement total of member i, as text (List7)
    Kontozustand konto;
    Vorschauzustand vorschau;
};
