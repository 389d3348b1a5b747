// The settings subsystem's state: the club name, the prices and dates of the loaded year and the club
// data as the statements use them, their snapshots as last loaded or saved, and whether the settings
// tab holds unsaved edits. Loading and saving the two INI files and V.dat go through here.
#pragma once

#include "Einstellungen.h"
#include "Ergebnis.h"
#include "Preise.h"
#include "Umgebung.h"

#include <QObject>
#include <QString>

class Einstellungsstand : public QObject {
    using Einstellungsfelder = einstellungen::Einstellungsfelder;

    Q_OBJECT
public:
    explicit Einstellungsstand(QObject* parent = nullptr) : QObject(parent) {}

    // The club name: the first line of V.dat. vereinsnameLaden reads it (vorhanden tells whether the
    // file is there; a file that cannot be read gives an empty name and its message);
    // vereinsnameSpeichern writes a name typed, refusing one that Windows-1252 cannot store or that
    // holds a line break.
    Ergebnis vereinsnameLaden(const Umgebung& umgebung, bool& vorhanden);
    Ergebnis vereinsnameSpeichern(const Umgebung& umgebung, const QString& name);
    const QString& vereinsname() const { return m_vereinsname; }

    // Loads the prices of jahr and the club data into felder and the state, in the order the tab relies
    // on: price fields (or "0,00" without a prices file), last year's electricity and water prices,
    // the carry-over of last year's prices into the calendar year aktuellesJahr when its
    // "Stromkosten" is empty (written to the prices file at once), the two advance-payment flags (only
    // "1" turns one on), the prices the statements use and their snapshot, the club data (all six
    // texts empty without a club file; the salutation and the club data the statements use then keep
    // their values), the GiroCode box (only "0" turns it off, a missing key or file leaves it on) and
    // the club-data snapshot. felder.preise.abrechnungsdatum and felder.verein.kassenwartAnrede come in
    // as the tab shows them. Each file is read once. Never changes EinstellungenGespeichert. The result
    // names the first file that could not be read, or else a carry-over write that failed.
    Ergebnis laden(const Umgebung& umgebung, const QString& jahr, int aktuellesJahr, Einstellungsfelder& felder);
    // A year created from an earlier one (quelle, mostly the year before): its section of Config.ini gets
    // quelle's prices and its two advance-payment flags, the two dates to be entered anew, unless it has
    // prices already. Nothing is written when quelle has no prices.
    Ergebnis jahrUebernehmen(const Umgebung& umgebung, const QString& jahr, const QString& quelle);

    // Writes the prices and dates of felder into the section of the loaded year of Config.ini, all keys
    // in one atomic write, the check boxes as "1" or "0". Only on success: the prices the statements
    // use and their snapshot take the field values. A text Windows-1252 cannot store, and a price that
    // differs from its snapshot and is neither empty nor a typed German number (eingabe::betrag: "zwei"
    // and "0.27" are refused), is refused before anything is written, naming the field by its label.
    Ergebnis preiseSpeichern(const Umgebung& umgebung, const Einstellungsfelder& felder);
    // Writes the club data of felder into the section "Daten" of Config1.ini in one atomic write, the
    // GiroCode box last as "1" or "0". Only on success: the club data and their snapshot take them.
    Ergebnis vereinsdatenSpeichern(const Umgebung& umgebung, const Einstellungsfelder& felder);

    // Puts the snapshots back into felder: the seven prices and the club data, each only where its
    // snapshot is not empty, and the GiroCode box from the club data the statements use.
    void zuruecksetzen(Einstellungsfelder& felder) const;
    // The index (in Vereinsdaten's order) of the first club-data text that differs from its snapshot, or -1.
    int ersteGeaenderteVereinsangabe(const Einstellungsfelder& felder) const;
    // True while a club-data text, the salutation or the GiroCode box differs from what was last loaded or saved.
    bool vereinsdatenGeaendert(const Einstellungsfelder& felder) const;

    // A date picked in a calendar: the statements print it from now on; an edit of the fields.
    void abrechnungsdatumGewaehlt(const QString& datum);
    void ueberweisdatumGewaehlt(const QString& datum);

    const QString& jahr() const { return m_jahr; }
    const Preise& preise() const { return m_preise; }
    // The day the loaded year was closed after the audit ("Abgeschlossen" in its section of Config.ini);
    // empty while it is open.
    const QString& abgeschlossenAm() const { return m_abgeschlossenAm; }
    // Closes the loaded year on datum ("dd.MM.yyyy"), or opens it again with an empty datum.
    Ergebnis abschlussSetzen(const Umgebung& umgebung, const QString& datum);
    const Vereinsdaten& verein() const { return m_verein; }
    const Preise& altePreise() const { return m_altePreise; }           // the seven prices as last loaded or saved
    const Vereinsdaten& alteVereinsdaten() const { return m_alteVerein; } // the club data as last loaded or saved

    // EinstellungenGespeichert is true while the fields agree with what was last loaded, saved or put
    // back; only the user's edits make it false.
    bool EinstellungenGespeichert() const { return m_gespeichert; }
    // An edit of the user in a price, date or club-data field, or a salutation chosen; also a save
    // that did not reach the file, so the edit is asked about again.
    void bearbeitet() { gespeichertSetzen(false); }
    // The fields hold what a save wrote.
    void gespeichert() { gespeichertSetzen(true); }
    // The fields hold what was just loaded, or the user declined to save and the snapshots are back.
    void geladen() { gespeichertSetzen(true); }

signals:
    // EinstellungenGespeichert changed, e.g. so the window title can show unsaved changes.
    void geaendert();

private:
    void gespeichertSetzen(bool gespeichert);
    // The prices, dates and switches the statements use, and their snapshot, take those of the fields;
    // last year's prices stay.
    void preiseUebernehmen(const Preise& felder);
    // Before anything is loaded: the salutation the settings tab shows then.
    static Vereinsdaten anfangsschnappschuss()
    {
        Vereinsdaten v;
        v.kassenwartAnrede = QStringLiteral("Herr");
        return v;
    }

    QString m_vereinsname;
    QString m_jahr;
    QString m_abgeschlossenAm;
    Preise m_preise;
    Vereinsdaten m_verein;
    Preise m_altePreise;
    Vereinsdaten m_alteVerein = anfangsschnappschuss();
    bool m_gespeichert = true;
};
